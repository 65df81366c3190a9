#include "QmlPreload.h"

#include <QDebug>
#include <QFile>
#include <QLibraryInfo>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlIncubator>
#include <QTimer>

#include <functional>

#include <dlfcn.h>

const QString QmlPreload_c::IMPORTS_QML_URL = QStringLiteral("qrc:/qml/StartupImports.qml");
const QString QmlPreload_c::MEDIA_WARM_UP_QML_URL = QStringLiteral("qrc:/qml/MediaWarmUp.qml");

namespace {
// Builds the warm-up's objects in the engine's incubation time and drops
// them once they are complete.
class WarmUpIncubator : public QQmlIncubator
{
public:
    explicit WarmUpIncubator(std::function<void()> done)
        : QQmlIncubator(QQmlIncubator::Asynchronous)
        , m_done(std::move(done))
    {
    }

protected:
    void statusChanged(Status status) override
    {
        if (status == Ready || status == Error) {
            if (status == Error)
                qWarning().noquote() << "QML preload: the warm-up was not built:" << errors().value(0).toString();
            delete object();
            // Deleted from the event loop, not inside its own callback.
            QTimer::singleShot(0, [this] {
                m_done();
                delete this;
            });
        }
    }

private:
    std::function<void()> m_done;
};
} // namespace

void QmlPreload_c::mapPlugins()
{
    // The plugins of the modules StartupImports.qml imports, below Qt's QML
    // folder. The dynamic loader maps each once per process: the engine's own
    // load of the same file later finds it mapped, with its libraries and
    // their start-up code done. Only the loader is asked (not Qt's plugin
    // objects, which the engine's loader thread may be using at the same
    // time), and a mapping is never undone. A plugin that is not there is
    // simply not mapped.
    static const char *const plugins[] = {
        "/QtQuick.2/libqtquick2plugin.so",
    };
    const QString qmlFolder = QLibraryInfo::location(QLibraryInfo::Qml2ImportsPath);
    for (const char *plugin : plugins)
        dlopen(QFile::encodeName(qmlFolder + QLatin1String(plugin)).constData(), RTLD_LAZY | RTLD_LOCAL);
}

void QmlPreload_c::loadImports(QQmlEngine *engine, const QUrl &importsFile)
{
    m_engine = engine;
    m_importsFile = importsFile;
    m_imports = new QQmlComponent(engine, importsFile, QQmlComponent::Asynchronous, engine);
}

void QmlPreload_c::loadFiles(const QList<QUrl> &files)
{
    if (!m_engine)
        return;
    // Waits on the loader thread, serving the plugins' calls into the GUI
    // thread, until the imports are there (the asynchronous load started by
    // loadImports() is joined, not repeated).
    {
        QQmlComponent imports(m_engine, m_importsFile);
        if (imports.isError())
            qWarning().noquote() << "QML preload: the start-up imports did not load:" << imports.errorString().trimmed();
    }
    delete m_imports;
    for (const QUrl &file : files)
        m_files << new QQmlComponent(m_engine, file, QQmlComponent::Asynchronous, m_engine);
}

int QmlPreload_c::readyCount() const
{
    int ready = 0;
    for (const QPointer<QQmlComponent> &file : m_files)
        ready += file && file->isReady();
    return ready;
}

void QmlPreload_c::release()
{
    if (!m_files.isEmpty())
        qDebug().noquote() << QStringLiteral("QML preload: %1 of %2 files loaded ahead").arg(readyCount()).arg(m_files.size());
    qDeleteAll(m_files);
    m_files.clear();
}

void QmlPreload_c::preloadScreen(QQmlEngine *engine, const QUrl &screen, const QUrl &warmUp)
{
    if (!engine || m_screen)
        return;
    m_screen = new QQmlComponent(engine, screen, QQmlComponent::Asynchronous, engine);
    m_warmUp = new QQmlComponent(engine, warmUp, QQmlComponent::Asynchronous, engine);
    const auto build = [this, engine] {
        if (!m_warmUp || m_warmUp->isLoading() || m_warmedUp)
            return;
        if (!m_warmUp->isReady()) {
            qWarning().noquote() << "QML preload: the warm-up did not load:" << m_warmUp->errorString().trimmed();
            m_warmedUp = true;
            return;
        }
        auto *incubator = new WarmUpIncubator([this] {
            m_warmedUp = true;
            qDebug().noquote() << QStringLiteral("QML preload: %1 compiled, its set-ups made")
                                      .arg(m_screen ? m_screen->url().fileName() : QString());
        });
        m_warmUp->create(*incubator, engine->rootContext());
    };
    // From the event loop: an engine that goes away (after the loop has
    // ended) cancels the load and signals it from its destructor.
    if (m_warmUp->isLoading())
        QObject::connect(m_warmUp, &QQmlComponent::statusChanged, m_warmUp, [this, build] { QTimer::singleShot(0, m_warmUp, build); });
    else
        build();
}

bool QmlPreload_c::screenPreloaded() const
{
    return m_warmedUp && m_screen && m_screen->isReady();
}
