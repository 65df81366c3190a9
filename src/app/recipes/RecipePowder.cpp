/*
 * Serves one recipe's powder settings straight from the settings store on each call; only the
 * hopper flag lives in memory. The setters of stored values go through write(), whose result
 * decides whether the change signal is emitted. The per-size time alone is checked for size and
 * limits before that.
 */
#include "RecipePowder.h"

#include "RecipeCoffee.h"
#include "Settings.h"

RecipePowder_c::RecipePowder_c(const QString &recipeId, Settings_c *recipeSettings, QObject *parent)
    : QObject(parent), m_recipeId(recipeId), m_recipeSettings(recipeSettings)
{
}

RecipePowder_c::~RecipePowder_c() = default;

// Returns true only when the store was changed. A missing key compares as 0, so writing 0 to it
// returns false and leaves the key absent.
bool RecipePowder_c::write(const QString &name, const QVariant &value)
{
    if (m_recipeSettings->getValue(key(name), QVariant(0)) == value)
        return false;
    m_recipeSettings->setValue(key(name), value);
    return true;
}

QVariant RecipePowder_c::dispenseRate() const { return m_recipeSettings->getValue(key(QStringLiteral("DispenseRate")), QVariant(0)); }
QVariant RecipePowder_c::hopperStrength() const { return m_recipeSettings->getValue(key(QStringLiteral("Hopper/Strength")), QVariant(0)); }
QVariant RecipePowder_c::powderDilutionPercent() const
{
    return m_recipeSettings->getValue(key(QStringLiteral("Dilution/Percent")), QVariant(0));
}

QVariantList RecipePowder_c::dispenseTimePowder() const
{
    QVariantList values;
    // Size numbers in the keys start at 1, so list entry 0 holds Size_1/Time.
    for (int n = 1; n <= RecipeCoffee_c::SIZE_COUNT; ++n)
        values << m_recipeSettings->getValue(key(QStringLiteral("Size_%1/Time").arg(n)), QVariant(0));
    return values;
}

void RecipePowder_c::setDispenseRate(const QVariant &value)
{
    if (write(QStringLiteral("DispenseRate"), value))
        emit signalDispenseRateChanged();
}

void RecipePowder_c::setHopperStrength(const QVariant &value)
{
    if (write(QStringLiteral("Hopper/Strength"), value))
        emit hopperStrengthChanged();
}

void RecipePowder_c::setPowderDilutionPercent(const QVariant &value)
{
    if (write(QStringLiteral("Dilution/Percent"), value))
        emit powderDilutionPercentChanged();
}

void RecipePowder_c::setDispenseTimePowder(uchar sizeIndex, const QVariant &value)
{
    if (!RecipeCoffee_c::validSize(sizeIndex, "RecipePowder_c::setDispenseTimePowder", m_recipeId))
        return;
    // A value refused here leaves the store untouched and emits nothing.
    if (!RecipeCoffee_c::withinLimits("Powder", "Time", value, "RecipePowder_c::setDispenseTimePowder", m_recipeId))
        return;
    if (write(QStringLiteral("Size_%1/Time").arg(sizeIndex + 1), value))
        emit dispenseTimePowderChanged();
}

// The flag is not stored, so a new object starts at true again whatever was set before.
void RecipePowder_c::setHopperReady(bool ready)
{
    if (m_hopperReady == ready)
        return;
    m_hopperReady = ready;
    emit hopperReadyChanged();
}
