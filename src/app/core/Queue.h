#pragma once

#include <QObject>

#include <deque>
#include <mutex>

class QTimer;

// A thread-safe first-in, first-out queue of fixed-width byte messages. Any
// thread may put messages in; the consumer is told by notEmpty() that
// messages wait. With a re-kick period the queue repeats notEmpty() every
// period for as long as messages wait, so a consumer that takes one message
// per signal still drains the queue. The queue and its timer belong to the
// thread of their parent.
class Queue_c : public QObject
{
    Q_OBJECT
public:
    // width: bytes per message; notEmptyTimeoutMs: re-kick period, 0 for none.
    Queue_c(quint16 width, quint16 notEmptyTimeoutMs, QObject *parent = nullptr);

    // Copies one message of exactly width() bytes from data, at the back or,
    // with priority, at the front ahead of every waiting message.
    void enQueue(const quint8 *data, bool priority = false);
    // Moves the oldest message into data (at least width() bytes). On an
    // empty queue nothing is copied and nothing is emitted.
    void deQueue(quint8 *data);
    bool isEmpty() const;
    // Drops every waiting message without a signal.
    void clear();

    quint16 width() const { return m_QWidth; }

signals:
    void notEmpty();
    void empty();

public slots:
    void slot_StartTimer();
    void slot_StopTimer();

private:
    mutable std::recursive_mutex m_QLock;
    std::deque<quint8> m_Queue; // waiting messages back to back, oldest first
    const quint16 m_QWidth;
    const quint16 m_NotEmptyTimeout;
    QTimer *mptr_NotEmptyTimeout = nullptr;
};
