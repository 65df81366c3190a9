#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

class Settings_c;

// The coffee view of one recipe: the per-size brew parameters of the
// recipe's group in the recipe store, as lists of five (Size_1 to Size_5).
// Volumes are stored in US fluid ounces and shown in whole millilitres in
// metric mode. Nothing is cached; every read goes to the store.
class RecipeCoffee_c : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariantList volumeCoffee READ volumeCoffee NOTIFY volumeCoffeeChanged)
    Q_PROPERTY(QVariantList preInfusionVolumeCoffee READ preInfusionVolumeCoffee NOTIFY preInfusionVolumeCoffeeChanged)
    Q_PROPERTY(QVariantList byPassVolumeCoffee READ byPassVolumeCoffee NOTIFY dilutionValveTimeCoffeeChanged)
    Q_PROPERTY(QVariantList grindWeightCoffee READ grindWeightCoffee NOTIFY grindWeightCoffeeChanged)
    Q_PROPERTY(QVariantList dwellCoffee READ dwellCoffee NOTIFY dwellCoffeeChanged)
    Q_PROPERTY(QVariantList brewRateCoffee READ brewRateCoffee NOTIFY brewRateCoffeeChanged)
public:
    RecipeCoffee_c(const QString &recipeId, Settings_c *recipeSettings, QObject *parent);
    ~RecipeCoffee_c() override;

    QVariantList volumeCoffee() const;
    QVariantList preInfusionVolumeCoffee() const;
    QVariantList byPassVolumeCoffee() const;
    QVariantList grindWeightCoffee() const;
    QVariantList dwellCoffee() const;
    QVariantList brewRateCoffee() const;

    // sizeIndex 0 to 4 (others are logged and ignored); data in the unit shown.
    Q_INVOKABLE void setVolumeCoffee(int sizeIndex, const QVariant &data);
    Q_INVOKABLE void setPreInfusionVolumeCoffee(int sizeIndex, const QVariant &data);
    Q_INVOKABLE void setDilutionValveTimeCoffee(uchar sizeIndex, const QVariant &data);
    Q_INVOKABLE void setGrindWeightCoffee(uchar sizeIndex, const QVariant &data);
    Q_INVOKABLE void setDwellCoffee(uchar sizeIndex, const QVariant &data);
    Q_INVOKABLE void setBrewRateCoffee(uchar sizeIndex, const QVariant &data);

    bool hopperReady() const { return m_hopperReady; }
    void setHopperReady(bool ready);

    // Shared by the three parameter views of a recipe.
    static constexpr int SIZE_COUNT = 5;
    static bool metric();
    // A volume read for display: the stored ounces, or whole millilitres in metric mode.
    static QVariant shownVolume(const QVariant &stored);
    // A volume entered in the unit shown, as it is stored; false when a metric
    // entry is not a number (nothing is then written).
    static bool storedVolume(const QVariant &entered, QVariant *stored);
    static bool validSize(int sizeIndex, const char *setter, const QString &recipeId);
    // A per-size value as it is stored, held against the recipe limits
    // (RecipeController_c::checkRecipeValue); a value outside them, or no
    // number, is refused with a log line naming the setter.
    static bool withinLimits(const char *kind, const char *name, const QVariant &stored, const char *setter, const QString &recipeId);

signals:
    void hopperReadyChanged();
    void volumeCoffeeChanged();
    void preInfusionVolumeCoffeeChanged();
    void dilutionValveTimeCoffeeChanged();
    void grindWeightCoffeeChanged();
    void dwellCoffeeChanged();
    void brewRateCoffeeChanged();

private:
    QString key(int size, const char *name) const;
    QVariantList list(const char *name, bool volume) const;
    bool write(int sizeIndex, const char *name, const QVariant &data, bool volume, const char *setter);

    QString m_recipeId;
    Settings_c *m_recipeSettings = nullptr;
    bool m_hopperReady = true;
};
