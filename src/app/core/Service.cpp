/*
 * Exposes a handful of service contact texts as properties backed by one settings object. Setters
 * change its working copy and announce the field; the change is kept or dropped later through
 * saveModified() or discardModified(). init() has to run first, because it creates that object.
 */
#include "Service.h"

#include "Settings.h"

// Constructed before main with no settings object behind it: until init(), getters return empty
// text and setters do nothing.
Service_c ServiceInfo;

const QString Service_c::settingsName = QStringLiteral("MachineSettings_ServiceInfo");

Service_c::Service_c(QObject *parent)
    : QObject(parent)
{
}

void Service_c::init()
{
    // A repeated init() keeps the object and its single signal connection, and only loads the
    // settings again.
    if (!m_serviceInfo) {
        m_serviceInfo = new Settings_c(true, this);
        connect(m_serviceInfo, &Settings_c::sigModifiedChanged, this, &Service_c::modifiedChanged);
    }
    m_serviceInfo->loadSettings(settingsName, QString());
}

QString Service_c::text(const char *key) const
{
    return m_serviceInfo ? m_serviceInfo->getValue(QLatin1String(key), QString()).toString() : QString();
}

// Writes into the scratch copy; false when the value is already there.
bool Service_c::setText(const char *key, const QString &value)
{
    // An unchanged value is not written, so the setters emit no change signal for it. A missing
    // key reads as empty, so setting it to empty text also counts as unchanged.
    if (!m_serviceInfo || text(key) == value)
        return false;
    m_serviceInfo->setValue(QLatin1String(key), value);
    return true;
}

QString Service_c::contactName() const { return text("ContactName"); }
QString Service_c::phoneNumber() const { return text("PhoneNumber"); }
QString Service_c::company() const { return text("Company"); }
QString Service_c::installDate() const { return text("InstallDate"); }
QString Service_c::assetTag() const { return text("AssetTag"); }

void Service_c::setContactName(const QString &t) { if (setText("ContactName", t)) emit contactNameChanged(); }
void Service_c::setPhoneNumber(const QString &t) { if (setText("PhoneNumber", t)) emit phoneNumberChanged(); }
void Service_c::setCompany(const QString &t) { if (setText("Company", t)) emit companyChanged(); }
void Service_c::setInstallDate(const QString &t) { if (setText("InstallDate", t)) emit installDateChanged(); }
void Service_c::setAssetTag(const QString &t) { if (setText("AssetTag", t)) emit assetTagChanged(); }

bool Service_c::modifiedGet() const
{
    return m_serviceInfo && m_serviceInfo->getModified();
}

void Service_c::saveModified()
{
    // With nothing modified there is neither a save nor a sig_GenSettingChange().
    if (!modifiedGet())
        return;
    m_serviceInfo->saveModified(false);
    emit sig_GenSettingChange();
}

void Service_c::discardModified()
{
    if (modifiedGet())
        m_serviceInfo->discardModified();
}

void Service_c::slot_SaveModified()
{
    if (modifiedGet())
        saveModified();
}
