#pragma once

// The link data layer in its thread beside the transport in its own, over
// the gateway simulator on a pty, for the element tests: start() brings the
// link up (connected, the first asset group sent), a stand-in link
// application answers the request signals it is given through the data
// layer's own encoders, in the data thread inside the handler's call, as
// the link application will; settle() waits until every frame sent to the
// display so far has been dispatched and every answer to it has come back.

#include "AppPaths.h"
#include "ErrorLog.h"
#include "EventLog.h"
#include "EventManager.h"
#include "GatewaySimulator.h"
#include "LinkThreads.h"
#include "Model.h"
#include "QuelmLinkComm.h"
#include "QuelmLinkData.h"
#include "TestRoot.h"
#include "ThreadSignalSpy.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTextCodec>
#include <QtTest>

#include <atomic>

class LinkDataFixture : public QObject
{
public:
    // The link application's state as the test sets it.
    std::atomic<bool> enabled{true};
    std::atomic<int> recipes{2};
    GatewaySimulator sim;
    LinkThreads link;
    QVector<GatewayFrame> rx; // frames received, connection management left out

    // Starts it all; false (with a message) when the link did not come up.
    bool start()
    {
        QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8"));
        QLocale::setDefault(QLocale(QStringLiteral("en_US")));
        Model.init();
        AppPaths.init();
        EventLog.init();
        EventManager.init();
        EventManager.loadJSONSetupFile("://DravelEventSetup.json", QString(), false);
        QuelmLinkComm_c::linkApplication().linkEnabled = [] { return true; };
        QuelmLinkData_c::linkApplication().state = [this] {
            QuelmLinkData_c::struct_LinkState s;
            s.enabled = enabled;
            s.connected = true;
            s.recipeCount = quint8(recipes.load());
            return s;
        };
        connect(&sim, &GatewaySimulator::frameReceived, this, [this](const GatewayFrame &f) {
            if (f.id != GatewaySimulator::ID_CONNECT_MANAGEMENT)
                rx << f;
        });
        if (!sim.start(TestRoot::root())) {
            qWarning() << sim.errorString();
            return false;
        }
        link.threads.init();
        QMetaObject::invokeMethod(&QuelmLinkComm, "slot_open", Qt::QueuedConnection);
        const GatewayFrame assetsSent{GatewaySimulator::TYPE_PROTOCOL, 8189, QByteArray("\x02\x00\x63", 3)};
        if (!QTest::qWaitFor([&] { return rx.contains(assetsSent); }, 15000))
            return false;
        settle();
        return true;
    }
    void stop()
    {
        QuelmLinkComm.stop();
        link.threads.close();
    }

    // A request answered by the data layer itself (the protocol revision):
    // once its answer is back, everything sent before it has been handled
    // and answered (one receive queue, one transmit queue, in order).
    void settle()
    {
        static const GatewayFrame answer{GatewaySimulator::TYPE_ASSET, 8106, QByteArray("\x0B\x00", 2)};
        const int before = rx.count(answer);
        sim.send(GatewaySimulator::TYPE_REQUEST, 8106);
        QVERIFY2(QTest::qWaitFor([&] { return rx.count(answer) > before; }, 15000), "the link did not answer");
        // Signals queued to the test thread before the answer came.
        QCoreApplication::processEvents();
        rx.removeAll(answer);
    }
    // Sends one frame to the display and settles.
    void exchange(int type, int id, const QByteArray &data)
    {
        sim.send(type, id, data);
        settle();
    }
    QVector<GatewayFrame> withId(int id) const { return framesWithId(rx, id); }
    static QVector<GatewayFrame> framesWithId(const QVector<GatewayFrame> &frames, int id)
    {
        QVector<GatewayFrame> out;
        for (const GatewayFrame &f : frames)
            if (f.id == id)
                out << f;
        return out;
    }
    // Runs f in the data thread (as the link application's slots run).
    template <typename F>
    static void inDataThread(F f)
    {
        QMetaObject::invokeMethod(&QuelmLinkData, f, Qt::BlockingQueuedConnection);
    }

    // The stand-in's answer to one request signal.
    template <typename... A, typename F>
    void answer(void (QuelmLinkData_c::*signal)(A...), F f)
    {
        connect(&QuelmLinkData, signal, &QuelmLinkData, [f](A... a) { f(a...); }, Qt::DirectConnection);
    }
};

// The data bytes of a hex text ("01 FF" or "01FF").
inline QByteArray hex(const char *text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

// Error-log lines containing a text.
inline int errorLogLines(const QString &text)
{
    int n = 0;
    for (const QFileInfo &f : QDir(ErrorLog_c::folderPath()).entryInfoList(QDir::Files)) {
        QFile file(f.absoluteFilePath());
        if (file.open(QIODevice::ReadOnly))
            n += QString::fromUtf8(file.readAll()).count(text);
    }
    return n;
}

// A spy's emissions, each as its arguments joined with ",".
inline QStringList calls(const ThreadSignalSpy &spy)
{
    QStringList out;
    for (int i = 0; i < spy.count(); ++i)
        out << spy.at(i).join(",");
    return out;
}
