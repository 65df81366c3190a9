// The event texts on a Spanish or French machine: every display name,
// message-bar text, cause and remedy of both definition files (and the data
// texts of the log rows) is in the catalogue of each language, and the
// registry hands them out translated.
#include "EventManager.h"
#include "TestRoot.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTranslator>
#include <QtTest>

namespace {

// Each distinct text comes once, in file order, so the failure count further down is of texts, not
// of events. An event without one of the keys gives an empty string, which is skipped.
QStringList definitionTexts()
{
    QStringList texts;
    for (const char *file : {":/DravelEventSetup.json", ":/eventsAutoClean.json"}) {
        QFile f(QString::fromLatin1(file));
        // A file that can't be opened stops the run here; skipping it would shorten the list and
        // let the catalogue check pass on half the texts.
        if (!f.open(QIODevice::ReadOnly))
            qFatal("cannot read %s", file);
        for (const QJsonValue &e : QJsonDocument::fromJson(f.readAll()).object().value("Events").toArray())
            for (const char *key : {"DisplayName", "msgBarText", "probableCauseAndOrSolution", "probableCauseAndOrSolutionTech"}) {
                const QString t = e.toObject().value(QLatin1String(key)).toString();
                if (!t.isEmpty() && !texts.contains(t))
                    texts << t;
            }
    }
    return texts;
}

} // namespace

class TestEventTexts : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the other slots. The registry is filled while no translator is installed,
    // and registryTranslates then asks this same registry in three languages.
    void initTestCase()
    {
        EventManager.init();
        EventManager.loadJSONSetupFile("://DravelEventSetup.json", QString(), false);
    }

    void everyTextInEveryCatalogue_data()
    {
        QTest::addColumn<QString>("catalogue");
        QTest::newRow("Spanish") << "es_US";
        QTest::newRow("French") << "fr_CA";
    }
    // The catalogue is asked directly, without installing it: translate() on the translator gives
    // an empty string for an unknown text, whereas tr() would fall back to the English source and
    // hide the gap.
    void everyTextInEveryCatalogue()
    {
        QFETCH(QString, catalogue);
        QTranslator translator;
        QVERIFY(translator.load(catalogue, ":/translations"));
        // The same word in both languages.
        const QStringList same = catalogue == "fr_CA" ? QStringList{"Version"} : QStringList{};
        QStringList missing;
        // These five words come from the log rows and not from the definition files, so they are
        // added by hand.
        for (const QString &text : definitionTexts() + QStringList{"Active", "Inactive", "ReActivation", "Acknowledge", "N/A"}) {
            const QString t = translator.translate("EventManager_c", text.toUtf8().constData());
            // An entry equal to its English source counts as untranslated too, unless it is listed
            // in same: "Version" passes in French but would be reported in Spanish.
            if (t.isEmpty() || (t == text && !same.contains(text)))
                missing << text;
        }
        // value(0) gives an empty string on an empty list, so the message can be built when
        // nothing is missing.
        QVERIFY2(missing.isEmpty(), qPrintable(QString("%1 texts without translation, first: %2").arg(missing.size()).arg(missing.value(0))));
    }

    void registryTranslates_data()
    {
        QTest::addColumn<QString>("catalogue");
        QTest::addColumn<QString>("displayName");
        QTest::addColumn<QString>("logName");
        QTest::addColumn<QString>("messageBar");
        QTest::addColumn<QString>("remedyStart");
        QTest::newRow("English") << "en_US" << "Door Open" << "I-007 Door Open" << "Door Open - Please Close To Continue Operation"
                                 << "1. Door Open.\n2. Follow the instructions";
        QTest::newRow("Spanish") << "es_US" << "Puerta abierta" << "I-007 Puerta abierta" << "Puerta abierta - Ciérrela para continuar"
                                 << "1. Puerta abierta.\n2. Siga las instrucciones";
        QTest::newRow("French") << "fr_CA" << "Porte ouverte" << "I-007 Porte ouverte" << "Porte ouverte - Fermez-la pour continuer"
                                << "1. Porte ouverte.\n2. Suivez les instructions";
    }
    void registryTranslates()
    {
        QFETCH(QString, catalogue);
        QFETCH(QString, displayName);
        QFETCH(QString, logName);
        QFETCH(QString, messageBar);
        QFETCH(QString, remedyStart);
        QTranslator translator;
        QVERIFY(translator.load(catalogue, ":/translations"));
        // Needed because the registry looks texts up through the application. A text frozen in
        // English when the file was loaded would fail the Spanish and French rows.
        QCoreApplication::installTranslator(&translator);
        QCOMPARE(EventManager.eventDisplayName("DoorOpen"), displayName);
        // With false the name stays English whatever translator is installed.
        QCOMPARE(EventManager.eventDisplayName("DoorOpen", false), QString("Door Open"));
        QCOMPARE(EventManager.eventLogName("DoorOpen"), logName);
        QCOMPARE(EventManager.msgBarText("DoorOpen"), messageBar);
        // The remedy goes on after this start, so the beginning alone is compared, and the full
        // text is printed on failure.
        QVERIFY2(EventManager.eventProbableCauseAndOrSolutionOperator("DoorOpen").startsWith(remedyStart),
                 qPrintable(EventManager.eventProbableCauseAndOrSolutionOperator("DoorOpen")));
        // Keeps this language out of the next row. If a check above returns early, the destructor
        // of the local translator takes it out instead.
        QCoreApplication::removeTranslator(&translator);
    }
};

DU_TEST_MAIN(TestEventTexts)

#include "tst_eventtexts.moc"
