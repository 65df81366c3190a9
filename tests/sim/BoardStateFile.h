#pragma once

// The board simulator's state file (ROOT/var/run/boardsim.state): while the
// simulator runs, a person moves the machine's doors, drip tray and grounds
// bin by writing lines into it, one a line, e.g.
//   door upper open      door upper closed
//   door lower open      door lower closed
//   drip-tray out        drip-tray in
//   grounds-bin out      grounds-bin in
// The file is read twice a second; when its text changes every line is
// applied in turn (each names a state, so a line applied again changes
// nothing) and the board reports what changed: the door (216) of that door
// and of the two together (open while either is open), the drip-tray switch
// (340: 6) or the grounds-bin switch (340: 0). What the file set holds: the
// script's repeats report it in place of their own lines for the same input,
// as each line is played.

#include "BoardCodec.h"

#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVector>

class BoardSimulator;

class BoardStateFile : public QObject
{
    Q_OBJECT

public:
    BoardStateFile(BoardSimulator &sim, const QString &path, QObject *parent = nullptr);
    ~BoardStateFile() override;

    // Starts reading the file (created empty when absent) every intervalMs.
    void start(int intervalMs = 500);
    // Applies a text of lines: the frames of what changed; unknown lines go to errors.
    QVector<BoardFrame> apply(const QString &text, QStringList *errors);
    // The script with its lines for the inputs the file set replaced by the file's state.
    QString holdInScript(const QString &script) const;
    // Runs the script on the board, each line held as it is played: a line
    // of the file applied while the script waits (or in the same pass) is
    // not undone by the script's own line for that input.
    bool runScript(const QString &script);
    // Reads the file now: applied when its text changed.
    void poll();
    const QString &path() const { return m_path; }

signals:
    // A line applied ("door lower open") or refused ("unknown line: ...").
    void noted(const QString &line);

private:
    // The script line of an input ("door 2 1", "digital-input 6 2") by its key.
    QString scriptLine(const QString &key, int level) const;

    BoardSimulator &m_sim;
    QString m_path;
    QString m_lastText;
    QTimer m_timer;
    // "door 1", "door 2", "digital-input 6", "digital-input 0" -> level (1 open/out, 2 closed/in).
    QMap<QString, int> m_held;
};
