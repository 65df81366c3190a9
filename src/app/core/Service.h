/*
 * Gives Qt bindings five editable text fields and a read-only modified flag, each tied to a signal
 * that tells them to read again. No field has a member of its own; the one data member points to a
 * Settings_c store.
 */
#pragma once

#include <QObject>
#include <QString>

class Settings_c;

// The service contact record: who to call for service, the installation
// date and the owner's asset tag, in "MachineSettings_ServiceInfo". Edits go
// to the store's scratch copy until saveModified commits them.
class Service_c : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString contactName READ contactName WRITE setContactName NOTIFY contactNameChanged)
    Q_PROPERTY(QString company READ company WRITE setCompany NOTIFY companyChanged)
    Q_PROPERTY(QString phoneNumber READ phoneNumber WRITE setPhoneNumber NOTIFY phoneNumberChanged)
    Q_PROPERTY(QString installDate READ installDate WRITE setInstallDate NOTIFY installDateChanged)
    Q_PROPERTY(QString assetTag READ assetTag WRITE setAssetTag NOTIFY assetTagChanged)
    Q_PROPERTY(bool modified READ modifiedGet NOTIFY modifiedChanged)

public:
    static const QString settingsName;

    explicit Service_c(QObject *parent = nullptr);

    void init();

    QString contactName() const;
    QString phoneNumber() const;
    QString company() const;
    QString installDate() const;
    QString assetTag() const;
    void setContactName(const QString &text);
    void setPhoneNumber(const QString &text);
    void setCompany(const QString &text);
    void setInstallDate(const QString &text);
    void setAssetTag(const QString &text);
    bool modifiedGet() const;

    Q_INVOKABLE void saveModified();
    Q_INVOKABLE void discardModified();

public slots:
    void slot_SaveModified();

signals:
    void contactNameChanged();
    void phoneNumberChanged();
    void companyChanged();
    void installDateChanged();
    void assetTagChanged();
    // No property names this as its NOTIFY signal, so bindings never react to it; a listener has
    // to connect explicitly.
    void sig_GenSettingChange();
    void modifiedChanged();

private:
    QString text(const char *key) const;
    bool setText(const char *key, const QString &text);

    // With scratch enabled, Settings_c also reads from the scratch copy, so an edit reads back
    // before it is committed, and a failed save leaves it there, still modified.
    Settings_c *m_serviceInfo = nullptr;
};

// One instance shared program-wide; static initialisers in other source files can't rely on it
// being constructed yet.
extern Service_c ServiceInfo;
