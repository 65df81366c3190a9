#pragma once

#include "Seam.h"

#include <QObject>
#include <QString>

#include <functional>

// Small helpers for QML: the screen size, the time-out of the shared dialog
// boxes and the screenshot button. Also a creatable QML type.
class ViewManagerUtility_c : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int UI_SCREEN_WIDTH READ screenWidth CONSTANT)
    Q_PROPERTY(int UI_SCREEN_HEIGHT READ screenHeight CONSTANT)
    Q_PROPERTY(int dialogBoxTimeout READ dialogBoxTimeout WRITE setDialogBoxTimeout NOTIFY dialogBoxTimeoutChanged)

public:
    static const QString DEFAULT_TEMPLATE_NAME; // ":/templates/default.json"
    static constexpr int DIG_ID_SCREEN_SHOT = 14; // the screenshot button input

    // Services of later subsystems the start-up reads; empty means absent.
    struct Services {
        Seam_c<bool()> isSimulation{"ViewManagerUtility.isSimulation <- versions"}; // false
        Seam_c<int()> setupScreenSaverTimeout{"ViewManagerUtility.setupScreenSaverTimeout <- customisation"}; // 0 (seconds)
    };

    explicit ViewManagerUtility_c(QObject *parent = nullptr);

    void setServices(const Services &services) { m_services = services; }
    Services &services() { return m_services; }

    // Start-up: dialog time-out, screen size; returns the template name.
    QString init();

    // Dialog time-out for a setup screen-saver time-out of v seconds.
    static int dialogTimeoutFor(int setupScreenSaverTimeout);

    int screenWidth() const { return m_screenWidth; }
    int screenHeight() const { return m_screenHeight; }
    void setScreenWidth(int width) { m_screenWidth = width; }
    void setScreenHeight(int height) { m_screenHeight = height; }
    int dialogBoxTimeout() const { return m_dialogBoxTimeout; }
    void setDialogBoxTimeout(int seconds);
    Q_INVOKABLE bool portraitMode() const { return false; }
    // The machine timers' clock in ms (the manual clock under test), for
    // screens that time what the operator does.
    Q_INVOKABLE double monotonicMs() const;

public slots:
    // A digital input went low (the digital-input service's sig_InputLow).
    void slot_OnGPIO_low(quint16 gpioId);

signals:
    void requestScreenCapture();
    void dialogBoxTimeoutChanged();

private:
    int m_screenWidth = 1280;
    int m_screenHeight = 800;
    int m_dialogBoxTimeout = 60;
    Services m_services;
};

extern ViewManagerUtility_c ViewManagerUtility;
