// The accessibility service in the real display program beside the board
// simulator: start-up connects it but leaves it uninitialised, so it
// creates no settings file; a language change by touch on the main screen
// reaches it (its one "not initialised" line) and writes nothing.
#include "AppBesideBoard.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QtTest>

class TestAccessibilityApp : public QObject
{
    Q_OBJECT


    static QStringList accessibilityFiles(const QString &root)
    {
        QStringList out;
        QDirIterator it(root, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            // The working audio folder itself comes with start-up's content
            // update check (from the shipped defaults); nothing goes into it.
            if (path.endsWith("/nvm/audio") && QDir(path).isEmpty())
                continue;
            if (path.contains("Accessibility") || path.endsWith("/nvm/audio") || path.contains("audioPrompts"))
                out << path;
        }
        return out;
    }

private slots:
    void languageChangeReachesTheService()
    {
        AppProcess du;
        QVERIFY(du.prepare({"quelm/q47/CustomizeUI_default.ini"}));
        QVERIFY(du.put("opt/Quelm/nvm/settings/appsettings.ini",
                       "[General]\nLanguage=en_US\nDefaultLanguage=0\nMeasurementUnits=0\nTimeFormat=0\n"
                       "ShowLanguageSelectorMain=true\nShowLanguageSelectorCleaning=false\n"));
        BoardSimulator sim;
        QVERIFY(startBesideBoard(du, sim));
        QVERIFY(readyToBrew(du, sim));
        QVERIFY(du.waitFor("setNextScreen UI_MAIN_SCREEN"));
        QVERIFY(!du.messages().contains("Accessibility_c::"));

        // Each choice by touch once no communication error covers the
        // screen; one the error came over on the way (a starved machine's
        // board link counted lost) is made again, in the list where it is
        // still open.
        for (const QByteArray language : {"language_1", "language_0"}) {
            bool chosen = false;
            for (int attempt = 0; attempt < 3 && !chosen; ++attempt) {
                QVERIFY2(noLinkError(du), du.screenLines().constData());
                const int from = du.messages().size();
                const bool listOpen = attempt > 0 && du.tapShown(language, from, 500);
                chosen = (listOpen || (du.tapShown("languageSelector", from) && du.tapShown(language, from)))
                         && du.waitFor("setNextScreen UI_MAIN_SCREEN", 15000, from);
                if (!chosen)
                    QVERIFY2(du.messages().indexOf("uiMain: pop-up Error shown", from) >= 0, du.screenLines().constData());
            }
            QVERIFY2(chosen, du.screenLines().constData());
        }
        const QByteArray log = du.messages();
        QCOMPARE(log.count("Accessibility_c::slot_languageAudioPackageChange: not initialised"), 1);
        QCOMPARE(log.count("not initialised; the accessibility service"), 1);
        QCOMPARE(du.stop(), 0);
        QCOMPARE(accessibilityFiles(du.root()), QStringList());
    }
};

DU_TEST_MAIN(TestAccessibilityApp)
#include "tst_accessibilityapp.moc"
