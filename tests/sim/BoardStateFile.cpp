/*
 * Turns a polled text file into board reports and lets that text override a running script. poll()
 * hands changed text to apply(), which compares each line with the levels in m_held and returns
 * frames for the differences; poll() then sends them. The same map feeds holdInScript(), installed
 * by runScript() as the simulator's line filter, so both paths agree on an input's level. The
 * simulator is held by reference and must outlive this object.
 */
#include "BoardStateFile.h"

#include "BoardSimulator.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

constexpr int OPEN = 1, CLOSED = 2;
constexpr int DOOR_BOTH = 0, DOOR_UPPER = 1, DOOR_LOWER = 2;
constexpr int INPUT_GROUNDS_BIN = 0, INPUT_DRIP_TRAY = 6;

// The key is also the first two words of the matching script line, which is what lets
// holdInScript() look a line up directly; the two formats must change together.
QString doorKey(int door) { return QStringLiteral("door %1").arg(door); }
QString inputKey(int input) { return QStringLiteral("digital-input %1").arg(input); }

} // namespace

BoardStateFile::BoardStateFile(BoardSimulator &sim, const QString &path, QObject *parent)
    : QObject(parent)
    , m_sim(sim)
    , m_path(path)
{
    connect(&m_timer, &QTimer::timeout, this, &BoardStateFile::poll);
}

BoardStateFile::~BoardStateFile()
{
    // The filter set by runScript() captures this, so it must be removed before the object is
    // gone.
    m_sim.setScriptLineFilter({});
}

bool BoardStateFile::runScript(const QString &script)
{
    m_sim.setScriptLineFilter([this](const QString &line) { return holdInScript(line); });
    return m_sim.runScript(script);
}

void BoardStateFile::start(int intervalMs)
{
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    // An existing file is left as it is, so lines written before the start are applied on the
    // first poll.
    if (!QFile::exists(m_path)) {
        QFile f(m_path);
        if (f.open(QIODevice::WriteOnly))
            f.close();
    }
    m_timer.start(intervalMs);
}

void BoardStateFile::poll()
{
    QFile f(m_path);
    if (!f.open(QIODevice::ReadOnly))
        return;
    const QString text = QString::fromUtf8(f.readAll());
    // m_lastText starts empty, so a newly created empty file causes no work.
    if (text == m_lastText)
        return;
    m_lastText = text;
    QStringList errors;
    for (const BoardFrame &frame : apply(text, &errors))
        m_sim.send(frame);
    for (const QString &e : errors)
        emit noted(e);
}

QVector<BoardFrame> BoardStateFile::apply(const QString &text, QStringList *errors)
{
    QVector<BoardFrame> frames;
    const auto set = [&](const QString &key, int level, const BoardFrame &frame) {
        // A key not held yet reads as 0, which is neither OPEN nor CLOSED, so the first mention of
        // an input counts as a change and is reported.
        if (m_held.value(key) == level)
            return false;
        m_held.insert(key, level);
        frames << frame;
        return true;
    };
    for (const QString &raw : text.split(QLatin1Char('\n'))) {
        const QString line = raw.simplified();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList w = line.split(QLatin1Char(' '));
        bool known = false;
        bool changed = false;
        if (w.size() == 3 && w[0] == QLatin1String("door") && (w[1] == QLatin1String("upper") || w[1] == QLatin1String("lower"))
            && (w[2] == QLatin1String("open") || w[2] == QLatin1String("closed"))) {
            known = true;
            const int door = w[1] == QLatin1String("upper") ? DOOR_UPPER : DOOR_LOWER;
            const int level = w[2] == QLatin1String("open") ? OPEN : CLOSED;
            changed = set(doorKey(door), level, BoardSimulator::doorStatus(door, level));
            if (changed) {
                // A door never mentioned counts as closed. With upper open and lower unset, both
                // is OPEN; closing upper then makes it CLOSED.
                const int other = m_held.value(doorKey(door == DOOR_UPPER ? DOOR_LOWER : DOOR_UPPER), CLOSED);
                const int both = level == OPEN || other == OPEN ? OPEN : CLOSED;
                // Stored without set(), so the combined report follows each door change even when
                // its own level stays the same.
                m_held.insert(doorKey(DOOR_BOTH), both);
                frames << BoardSimulator::doorStatus(DOOR_BOTH, both);
            }
        } else if (w.size() == 2 && (w[0] == QLatin1String("drip-tray") || w[0] == QLatin1String("grounds-bin"))
                   && (w[1] == QLatin1String("in") || w[1] == QLatin1String("out"))) {
            known = true;
            const int input = w[0] == QLatin1String("drip-tray") ? INPUT_DRIP_TRAY : INPUT_GROUNDS_BIN;
            const int level = w[1] == QLatin1String("in") ? CLOSED : OPEN;
            changed = set(inputKey(input), level, BoardSimulator::digitalInput(input, level));
        }
        if (!known) {
            if (errors)
                *errors << QStringLiteral("state file: unknown line \"%1\"").arg(line);
        } else if (changed) {
            emit noted(QStringLiteral("state file: ") + line);
        }
    }
    return frames;
}

QString BoardStateFile::scriptLine(const QString &key, int level) const
{
    return key + QLatin1Char(' ') + QString::number(level);
}

QString BoardStateFile::holdInScript(const QString &script) const
{
    if (m_held.isEmpty())
        return script;
    QStringList out;
    for (const QString &line : script.split(QLatin1Char('\n'))) {
        const QStringList w = line.simplified().split(QLatin1Char(' '));
        // Other word counts get a null key, which is never held, so those lines pass through
        // untouched. With "door 1" held at 1, the script line "door 1 2" becomes "door 1 1".
        const QString key = w.size() == 3 ? w[0] + QLatin1Char(' ') + w[1] : QString();
        const auto held = m_held.constFind(key);
        out << (held != m_held.constEnd() ? scriptLine(key, held.value()) : line);
    }
    return out.join(QLatin1Char('\n'));
}
