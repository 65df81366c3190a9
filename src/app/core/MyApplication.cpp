/*
 * Redirects native settings to folders under the platform root and wraps event delivery in a
 * handler for std::exception; other exception types still pass through.
 */
#include "MyApplication.h"

#include "PlatformRoot.h"

#include <QDebug>
#include <QSettings>

#include <exception>

MyApplication::MyApplication(int &argc, char **argv)
    : QGuiApplication(argc, argv)
{
}

void MyApplication::placeNativeSettingsBelowRoot()
{
    // setPath leaves QSettings objects that already exist unchanged, so this must precede them.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, PlatformRoot::path(QStringLiteral("/.config/")));
    QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, PlatformRoot::path(QStringLiteral("/etc/xdg/")));
}

bool MyApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QGuiApplication::notify(receiver, event);
    } catch (const std::exception &e) {
        qDebug().nospace() << "Dravel threw an exception: " << e.what();
        qDebug().nospace() << "receiver: " << receiver << ", event: " << event;
        // The caller sees the event as not handled.
        return false;
    }
}
