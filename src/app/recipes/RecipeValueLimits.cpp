/*
 * Holds a recipe value against a lowest and a highest bound from the limits store and reports
 * which one it crosses. One table lists the parameters, and the per-kind lists are filtered from
 * it. A check parses the value first, lets a permitted zero through, then looks up both bounds and
 * tests the low one before the high one. The outcome can be turned into log text; nothing here
 * changes a stored value.
 */
#include "RecipeValueLimits.h"

#include "Settings.h"

#include <cmath>

// Built on the first call and kept until the program ends, so the returned reference stays valid.
const QVector<RecipeValueLimits_c::struct_Parameter> &RecipeValueLimits_c::parameters()
{
    static const QVector<struct_Parameter> list{
        {"Coffee", "Volume"},   {"Coffee", "PreInfusionVolume"}, {"Coffee", "DilutionValveVolume"},
        {"Coffee", "GrindWeight"}, {"Coffee", "Dwell"},          {"Coffee", "BrewRate"},
        {"Powder", "Time"},     {"HotWater", "Volume"},
        {"Coffee", "FinishRinseVolume", false, true},
    };
    return list;
}

// A recipe-wide row ignores sizeNumber. For recipe "7" and size 2, Volume gives
// "7/Coffee/Size_2/Volume" and FinishRinseVolume gives "7/Coffee/FinishRinseVolume".
QString RecipeValueLimits_c::key(const QString &recipeId, const struct_Parameter &p, int sizeNumber)
{
    QString k = recipeId + QLatin1Char('/') + QLatin1String(p.kind) + QLatin1Char('/');
    if (p.perSize)
        k += QStringLiteral("Size_") + QString::number(sizeNumber) + QLatin1Char('/');
    return k + QLatin1String(p.name);
}

QVector<RecipeValueLimits_c::struct_Parameter> RecipeValueLimits_c::parametersOf(const char *kind)
{
    QVector<struct_Parameter> out;
    for (const struct_Parameter &p : parameters()) {
        if (qstrcmp(p.kind, kind) == 0)
            out << p;
    }
    return out;
}

// Go by the return value: a bound that exists but is no finite number has already overwritten both
// outputs when false comes back.
bool RecipeValueLimits_c::bound(const QString &key, double *value, QString *text) const
{
    if (!m_limits || !m_limits->exists(key))
        return false;
    *text = m_limits->getValue(key, QVariant()).toString().trimmed();
    bool ok = false;
    *value = text->toDouble(&ok);
    return ok && std::isfinite(*value);
}

RecipeValueLimits_c::struct_Check RecipeValueLimits_c::check(const QString &kind, const QString &name, const QVariant &value) const
{
    struct_Check result;
    bool ok = false;
    const double v = value.toString().trimmed().toDouble(&ok);
    // NaN needs its own test, because both comparisons further down would be false for it and it
    // would pass as in range.
    if (!ok || !std::isfinite(v)) {
        result.verdict = VALUE_NOT_A_NUMBER;
        return result;
    }
    for (const struct_Parameter &p : parameters()) {
        // With a lowest FinishRinseVolume of 4, a value of 0 passes here while 2 is still reported
        // as below.
        if (p.zeroIsNone && v == 0.0 && kind == QLatin1String(p.kind) && name == QLatin1String(p.name))
            return result;
    }
    double low = 0.0;
    double high = 0.0;
    QString lowText;
    QString highText;
    const bool hasLow = bound(QStringLiteral("MinMaxValues/Min/") + kind + QLatin1Char('/') + name, &low, &lowText);
    const QString highKey = QStringLiteral("MinMaxValues/Max/") + kind + QLatin1Char('/') + name;
    bool hasHigh = bound(highKey, &high, &highText);
    // Only a missing highest grind weight has a default: one that is no
    // number leaves the grind weights as they are.
    if (!hasHigh && kind == QLatin1String("Coffee") && name == QLatin1String("GrindWeight")
        && !(m_limits && m_limits->exists(highKey))) {
        // This also applies when there is no limits store at all: a grind weight of 130 is then
        // above "125.0", while exactly 125 passes.
        hasHigh = true;
        high = 125.0;
        highText = QStringLiteral("125.0");
    }
    // Both bounds are inclusive. If the low bound exceeds the high one, the low one wins: with 10
    // and 5, a value of 7 is reported as below 10.
    if (hasLow && v < low) {
        result.verdict = VALUE_BELOW;
        result.boundText = lowText;
    } else if (hasHigh && v > high) {
        result.verdict = VALUE_ABOVE;
        result.boundText = highText;
    }
    return result;
}

QString RecipeValueLimits_c::describe(const QString &key, const QVariant &value, const struct_Check &check)
{
    const QString shown = key + QLatin1Char(' ') + value.toString();
    switch (check.verdict) {
    case VALUE_BELOW:
        return shown + QStringLiteral(" is below the lowest ") + check.boundText;
    case VALUE_ABOVE:
        return shown + QStringLiteral(" is above the highest ") + check.boundText;
    case VALUE_NOT_A_NUMBER:
        return key + QStringLiteral(" \"") + value.toString() + QStringLiteral("\" is not a number");
    case VALUE_IN_RANGE:
        break;
    }
    return shown + QStringLiteral(" is within its limits");
}
