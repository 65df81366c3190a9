// The import and export status contents on their own, over a stand-in
// engine whose state and lists the test sets, and a stand-in popup for the
// kind of transfer: each engine state gives its title, description,
// instructions, colour and outcome signal (tables worked out from the
// status texts), and file names stay plain text.
#include "TestRoot.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Each objectName here does two jobs: stub() finds the object by it, and initTestCase publishes
// the object to QML under the same name. The readonly numbers in fullScreenPopup are the values
// the tests pass as popupType, so a change here must be made in the tables too. fileExists knows
// one path and getFileNamesIn one folder; importItems relies on exactly those answers.
const char *kStandIns = R"(import QtQuick 2.12
Item {
    QtObject {
        objectName: "ImportExport"
        property int state: 0
        property string fileBeingCopied: ""
        property var successPaths: []
        property var emptyPaths: []
        property var failedPaths: []
        property var exportSuccessPaths: []
        property var fileAdded: []
        signal sig_StateChange()
    }
    QtObject {
        objectName: "USBStick"
        property var made: []
        function makePathExist(from, to) { made = [from, to]; return true }
        function fileExists(path) { return path === "/r/dest/b.png" }
    }
    QtObject {
        objectName: "AppPaths"
        function getFileNamesIn(path) { return path === "/r/src/" ? ["a.png", "b.png", "c.png"] : [] }
    }
    QtObject {
        objectName: "fullScreenPopup"
        readonly property int importItems: 3
        readonly property int exportItems: 4
        readonly property int exportNewItems: 14
        readonly property int addNewItem: 22
        readonly property int exportItemsLocal: 28
        property int popupType: 3
    }
}
)";

// The numbers are part of the expected text. kDetailsStatus and kSafe are joined with a newline to
// make a two-step list, while kLocal has no number because it stands as the only instruction.
const QString kDetailsStatus = "1.  Select 'DETAILS' for file status";
const QString kSafe = "2.  It is now safe to remove USB Stick";
const QString kLocal = "Select 'DETAILS' for file status";

} // namespace

class TestStatusPopups : public QObject
{
    Q_OBJECT
    QQmlEngine engine;
    // Owned here from initTestCase to cleanupTestCase. The engine's context properties point at
    // its children, so it must outlive every component a test creates.
    QObject *standIns = nullptr;
    // Returns null for an unknown name, and the callers use the result unchecked, so the name must
    // match an objectName in kStandIns exactly.
    QObject *stub(const char *name) const { return standIns->findChild<QObject *>(name); }

    // Sets popupType before the component is built, so that whatever is evaluated during creation
    // already sees the right kind of transfer. The caller owns the result. On a load or creation
    // error it is null and the reason goes to the log, which is why the tests check it first.
    QObject *create(const QString &file, int popupType)
    {
        stub("fullScreenPopup")->setProperty("popupType", popupType);
        QQmlComponent component(&engine, QUrl("qrc:/qml/Components/" + file));
        QObject *o = component.create();
        if (!o)
            qWarning() << component.errorString();
        return o;
    }
    // The number is written before the signal goes out, so a handler that reads the state sees the
    // new one. The signal is sent even if the number does not change: the "adding" and "waiting"
    // rows go from 0 to 0, and only the explicit emission reaches the handler there.
    void setState(int state)
    {
        stub("ImportExport")->setProperty("state", state);
        QMetaObject::invokeMethod(stub("ImportExport"), "sig_StateChange");
    }
    // The success list fills three properties, so the import and export tests can share this
    // helper. All five lists are overwritten on each call, so nothing from an earlier row stays
    // behind.
    void setLists(const QStringList &success, const QStringList &empty, const QStringList &failed)
    {
        QObject *e = stub("ImportExport");
        e->setProperty("successPaths", success);
        e->setProperty("exportSuccessPaths", success);
        e->setProperty("fileAdded", success);
        e->setProperty("emptyPaths", empty);
        e->setProperty("failedPaths", failed);
    }

private slots:
    void initTestCase()
    {
        QQmlComponent component(&engine);
        component.setData(kStandIns, QUrl("qrc:/test/StatusStandIns.qml"));
        standIns = component.create();
        QVERIFY2(standIns, qPrintable(component.errorString()));
        // Must run before the first create(), since components made by this engine look these
        // names up in the root context.
        for (QObject *s : standIns->findChildren<QObject *>())
            engine.rootContext()->setContextProperty(s->objectName(), s);
    }
    void cleanupTestCase() { delete standIns; }

    // One row per case, with the expected values worked out by hand. The column names and types
    // must match the QFETCH lines in importStatus(), and the values must follow the order of the
    // columns.
    void importStatus_data()
    {
        QTest::addColumn<int>("popupType");
        QTest::addColumn<bool>("local");
        QTest::addColumn<int>("state");
        QTest::addColumn<QStringList>("success");
        QTest::addColumn<QStringList>("empty");
        QTest::addColumn<QStringList>("failed");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("instructions");
        QTest::addColumn<QString>("colour");
        QTest::addColumn<int>("signal");   // 1 success, -1 fail, 0 none
        const QStringList none;
        const QStringList one{"images/a.png"};
        // This row and the next differ only in the local flag: the same state 8 drops the warning
        // about the stick when the import is local.
        QTest::newRow("copying from the stick") << 3 << false << 8 << none << none << none << "IMPORT IN PROGRESS"
            << "Files are being validated and copied\n\n PLEASE DO NOT REMOVE THE USB STICK...\n \nb.png" << "" << "#000000" << 0;
        QTest::newRow("copying locally") << 3 << true << 8 << none << none << none << "IMPORT IN PROGRESS"
            << "Files are being validated and copied\n\nb.png" << "" << "#000000" << 0;
        QTest::newRow("adding") << 22 << false << 0 << none << none << none << "Add in progress..."
            << "File is being validated\n\n PLEASE DO NOT REMOVE THE USB STICK...\n \nb.png" << "" << "#000000" << 0;
        QTest::newRow("no stick") << 3 << false << 14 << none << none << none << "FAILURE!" << "No USB memory stick found!"
            << "1.  Check to make sure USB stick has been inserted\n2.  Insert USB stick and retry" << "#ff0000" << -1;
        QTest::newRow("import failed, local") << 3 << true << 5 << none << none << none << "FAILURE!" << "No USB memory stick found!"
            << kLocal << "#ff0000" << -1;
        QTest::newRow("validation") << 3 << false << 9 << none << none << none << "FAILURE!" << "Content validation failed!"
            << "1.  Check to make sure USB stick has been inserted\n2.  Make sure proper files are on the USB Stick\n"
               "3.  Insert USB stick and retry\n4.  Select 'DETAILS' for file status" << "#ff0000" << -1;
        QTest::newRow("authentication") << 3 << false << 10 << none << none << none << "FAILURE!" << "Content failed authentication check!"
            << "1.  Make sure proper files are on USB Stick\n2.  Insert USB stick and retry\n3.  Select 'DETAILS' for file status"
            << "#ff0000" << -1;
        // State 11 is decided by the success list and the popup type. With nothing imported it is
        // an orange warning that still counts as a failure; popup type 22 gets the wording for a
        // single file; with one imported file, in "some files missing", it becomes a green
        // success.
        QTest::newRow("no files at all") << 3 << false << 11 << none << none << none << "WARNING!" << "There are no files to import!"
            << "1.  Make sure proper files are on USB Stick\n2.  Insert USB stick and retry\n3.  Select 'DETAILS' for file import status"
            << "#ffa500" << -1;
        QTest::newRow("no files at all, local") << 3 << true << 11 << none << none << none << "WARNING!" << "There are no files to import!"
            << "Select 'DETAILS' for import status" << "#ffa500" << -1;
        QTest::newRow("no file to add") << 22 << false << 11 << none << none << none << "WARNING!" << "There is no file to add!"
            << "1.  Make sure there is a proper file on the USB Stick and it comes from a reliable source\n"
               "2.  Insert USB stick and retry\n3.  Select 'DETAILS' for file status" << "#ffa500" << -1;
        QTest::newRow("some files missing") << 3 << false << 11 << one << none << none << "COMPLETE!"
            << "File import complete, but some files are missing"
            << "1.  Select 'DETAILS' for file import status\n" + kSafe << "#008000" << 1;
        // State 6 is split by the lists. Success alone is green; an added empty or failed entry
        // turns it orange with its own description, yet still signals success; no success at all
        // gives the same texts and failure signal as state 11.
        QTest::newRow("imported") << 3 << false << 6 << one << none << none << "SUCCESS!" << "Import complete"
            << "1.  Select 'DETAILS' for import status.\n2.  It is now safe to remove the USB Stick." << "#008000" << 1;
        QTest::newRow("imported, missing") << 3 << false << 6 << one << QStringList{"x"} << none << "COMPLETE!"
            << "Import complete, but some files are missing"
            << "1.  Select 'DETAILS' for import status.\n2.  It is now safe to remove the USB Stick." << "#ffa500" << 1;
        QTest::newRow("imported, failed") << 3 << false << 6 << one << none << QStringList{"y"} << "COMPLETE!"
            << "Import complete, but some files failed to import"
            << "1.  Select 'DETAILS' for import status.\n2.  It is now safe to remove the USB Stick." << "#ffa500" << 1;
        QTest::newRow("imported nothing") << 3 << false << 6 << none << none << none << "WARNING!" << "There are no files to import!"
            << "1.  Make sure proper files are on USB Stick\n2.  Insert USB stick and retry\n3.  Select 'DETAILS' for file import status"
            << "#ffa500" << -1;
        QTest::newRow("added") << 22 << false << 6 << one << none << none << "SUCCESS!" << "File addition complete"
            << "1.  Select 'DETAILS' for file status.\n2.  It is now safe to remove the USB Stick." << "#008000" << 1;
        // A state without texts of its own must still signal failure.
        QTest::newRow("other state") << 3 << false << 17 << none << none << none << "" << "" << "" << "#000000" << -1;
    }
    void importStatus()
    {
        QFETCH(int, popupType);
        QFETCH(bool, local);
        QFETCH(int, state);
        QFETCH(QStringList, success);
        QFETCH(QStringList, empty);
        QFETCH(QStringList, failed);
        QFETCH(QString, title);
        QFETCH(QString, description);
        QFETCH(QString, instructions);
        QFETCH(QString, colour);
        QFETCH(int, signal);
        // The state left by the previous row would otherwise be seen by the new component while it
        // is being created.
        setState(0);
        setLists(success, empty, failed);
        stub("ImportExport")->setProperty("fileBeingCopied", "b.png");
        QScopedPointer<QObject> status(create("ImportStatus.qml", popupType));
        QVERIFY(status);
        // Set after creation but before the state changes, so the texts for the new state are
        // chosen with the flag in place.
        status->setProperty("localImport", local);
        // Creation may leave texts of its own. Blanking them first means the empty values expected
        // by this row hold only if the state writes nothing.
        if (state == 17) {   // nothing set by an unknown state
            status->setProperty("titleText", "");
            status->setProperty("descriptionText", "");
            status->setProperty("instructionText", "");
        }
        // The signals are declared in QML, so there is no C++ member to point to and they are
        // named by string. The spies start after creation, so only signals caused by the state
        // change below are counted.
        QSignalSpy ok(status.data(), SIGNAL(sigimportSuccess()));
        QSignalSpy fail(status.data(), SIGNAL(sigimportFail()));
        setState(state);
        QCOMPARE(status->property("titleText").toString(), title);
        QCOMPARE(status->property("descriptionText").toString(), description);
        QCOMPARE(status->property("instructionText").toString(), instructions);
        // name() gives lower-case #rrggbb, so the colours in the tables must be written that way.
        QCOMPARE(status->property("statusColor").value<QColor>().name(), colour);
        // The one signal column becomes two exact counts: 1 expects one success and no failure, -1
        // the reverse, and 0 neither. A signal sent twice fails too.
        QCOMPARE(ok.count(), signal == 1 ? 1 : 0);
        QCOMPARE(fail.count(), signal == -1 ? 1 : 0);
    }

    // There is no local column here, because a local export has its own popup type, 28. The
    // exported list is passed to setLists() as the success list.
    void exportStatus_data()
    {
        QTest::addColumn<int>("popupType");
        QTest::addColumn<int>("state");
        QTest::addColumn<QStringList>("exported");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("instructions");
        QTest::addColumn<QString>("colour");
        QTest::addColumn<int>("signal");
        QTest::addColumn<bool>("details");
        const QStringList none;
        const QStringList one{"settings/Machine.ini"};
        // Takes the place of kSafe in rows of popup types 14 and 22, where the user is told to
        // leave the screen before removing the stick.
        const QString leave = "Do not remove the USB stick until you have left the screen";
        QTest::newRow("copying to the stick") << 4 << 13 << none << "" << "Files are being copied\n\nPLEASE DO NOT REMOVE THE USB STICK...\n \nb.png"
            << "" << "#000000" << 0 << false;
        QTest::newRow("copying locally") << 28 << 13 << none << "" << "Files are being copied\nb.png" << "" << "#000000" << 0 << false;
        QTest::newRow("new item") << 14 << 1 << none << "EXPORT IN PROGRESS" << "Files are being copied\n\nPLEASE DO NOT REMOVE THE USB STICK...\n \nb.png"
            << "" << "#000000" << 0 << false;
        QTest::newRow("adding") << 22 << 13 << none << "ADD IN PROGRESS" << "File addition in progress\n\nPLEASE DO NOT REMOVE THE USB STICK...\n \nb.png"
            << "" << "#000000" << 0 << false;
        QTest::newRow("export failed") << 4 << 15 << none << "FAILURE!" << "Export failed!"
            << "1.  Make sure USB Stick has been inserted\n2.  Make sure USB Stick is not full\n3.  Insert USB stick and retry"
            << "#ff0000" << -1 << true;
        QTest::newRow("addition failed") << 22 << 9 << none << "FAILURE!" << "Addition failed!"
            << "1.  Make sure USB Stick has been inserted\n2.  Insert USB stick and retry\n3.  Select 'DETAILS' for file addition status\n" + leave
            << "#ff0000" << -1 << true;
        // State 11 with an exported file: type 4 gets both steps, type 28 only the first since no
        // stick is involved, and type 14 the leave-the-screen text.
        QTest::newRow("done, some files") << 4 << 11 << one << "SUCCESS!" << "File export complete" << kDetailsStatus + "\n" + kSafe
            << "#008000" << 1 << true;
        QTest::newRow("done locally") << 28 << 11 << one << "SUCCESS!" << "File export complete" << kDetailsStatus << "#008000" << 1 << true;
        QTest::newRow("new item done") << 14 << 11 << one << "SUCCESS!" << "File export complete"
            << "1.  Select 'DETAILS' for file export status\n\n\n" + leave << "#008000" << 1 << true;
        QTest::newRow("nothing exported") << 4 << 11 << none << "WARNING!" << ""
            << "1.  Make another selection and try again\n2.  Select 'DETAILS' for file status\n3.  It is now safe to remove USB Stick"
            << "#ffa500" << -1 << true;
        QTest::newRow("new item, nothing") << 14 << 11 << none << "WARNING!" << "There are no files to export!"
            << "1.  Make another selection and try again\n2.  Select 'DETAILS' for file export status\n\n" + leave << "#ffa500" << -1 << true;
        // An outcome that is signalled as a failure but offers no details, unlike the other two
        // rows with nothing exported.
        QTest::newRow("nothing to add") << 22 << 11 << none << "WARNING!" << "There is no file to add!"
            << "1.  Make another selection and try again." << "#ffa500" << -1 << false;
        QTest::newRow("exported") << 4 << 16 << one << "SUCCESS!" << "" << kDetailsStatus + "\n" + kSafe << "#008000" << 1 << true;
        QTest::newRow("no stick") << 4 << 14 << none << "FAILURE!" << "No USB memory stick found!"
            << "1.  Check to make sure USB stick has been inserted\n2.  Insert USB stick and retry" << "#ff0000" << -1 << true;
        QTest::newRow("waiting") << 4 << 0 << none << "" << "" << "" << "#000000" << 0 << false;
        // State 8 has texts in the import table but none here, so the export contents must treat
        // it as a failure and stay blank.
        QTest::newRow("other state") << 4 << 8 << none << "" << "" << "" << "#000000" << -1 << false;
    }
    void exportStatus()
    {
        QFETCH(int, popupType);
        QFETCH(int, state);
        QFETCH(QStringList, exported);
        QFETCH(QString, title);
        QFETCH(QString, description);
        QFETCH(QString, instructions);
        QFETCH(QString, colour);
        QFETCH(int, signal);
        QFETCH(bool, details);
        setState(0);
        setLists(exported, {}, {});
        stub("ImportExport")->setProperty("fileBeingCopied", "b.png");
        QScopedPointer<QObject> status(create("ExportStatus.qml", popupType));
        QVERIFY(status);
        QSignalSpy ok(status.data(), SIGNAL(sigexportSuccess()));
        QSignalSpy fail(status.data(), SIGNAL(sigexportFail()));
        setState(state);
        QCOMPARE(status->property("titleText").toString(), title);
        QCOMPARE(status->property("descriptionText").toString(), description);
        QCOMPARE(status->property("instructionText").toString(), instructions);
        QCOMPARE(status->property("statusColor").value<QColor>().name(), colour);
        QCOMPARE(ok.count(), signal == 1 ? 1 : 0);
        QCOMPARE(fail.count(), signal == -1 ? 1 : 0);
        // Details count as offered only when both properties are true, so a row expecting false
        // passes when either one is false.
        QCOMPARE(status->property("finished").toBool() && status->property("detailsOffered").toBool(), details);
    }

    // The selection list: both folders made, every file ticked; the save
    // step names each ticked file and whether the destination has it.
    void importItems()
    {
        QScopedPointer<QObject> items(create("ImportItems.qml", 3));
        QVERIFY(items);
        // QML functions take and return untyped values, so every argument and result must be
        // wrapped as QVariant or the call is not found. The folders are given relative to the
        // first argument: "/r/" and "src/" become "/r/src/".
        QMetaObject::invokeMethod(items.data(), "open", Q_ARG(QVariant, "/r/"), Q_ARG(QVariant, "src/"), Q_ARG(QVariant, "dest/"));
        QCOMPARE(stub("USBStick")->property("made").toStringList(), (QStringList{"/r/src/", "/r/dest/"}));
        QVariant ticked;
        QMetaObject::invokeMethod(items.data(), "tickedNames", Q_RETURN_ARG(QVariant, ticked));
        QCOMPARE(ticked.toStringList(), (QStringList{"a.png", "b.png", "c.png"}));
        // Rows count from 0, so this unticks c.png and leaves a.png and b.png to be saved.
        QMetaObject::invokeMethod(items.data(), "setTicked", Q_ARG(QVariant, 2), Q_ARG(QVariant, false));
        QTest::ignoreMessage(QtDebugMsg, "ImportItems: a.png is new to /r/dest/");
        QTest::ignoreMessage(QtDebugMsg, "ImportItems: b.png exists in /r/dest/");
        QMetaObject::invokeMethod(items.data(), "saveChanges");
    }

    // Names from a stick are never markup.
    void plainText()
    {
        setState(0);
        setLists({"<b>bold</b>.png"}, {}, {});
        stub("ImportExport")->setProperty("fileBeingCopied", "<i>x</i>.png");
        QScopedPointer<QObject> status(create("ImportStatus.qml", 3));
        QVERIFY(status);
        setState(8);
        QQuickItem *description = status->findChild<QQuickItem *>("importStatusDescription");
        QVERIFY(description);
        // Both checks are needed: the text property returns the string as it was set even if it is
        // drawn as markup, so the format shows that tags are not interpreted, and the text shows
        // that they were not stripped or escaped.
        QCOMPARE(description->property("textFormat").toInt(), int(Qt::PlainText));
        QVERIFY(description->property("text").toString().endsWith("<i>x</i>.png"));
    }
};

// The moc include below has to stay and follow this file's name, because the Q_OBJECT class is
// declared in a .cpp file.
DU_TEST_GUI_MAIN(TestStatusPopups)
#include "tst_statuspopups.moc"
