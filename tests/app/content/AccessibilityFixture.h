#pragma once

// What the accessibility tests share: the services the accessibility
// service reads (paths, language, digital lines, recipe library,
// customisation store), the lines of the command runner's record, fixture
// files written as text or through Qt's INI writer, and readings of the
// settings store's files with a reader of our own.

#include "Accessibility.h"
#include "AppPaths.h"
#include "CommandRunner.h"
#include "ControlBoard.h"
#include "CustomizeUI.h"
#include "Digital_IO.h"
#include "EventLog.h"
#include "EventManager.h"
#include "IniText.h"
#include "Locale.h"
#include "Model.h"
#include "ProductController.h"
#include "RecipeController.h"
#include "TestRoot.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QSettings>
#include <QtTest>

namespace AccessibilityFixture {

// Once per test program.
inline void initServices()
{
    qputenv("DU_CONSOLE_PORT", "0");
    Model.init();
    AppPaths.init();
    Locale.init();
    EventLog.init();
    EventManager.init();
    ControlBoard.init();
}

// The 16 digital lines at a level: '0' (low) means the headphone extension
// cable is plugged in and the cup-detect hardware installed (one line
// carries both here). The service's reading is settled at once.
inline void setLines(char level)
{
    static bool exported = false;
    QVERIFY(TestRoot::writeFile("/sys/class/gpio/export", ""));
    QVERIFY(TestRoot::writeFile("/sys/class/gpio/unexport", ""));
    for (int i = 0; i < 16; ++i) {
        const QString line = QStringLiteral("/sys/class/gpio/gpio%1/").arg(488 + i);
        QVERIFY(TestRoot::writeFile(line + "direction", "in"));
        QVERIFY(TestRoot::writeFile(line + "value", QByteArray(1, level) + "\n"));
    }
    if (!exported) {
        DigitalGPIO.init(0);
        exported = true;
    }
    for (int i = 0; i < 4; ++i)
        DigitalGPIO.update();
}

// The recorded commands after the first skip of them, without their reason:
// "amixer -q sset Headphone 88%".
inline QStringList commands(int skip = 0)
{
    QStringList out;
    for (const QString &line : TestRoot::recordedCommands().mid(skip)) {
        const int reason = line.indexOf(QStringLiteral(" # "));
        out << (reason < 0 ? line : line.left(reason));
    }
    return out;
}
inline int commandCount() { return TestRoot::recordedCommands().size(); }

inline QString settingsFolder() { return AppPaths.settingsIniWorkingGet(false); }
inline QString workingFile() { return settingsFolder() + "MachineSettings_Accessibility.ini"; }
inline QString scratchFile() { return settingsFolder() + "MachineSettings_Accessibility_Scratch.ini"; }

inline bool writeFile(const QString &path, const QByteArray &bytes);

// The customisation store from the shipped q47 defaults.
inline void initCustomizeUI()
{
    QFile shipped(qEnvironmentVariable("DU_SOURCE_DIR") + "/resources/settings/quelm/q47/CustomizeUI_default.ini");
    QVERIFY(shipped.open(QIODevice::ReadOnly));
    QVERIFY(writeFile(AppPaths.customizeSettingsIniDefault() + "CustomizeUI_default.ini", shipped.readAll()));
    CustomizeUI.init();
}

struct RecipeSpec {
    QString id;
    QString name;
    QString volume = "8";   // stored ounces, every size
    QString calorie = "0";
    QString price = "0";
};

inline void writeIni(const QString &path, const QList<QPair<QString, QVariant>> &values, bool utf8 = true)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile::remove(path);
    QSettings ini(path, QSettings::IniFormat);
    if (utf8)
        ini.setIniCodec("UTF-8");
    for (const auto &kv : values)
        ini.setValue(kv.first, kv.second);
    ini.sync();
}

// A recipe library of these recipes (and one product each can use).
inline void initLibrary(const QList<RecipeSpec> &recipes)
{
    writeIni(AppPaths.recipesIniDefault() + "recipes_default.ini", {{"Version", 1}});
    writeIni(AppPaths.productsIniDefault() + "products_default.ini", {{"Version", 1}});
    writeIni(AppPaths.calibrationsIniDefault() + "RecipeLibraryLimits_default.ini", {{"Version", 1}});
    writeIni(AppPaths.productsIniWorkingGet(false) + "products.ini",
             {{"Version", 1}, {"Bean/General/Name", "Bean"}, {"Bean/General/Name2", ""},
              {"Bean/General/Category", "CATEGORY_COFFEE"}, {"Bean/General/SortIndex", 1}});
    QList<QPair<QString, QVariant>> v = {{"Version", 1}};
    int sort = 1;
    for (const RecipeSpec &r : recipes) {
        v << qMakePair(r.id + "/General/Name", QVariant(r.name)) << qMakePair(r.id + "/General/Name2", QVariant(""));
        v << qMakePair(r.id + "/General/SortIndex", QVariant(sort++)) << qMakePair(r.id + "/General/Enabled", QVariant("true"));
        v << qMakePair(r.id + "/General/EnabledUser", QVariant("true")) << qMakePair(r.id + "/General/Product", QVariant("Bean"));
        for (int n = 1; n <= 5; ++n) {
            const QString size = r.id + QString("/General/Size_%1/").arg(n);
            v << qMakePair(size + "Available", QVariant("true")) << qMakePair(size + "VolumeLabel", QVariant(r.volume));
            v << qMakePair(size + "Calorie", QVariant(r.calorie)) << qMakePair(size + "Price", QVariant(r.price));
        }
    }
    writeIni(AppPaths.recipesIniWorkingGet(false) + "recipes.ini", v);
    ProductController.init(nullptr);
    RecipeController.init(nullptr);
}

inline QString voiceFolder(const QString &voice = Accessibility_c::defaultVoice)
{
    return AppPaths.audioWorkingGet(false) + voice + '/';
}
inline QString indexPath(const QString &voice = Accessibility_c::defaultVoice)
{
    return voiceFolder(voice) + "audioPrompts.ini";
}

// A prompt index as the program writes one (Qt's INI writer, no codec).
inline void writeIndex(const QString &path, const QList<QPair<QString, QVariant>> &values)
{
    writeIni(path, values, false);
}

inline bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

inline QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// "diff -r" of two folders: empty when they hold the same files.
inline QString diffTrees(const QString &a, const QString &b)
{
    QProcess p;
    p.start(QStringLiteral("diff"), {QStringLiteral("-r"), a, b});
    p.waitForFinished(30000);
    const QString out = QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
    return p.exitCode() == 0 ? QString() : out.isEmpty() ? QStringLiteral("diff failed") : out;
}

// The records of a CSV file as Python's csv module reads them.
inline QList<QStringList> csvRecords(const QString &path)
{
    QProcess p;
    p.start(QStringLiteral("python3"),
            {QStringLiteral("-c"),
             QStringLiteral("import csv, json, sys\n"
                            "print(json.dumps(list(csv.reader(open(sys.argv[1], newline='', encoding='utf-8')))))"),
             path});
    p.waitForFinished(30000);
    QList<QStringList> out;
    const QByteArray json = p.readAllStandardOutput();
    // A list of lists of strings.
    QJsonDocument doc = QJsonDocument::fromJson(json);
    for (const QJsonValue &row : doc.array()) {
        QStringList fields;
        for (const QJsonValue &f : row.toArray())
            fields << f.toString();
        out << fields;
    }
    return out;
}

} // namespace AccessibilityFixture
