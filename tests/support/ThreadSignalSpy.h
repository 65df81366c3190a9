#pragma once

// A signal spy for objects that live in another thread. QSignalSpy records
// in the emitting thread; this one receives the signal queued in the thread
// that made it, so a test can poll it safely with QTRY_COMPARE.
//   ThreadSignalSpy spy(&worker, SIGNAL(valueReceived(uchar,float)));
//   QTRY_COMPARE(spy.count(), 1);
//   spy.at(0) == QStringList{"3", "-10"}
// (byte arrays as Latin-1 texts)

#include <QMetaMethod>
#include <QObject>
#include <QStringList>
#include <QVariant>
#include <QVector>

class ThreadSignalSpy : public QObject
{
public:
    ThreadSignalSpy(QObject *sender, const char *signal)
    {
        const QByteArray signature = QMetaObject::normalizedSignature(signal + 1);
        const int index = sender->metaObject()->indexOfSignal(signature.constData());
        if (index < 0)
            qFatal("ThreadSignalSpy: no signal %s", signature.constData());
        m_signal = sender->metaObject()->method(index);
        QMetaObject::connect(sender, index, this, QObject::staticMetaObject.methodCount(), Qt::QueuedConnection);
    }

    int count() const { return m_calls.size(); }
    // The arguments of one emission, as texts: numbers in decimal (floats
    // with up to 7 significant digits), bools as "true"/"false".
    QStringList at(int i) const { return m_calls.at(i); }
    QStringList last() const { return m_calls.isEmpty() ? QStringList() : m_calls.last(); }
    void clear() { m_calls.clear(); }
    QByteArray signal() const { return m_signal.methodSignature(); }

    int qt_metacall(QMetaObject::Call call, int id, void **a) override
    {
        id = QObject::qt_metacall(call, id, a);
        if (id < 0 || call != QMetaObject::InvokeMetaMethod)
            return id;
        if (id == 0) {
            QStringList args;
            for (int i = 0; i < m_signal.parameterCount(); ++i)
                args << text(QVariant(m_signal.parameterType(i), a[i + 1]));
            m_calls.append(args);
        }
        return id - 1;
    }

    static QString text(const QVariant &v)
    {
        switch (int(v.type())) {
        case QMetaType::Bool:
            return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
        case QMetaType::Float:
        case QMetaType::Double:
            return QString::number(v.toDouble(), 'g', 7);
        case QMetaType::QString:
            return v.toString();
        case QMetaType::QByteArray:
            return QString::fromLatin1(v.toByteArray());
        default:
            return QString::number(v.toLongLong());
        }
    }

private:
    QMetaMethod m_signal;
    QVector<QStringList> m_calls;
};
