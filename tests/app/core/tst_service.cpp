// The service contact record: edits in the scratch copy, save and discard,
// read back from the files with an INI parser.
#include "AppPaths.h"
#include "Service.h"
#include "TestRoot.h"

#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

class TestService : public QObject
{
    Q_OBJECT

    static QString working() { return AppPaths.settingsIniWorkingGet(false) + "MachineSettings_ServiceInfo.ini"; }
    // An absent key and a key stored empty both read as an empty string here, so a test that needs
    // to tell them apart has to ask contains().
    static QString onDisk(const QString &key) { return QSettings(working(), QSettings::IniFormat).value(key).toString(); }

private slots:
    void init()
    {
        // The files must be gone before init() reads them, otherwise values saved by the previous
        // test would show up as those of a new machine.
        TestRoot::clear();
        ServiceInfo.init();
    }

    void newMachineReadsEmpty()
    {
        QCOMPARE(ServiceInfo.contactName(), QString());
        QCOMPARE(ServiceInfo.installDate(), QString());
        QVERIFY(!ServiceInfo.modifiedGet());
        QVERIFY(QFile::exists(working()));
    }

    void saveCommitsAndSignals()
    {
        QSignalSpy name(&ServiceInfo, &Service_c::contactNameChanged);
        QSignalSpy general(&ServiceInfo, &Service_c::sig_GenSettingChange);
        QSignalSpy modified(&ServiceInfo, &Service_c::modifiedChanged);
        ServiceInfo.setContactName("Ana Ruiz");
        ServiceInfo.setCompany("Brew Care, Inc.");
        ServiceInfo.setPhoneNumber("+1 555 0100");
        ServiceInfo.setInstallDate("2026-03-04");
        ServiceInfo.setAssetTag("A-17");
        // The spy listens to the contact name only, so the four other edits must not add to its
        // count.
        QCOMPARE(name.count(), 1);
        QVERIFY(ServiceInfo.modifiedGet());
        QVERIFY(modified.count() >= 1);
        QCOMPARE(onDisk("ContactName"), QString()); // still in the scratch copy
        ServiceInfo.saveModified();
        // Five edits are saved together and announced by a single general signal.
        QCOMPARE(general.count(), 1);
        QVERIFY(!ServiceInfo.modifiedGet());
        QCOMPARE(onDisk("ContactName"), QString("Ana Ruiz"));
        // The comma matters: unquoted in an INI file it would split the value into a list, which
        // toString() turns into an empty string.
        QCOMPARE(onDisk("Company"), QString("Brew Care, Inc."));
        QCOMPARE(onDisk("PhoneNumber"), QString("+1 555 0100"));
        QCOMPARE(onDisk("InstallDate"), QString("2026-03-04"));
        QCOMPARE(onDisk("AssetTag"), QString("A-17"));

        // Nothing modified: no save, no signal.
        ServiceInfo.saveModified();
        ServiceInfo.slot_SaveModified();
        QCOMPARE(general.count(), 1);

        // The link's save request commits what it wrote.
        ServiceInfo.setInstallDate(QString());
        ServiceInfo.slot_SaveModified();
        QCOMPARE(general.count(), 2);
        QCOMPARE(onDisk("InstallDate"), QString());
        // Clearing the date stores an empty value under its key and does not remove the key.
        QVERIFY(QSettings(working(), QSettings::IniFormat).contains("InstallDate"));

        // Values survive a new start.
        ServiceInfo.init();
        QCOMPARE(ServiceInfo.company(), QString("Brew Care, Inc."));
    }

    void sameValueIsNoEdit()
    {
        ServiceInfo.setCompany("X");
        ServiceInfo.saveModified();
        // The spy starts after the first edit and its save, so it sees only what setting the same
        // value again does.
        QSignalSpy company(&ServiceInfo, &Service_c::companyChanged);
        ServiceInfo.setCompany("X");
        QCOMPARE(company.count(), 0);
        QVERIFY(!ServiceInfo.modifiedGet());
    }

    void discardRestoresTheWorkingValues()
    {
        ServiceInfo.setContactName("Kept");
        ServiceInfo.setPhoneNumber("1");
        // Without this save the working file would hold no values for the discard to return to.
        ServiceInfo.saveModified();
        ServiceInfo.setContactName("Dropped");
        ServiceInfo.setPhoneNumber("2");
        // Created after the edits, so it counts only signals sent by the discard itself.
        QSignalSpy name(&ServiceInfo, &Service_c::contactNameChanged);
        ServiceInfo.discardModified();
        QCOMPARE(name.count(), 0); // screens read again when shown
        QVERIFY(!ServiceInfo.modifiedGet());
        QCOMPARE(ServiceInfo.contactName(), QString("Kept"));
        QCOMPARE(ServiceInfo.phoneNumber(), QString("1"));
        QCOMPARE(onDisk("ContactName"), QString("Kept"));
        QCOMPARE(onDisk("PhoneNumber"), QString("1"));
    }
};

DU_TEST_MAIN(TestService)
#include "tst_service.moc"
