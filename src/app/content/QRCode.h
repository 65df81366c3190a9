#pragma once

#include "Seam.h"

#include <QByteArray>
#include <QColor>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class MachineTimer_c;

// QR codes and the keyboard-wedge scanner. Asks the worker thread for QR
// code images (the order-app code that links a phone to this machine's
// ordering page, the gateway's Wi-Fi code, the training link) and tells the
// screens when one changed; collects the keys that reach the main window
// (it is one of the view's key filters) and, one second after the last key,
// hands them to remote ordering as one scanned order code. GUI thread.
class QRCode_c : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString qrImage READ get_QRImage NOTIFY sig_QRImageChanged)
    Q_PROPERTY(bool qrAvailable READ qrAvailable NOTIFY sig_QRAvailableChanged)
public:
    static constexpr int CaptureTimeoutMs = 1000;

    // The services of later subsystems it reaches; an empty seam stands for
    // a service that is not there (no order-app code, never available).
    struct Services
    {
        // The recipe library's ordering menu (it asks for the order-app code).
        Seam_c<void()> createRecipeMenu{"QRCode.createRecipeMenu <- recipes"};
        // The link application: connected, and its gateway reports the cloud connected.
        Seam_c<bool()> linkConnected{"QRCode.linkConnected <- link application"};
        Seam_c<bool()> linkCloudConnected{"QRCode.linkCloudConnected <- link application"};
        // Calls availabilityChanged on every change of the connection or the
        // cloud status, and orderAppChanged on every change of the connection
        // or the enable flag, for as long as context lives.
        Seam_c<void(QObject *context, std::function<void()> availabilityChanged, std::function<void()> orderAppChanged)>
            watchLink{"QRCode.watchLink <- link application"};
        // Remote ordering: the link path ("QRCodePath"), the machine GUID,
        // the enable flag and the current dispense id.
        Seam_c<QString()> remoteLinkPath{"QRCode.remoteLinkPath <- remote ordering"};
        Seam_c<QByteArray()> remoteMachineGuid{"QRCode.remoteMachineGuid <- remote ordering"};
        Seam_c<bool()> remoteEnabled{"QRCode.remoteEnabled <- remote ordering"};
        Seam_c<quint32()> remoteDispenseId{"QRCode.remoteDispenseId <- remote ordering"};
        // Calls orderAppChanged on every change of the link path, GUID,
        // enable flag or dispense id, for as long as context lives.
        Seam_c<void(QObject *context, std::function<void()> orderAppChanged)> watchRemote{"QRCode.watchRemote <- remote ordering"};
    };

    explicit QRCode_c(QObject *parent = nullptr);
    ~QRCode_c() override;

    Services &services() { return m_services; }

    // Connects the triggers of the order-app code and the worker, then
    // builds the ordering menu (whose request for the code is therefore
    // not lost).
    void init();

    Q_INVOKABLE void generateCode(const QString &strText, const QString &strImage, const QColor &color);
    Q_INVOKABLE void generateOrderAppCode();
    QString get_QRImage() const;
    bool qrAvailable() const { return m_QRAvailable; }

    // Key capture: every key press of the view; never consumes it.
    bool eventFilter(QObject *watched, QEvent *event) override;

public slots:
    void slot_CharCaptureTimeout();
    void slot_QRAvailableChanged();

signals:
    void sig_ScannedRecipeOrder(const QString &strCmd);
    void sig_QRCodeCharRx();
    void sig_QRImageChanged();
    void sig_QRAvailableChanged();
    void sig_GenerateOrderAppCode();
    void sig_GenerateCode(const QString &strText, const QString &strImage, const QColor &color);
    // The order-app request with its values copied here, to the worker.
    void sig_OrderAppRequest(const QString &linkPath, const QByteArray &machineGuid, const QString &serialNumber,
                             bool remoteEnabled, quint32 dispenseId);

private:
    void requestOrderAppCode();

    Services m_services;
    QStringList m_CharCaptureList;
    MachineTimer_c *m_CharCaptureTimer = nullptr;
    QMutex *m_CharCapLock = nullptr;
    bool m_QRAvailable = false;
    bool m_initialised = false;
};

extern QRCode_c QRCode;
