#pragma once

#include <QByteArray>
#include <QColor>
#include <QHash>
#include <QMutex>
#include <QObject>
#include <QString>

#include <atomic>

// The worker of the thread "QR Code Worker Task": makes QR code images with
// the QR image tool ("utilities/QrImager" in the application folder, run as
// a child process through the command runner, never through a shell) and
// recolours them. One request at a time, in arrival order (queued slots);
// each blocks this thread for up to the tool's time limit, never the GUI
// thread. Everything a request needs arrives with it: the worker reads no
// other service's members.
class QRCodeWorker_c : public QObject
{
    Q_OBJECT
public:
    // What the order-app link is made of, copied on the GUI thread.
    struct OrderAppRequest
    {
        QString linkPath;       // remote ordering's link path
        QByteArray machineGuid; // remote ordering's machine GUID
        QString serialNumber;   // the machine's serial number text
        bool remoteEnabled = false;
        quint32 dispenseId = 0;
    };

    static constexpr int ToolTimeoutMs = 30000;

    explicit QRCodeWorker_c(QObject *parent = nullptr);

    // The tool's command: program and arguments for one image.
    static QString toolProgram();
    static QStringList toolArguments(const QString &text, const QString &imagePath);
    // The order-app text: link path + "?sn=" + serial number (+ "&id=" +
    // dispense id while remote ordering is on) for a GUID of fewer than 12
    // bytes, else link path + "?ref=" + the GUID up to its first zero byte.
    static QString orderAppText(const OrderAppRequest &request);
    // Where the order-app image goes: "OrderApp.bmp" in the working menu folder.
    static QString orderAppImagePath();
    // Gives the dark modules of the image file the colour on a white ground
    // (the white pixels stay white); false when the file cannot be read or written.
    static bool recolour(const QString &imagePath, const QColor &color);

    // Runs the tool unless the same text was written to the same path before
    // and that file is still there (or that run timed out); recolours a
    // colour other than black and signals the change. True when the tool
    // did not finish in time.
    bool generateCode(const QString &text, const QString &imagePath, const QColor &color);
    // The tool run of generateCode alone, under the same rule (no colour, no
    // signal); safe from any thread: the ordering menu's images are made
    // with it on the GUI thread. True when the tool did not finish in time.
    bool runTool(const QString &text, const QString &imagePath);
    // The order-app image; passes on the result of generateCode.
    bool generateOrderAppCode(const OrderAppRequest &request);

    // Tests shorten the tool's time limit.
    void setToolTimeoutForTesting(int ms) { m_toolTimeoutMs = ms; }

public slots:
    void taskInit();
    void taskClose();
    void slot_GenerateCode(const QString &text, const QString &imagePath, const QColor &color);
    void slot_GenerateOrderAppCode(const QString &linkPath, const QByteArray &machineGuid, const QString &serialNumber,
                                   bool remoteEnabled, quint32 dispenseId);

signals:
    void sig_QRImageChanged();
    void finished();

private:
    struct LastRun
    {
        QString text;
        bool timedOut = false;
    };
    // The last text the tool was run for, by image path.
    QHash<QString, LastRun> m_lastRuns;
    QMutex m_lastRunsLock; // m_lastRuns, shared by this thread and the GUI thread
    std::atomic<int> m_toolTimeoutMs{ToolTimeoutMs};
};

extern QRCodeWorker_c QRCodeWorker;
