/*
 * Offers the powder values as Qt properties that read through to the settings store instead of
 * cached members. Three can be written as properties, while the time list is changed one size at a
 * time through an invokable setter and announces the change for the list as a whole.
 */
#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

class Settings_c;

// The powder view of one recipe: dispense rate, hopper strength, dilution
// percentage and a dispense time per size, stored unconverted.
class RecipePowder_c : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariant dispenseRate READ dispenseRate WRITE setDispenseRate NOTIFY signalDispenseRateChanged)
    Q_PROPERTY(QVariant hopperStrength READ hopperStrength WRITE setHopperStrength NOTIFY hopperStrengthChanged)
    Q_PROPERTY(QVariant powderDilutionPercent READ powderDilutionPercent WRITE setPowderDilutionPercent NOTIFY powderDilutionPercentChanged)
    Q_PROPERTY(QVariantList dispenseTimePowder READ dispenseTimePowder NOTIFY dispenseTimePowderChanged)
public:
    RecipePowder_c(const QString &recipeId, Settings_c *recipeSettings, QObject *parent);
    ~RecipePowder_c() override;

    QVariant dispenseRate() const;
    QVariant hopperStrength() const;
    QVariant powderDilutionPercent() const;
    QVariantList dispenseTimePowder() const;
    void setDispenseRate(const QVariant &value);
    void setHopperStrength(const QVariant &value);
    void setPowderDilutionPercent(const QVariant &value);
    Q_INVOKABLE void setDispenseTimePowder(uchar sizeIndex, const QVariant &value);

    // Held in memory and not declared as a property, so only C++ callers can read it.
    bool hopperReady() const { return m_hopperReady; }
    void setHopperReady(bool ready);

signals:
    void signalDispenseRateChanged();
    void hopperStrengthChanged();
    void powderDilutionPercentChanged();
    void dispenseTimePowderChanged();
    void hopperReadyChanged();

private:
    // Recipe id "12" and name "DispenseRate" give "12/Powder/DispenseRate".
    QString key(const QString &name) const { return m_recipeId + QStringLiteral("/Powder/") + name; }
    bool write(const QString &name, const QVariant &value);

    QString m_recipeId;
    // Not owned: the destructor leaves it alone. It must be non-null and outlive this object,
    // since the getters dereference it directly.
    Settings_c *m_recipeSettings = nullptr;
    bool m_hopperReady = true;
};
