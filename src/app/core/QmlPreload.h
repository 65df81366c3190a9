#pragma once

#include <QList>
#include <QPointer>
#include <QUrl>

class QQmlComponent;
class QQmlEngine;

// Loads and compiles the root window's QML ahead of building it, so the work
// runs beside the services' start-up instead of after it. Nothing is built
// earlier: the objects are still made when start-up sets the root source.
//
//  - mapPlugins() (any thread; start-up calls it on its warm-up thread) maps
//    the plugin libraries of the Qt Quick modules the root window imports.
//  - loadImports() starts loading a file that imports those modules on the
//    engine's loader thread. Each plugin needs the GUI thread once to finish,
//    so the loader thread stops there until loadFiles() waits for it.
//  - loadFiles() waits for the imports, then starts loading and compiling the
//    given files on the loader thread; building one of them later joins its
//    load or finds it done.
//  - release() drops the hold on the loaded files (once the first screen is
//    built) and logs how many were ready.
//  - preloadScreen() (after the first frame) loads and compiles a screen's
//    file the same way and keeps it compiled for the life of the program,
//    then builds, once, asynchronously (incubated in the window's idle
//    time), the file's one-time set-ups that building the screen would pay
//    on its first show: a media player, whose first one loads and starts the
//    media back-end. Nothing of the screen itself is built ahead.
class QmlPreload_c
{
public:
    static const QString IMPORTS_QML_URL;

    static void mapPlugins();

    void loadImports(QQmlEngine *engine, const QUrl &importsFile = QUrl(IMPORTS_QML_URL));
    void loadFiles(const QList<QUrl> &files);
    int readyCount() const;
    void release();

    static const QString MEDIA_WARM_UP_QML_URL;
    void preloadScreen(QQmlEngine *engine, const QUrl &screen, const QUrl &warmUp = QUrl(MEDIA_WARM_UP_QML_URL));
    // The preloaded screen compiled and its set-ups built and dropped.
    bool screenPreloaded() const;

private:
    QQmlEngine *m_engine = nullptr;
    QUrl m_importsFile;
    QPointer<QQmlComponent> m_imports;
    QList<QPointer<QQmlComponent>> m_files;
    QPointer<QQmlComponent> m_screen;
    QPointer<QQmlComponent> m_warmUp;
    bool m_warmedUp = false;
};
