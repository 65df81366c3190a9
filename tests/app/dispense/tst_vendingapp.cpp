// The card reader in the real display program: started on a fresh root
// beside the board simulator with a reader fitted and the card reader
// switched on in the shipped settings, it configures the reader once the
// machine model reports the board, mirrors the reader's mode and asks for
// the reader's values.
#include "BoardSimulator.h"
#include "TestRoot.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTcpServer>
#include <QtTest>

class TestVendingApp : public QObject
{
    Q_OBJECT
    QString root;

    static quint16 freePort()
    {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        return probe.serverPort();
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

    static void writeFile(const QString &path, const QByteArray &text)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(text);
    }

private slots:
    void readerRunsInTheProgram()
    {
        root = TestRoot::root() + "/app-root";
        QVERIFY(QDir().mkpath(root + "/var/tmp"));
        QVERIFY(QDir().mkpath(root + "/run/user"));
        QFile::setPermissions(root + "/run/user", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        writeFile(root + "/etc/quelm/installation.ini", "[System]\nRootPassword=Secret-Pw-42\n");
        writeFile(root + "/opt/Quelm/application/settings/quelm/q47/MachineSettings_Vending_default.ini",
                  "[General]\nVersion=1\nEnabled=true\nManufacturerCode=ABCD\nModelNumber=M-7\nMinPrice=0\nMaxPrice=5\n");

        BoardSimulator sim;
        sim.setCardReader(true);
        sim.setCardReaderMode(BoardSimulator::CARD_MODE_DISABLED);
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
        env.insert("DU_CONSOLE_PORT", QString::number(freePort()));
        app.setProcessEnvironment(env);
        app.setWorkingDirectory(root);
        app.setProcessChannelMode(QProcess::ForwardedChannels);
        app.start(TestRoot::builtProgram("src/app/app"));
        QVERIFY(app.waitForStarted(10000));
        QVERIFY(waitFor("Starting app.exec()"));

        // Configured once the machine model has the board, mode mirrored,
        // reader values asked for and received.
        QVERIFY(waitFor("Vending_c::configureSend"));
        QTRY_VERIFY_WITH_TIMEOUT(sim.cardReaderGroupsTaken() >= 1, 10000);
        QVERIFY(sim.cardReaderGroup().contains(BoardFrame{0, 441, QByteArray("ABC\0", 4)}));
        QVERIFY(sim.cardReaderGroup().contains(BoardFrame{0, 444, QByteArray("1100\0", 5)}));
        QVERIFY(waitFor("VEND_MODE_DISABLED"));
        QVERIFY(waitFor("m_serialNumberFromReader:  CR20240001"));

        app.terminate();
        if (!app.waitForFinished(15000))
            app.kill();
        QCOMPARE(app.exitCode(), 0);
    }
};

DU_TEST_MAIN(TestVendingApp)
#include "tst_vendingapp.moc"
