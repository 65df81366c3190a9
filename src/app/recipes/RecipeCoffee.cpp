/*
 * Reads and writes the per-size coffee parameters of one recipe in the store. The getters share
 * list(), which collects five values and converts volumes for display. The setters share write(),
 * which checks the size, converts an entered volume back to ounces, tests the limits and stores
 * the value if it differs; a change signal follows only a real change. The static helpers do the
 * unit conversion and the checks, and are public so that the other parameter views can use them
 * too.
 */
#include "RecipeCoffee.h"

#include "Locale.h"
#include "RecipeController.h"
#include "Settings.h"

#include <QDebug>

RecipeCoffee_c::RecipeCoffee_c(const QString &recipeId, Settings_c *recipeSettings, QObject *parent)
    : QObject(parent), m_recipeId(recipeId), m_recipeSettings(recipeSettings)
{
}

RecipeCoffee_c::~RecipeCoffee_c() = default;

bool RecipeCoffee_c::metric()
{
    return Locale.measurementUnits() == Locale_c::Metric;
}

// In metric mode the result is text without decimals: 12 stored ounces become "355". Otherwise the
// stored value is passed on untouched, in whatever type the store returned.
QVariant RecipeCoffee_c::shownVolume(const QVariant &stored)
{
    if (!metric())
        return stored;
    return QString::number(Locale.millilitersFromOunces(stored.toDouble()), 'f', 0);
}

// Keeps one decimal of an ounce, so a metric entry may come back slightly changed: 350 ml is
// stored as "11.8" and shown as 349. Outside metric mode the entry is not tested for being a
// number here; write() leaves that to withinLimits().
bool RecipeCoffee_c::storedVolume(const QVariant &entered, QVariant *stored)
{
    if (!metric()) {
        *stored = entered;
        return true;
    }
    bool ok = false;
    const double ml = entered.toDouble(&ok);
    if (!ok)
        return false;
    *stored = QString::number(Locale.ouncesFromMilliliters(ml), 'f', 1);
    return true;
}

bool RecipeCoffee_c::validSize(int sizeIndex, const char *setter, const QString &recipeId)
{
    if (sizeIndex >= 0 && sizeIndex < SIZE_COUNT)
        return true;
    qWarning() << setter << "ignored: size index" << sizeIndex << "outside 0-4 for recipe" << recipeId;
    return false;
}

bool RecipeCoffee_c::withinLimits(const char *kind, const char *name, const QVariant &stored, const char *setter,
                                  const QString &recipeId)
{
    // The controller owns the limits store, so this check works with the same limits as the start
    // of a beverage.
    const RecipeValueLimits_c::struct_Check c = RecipeController.checkRecipeValue(QLatin1String(kind), QLatin1String(name), stored);
    if (c.verdict == RecipeValueLimits_c::VALUE_IN_RANGE)
        return true;
    qWarning().noquote() << setter << "refused for recipe" << recipeId << ":"
                         << RecipeValueLimits_c::describe(QLatin1String(kind) + QLatin1Char('/') + QLatin1String(name), stored, c);
    return false;
}

// size counts from 1 here, unlike the index the setters take.
QString RecipeCoffee_c::key(int size, const char *name) const
{
    return m_recipeId + QStringLiteral("/Coffee/Size_") + QString::number(size) + QLatin1Char('/') + QLatin1String(name);
}

QVariantList RecipeCoffee_c::list(const char *name, bool volume) const
{
    QVariantList values;
    for (int n = 1; n <= SIZE_COUNT; ++n) {
        // A missing key reads as 0, so the list has five entries whatever the store holds.
        const QVariant value = m_recipeSettings->getValue(key(n, name), QVariant(0));
        values << (volume ? shownVolume(value) : value);
    }
    return values;
}

// Returns true only when the store was changed, which is what the setters base their signal on. A
// refused value and an unchanged one both give false.
bool RecipeCoffee_c::write(int sizeIndex, const char *name, const QVariant &data, bool volume, const char *setter)
{
    if (!validSize(sizeIndex, setter, m_recipeId))
        return false;
    QVariant value = data;
    // The conversion has to come before the limit check, because the limits apply to the value as
    // it is stored.
    if (volume && !storedVolume(data, &value)) {
        qWarning() << setter << "refused: not a number:" << data << "recipe" << m_recipeId;
        return false;
    }
    if (!withinLimits("Coffee", name, value, setter, m_recipeId))
        return false;
    const QString k = key(sizeIndex + 1, name);
    // Skipping an equal value keeps the store unmodified and stops a QML control that writes back
    // what it just read from causing another signal.
    if (m_recipeSettings->getValue(k, QVariant(0)) == value)
        return false;
    m_recipeSettings->setValue(k, value);
    return true;
}

QVariantList RecipeCoffee_c::volumeCoffee() const { return list("Volume", true); }
QVariantList RecipeCoffee_c::preInfusionVolumeCoffee() const { return list("PreInfusionVolume", true); }
// The bypass volume lives under the key DilutionValveVolume; setDilutionValveTimeCoffee() writes
// that same key, as a volume.
QVariantList RecipeCoffee_c::byPassVolumeCoffee() const { return list("DilutionValveVolume", true); }
QVariantList RecipeCoffee_c::grindWeightCoffee() const { return list("GrindWeight", false); }
QVariantList RecipeCoffee_c::dwellCoffee() const { return list("Dwell", false); }
QVariantList RecipeCoffee_c::brewRateCoffee() const { return list("BrewRate", false); }

void RecipeCoffee_c::setVolumeCoffee(int sizeIndex, const QVariant &data)
{
    if (write(sizeIndex, "Volume", data, true, "RecipeCoffee_c::setVolumeCoffee"))
        emit volumeCoffeeChanged();
}

void RecipeCoffee_c::setPreInfusionVolumeCoffee(int sizeIndex, const QVariant &data)
{
    if (write(sizeIndex, "PreInfusionVolume", data, true, "RecipeCoffee_c::setPreInfusionVolumeCoffee"))
        emit preInfusionVolumeCoffeeChanged();
}

void RecipeCoffee_c::setDilutionValveTimeCoffee(uchar sizeIndex, const QVariant &data)
{
    if (write(sizeIndex, "DilutionValveVolume", data, true, "RecipeCoffee_c::setDilutionValveTimeCoffee"))
        emit dilutionValveTimeCoffeeChanged();
}

void RecipeCoffee_c::setGrindWeightCoffee(uchar sizeIndex, const QVariant &data)
{
    if (write(sizeIndex, "GrindWeight", data, false, "RecipeCoffee_c::setGrindWeightCoffee"))
        emit grindWeightCoffeeChanged();
}

void RecipeCoffee_c::setDwellCoffee(uchar sizeIndex, const QVariant &data)
{
    if (write(sizeIndex, "Dwell", data, false, "RecipeCoffee_c::setDwellCoffee"))
        emit dwellCoffeeChanged();
}

void RecipeCoffee_c::setBrewRateCoffee(uchar sizeIndex, const QVariant &data)
{
    if (write(sizeIndex, "BrewRate", data, false, "RecipeCoffee_c::setBrewRateCoffee"))
        emit brewRateCoffeeChanged();
}

// Kept in memory only; unlike the parameters above it never reaches the store.
void RecipeCoffee_c::setHopperReady(bool ready)
{
    if (m_hopperReady == ready)
        return;
    m_hopperReady = ready;
    emit hopperReadyChanged();
}
