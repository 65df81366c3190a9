#pragma once

// Debug lines of every thread, for the diagnostics the link must (not) write.
//   LinkLogCapture::install();            // in initTestCase
//   LinkLogCapture::count("LARGE length") // lines containing the text
//   LinkLogCapture::take()                // the lines so far, forgotten here

#include <QMutex>
#include <QStringList>
#include <QtGlobal>

#include <algorithm>

namespace LinkLogCapture {

inline QMutex &mutex()
{
    static QMutex m;
    return m;
}

inline QStringList &lines()
{
    static QStringList l;
    return l;
}

inline QtMessageHandler &previous()
{
    static QtMessageHandler h = nullptr;
    return h;
}

inline void install()
{
    previous() = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &message) {
        {
            QMutexLocker lock(&mutex());
            lines() << message;
        }
        if (previous())
            previous()(type, context, message);
    });
}

inline int count(const QString &text)
{
    QMutexLocker lock(&mutex());
    return int(std::count_if(lines().begin(), lines().end(), [&](const QString &l) { return l.contains(text); }));
}

inline QStringList take()
{
    QMutexLocker lock(&mutex());
    QStringList out;
    out.swap(lines());
    return out;
}

} // namespace LinkLogCapture
