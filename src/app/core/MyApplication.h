#pragma once

#include <QGuiApplication>

// The application object: an exception escaping an event handler is logged
// and that one delivery is dropped, instead of ending the program.
class MyApplication : public QGuiApplication
{
    Q_OBJECT
public:
    MyApplication(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;
};
