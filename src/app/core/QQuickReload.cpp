/*
 * Builds the program's view and loads its root QML again from a folder on disk. The folder is
 * shared by the whole process, while the file path below it belongs to each view; with no folder
 * set, reload() leaves the view as it is.
 */
#include "QQuickReload.h"

#include <QDebug>
#include <QFileInfo>
#include <QQmlEngine>

namespace {
QString s_RootSourcePath;
} // namespace

QQuickReload_c::QQuickReload_c(const QList<QObject *> &keyFilters)
    : QQuickView(static_cast<QWindow *>(nullptr))
{
    setResizeMode(QQuickView::SizeRootObjectToView);
    for (QObject *filter : keyFilters) {
        if (filter)
            installEventFilter(filter);
    }
}

QQuickReload_c::~QQuickReload_c() = default;

QString QQuickReload_c::developmentSourceFolder()
{
#ifdef DU_DEVELOPMENT_SOURCE_DIR
    return QStringLiteral(DU_DEVELOPMENT_SOURCE_DIR);
#else
    return QString();
#endif
}

void QQuickReload_c::setRootSourcePath(const QString &path) { s_RootSourcePath = path; }
QString QQuickReload_c::rootSourcePath() { return s_RootSourcePath; }

void QQuickReload_c::reload()
{
    if (s_RootSourcePath.isEmpty()) {
        // A product build has no source tree to reload from.
        qDebug() << "QQuickReload_c::reload: no development source folder";
        return;
    }
    // The parts are joined without a separator, so one of them has to supply the slash.
    const QString file = s_RootSourcePath + m_qmlFilePath;
    // The engine keeps compiled components by URL; without this, setSource() could show edited
    // files in their old form.
    engine()->clearComponentCache();
    setSource(QUrl::fromLocalFile(file));
    if (!QFileInfo::exists(file))
        qWarning() << "QQuickReload_c::reload: no such file" << file;
    emit qmlReloaded();
}

void QQuickReload_c::keyPressEvent(QKeyEvent *event) { QQuickView::keyPressEvent(event); }
