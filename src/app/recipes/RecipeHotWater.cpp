/*
 * Reads and writes one recipe's hot-water volumes in the settings store, one key per size. The
 * getter walks every size and moves a leftover Time value to the Volume key on the way, so a const
 * read can change the store. The setter checks the size, converts to the stored form and checks
 * the limits, in that order, and writes only when all three pass.
 */
#include "RecipeHotWater.h"

#include "RecipeCoffee.h"
#include "Settings.h"

#include <QDebug>

RecipeHotWater_c::RecipeHotWater_c(const QString &recipeId, Settings_c *recipeSettings, QObject *parent)
    : QObject(parent), m_recipeId(recipeId), m_recipeSettings(recipeSettings)
{
}

RecipeHotWater_c::~RecipeHotWater_c() = default;

QString RecipeHotWater_c::key(int size, const char *name) const
{
    return m_recipeId + QStringLiteral("/HotWater/Size_") + QString::number(size) + QLatin1Char('/') + QLatin1String(name);
}

QVariantList RecipeHotWater_c::dispenseVolHotWater() const
{
    QVariantList values;
    for (int n = 1; n <= RecipeCoffee_c::SIZE_COUNT; ++n) {
        const QString volumeKey = key(n, "Volume");
        const QString timeKey = key(n, "Time");
        QVariant value;
        if (m_recipeSettings->exists(volumeKey)) {
            value = m_recipeSettings->getValue(volumeKey, QVariant(0));
            if (m_recipeSettings->exists(timeKey))
                m_recipeSettings->removeKeyRecursive(timeKey);
        } else {
            // The Time value is taken over as it stands. With neither key present 0 is stored, so
            // the next read finds Volume and skips this branch.
            if (m_recipeSettings->exists(timeKey)) {
                value = m_recipeSettings->getValue(timeKey, QVariant(0));
                m_recipeSettings->removeKeyRecursive(timeKey);
            } else {
                value = QVariant(0);
            }
            m_recipeSettings->setValue(volumeKey, value);
            m_recipeSettings->sync();
        }
        values << RecipeCoffee_c::shownVolume(value);
    }
    return values;
}

void RecipeHotWater_c::setDispenseVolHotWater(uchar sizeIndex, const QVariant &data)
{
    if (!RecipeCoffee_c::validSize(sizeIndex, "RecipeHotWater_c::setDispenseVolHotWater", m_recipeId))
        return;
    QVariant value;
    if (!RecipeCoffee_c::storedVolume(data, &value)) {
        qWarning() << "RecipeHotWater_c::setDispenseVolHotWater refused: not a number:" << data << "recipe" << m_recipeId;
        return;
    }
    if (!RecipeCoffee_c::withinLimits("HotWater", "Volume", value, "RecipeHotWater_c::setDispenseVolHotWater", m_recipeId))
        return;
    // sizeIndex counts from 0 and the keys from 1: index 0 writes Size_1/Volume.
    const QString k = key(sizeIndex + 1, "Volume");
    // A missing key reads as 0, so setting 0 on it neither stores nor signals.
    if (m_recipeSettings->getValue(k, QVariant(0)) == value)
        return;
    m_recipeSettings->setValue(k, value);
    emit dispenseVolHotWaterChanged();
}
