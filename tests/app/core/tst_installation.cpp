// The installation settings of a unit that received the software without
// its installation file, or with part of it: start-up adds every shipped key
// the file lacks, root's alone, keeps every key that is there, and logs no
// value. What the program reads from the file (keypad codes, package keys,
// model codes) is then what a commissioned root gives. The shipped file is
// read with Python's INI reader.
#include "Installation.h"
#include "LogCapture.h"
#include "Model.h"
#include "PackageKeys.h"
#include "Password.h"
#include "PythonIni.h"
#include "TestRoot.h"

#include <QFile>
#include <QFileInfo>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

QString shippedFile() { return qEnvironmentVariable("DU_SOURCE_DIR") + "/resources/installation/installation.ini"; }

QByteArray bytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

int mode(const QString &path)
{
    struct stat st = {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

} // namespace

class TestInstallation : public QObject
{
    Q_OBJECT
    QMap<QString, QString> shipped;

    // The keys as the program reads them: a keypad code opens its level,
    // the package keys and the model codes are the given ones.
    void programReads(const QMap<QString, QString> &values)
    {
        Password.init(); // as start-up does, after the installation
        Password.commandModeClear();
        Password.setAccessLevelDefault();
        Password.passwordEntered(ushort(values.value("AccessCodes/PASSWORD_TECHNICIAN").toInt()));
        QCOMPARE(Password.accessLevel(), Password_c::TECHNICIAN);
        Password.setAccessLevelDefault();
        QCOMPARE(PackageKeys::keyOrig(), values.value("SoftwarePackage/KeyStringOrig").toLatin1());
        QCOMPARE(PackageKeys::key5_12_3(), values.value("SoftwarePackage/KeyString5_12_3").toLatin1());
        QCOMPARE(PackageKeys::keyImportExport(), values.value("SoftwarePackage/KeyStringImportExport").toLatin1());
        QCOMPARE(PackageKeys::keyOrig().size(), 16);
        const QVector<Model_c::struct_ModelData> models = Model_c::modelTable();
        QCOMPARE(models.at(0).passwordValueForModel, values.value("Identity/ModelCodeQ47").toInt());
        QCOMPARE(models.at(1).passwordValueForModel, values.value("Identity/ModelCodeZ26").toInt());
        QVERIFY(models.at(0).passwordValueForModel > 0);
    }

private slots:
    void initTestCase()
    {
        shipped = PythonIni::read(shippedFile());
        QCOMPARE(shipped.size(), 62); // 47 keypad codes, the test PIN, 2 model codes, 3 package keys, 9 debug-print codes
    }
    void init() { QFile::remove(Installation_c::filePath()); }
    void cleanup() { LogCapture::uninstall(); }

    // No file: it is written, readable by root only, with every shipped key
    // and value, and the program reads it as a commissioned root's. A later
    // start adds and writes nothing.
    void missingFileIsInstalled()
    {
        const QString path = Installation_c::filePath();
        QCOMPARE(path, TestRoot::root() + "/etc/quelm/installation.ini");
        LogCapture::install(LogCapture::PassOn::Nothing);
        QCOMPARE(Installation_c::installShipped(), 62);
        const QStringList lines = LogCapture::take();
        QVERIFY2(lines == QStringList{"Installation settings " + path + ": 62 missing key(s) installed from the shipped settings"},
                 qPrintable(lines.join('\n')));
        const QFileInfo info(path);
        QCOMPARE(mode(path), 0600);
        if (::geteuid() == 0) {
            QCOMPARE(info.ownerId(), 0u);
            QCOMPARE(info.groupId(), 0u);
        }
        QCOMPARE(PythonIni::read(path), shipped);
        programReads(shipped);

        const QByteArray before = bytes(path);
        LogCapture::take(); // what the reading logged
        QCOMPARE(Installation_c::installShipped(), 0);
        QCOMPARE(bytes(path), before);
        QCOMPARE(LogCapture::take(), QStringList());
    }

    // A commissioned root with one code of its own and the root password,
    // the rest missing: both stay as they were, where they were; the other
    // keys come from the shipped settings.
    void keysThereAreKept()
    {
        const QString path = Installation_c::filePath();
        const QByteArray own = "[System]\nRootPassword=Secret-Pw-42\n\n[AccessCodes]\nPASSWORD_TECHNICIAN=7391\n";
        QVERIFY(TestRoot::writeFile("/etc/quelm/installation.ini", own));
        QVERIFY(shipped.value("AccessCodes/PASSWORD_TECHNICIAN") != "7391");
        LogCapture::install(LogCapture::PassOn::Nothing);
        QCOMPARE(Installation_c::installShipped(), 61);
        const QStringList lines = LogCapture::take();
        QCOMPARE(lines, QStringList{"Installation settings " + path + ": 61 missing key(s) installed from the shipped settings"});

        QVERIFY(bytes(path).startsWith("[System]\nRootPassword=Secret-Pw-42\n\n[AccessCodes]\n"));
        QMap<QString, QString> expected = shipped;
        expected.insert("System/RootPassword", "Secret-Pw-42");
        expected.insert("AccessCodes/PASSWORD_TECHNICIAN", "7391");
        QCOMPARE(PythonIni::read(path), expected);
        programReads(expected);
        QCOMPARE(mode(path), 0600);
    }
};

DU_TEST_MAIN(TestInstallation)
#include "tst_installation.moc"
