// The board's machine reports: one named helper and one script line per
// report, laid out as the board puts them on the wire (big-endian, scaled
// values as integers). Kept apart from the link core so other simulator
// work merges without touching it.

#include "BoardSimulator.h"

#include <QStringList>

#include <cmath>

namespace {

// Frame type carried by the frames built here; incoming frames are compared with it, or with a
// local REQUEST of 2, to tell reports from queries.
constexpr int DATA = 0;

// Script word, element id and field layout: u1/u2/u4 unsigned, s2 signed
// 16-bit, optionally "xN" for a value sent multiplied by N.
struct ReportRow
{
    // First word of the script line that produces this report; the words after it fill the
    // layout's fields in order.
    const char *word;
    int id;
    const char *layout;
};

// One table serves two lookups: the named helpers find their row by id, script lines by word. An
// id changed here must change in its helper too, and ids must stay unique because rowFor() returns
// the first match.
const ReportRow reportRows[] = {
    {"machine-status", 368, "u1 u1"},
    {"machine-error", 620, "u1 u1"},
    {"door", 216, "u1 u1"},
    {"digital-input", 340, "u1 u1"},
    {"piston-status", 613, "u1 u1"},
    {"tank-temp", 200, "u1 s2x10"},
    {"tank-fill", 385, "u1 u1 u1"},
    {"flow-count", 333, "u1 u4"},
    {"pump-pressure", 611, "u1 s2"},
    {"brew-pressure", 612, "u1 s2"},
    {"brew-flow", 618, "u1 s2x10"},
    {"ac-current", 240, "u1 u2x10"},
    {"dc-current", 241, "u1 u2x10"},
    {"voltage", 343, "u1 u2x1000"},
    {"pump-speed", 363, "u1 u2x10"},
    {"piston-count", 242, "u1 s2x10"},
    {"piston-torque", 826, "u1 s2x100"},
    {"hopper-level", 379, "u1 u1 u2"},
    {"piston-cycles", 219, "u1 u4"},
    {"water-usage", 221, "u1 u4"},
};

// Encodes one number by its field spec. For "s2x10" and 93.5 the scale is 10, the rounded value
// 935 (0x03A7) and the bytes 03 A7. The sign letter is not looked at: a negative value comes out
// as two's complement by itself, so -1.5 gives -15 and the bytes FF F1.
QByteArray field(const QString &spec, double value)
{
    const QStringList parts = spec.split(QLatin1Char('x'));
    const double scale = parts.size() > 1 ? parts[1].toDouble() : 1.0;
    const qint64 v = std::llround(value * scale);
    // Drops the u or s and keeps the byte count, so "u2" gives 2.
    const int bytes = parts[0].mid(1).toInt();
    QByteArray out;
    for (int i = bytes - 1; i >= 0; --i)
        out.append(char((v >> (8 * i)) & 0xFF));
    return out;
}

// Pairs specs and values by position and stops at the shorter list, so a missing value shortens
// the frame instead of failing. machineScriptLine() therefore compares the counts before it calls
// report().
QByteArray encodeFields(const char *layout, const QVector<double> &values)
{
    const QStringList specs = QString::fromLatin1(layout).split(QLatin1Char(' '));
    QByteArray data;
    for (int i = 0; i < specs.size() && i < values.size(); ++i)
        data += field(specs[i], values[i]);
    return data;
}

// Gives nullptr for an id without a row. report() dereferences the result directly, so each id
// passed there needs a row in the table.
const ReportRow *rowFor(int id)
{
    for (const ReportRow &r : reportRows) {
        if (r.id == id)
            return &r;
    }
    return nullptr;
}

BoardFrame report(int id, const QVector<double> &values)
{
    return {DATA, id, encodeFields(rowFor(id)->layout, values)};
}

} // namespace

// Integers travel as double through the shared encoder; a double holds every int and quint32
// exactly, so nothing is lost before the rounding in field().
BoardFrame BoardSimulator::machineStatus(int subsystem, int status) { return report(368, {double(subsystem), double(status)}); }
BoardFrame BoardSimulator::machineError(int subsystem, int code) { return report(620, {double(subsystem), double(code)}); }
BoardFrame BoardSimulator::doorStatus(int door, int status) { return report(216, {double(door), double(status)}); }
BoardFrame BoardSimulator::digitalInput(int input, int level) { return report(340, {double(input), double(level)}); }
// The first byte is fixed at 0 here, while the script word "piston-status" takes both bytes from
// the line.
BoardFrame BoardSimulator::pistonStatus(int status) { return report(613, {0, double(status)}); }
BoardFrame BoardSimulator::tankTemperature(int tank, double celsius) { return report(200, {double(tank), celsius}); }
BoardFrame BoardSimulator::heaterStatus(int tank, int state, int reason)
{
    // Packed by hand because a layout describes whole bytes only: state sits in bits 0-1, reason
    // in bits 2-5. Tank 1, state 2, reason 3 gives 01 and (3 << 2) | 2 = 0E.
    return {DATA, 207, QByteArray(1, char(tank)) + char(((reason & 0x0F) << 2) | (state & 0x03))};
}
BoardFrame BoardSimulator::tankFill(int state, int valveStatus) { return report(385, {0, double(state), double(valveStatus)}); }
BoardFrame BoardSimulator::flowCount(int input, quint32 counts) { return report(333, {double(input), double(counts)}); }
BoardFrame BoardSimulator::pumpPressure(int subsystem, int kPa) { return report(611, {double(subsystem), double(kPa)}); }
BoardFrame BoardSimulator::brewPressure(int subsystem, int kPa) { return report(612, {double(subsystem), double(kPa)}); }
BoardFrame BoardSimulator::brewFlow(int subsystem, double rate) { return report(618, {double(subsystem), rate}); }
BoardFrame BoardSimulator::acCurrent(int subsystem, double amps) { return report(240, {double(subsystem), amps}); }
BoardFrame BoardSimulator::dcCurrent(int subsystem, double amps) { return report(241, {double(subsystem), amps}); }
// Sent in thousandths: 24.1 becomes 24100, bytes 5E 24. Two unsigned bytes end at 65.535.
BoardFrame BoardSimulator::voltage(int index, double volts) { return report(343, {double(index), volts}); }
BoardFrame BoardSimulator::pumpSpeed(int subsystem, double rpm) { return report(363, {double(subsystem), rpm}); }
BoardFrame BoardSimulator::pistonCount(int subsystem, double count) { return report(242, {double(subsystem), count}); }
BoardFrame BoardSimulator::pistonTorque(int subsystem, double torque) { return report(826, {double(subsystem), torque}); }

BoardFrame BoardSimulator::hopperLevel(int position, int status, int raw)
{
    return report(379, {double(position), double(status), double(raw)});
}
BoardFrame BoardSimulator::pistonCycles(quint32 total) { return report(219, {0, double(total)}); }
BoardFrame BoardSimulator::waterUsage(quint32 total) { return report(221, {0, double(total)}); }

BoardFrame BoardSimulator::feature(int id, int status)
{
    return {DATA, 501, QByteArray(1, char(id)) + char(status)};
}

BoardFrame BoardSimulator::testData(int kind, const QString &text)
{
    // One byte per character after the kind byte, so the text must fit Latin-1.
    return {DATA, 437, QByteArray(1, char(kind)) + text.toLatin1()};
}

void BoardSimulator::echoSetting(const BoardFrame &frame)
{
    constexpr int REQUEST = 2;
    // A request for id 501 with the single byte FF asks for the whole feature list, answered with
    // one frame per entry. It is handled before the m_echoSettings test, so it works with echoing
    // switched off.
    if (frame.type == REQUEST && frame.id == 501 && frame.data == QByteArray(1, char(0xFF))) {
        for (const auto &f : m_features)
            send(feature(f.first, f.second));
        return;
    }
    if (!m_echoSettings || frame.type != DATA)
        return;
    // The frame goes back unchanged, and just for these ids at their exact data length; anything
    // else gets no echo.
    if (((frame.id == 245 || frame.id == 358 || frame.id == 383) && frame.data.size() == 3) || (frame.id == 462 && frame.data.size() == 2))
        send(frame);
}

// Returns false for an unknown word, a wrong number of values or a value that is not a number.
// With frames null the line is checked and nothing is built.
bool BoardSimulator::machineScriptLine(const QStringList &words, QVector<BoardFrame> *frames)
{
    if (words.isEmpty())
        return false;
    const QString &word = words[0];
    QVector<double> values;
    // Every word after the first must be numeric, whichever report is named, so this runs before
    // the word is looked at.
    for (int i = 1; i < words.size(); ++i) {
        bool ok = false;
        values << words[i].toDouble(&ok);
        if (!ok)
            return false;
    }
    if (word == QLatin1String("grounds-bin")) {
        if (values.size() != 1)
            return false;
        if (frames)
            frames->append(groundsBin(int(values[0])));
        return true;
    }
    // These two have table rows with two fields, but a script gives just the total and the helper
    // adds the leading 0. The test must stay ahead of the table loop, which would demand two
    // values.
    if (word == QLatin1String("piston-cycles") || word == QLatin1String("water-usage")) {
        if (values.size() != 1)
            return false;
        if (frames)
            frames->append(word == QLatin1String("piston-cycles") ? pistonCycles(quint32(values[0])) : waterUsage(quint32(values[0])));
        return true;
    }
    if (word == QLatin1String("heater")) {
        if (values.size() != 3)
            return false;
        if (frames)
            frames->append(heaterStatus(int(values[0]), int(values[1]), int(values[2])));
        return true;
    }
    for (const ReportRow &r : reportRows) {
        if (word != QLatin1String(r.word))
            continue;
        // The number of fields in the layout is the number of values required: "hopper-level 1 2
        // 300" matches "u1 u1 u2".
        if (values.size() != QString::fromLatin1(r.layout).split(QLatin1Char(' ')).size())
            return false;
        if (frames)
            frames->append(report(r.id, values));
        return true;
    }
    return false;
}

// ---------------------------------------------------------------- doors and resets

void BoardSimulator::noteReport(const BoardFrame &frame)
{
    // Keeps the latest status per door, which machineFrame() uses to answer a later request.
    if (frame.type == DATA && frame.id == 216 && frame.data.size() >= 2)
        m_doors.insert(quint8(frame.data.at(0)), quint8(frame.data.at(1)));
    // The complete data is kept, so a request is answered with the very bytes last reported,
    // without scaling again.
    if (frame.type == DATA && frame.id == 200 && frame.data.size() >= 3)
        m_tankTemperatures.insert(quint8(frame.data.at(0)), frame.data);
}

// Answers requests from the reports remembered by noteReport(); false means nothing was sent for
// this frame.
bool BoardSimulator::machineFrame(const BoardFrame &frame)
{
    constexpr int REQUEST = 2;
    if (frame.type == REQUEST && frame.id == 216 && !m_doors.isEmpty()) {
        // The loop walks a copy, so its iterators stay valid even if the member map changes during
        // send().
        const QMap<int, int> doors = m_doors;
        for (auto it = doors.cbegin(); it != doors.cend(); ++it)
            send(doorStatus(it.key(), it.value()));
        return true;
    }
    if (frame.type == REQUEST && frame.id == 200 && !frame.data.isEmpty()) {
        const int tank = quint8(frame.data.at(0));
        const QMap<int, QByteArray> tanks = m_tankTemperatures;
        bool answered = false;
        for (auto it = tanks.cbegin(); it != tanks.cend(); ++it) {
            // Tank 255 matches every remembered tank; another number matches its own entry, and
            // without one the result stays false.
            if (tank == 255 || it.key() == tank) {
                send(BoardFrame{DATA, 200, it.value()});
                answered = true;
            }
        }
        return answered;
    }
    return false;
}

int BoardSimulator::errorSubsystemOfReset(int resetCode)
{
    // Reset code -> error subsystem: brew, piston, pump, swiper, three grinders.
    static const int subsystems[] = {-1, 0, 5, 4, 6, 1, 2, 3};
    return resetCode >= 1 && resetCode <= 7 ? subsystems[resetCode] : -1;
}
