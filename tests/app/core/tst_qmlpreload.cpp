// Loading the root window's QML ahead: the plugins mapped, the shipped
// imports file, files compiled on the loader thread, and what a broken
// imports file or screen file leaves.
#include "LogCapture.h"
#include "QmlPreload.h"
#include "TestRoot.h"

#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QtTest>

#include <dlfcn.h>

// Checks the preloader from outside, through readyCount and its log messages. The cases write
// small QML files into one temporary folder, give the imports and then the files to a preloader,
// and wait in the event loop until the expected count is ready. LogCapture is installed around the
// calls whose messages matter and removed before they are compared. The plugin case stands first,
// as it needs a process that has not loaded Qt Quick yet.
class TestQmlPreload : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

    // Gives an empty URL if the file can't be opened or is written short. QFile's destructor
    // flushes and closes it on return, so the text is on disk before a caller loads the URL.
    QUrl write(const QString &name, const QByteArray &text)
    {
        QFile f(dir.filePath(name));
        if (!f.open(QIODevice::WriteOnly) || f.write(text) != text.size())
            return QUrl();
        return QUrl::fromLocalFile(f.fileName());
    }

    QStringList preloadMessages() const { return LogCapture::lines().filter(QStringLiteral("QML preload")); }

private slots:
    void init() { LogCapture::clear(); }

    void mapsTheQtQuickPlugin()
    {
        const QString plugin = QLibraryInfo::location(QLibraryInfo::Qml2ImportsPath) + QStringLiteral("/QtQuick.2/libqtquick2plugin.so");
        QVERIFY2(QFile::exists(plugin), qPrintable(plugin));
        const QByteArray path = QFile::encodeName(plugin);
        // RTLD_NOLOAD gives a handle only for a library already in the process. Null here and
        // non-null below together show that mapPlugins did the mapping.
        QVERIFY(!dlopen(path.constData(), RTLD_LAZY | RTLD_NOLOAD));
        QmlPreload_c::mapPlugins();
        QVERIFY(dlopen(path.constData(), RTLD_LAZY | RTLD_NOLOAD));
    }

    void loadsTheShippedImportsThenTheFiles()
    {
        const QUrl screen = write("Screen.qml", "import QtQuick 2.12\nimport QtQuick.Controls 2.12\nItem { Label { text: \"x\" } }\n");
        QQmlEngine engine;
        QmlPreload_c preload;
        LogCapture::install(LogCapture::PassOn::Nothing);
        preload.loadImports(&engine);
        preload.loadFiles({screen});
        QTRY_COMPARE(preload.readyCount(), 1);
        // The summary line is logged by release, so this has to come before the capture is
        // removed.
        preload.release();
        LogCapture::uninstall();
        QCOMPARE(preloadMessages(), QStringList{"QML preload: 1 of 1 files loaded ahead"});
        QCOMPARE(preload.readyCount(), 0);
    }

    // A module missing on the unit: said once, and start-up goes on loading
    // the files (building them later reports their own errors as before).
    void brokenImportsAreReported()
    {
        const QUrl imports = write("Imports.qml", "import QtQuick 2.12\nimport NoSuchModule 1.0\nItem {}\n");
        const QUrl screen = write("Plain.qml", "import QtQuick 2.12\nRectangle { color: \"red\" }\n");
        QQmlEngine engine;
        QmlPreload_c preload;
        LogCapture::install(LogCapture::PassOn::Nothing);
        preload.loadImports(&engine, imports);
        preload.loadFiles({screen});
        // The file still becomes ready although the imports failed: the two steps don't depend on
        // each other's success.
        QTRY_COMPARE(preload.readyCount(), 1);
        LogCapture::uninstall();
        const QStringList said = preloadMessages();
        QCOMPARE(said.size(), 1);
        QVERIFY2(said.at(0).startsWith("QML preload: the start-up imports did not load:") && said.at(0).contains("NoSuchModule"),
                 qPrintable(said.at(0)));
    }

    void brokenFileIsNotCountedReady()
    {
        const QUrl imports = write("Imports2.qml", "import QtQuick 2.12\nItem {}\n");
        const QUrl good = write("Good.qml", "import QtQuick 2.12\nItem {}\n");
        const QUrl broken = write("Broken.qml", "import QtQuick 2.12\nItem { width: }\n");
        QQmlEngine engine;
        QmlPreload_c preload;
        preload.loadImports(&engine, imports);
        preload.loadFiles({good, broken});
        // A count of 1 can be reached while the broken file is still being compiled, so this wait
        // alone doesn't show that both have finished.
        QTRY_COMPARE(preload.readyCount(), 1);
        // The broken one has finished too, with its error, when building it.
        QQmlComponent built(&engine, broken);
        QVERIFY(built.isError());
        LogCapture::install(LogCapture::PassOn::Nothing);
        preload.release();
        LogCapture::uninstall();
        QCOMPARE(preloadMessages(), QStringList{"QML preload: 1 of 2 files loaded ahead"});
    }

    // loadImports is what hands over the engine. Without it loadFiles and release do nothing, and
    // not even a "0 of 1" summary is logged.
    void nothingWithoutAnEngine()
    {
        QmlPreload_c preload;
        LogCapture::install(LogCapture::PassOn::Nothing);
        preload.loadFiles({QUrl("qrc:/qml/ui.qml")});
        preload.release();
        LogCapture::uninstall();
        QCOMPARE(preload.readyCount(), 0);
        QVERIFY(preloadMessages().isEmpty());
    }
};

DU_TEST_GUI_MAIN(TestQmlPreload)
#include "tst_qmlpreload.moc"
