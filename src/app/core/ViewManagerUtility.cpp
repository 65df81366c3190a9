/*
 * Sizes the shared dialog time-out and the screen for QML, and turns the screenshot input going
 * low into a capture request. init() is the start-up step: before it runs, the size and time-out
 * hold their header defaults.
 */
#include "ViewManagerUtility.h"

#include "MachineTimer.h"

#include "Digital_IO.h"

#include <QGuiApplication>
#include <QScreen>

const QString ViewManagerUtility_c::DEFAULT_TEMPLATE_NAME = QStringLiteral(":/templates/default.json");

ViewManagerUtility_c ViewManagerUtility;

ViewManagerUtility_c::ViewManagerUtility_c(QObject *parent)
    : QObject(parent)
{
}

// Up to 60 s the dialog closes one second before the screen saver, above that a full minute
// before: 60 gives 59, 90 gives 30. An unset 0 gives -1, which falls back to 60.
int ViewManagerUtility_c::dialogTimeoutFor(int v)
{
    const int timeout = v > 60 ? v - 60 : v - 1;
    return timeout < 0 ? 60 : timeout;
}

QString ViewManagerUtility_c::init()
{
    // The screenshot button is a digital input.
    connect(&DigitalGPIO, &Digital_IO_c::sig_InputLow, this, &ViewManagerUtility_c::slot_OnGPIO_low,
            Qt::UniqueConnection);
    // The customisation service reads its settings later in start-up, so
    // this is normally 0 here and the time-out starts at 60 s.
    setDialogBoxTimeout(dialogTimeoutFor(m_services.setupScreenSaverTimeout ? m_services.setupScreenSaverTimeout() : 0));

    // An absent service counts as a real machine.
    const bool simulation = m_services.isSimulation && m_services.isSimulation();
    const QScreen *screen = QGuiApplication::primaryScreen();
    // Without a primary screen there is no geometry to read, so the fixed size also covers that
    // case.
    if (simulation || !screen) {
        m_screenWidth = 1280;
        m_screenHeight = 800;
    } else {
        m_screenWidth = screen->geometry().width();
        m_screenHeight = screen->geometry().height();
    }
    return DEFAULT_TEMPLATE_NAME;
}

void ViewManagerUtility_c::setDialogBoxTimeout(int seconds)
{
    if (seconds == m_dialogBoxTimeout)
        return;
    m_dialogBoxTimeout = seconds;
    emit dialogBoxTimeoutChanged();
}

void ViewManagerUtility_c::slot_OnGPIO_low(quint16 gpioId)
{
    if (gpioId == DIG_ID_SCREEN_SHOT)
        emit requestScreenCapture();
}

double ViewManagerUtility_c::monotonicMs() const
{
    return double(MachineTimer_c::nowMs());
}
