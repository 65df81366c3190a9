// Incidents at a chosen step: a script line played when the display sends a
// chosen control frame; and the asset group held back (boards ready late).

#include "BoardSimulator.h"

#include <QTimer>

namespace {
constexpr int CONTROL = 5;
constexpr int ASSET_GROUP = 99;
} // namespace

// With "on 7536 00 02 nth 2 after 500 do LINE", the second 7536 whose data starts with 00 02 plays
// LINE half a second later. A null incident just checks the line.
bool BoardSimulator::incidentScriptLine(const QStringList &words, Incident *incident)
{
    // on ID [HEX...] [nth N] [after MS] do LINE
    if (words.size() < 4 || words[0] != QLatin1String("on"))
        return false;
    const int doAt = words.indexOf(QStringLiteral("do"));
    if (doAt < 2 || doAt + 1 >= words.size())
        return false;
    Incident in;
    bool ok = false;
    in.id = words[1].toInt(&ok);
    if (!ok || in.id <= 0 || in.id > 0xFFFF)
        return false;
    QStringList hex;
    for (int i = 2; i < doAt; ++i) {
        if ((words[i] == QLatin1String("nth") || words[i] == QLatin1String("after")) && i + 1 < doAt) {
            const int n = words[i + 1].toInt(&ok);
            // Starts count from 1, so nth must be at least 1, while a delay of 0 is allowed and
            // plays at once.
            if (!ok || n < (words[i] == QLatin1String("nth") ? 1 : 0))
                return false;
            (words[i] == QLatin1String("nth") ? in.nth : in.afterMs) = n;
            ++i;
            continue;
        }
        if (words[i].size() != 2)
            return false;
        words[i].toInt(&ok, 16);
        if (!ok)
            return false;
        hex << words[i];
    }
    in.prefix = QByteArray::fromHex(hex.join(QString()).toLatin1());
    const QStringList rest = words.mid(doAt + 1);
    if (rest[0] == QLatin1String("delay") || rest[0] == QLatin1String("on"))
        return false;
    // The played line must be a script line of its own.
    QString error;
    if (!parseScript(rest.join(QLatin1Char(' ')), nullptr, &error))
        return false;
    in.line = rest.join(QLatin1Char(' '));
    if (incident)
        *incident = in;
    return true;
}

bool BoardSimulator::addIncident(const QString &onLine, QString *error)
{
    Incident in;
    if (!incidentScriptLine(onLine.split(QLatin1Char(' '), QString::SkipEmptyParts), &in)) {
        if (error)
            *error = QStringLiteral("bad incident line: ") + onLine;
        return false;
    }
    m_incidents << in;
    return true;
}

// An incident plays once. The result is true when this frame set one off, including one whose line
// is still waiting for its delay.
bool BoardSimulator::incidentFrame(const BoardFrame &frame)
{
    if (frame.type != CONTROL)
        return false;
    bool any = false;
    for (Incident &in : m_incidents) {
        // The count is raised last, after the id and prefix have matched, so other frames do not
        // count towards nth.
        if (in.played || in.id != frame.id || !frame.data.startsWith(in.prefix) || ++in.seen < in.nth)
            continue;
        in.played = true;
        any = true;
        // Copied because a delayed play runs after this loop, when the reference into m_incidents
        // may no longer hold.
        const QString line = in.line;
        const auto play = [this, line]() {
            m_incidentsPlayed << line;
            emit scriptStep(line);
            playLine(line);
        };
        // With this as context, a pending play is dropped if the simulator is destroyed first.
        if (in.afterMs > 0)
            QTimer::singleShot(in.afterMs, this, play);
        else
            play();
    }
    return any;
}

// Sends the frames of each stored answer for the asset group, in their stored order, without
// waiting for a request.
void BoardSimulator::sendAssets()
{
    for (const auto &entry : m_requestAnswers) {
        if (entry.first == ASSET_GROUP) {
            for (const BoardFrame &f : entry.second)
                send(f);
        }
    }
}

// Covers the stepped piston, the counting piston and the pump; grinders and the brew cycle are not
// included. The null check allows for a count timer not yet created.
bool BoardSimulator::modelsMoving() const
{
    return !m_pistonSteps.isEmpty() || (m_pistonCountTimer && m_pistonCountTimer->isActive()) || m_pumpRunning;
}
