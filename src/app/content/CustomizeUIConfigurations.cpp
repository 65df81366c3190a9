// Configurations and the customer default of CustomizeUI_c: the settings
// file of a configuration folder, the machine's customer-default record and
// the check of the customisation's file names after a content reset.
#include "AppPaths.h"
#include "CustomizeUI.h"
#include "Model.h"
#include "Version.h"

#include <QDateTime>
#include <QDebug>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <unistd.h>

namespace {

// One file name serves two levels: inside a configuration's folder it holds that configuration's
// export data and default mark, and directly in the local configurations folder it holds the
// machine's record.
const QString configurationSettingsFile = QStringLiteral("configurationSettings.ini");
const QString keyCustomerDefaultConfigName = QStringLiteral("CustomerDefaultConfigName");

// A configuration name becomes a folder name: anything else (a path, "." or
// "..") would reach outside the configurations folder.
bool acceptedName(const QString &name, const char *operation)
{
    if (AppPaths_c::isPlainFileName(name))
        return true;
    // Percent-encoding keeps control characters and line breaks out of the log line, while spaces
    // stay readable: "../a b" is logged as "..%2Fa b".
    qWarning().noquote() << "CustomizeUI_c::" + QLatin1String(operation) + ": configuration name"
                         << name.toUtf8().toPercentEncoding(" ") << "is no folder name, nothing done";
    return false;
}

// The name is appended without a separator, so the folder path has to end in a slash. Callers run
// the name through acceptedName first; nothing is checked here.
QString usbSettingsFile(const QString &name)
{
    return AppPaths.usbConfigurationsFolder(false) + name + QLatin1Char('/') + configurationSettingsFile;
}

QString localSettingsFile(const QString &name)
{
    return AppPaths.localConfigurationsFolder() + name + QLatin1Char('/') + configurationSettingsFile;
}

// There is one record for the whole machine, so it takes no configuration name and a new default
// replaces the previous one.
QString customerDefaultRecord()
{
    return AppPaths.localConfigurationsFolder() + configurationSettingsFile;
}

// Flushes the file, then every file system (the stick's too), with the time
// each took.
void syncWithTiming(QSettings &settings, const QString &settingsLine, const QString &driveLine)
{
    QElapsedTimer stopwatch;
    stopwatch.start();
    qDebug().noquote() << settingsLine;
    // This has to come before the system-wide sync: QSettings first writes its pending values to
    // the file, and only then can the kernel flush that file to the drive. In the other order the
    // new values could still sit in memory when the stick is pulled.
    settings.sync();
    // restart() returns the time so far and sets the watch back to zero, so the second figure
    // covers the drive sync alone.
    qDebug().noquote() << "The sync took " << stopwatch.restart() << " milliseconds";
    qDebug().noquote() << driveLine;
    ::sync();
    qDebug().noquote() << "The sync took " << stopwatch.elapsed() << " milliseconds";
}

} // namespace

// Adds the origin of an export to the settings file in the stick's configuration folder. Other
// keys in that file, such as the customer-default mark, are kept.
void CustomizeUI_c::setExportConfigData(const QString &name)
{
    if (!acceptedName(name, "setExportConfigData"))
        return;
    QSettings settings(usbSettingsFile(name), QSettings::IniFormat);
    settings.setValue(keyExportConfigModel, int(Model.modelIdGet()));
    settings.setValue(keyExportConfigDateTime, QDateTime::currentDateTime().toLocalTime().toString(Qt::TextDate));
    settings.setValue(keyExportConfigMachineSN, Model.serialNumberStringGet());
    settings.setValue(keyExportConfigMachineSoftwareVersion, AppVersion.getVersion());
    settings.setValue(keyExportConfigMachineProductId, AppVersion.getProductId());
    syncWithTiming(settings, QStringLiteral("Sync to QSettings setExportConfigData..."),
                   QStringLiteral("Sync to FLASHdrive setExportConfigData..."));
}

// Writes the mark in both cases, so exporting with false also clears a true left in the file by an
// earlier export under the same name.
void CustomizeUI_c::setConfigCustomerDefaultAfterUsbExport(const QString &name, bool customerDefault)
{
    if (!acceptedName(name, "setConfigCustomerDefaultAfterUsbExport"))
        return;
    QSettings settings(usbSettingsFile(name), QSettings::IniFormat);
    settings.setValue(QStringLiteral("CustomerDefaultConfig"), customerDefault);
    syncWithTiming(settings, QStringLiteral("Sync QSettings setConfigCustomerDefaultAfterUsbExport..."),
                   QStringLiteral("Sync to FLASHdrive setConfigCustomerDefaultAfterUsbExport..."));
}

// Reads the mark from the side the import came from and, if it is set, makes this configuration
// the machine's default. An unmarked configuration leaves the existing record alone and emits
// nothing.
void CustomizeUI_c::setConfigCustomerDefaultAfterImport(bool fromUsb, const QString &name)
{
    if (!acceptedName(name, "setConfigCustomerDefaultAfterImport"))
        return;
    bool marked = false;
    if (fromUsb) {
        // A missing file or key reads as false, so a configuration without the mark never becomes
        // the default.
        marked = QSettings(usbSettingsFile(name), QSettings::IniFormat).value(QStringLiteral("CustomerDefaultConfig"), false).toBool();
        // Never replaces a file the import already put there.
        QFile::copy(usbSettingsFile(name), localSettingsFile(name));
    } else {
        marked = QSettings(localSettingsFile(name), QSettings::IniFormat).value(QStringLiteral("CustomerDefaultConfig"), false).toBool();
    }
    if (!marked)
        return;
    QSettings record(customerDefaultRecord(), QSettings::IniFormat);
    record.setValue(keyCustomerDefaultConfigName, name);
    record.sync();
    emit sig_CustomerDefaultConfigChange(name);
}

bool CustomizeUI_c::usbConfigurationIsMarkedAsCustomerDefault(const QString &name) const
{
    if (!acceptedName(name, "usbConfigurationIsMarkedAsCustomerDefault"))
        return false;
    return QSettings(usbSettingsFile(name), QSettings::IniFormat).value(QStringLiteral("CustomerDefaultConfig"), false).toBool();
}

// Returns an empty string when no default has been recorded.
QString CustomizeUI_c::customerDefaultConfig() const
{
    return QSettings(customerDefaultRecord(), QSettings::IniFormat).value(keyCustomerDefaultConfigName, QString()).toString();
}

// The name is stored as given, so an empty one leaves customerDefaultConfig() returning empty. The
// signal goes out even when the name is unchanged.
void CustomizeUI_c::setCustomerDefaultConfig(const QString &name)
{
    QSettings record(customerDefaultRecord(), QSettings::IniFormat);
    record.setValue(keyCustomerDefaultConfigName, name);
    record.sync();
    emit sig_CustomerDefaultConfigChange(name);
}

void CustomizeUI_c::validateCustomizations()
{
    // Ties a settings key to the folder its file must be in and to the setter that changes it. The
    // same key is looked up in the customisation and in the defaults file.
    struct Check
    {
        const char *key;
        QString folder;
        void (CustomizeUI_c::*setter)(const QString &);
    };
    const Check checks[] = {
        {"BeverageSelect/LogoName", AppPaths.contentImagesIconsWorkingGet(false), &CustomizeUI_c::setLogoName},
        {"BeverageSelect/BackgroundName", AppPaths.contentImagesBackgroundsWorkingGet(false), &CustomizeUI_c::setBackgroundName},
        {"ScreenSaver/ScreenSaverName", AppPaths.contentVideosScreenSaversWorkingGet(false), &CustomizeUI_c::setScreenSaverName},
        {"BeverageComplete/OverlayName", AppPaths.contentImagesOverlaysWorkingGet(false), &CustomizeUI_c::setBevCompleteOverlay},
        {"BeverageComplete/BackgroundName", AppPaths.contentImagesBackgroundsWorkingGet(false), &CustomizeUI_c::setBevCompleteBackground},
    };
    const QSettings defaults(defaultFilePath(), QSettings::IniFormat);
    for (const Check &check : checks) {
        const QString key = QString::fromLatin1(check.key);
        const QString name = value(key, QString()).toString();
        // An empty name is the folder itself; a name with a folder part
        // ("../logo.png") is no file of the folder.
        const bool plain = name.isEmpty() || AppPaths_c::isPlainFileName(name);
        // An empty name passes as long as the folder exists. For "logo.png" the file itself must
        // be there; otherwise the setter gets the default name, which is not checked in turn.
        if (plain && QFileInfo::exists(check.folder + name))
            continue;
        qDebug().noquote() << "CustomizeUI_c::validateCustomizations:" << key << name << "is missing, default restored";
        (this->*check.setter)(defaults.value(key, QString()).toString());
    }
}
