// The training material in the real display program beside the board
// simulator, on a root completed by tools/makeroot (so with the shipped
// training content): a stored training link is drawn at start-up into
// "training/TrainingCode.bmp" under the NVM root, which zbarimg reads as the
// link; the setup menu's Training button opens the training screen, and
// Back leaves it.
#include "AppBesideBoard.h"
#include "QrTool.h"
#include "TestRoot.h"

#include <QFile>
#include <QProcess>
#include <QtTest>

class TestTrainingApp : public QObject
{
    Q_OBJECT

private slots:
    void storedLinkAndTrainingScreen()
    {
        AppProcess du;
        QVERIFY(du.prepare({"HopperManager_default.ini", "quelm/q47/CustomizeUI_default.ini"}));
        QVERIFY(du.makeroot());
        // The QR image tool where the program runs it.
        QVERIFY(QrTool::install(du.root() + "/opt/Quelm/application/utilities/QrImager"));
        QVERIFY(du.put("opt/Quelm/nvm/settings/TrainingMaterial.ini",
                       "[General]\nFileShowTiming=5\nFeatureEnable=true\nTrainingLink=https://learn.example.net/brewer?m=7\n"));

        BoardSimulator sim;
        QVERIFY2(sim.start(du.root()), qPrintable(sim.errorString()));
        sim.setPeriodicInterval(1000);
        // A first start on a completed root may install the system files and
        // ask for a reboot; the program is then started again.
        bool started = du.start();
        if (!started && du.app.state() == QProcess::NotRunning && (du.app.exitCode() == 75 || du.app.exitCode() == 76))
            started = du.start();
        QVERIFY(started);
        const QString image = du.root() + "/opt/Quelm/nvm/training/TrainingCode.bmp";
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(image), 20000);
        QTRY_COMPARE_WITH_TIMEOUT(QrTool::decoded(image), QString("https://learn.example.net/brewer?m=7"), 10000);
        // The shipped content reached the working training folder.
        QVERIFY(QFile::exists(du.root() + "/opt/Quelm/nvm/training/en_US/01_MachineBasics/training.ini"));

        QVERIFY(du.console("view set UI_SETUP_MAIN_SCREEN"));
        QVERIFY2(du.waitFor(">UI_SETUP_MAIN_SCREEN", 10000), du.screenLines().constData());
        QTRY_VERIFY2_WITH_TIMEOUT(du.console("view tap bTraining") && du.waitFor("view tap: bTraining", 1000),
                                  du.screenLines().constData(), 10000);
        QVERIFY2(du.waitFor(">UI_SETUP_MAIN_SCREEN>UI_TRAINING_MAIN_SCREEN", 10000), du.screenLines().constData());
        QVERIFY(du.waitFor("navigateToSelectedTab - Machine Basics", 5000));
        const int before = du.messages().size();
        QTRY_VERIFY2_WITH_TIMEOUT(du.console("view tap screenBackArrow") && du.waitFor("view tap: screenBackArrow", 1000),
                                  du.screenLines().constData(), 10000);
        // Back returns to the setup menu.
        QVERIFY2(du.waitFor("ViewManager history >UI_MAIN_SCREEN>UI_SETUP_MAIN_SCREEN\n", 10000, before), du.screenLines().constData());
        QCOMPARE(du.stop(), 0);
    }
};

DU_TEST_MAIN(TestTrainingApp)
#include "tst_trainingapp.moc"
