#include "MyApplication.h"

#include <QDebug>

#include <exception>

MyApplication::MyApplication(int &argc, char **argv)
    : QGuiApplication(argc, argv)
{
}

bool MyApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QGuiApplication::notify(receiver, event);
    } catch (const std::exception &e) {
        qDebug().nospace() << "Dravel threw an exception: " << e.what();
        qDebug().nospace() << "receiver: " << receiver << ", event: " << event;
        return false;
    }
}
