// GatewaySimulator: the cloud's side of the link application's commands
// and settings, with its own reading of the wire format: script keywords
// for the debug features, the clock, the language, the remote-ordering
// switches and the alarm state, and the decoder of the display's answers
// to them (temperatures, percentages, schedule times, texts, results).

#include "GatewaySimulator.h"

#include <QDate>
#include <QTime>

namespace {

// Goes through quint8 because char may be signed: a byte of 0xFF reads as 255, not -1. Callers
// must check the length first, as QByteArray::at() needs an index inside the array.
int at(const QByteArray &d, int i)
{
    return int(quint8(d.at(i)));
}

int be16(const QByteArray &d, int i)
{
    return (at(d, i) << 8) | at(d, i + 1);
}

// The link's boolean code: 1 false, 2 true.
QString flag(int code)
{
    // A code other than 1 or 2 stays visible as a number, so an unexpected value in an answer is
    // not mistaken for off.
    return code == 2 ? QStringLiteral("on") : code == 1 ? QStringLiteral("off") : QStringLiteral("code %1").arg(code);
}

// The value is written even when the check fails: "256" with a max of 255 leaves 256 behind and
// returns false. Use it only after a true result.
bool decimal(const QString &word, int max, int *value)
{
    bool ok = false;
    *value = word.toInt(&ok, 10);
    return ok && *value >= 0 && *value <= max;
}

} // namespace

// Works with a null sim, which checks the line without sending. False means either an unknown
// keyword or unfit arguments; the result does not tell which. Arguments are checked before the
// send, so a refused line puts nothing on the wire.
bool GatewaySimulator::runCloudLine(GatewaySimulator *sim, const QStringList &w)
{
    const QString op = w.value(0);
    int a = 0;
    // The size test has to stand before w[1] and w[2], since indexing past the end of the list is
    // not allowed; the later branches rely on the same order.
    if (op == QLatin1String("debug") && w.size() == 3 && (w[1] == QLatin1String("enable") || w[1] == QLatin1String("disable"))
        && decimal(w[2], 255, &a)) {
        if (sim)
            sim->send(TYPE_CONTROL, w[1] == QLatin1String("enable") ? 7525 : 7526, QByteArray(1, char(a)));
        return true;
    }
    if (op == QLatin1String("debug-status") && w.size() == 2 && decimal(w[1], 255, &a)) {
        if (sim)
            sim->send(TYPE_REQUEST, 501, QByteArray(1, char(a)));
        return true;
    }
    if (op == QLatin1String("alarm-status") && w.size() == 1) {
        if (sim)
            sim->send(TYPE_REQUEST, 8004);
        return true;
    }
    if (op == QLatin1String("active-alarms") && w.size() == 1) {
        if (sim)
            sim->send(TYPE_REQUEST, 8000);
        return true;
    }
    if (op == QLatin1String("clock") && w.size() == 7) {
        // Six decimal fields as the cloud sends them, unchecked: the
        // display must refuse a date that does not exist.
        QByteArray data;
        // The frame is built whole before it is sent, so a bad field in the middle sends nothing.
        // "clock 25 2 30 10 0 0" passes, because each field only has to fit a byte, and goes out
        // as 19 02 1E 0A 00 00.
        for (int i = 1; i < 7; ++i) {
            if (!decimal(w[i], 255, &a))
                return false;
            data += char(a);
        }
        if (sim)
            sim->send(TYPE_DATA, 233, data);
        return true;
    }
    if (op == QLatin1String("language") && w.size() == 2 && w[1].size() == 2) {
        if (sim)
            sim->send(TYPE_DATA, 262, w[1].toLatin1());
        return true;
    }
    if (op == QLatin1String("remote-enable") && w.size() == 3 && decimal(w[1], 255, &a)
        && (w[2] == QLatin1String("on") || w[2] == QLatin1String("off"))) {
        // Starting from an empty QByteArray makes each + append a byte; char + char alone would
        // add the two numbers. "remote-enable 0 on" sends 00 02.
        if (sim)
            sim->send(TYPE_DATA, 771, QByteArray() + char(a) + char(w[2] == QLatin1String("on") ? 2 : 1));
        return true;
    }
    if (op == QLatin1String("schedule") && w.size() == 4 && decimal(w[1], 255, &a)) {
        int h = 0, m = 0;
        // Hour and minute are only held to a byte, so times such as 24:60 can be sent to the
        // display too.
        if (!decimal(w[2], 255, &h) || !decimal(w[3], 255, &m))
            return false;
        if (sim)
            sim->send(TYPE_DATA, 738, QByteArray() + char(a) + char(h) + char(m));
        return true;
    }
    return false;
}

// Each case tests the length before it reads a byte, so a known id with an unexpected length gives
// "" like an unknown one.
QString GatewaySimulator::describeCloud(const GatewayFrame &f)
{
    const QByteArray &d = f.data;
    const int n = d.size();
    if (f.type != TYPE_DATA)
        return QString();
    switch (f.id) {
    case 245:
    case 246:
        // Byte 0 is left out of the words. The value is signed tenths, hence the qint16 cast: 03
        // B6 is 950 and reads 95.0, FF F6 is -10 and reads -1.0.
        return n == 3 ? QStringLiteral("%1 %2 C").arg(f.id == 245 ? "set point" : "ready band").arg(qint16(be16(d, 1)) / 10.0, 0, 'f', 1)
                      : QString();
    case 358:
        // Unlike the temperatures above, this one is unsigned and in hundredths: 4E 20 is 20000
        // and reads 200.00.
        return n == 3 ? QStringLiteral("calibration %1 %2 F").arg(at(d, 0)).arg(be16(d, 1) / 100.0, 0, 'f', 2) : QString();
    case 456:
        return n == 2 ? QStringLiteral("grounds bin full at %1 %").arg(at(d, 1)) : QString();
    case 501:
        return n == 2 ? QStringLiteral("debug feature %1 %2").arg(at(d, 0)).arg(flag(at(d, 1))) : QString();
    case 730:
        return n == 2 ? QStringLiteral("transfer result session %1 result %2").arg(at(d, 0)).arg(at(d, 1)) : QString();
    case 771:
        return n == 2 ? QStringLiteral("remote %1 %2").arg(at(d, 0) == 0 ? "ordering" : "screen lockout").arg(flag(at(d, 1))) : QString();
    case 737:
        return n == 2 ? QStringLiteral("scheduler item %1 %2").arg(at(d, 0)).arg(flag(at(d, 1))) : QString();
    case 738:
        // Only the minute is padded: hour 6 and minute 5 read 6:05.
        return n == 3 ? QStringLiteral("scheduler time %1 %2:%3").arg(at(d, 0)).arg(at(d, 1)).arg(at(d, 2), 2, 10, QLatin1Char('0'))
                      : QString();
    case 739:
        return n >= 1 ? QStringLiteral("service field %1 \"%2\"").arg(at(d, 0)).arg(QString::fromLatin1(d.mid(1))) : QString();
    case 262:
        return n == 2 ? QStringLiteral("language %1").arg(QString::fromLatin1(d)) : QString();
    case 233: {
        if (n != 6)
            return QString();
        const QDate date(2000 + at(d, 0), at(d, 1), at(d, 2));
        const QTime time(at(d, 3), at(d, 4), at(d, 5));
        // Six bytes that form no real date or time, such as 30 February, give "clock invalid"
        // rather than "", which is kept for a wrong length.
        return date.isValid() && time.isValid() ? QStringLiteral("clock %1 %2").arg(date.toString(Qt::ISODate), time.toString(Qt::ISODate))
                                                : QStringLiteral("clock invalid");
    }
    default:
        return QString();
    }
}
