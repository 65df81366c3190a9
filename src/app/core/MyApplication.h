#pragma once

#include <QGuiApplication>

// The application object: an exception escaping an event handler is logged
// and that one delivery is dropped, instead of ending the program.
class MyApplication : public QGuiApplication
{
    Q_OBJECT
public:
    MyApplication(int &argc, char **argv);

    // Puts the toolkit's native-format settings ("/.config/" for the user
    // scope, "/etc/xdg/" for the system scope) below the platform root, so
    // every settings file of organisation "QUELM" opened by organisation and
    // application name lies there. Called once at start-up, with the names.
    static void placeNativeSettingsBelowRoot();
    bool notify(QObject *receiver, QEvent *event) override;
};
