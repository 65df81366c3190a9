// The wiring of the real display program: after start-up the console's
// "wiring" lists every seam, filled or empty. A seam that is empty must be
// on the waiting list of docs/architecture.md (a subsystem not built yet),
// and a seam on that list must be empty: the list shrinks as subsystems
// land, and a connection main owes a built service cannot go missing.
#include "AppProcess.h"

#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QtTest>

class TestWiringApp : public QObject
{
    Q_OBJECT

    // The seams of the waiting list: the "- `name`" lines of its section.
    static QStringList waitingList()
    {
        QFile f(qEnvironmentVariable("DU_SOURCE_DIR") + "/docs/architecture.md");
        if (!f.open(QIODevice::ReadOnly))
            return {};
        QStringList names;
        bool inList = false;
        static const QRegularExpression entry(QStringLiteral("^\\s*- `([^`]+ <- [^`]+)`"));
        for (const QString &line : QString::fromUtf8(f.readAll()).split('\n')) {
            if (line.startsWith('#')) {
                inList = line.startsWith(QLatin1String("### Seams waiting for a subsystem"));
                continue;
            }
            const QRegularExpressionMatch m = entry.match(line);
            if (inList && m.hasMatch())
                names << m.captured(1);
        }
        return names;
    }

private slots:
    void everyEmptySeamWaitsForASubsystem()
    {
        QStringList waiting = waitingList();
        // The list is read (it empties as the last subsystems are built).
        QFile doc(qEnvironmentVariable("DU_SOURCE_DIR") + "/docs/architecture.md");
        QVERIFY(doc.open(QIODevice::ReadOnly));
        QVERIFY2(QString::fromUtf8(doc.readAll()).contains("### Seams waiting for a subsystem\n"),
                 "no waiting list in docs/architecture.md");
        QCOMPARE(waiting.removeDuplicates(), 0);

        AppProcess du;
        QVERIFY(du.prepare());
        QVERIFY(du.start());
        const int from = du.messages().size();
        QVERIFY(du.consoleBytes("wiring"));
        QVERIFY(du.waitFor("wiring: end,", 10000, from));

        // "wiring: filled <name>" / "wiring: EMPTY  <name>", one a seam.
        QMap<QString, bool> seams;
        static const QRegularExpression line(QStringLiteral("wiring: (filled|EMPTY ) (.+ <- .+)$"));
        for (const QByteArray &l : du.messages().mid(from).split('\n')) {
            const QRegularExpressionMatch m = line.match(QString::fromUtf8(l));
            if (m.hasMatch())
                seams.insert(m.captured(2), m.captured(1) == "filled");
        }
        const QByteArray end = du.messages().mid(du.messages().indexOf("wiring: end,", from));
        QVERIFY2(end.startsWith("wiring: end, " + QByteArray::number(seams.size()) + " seams"), end.left(60).constData());

        QStringList unexpectedEmpty;
        QStringList filledButWaiting;
        QStringList unknown;
        for (auto it = seams.cbegin(); it != seams.cend(); ++it)
            if (!it.value() && !waiting.contains(it.key()))
                unexpectedEmpty << it.key();
        for (const QString &name : waiting) {
            if (!seams.contains(name))
                unknown << name;
            else if (seams.value(name))
                filledButWaiting << name;
        }
        // One a line, so a long list is read whole.
        for (const QString &name : qAsConst(unexpectedEmpty))
            qWarning().noquote() << "empty, not waiting for a subsystem:" << name;
        for (const QString &name : qAsConst(filledButWaiting))
            qWarning().noquote() << "filled, still on the waiting list:" << name;
        QVERIFY2(unexpectedEmpty.isEmpty(), qPrintable("empty, not waiting for a subsystem: " + unexpectedEmpty.join(", ")));
        QVERIFY2(filledButWaiting.isEmpty(), qPrintable("filled, still on the waiting list: " + filledButWaiting.join(", ")));
        QVERIFY2(unknown.isEmpty(), qPrintable("on the waiting list, not a seam of the program: " + unknown.join(", ")));

        // The start-up line counts the same seams and names the waiting ones.
        // With every seam filled the line ends "; none empty".
        const QByteArray summary = "Wiring: " + QByteArray::number(seams.size() - waiting.size()) + " of "
                                   + QByteArray::number(seams.size()) + " seams filled; "
                                   + (waiting.isEmpty() ? "none empty" : "empty: ");
        const int at = du.messages().indexOf(summary);
        QVERIFY2(at >= 0 && at < from, summary.constData());
        const QByteArray listed = du.messages().mid(at + summary.size()).split('\n').first();
        QStringList sorted = waiting;
        sorted.sort();
        QCOMPARE(QString::fromUtf8(listed), sorted.join(", "));
        QCOMPARE(du.stop(), 0);
    }
};

DU_TEST_MAIN(TestWiringApp)
#include "tst_wiringapp.moc"
