// The renderer a program's window starts with: Qt Quick's software renderer
// where no OpenGL context can be made, and, when the program asks for it,
// where the OpenGL is drawn by the processor.
#include "WindowStart.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QtTest>

class TestWindowStart : public QObject
{
    Q_OBJECT

    QStringList m_logged;
    static TestWindowStart *s_self;
    static void capture(QtMsgType, const QMessageLogContext &, const QString &message) { s_self->m_logged << message; }

    // Whether the process has mapped a Mesa OpenGL driver (what making a
    // context costs).
    static bool mesaDriverMapped()
    {
        QFile maps("/proc/self/maps");
        if (!maps.open(QIODevice::ReadOnly))
            return false;
        const QByteArray text = maps.readAll();
        return text.contains("_dri.so") || text.contains("libLLVM");
    }

private slots:
    // First, before any context is made in this process: where the
    // platform tells, it does so without a context, and it tells what a
    // context would have shown (the renderer chosen stays the same).
    void platformTellsWithoutAContext()
    {
        if (QGuiApplication::platformName() != "xcb") {
            QCOMPARE(WindowStart::platformOpenGL(), WindowStart::PlatformOpenGL::Unknown);
            return;
        }
        QVERIFY(!mesaDriverMapped());
        QString why;
        const WindowStart::PlatformOpenGL told = WindowStart::platformOpenGL(&why);
        QVERIFY(!mesaDriverMapped());
        QString renderer;
        const bool gl = WindowStart::openGLAvailable(&renderer);
        if (gl && renderer.contains("llvmpipe"))
            QVERIFY(mesaDriverMapped()); // the check above sees a context's driver
        if (told == WindowStart::PlatformOpenGL::DrawnByProcessor) {
            QVERIFY2(!gl || WindowStart::drawnByProcessor(renderer), qPrintable(renderer));
            QVERIFY(!why.isEmpty());
        }
        // Under the tests' X server (Xvfb: no direct rendering) it tells.
        if (qEnvironmentVariableIsSet("DU_XVFB"))
            QCOMPARE(told, WindowStart::PlatformOpenGL::DrawnByProcessor);
    }

    void drawnByProcessor_data()
    {
        QTest::addColumn<QString>("renderer");
        QTest::addColumn<bool>("processor");
        QTest::newRow("llvmpipe") << "llvmpipe (LLVM 15.0.6, 256 bits)" << true;
        QTest::newRow("softpipe") << "softpipe" << true;
        QTest::newRow("swrast") << "Gallium 0.4 on SWRAST" << true;
        QTest::newRow("classic swrast") << "Software Rasterizer" << true;
        QTest::newRow("Vivante") << "Vivante GC2000 rev 5108" << false;
        QTest::newRow("Intel") << "Mesa Intel(R) UHD Graphics 620 (KBL GT2)" << false;
        QTest::newRow("unknown") << "" << false;
    }
    void drawnByProcessor()
    {
        QFETCH(QString, renderer);
        QFETCH(bool, processor);
        QCOMPARE(WindowStart::drawnByProcessor(renderer), processor);
    }

    // On this platform: kept when asked to keep an OpenGL the processor
    // draws, the software renderer when asked to avoid it (logged once
    // with the reason); no OpenGL at all chooses it either way.
    void choiceOnThisPlatform()
    {
        if (!qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND") || !qEnvironmentVariableIsEmpty("QMLSCENE_DEVICE"))
            QSKIP("a renderer is chosen by the environment");
        s_self = this;
        const QtMessageHandler previous = qInstallMessageHandler(capture);
        QString renderer;
        const bool gl = WindowStart::openGLAvailable(&renderer);
        const QString platform = QGuiApplication::platformName();
        if (!gl) {
            QVERIFY(WindowStart::chooseSceneGraph(WindowStart::ProcessorOpenGL::Keep));
            QCOMPARE(m_logged, QStringList{"Qt Quick: no OpenGL context on platform \"" + platform + "\": the software renderer is chosen"});
        } else if (WindowStart::drawnByProcessor(renderer)) {
            QVERIFY(!WindowStart::chooseSceneGraph(WindowStart::ProcessorOpenGL::Keep));
            QVERIFY(m_logged.isEmpty());
            // Kept by the developer's switch.
            qputenv("DU_KEEP_OPENGL", "1");
            QVERIFY(!WindowStart::chooseSceneGraph(WindowStart::ProcessorOpenGL::Avoid));
            QVERIFY(m_logged.isEmpty());
            qunsetenv("DU_KEEP_OPENGL");
            QVERIFY(WindowStart::chooseSceneGraph(WindowStart::ProcessorOpenGL::Avoid));
            // Told by the platform where it can (Xvfb), else by the context.
            QString why;
            if (WindowStart::platformOpenGL(&why) != WindowStart::PlatformOpenGL::DrawnByProcessor)
                why = renderer;
            QCOMPARE(m_logged, QStringList{"Qt Quick: OpenGL on platform \"" + platform + "\" is drawn by the processor (" + why
                                           + "): the software renderer is chosen"});
            QCOMPARE(QQuickWindow::sceneGraphBackend(), QString("software"));
        } else {
            QVERIFY(!WindowStart::chooseSceneGraph(WindowStart::ProcessorOpenGL::Avoid));
            QVERIFY(m_logged.isEmpty());
        }
        // Asked again: the choice stands, nothing more is logged.
        const int lines = m_logged.size();
        WindowStart::chooseSceneGraph(WindowStart::ProcessorOpenGL::Avoid);
        QCOMPARE(m_logged.size(), lines);
        qInstallMessageHandler(previous);
    }
};

TestWindowStart *TestWindowStart::s_self = nullptr;

QTEST_MAIN(TestWindowStart)
#include "tst_windowstart.moc"
