#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

class Settings_c;

// The limits of the recipe values that go to the I/O board: the
// one place that holds a stored value against "MinMaxValues/Min/<kind>/<name>"
// and "MinMaxValues/Max/<kind>/<name>" of the recipe limits file. A bound the
// file lacks (or holds as no number) does not apply, except the highest
// grind weight, which is "125.0" when the file has no usable one. The recipe
// library clamps the store with it at load and import, the dispense
// sequencer refuses a start with it, and a writer from outside (the cloud)
// holds a value with it before storing.
class RecipeValueLimits_c
{
public:
    struct struct_Parameter {
        const char *kind; // "Coffee", "Powder" or "HotWater"
        const char *name; // the key below "<kind>/Size_<n>/" (or "<kind>/" for a recipe-wide one)
        bool perSize = true;
        // 0 means "none" (no finish rinse) and lies outside the bounds.
        bool zeroIsNone = false;
    };
    // The values of a recipe that the board receives: per size, and the
    // recipe-wide finish-rinse volume (element 812, whole millilitres).
    static const QVector<struct_Parameter> &parameters();
    // Those of one kind ("Coffee" for a coffee start, "HotWater" for hot water).
    static QVector<struct_Parameter> parametersOf(const char *kind);
    // The recipe store key of a parameter: "<recipe>/<kind>/Size_<n>/<name>"
    // (sizeNumber 1 to 5) or "<recipe>/<kind>/<name>" for a recipe-wide one.
    static QString key(const QString &recipeId, const struct_Parameter &p, int sizeNumber);

    enum enum_Verdict { VALUE_IN_RANGE = 0, VALUE_BELOW, VALUE_ABOVE, VALUE_NOT_A_NUMBER };
    struct struct_Check {
        enum_Verdict verdict = VALUE_IN_RANGE;
        // The bound crossed, as the limits file holds it ("4.0"): what a
        // clamped value is written as.
        QString boundText;
    };

    explicit RecipeValueLimits_c(const Settings_c *limits) : m_limits(limits) {}

    // A value that is not a finite number (text, "nan", "inf") is
    // VALUE_NOT_A_NUMBER; a number outside a bound names the bound.
    struct_Check check(const QString &kind, const QString &name, const QVariant &value) const;
    // "Coffee/Size_2/Volume -14 is below the lowest 4.0" and the like: the
    // log text of a check that failed.
    static QString describe(const QString &key, const QVariant &value, const struct_Check &check);

private:
    bool bound(const QString &key, double *value, QString *text) const;

    const Settings_c *m_limits;
};
