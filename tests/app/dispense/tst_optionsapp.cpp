// A customer's order in the real display program: started on a fresh root
// beside the board simulator reporting a ready machine, the first beverage
// of the main screen's grid, a size and START are touched through the
// debug console ("view tap"), and the board receives the recipe elements
// and the start 7503.
#include "BoardSimulator.h"
#include "TestRoot.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

class TestOptionsApp : public QObject
{
    Q_OBJECT
    QString root;
    quint16 port = 0;

    static quint16 freePort()
    {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        return probe.serverPort();
    }
    void console(const QByteArray &command)
    {
        QTcpSocket client;
        client.connectToHost(QHostAddress::LocalHost, port);
        QVERIFY(client.waitForConnected(3000));
        client.write(command);
        client.waitForDisconnected(3000);
    }
    QByteArray messages() const
    {
        QFile f(root + "/var/log/messages");
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    bool waitFor(const QByteArray &text, int ms = 30000) const
    {
        QElapsedTimer t;
        t.start();
        while (!messages().contains(text) && t.elapsed() < ms)
            QTest::qWait(50);
        return messages().contains(text);
    }
    // What the screens said, for a failure's message.
    QByteArray screenLines() const
    {
        QByteArray out;
        for (const QByteArray &line : messages().split('\n'))
            if ((line.contains("(qml)") || line.contains("view tap")) && !line.contains("Cannot open"))
                out += line.right(120) + '\n';
        qWarning().noquote() << out.right(4000);
        QFile::remove("/tmp/optionsapp-messages.log");
        QFile::copy(root + "/var/log/messages", "/tmp/optionsapp-messages.log");
        return QByteArray("see the screen lines above");
    }
    static void writeFile(const QString &path, const QByteArray &text)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(text);
    }

private slots:
    void sizeAndStartReachTheBoard()
    {
        root = TestRoot::root() + "/app-root";
        QVERIFY(QDir().mkpath(root + "/var/tmp"));
        QVERIFY(QDir().mkpath(root + "/run/user"));
        QFile::setPermissions(root + "/run/user", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        writeFile(root + "/etc/quelm/installation.ini", "[System]\nRootPassword=Secret-Pw-42\n");
        // The shipped settings the software package puts in place.
        for (const char *name : {"HopperManager_default.ini", "quelm/q47/CustomizeUI_default.ini"}) {
            QFile shipped(qEnvironmentVariable("DU_SOURCE_DIR") + "/resources/settings/" + name);
            QVERIFY(shipped.open(QIODevice::ReadOnly));
            writeFile(root + "/opt/Quelm/application/settings/" + name, shipped.readAll());
        }

        BoardSimulator sim;
        QVERIFY2(sim.start(root), qPrintable(sim.errorString()));
        sim.setPeriodicInterval(1000);

        QProcess app;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY_UNIT_ROOT", root);
        env.insert("HOME", root + "/root");
        env.insert("XDG_RUNTIME_DIR", root + "/run/user");
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("QT_QUICK_BACKEND", "software");
        env.remove("DU_TEST_ROOT_OWNED");
        port = freePort();
        env.insert("DU_CONSOLE_PORT", QString::number(port));
        app.setProcessEnvironment(env);
        app.setWorkingDirectory(root);
        app.setProcessChannelMode(QProcess::ForwardedChannels);
        app.start(TestRoot::builtProgram("src/app/app"));
        QVERIFY(app.waitForStarted(10000));
        QVERIFY(waitFor("Starting app.exec()"));

        // A machine ready to brew; the first beverage of the shipped library
        // (House Blend, sizes Small to Extra Large) offered.
        QVERIFY(sim.runScript(BoardSimulator::demoScript().section(QStringLiteral("delay 4000"), 0, 0)));
        QVERIFY(waitFor("m_dispenseReadyStatus DISPENSE_STATUS_READY"));
        // The customer's touch on the first tile of the grid; the grid takes
        // touches once the main screen has seen the ready machine.
        QVERIFY2(waitFor("setNextScreen UI_MAIN_SCREEN"), screenLines().constData());
        QElapsedTimer tapping;
        tapping.start();
        while (!messages().contains("uiMain: beverage 0 chosen") && tapping.elapsed() < 20000) {
            console("view tap recipeItem_0");
            waitFor("uiMain: beverage 0 chosen", 1000);
        }
        QVERIFY2(messages().contains("uiMain: beverage 0 chosen"), screenLines().constData());
        QVERIFY(waitFor("setNextScreen UI_MAIN_OPTIONS_SCREEN"));
        if (!messages().contains("uiMainOptions - opened: HouseBlend ready: true START usable: true"))
            QVERIFY2(waitFor("uiMainOptions - START usable: true", 10000), screenLines().constData());
        console("view tap sizeColumn_2");
        QVERIFY(waitFor("view tap: sizeColumn_2"));
        console("view tap startButton");
        QVERIFY2(waitFor("START clicked!"), screenLines().constData());
        QVERIFY2(waitFor("Starting Beverage with SizeSelected: 2"), screenLines().constData());
        // Large House Blend without Bold and Leave Room (18.0 oz finished, 2.8 oz
        // pre-infusion, 26.7 g): brew volume (18.0 - 2.8 + 26.7 x 0.0338) x
        // 295.7353 + 0.05 = 4762, pre-infusion 828, weight 267; then 7503.
        QTRY_VERIFY_WITH_TIMEOUT(sim.dispenseStarts().size() >= 1, 10000);
        const BoardSimulator::DispenseStart start = sim.dispenseStarts().first();
        QCOMPARE(start.value(362), 4762);
        QCOMPARE(start.value(289), 828);
        QCOMPARE(start.value(287), 267);
        const QByteArray number = QByteArray(1, '\0') + char(start.sequence >> 8) + char(start.sequence & 0xFF);
        QTRY_VERIFY(sim.received().contains(BoardFrame{5, 7503, number}));

        app.terminate();
        if (!app.waitForFinished(15000))
            app.kill();
        QCOMPARE(app.exitCode(), 0);
    }
};

DU_TEST_MAIN(TestOptionsApp)
#include "tst_optionsapp.moc"
