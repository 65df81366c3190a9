#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

class Settings_c;

// The hot-water view of one recipe: the dispense volume of each size
// (HotWater/Size_<n>/Volume, US fluid ounces; whole millilitres shown in
// metric mode). Reading the list migrates the older "Time" keys into
// "Volume", which marks the recipe store modified.
class RecipeHotWater_c : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariantList dispenseVolHotWater READ dispenseVolHotWater NOTIFY dispenseVolHotWaterChanged)
public:
    RecipeHotWater_c(const QString &recipeId, Settings_c *recipeSettings, QObject *parent);
    ~RecipeHotWater_c() override;

    QVariantList dispenseVolHotWater() const;
    Q_INVOKABLE void setDispenseVolHotWater(uchar sizeIndex, const QVariant &data);

signals:
    void dispenseVolHotWaterChanged();

private:
    QString key(int size, const char *name) const;

    QString m_recipeId;
    Settings_c *m_recipeSettings = nullptr;
};
