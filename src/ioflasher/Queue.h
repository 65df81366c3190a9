#pragma once

#include <QByteArray>
#include <QMutex>
#include <QObject>

// The programmer's transmit queue: records of a fixed width in one byte
// list behind a mutex. No priorities, no repeat timer.
class Queue_c : public QObject
{
    Q_OBJECT

public:
    Queue_c(int recordWidth, QObject *parent = nullptr);

    // Appends one record (recordWidth bytes from record), then notEmpty().
    void enQueue(const char *record);
    // Moves up to one record from the front into destination; empty() once
    // the list is empty. Returns the bytes moved.
    int deQueue(char *destination);
    bool isEmpty();
    void clear();
    int recordWidth() const { return m_width; }

signals:
    void notEmpty();
    void empty();

private:
    const int m_width;
    QByteArray m_bytes;
    QMutex m_mutex;
};
