/*
 * Gives QML and the controller one object per product, with readable and writable properties on
 * top of two settings stores handed in at construction. Edits made through the setters stay
 * pending until saveModified() is called, or are rolled back by discardModified(); getModified()
 * tells whether there are any. The four name properties share one change signal, so a change to
 * either line refreshes them all. The static name maps serve all records and supply the texts for
 * the category and roast lists.
 */
#pragma once

#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

class Settings_c;

// One product (a coffee blend or hot water): a view over the product's group
// in the product store and its locale companion. It keeps no copy of any
// value; every read goes to the stores and every write straight into them.
class Product_c : public QObject
{
    Q_OBJECT
public:
    // The values count up from 0, so CATEGORY_PRODUCT_MAX is 2, the number of real categories. A
    // new category has to go before it to keep that true; ROAST_MAX works the same way with 3
    // profiles.
    enum enum_ProductCategory { CATEGORY_COFFEE = 0, CATEGORY_HOT_WATER, CATEGORY_PRODUCT_MAX };
    Q_ENUM(enum_ProductCategory)
    enum enum_RoastProfile { ROAST_LIGHT = 0, ROAST_MEDIUM, ROAST_DARK, ROAST_MAX };
    Q_ENUM(enum_RoastProfile)

    Q_PROPERTY(QString productId READ productId CONSTANT)
    Q_PROPERTY(int sortIndex READ sortIndex CONSTANT)
    Q_PROPERTY(QString name READ name NOTIFY nameChanged)
    Q_PROPERTY(QString doubleLineName READ doubleLineName NOTIFY nameChanged)
    Q_PROPERTY(QString nameLine1 READ nameLine1 WRITE setNameLine1 NOTIFY nameChanged)
    Q_PROPERTY(QString nameLine2 READ nameLine2 WRITE setNameLine2 NOTIFY nameChanged)
    Q_PROPERTY(QString description READ description WRITE setDescription NOTIFY descriptionChanged)
    Q_PROPERTY(QString description2 READ description2 WRITE setDescription2 NOTIFY description2Changed)
    Q_PROPERTY(QString imagePath READ imagePath WRITE setImagePath NOTIFY imagePathChanged)
    Q_PROPERTY(enum_ProductCategory category READ category WRITE setCategory NOTIFY categoryChanged)
    Q_PROPERTY(enum_RoastProfile roastProfile READ roastProfile WRITE setRoastProfile NOTIFY roastProfileChanged)
    Q_PROPERTY(bool decaf READ decaf WRITE setDecaf NOTIFY decafChanged)
    Q_PROPERTY(QVariantList grindRate READ grindRate NOTIFY grindRateChanged)

    Product_c(const QString &productId, Settings_c *productSettings, Settings_c *localeSettings, QObject *parent);
    ~Product_c() override;

    // The controller passes null when the current language has no companion file or the access
    // level is factory, so null is a valid argument.
    void setLocaleSettingsFile(Settings_c *localeSettings);

    QString productId() const { return m_productId; }
    // Position in the product list. The controller takes 0 as "no position yet" and files such a
    // record at the end.
    int sortIndex() const;
    QString name() const;
    QString doubleLineName() const;
    QString nameLine1() const;
    QString nameLine2() const;
    QString description() const;
    QString description2() const;
    QString imagePath() const;
    enum_ProductCategory category() const;
    enum_RoastProfile roastProfile() const;
    bool decaf() const;
    QVariantList grindRate() const;

    void setNameLine1(const QString &text);
    void setNameLine2(const QString &text);
    void setDescription(const QString &text);
    void setDescription2(const QString &text);
    void setImagePath(const QString &text);
    void setCategory(enum_ProductCategory category);
    void setRoastProfile(enum_RoastProfile profile);
    void setDecaf(bool decaf);

    // A rate of 0 or less is refused (the dispense divides by it); a
    // position other than "Left", "Center" or "Right" is logged and ignored.
    Q_INVOKABLE void setGrindRate(const QString &position, const QVariant &rate);
    Q_INVOKABLE uint getGrindRateIndex(const QString &position) const;
    // The class prefix on the enum is there for moc, which records parameter types as written and
    // matches them by name.
    Q_INVOKABLE QString productCategoryStringGet(Product_c::enum_ProductCategory category) const;
    Q_INVOKABLE int productCategoryComboBoxIndex(Product_c::enum_ProductCategory category) const;
    Q_INVOKABLE int productCategoryEnumFromTranslatedName(const QString &name) const;
    Q_INVOKABLE QString roastProfileStringGet(Product_c::enum_RoastProfile profile) const;
    Q_INVOKABLE int roastProfileComboBoxIndex(Product_c::enum_RoastProfile profile) const;
    Q_INVOKABLE int roastProfileEnumFromTranslatedName(const QString &name) const;

    // The QML property is CONSTANT, so bindings do not follow a new position. The controller's
    // calls are followed by a rebuild of the records or happen during one.
    void setSortIndex(int index);
    void setNameLine1Default(const QString &text);
    bool getModified() const;
    void saveModified();
    void discardModified();
    bool isCoffeeProduct() const { return category() == CATEGORY_COFFEE; }
    bool isHotWaterProduct() const { return category() == CATEGORY_HOT_WATER; }

    static void setCategoryList(const QStringList &categories);
    static void init();
    // Keyed by enum value, so iterating gives the names in enum order. The names are source texts
    // that the controller translates in the "Product_c" context.
    static QMap<enum_ProductCategory, QString> productCategoryNameMap;
    static QMap<enum_RoastProfile, QString> roastProfileNameMap;

signals:
    void nameChanged(QString name);
    void descriptionChanged();
    void description2Changed();
    void imagePathChanged();
    void categoryChanged();
    void roastProfileChanged();
    void decafChanged();
    void grindRateChanged();
    void modifiedChanged();

private:
    QString key(const QString &name) const;
    QString localeText(const QString &name) const;
    // Returns true when the text was written (it differed).
    bool writeLocaleText(const QString &name, const QString &text);

    QString m_productId;
    // Both stores are created and released by the controller, and several records share them, so a
    // record must not delete either. The locale pointer may be null.
    Settings_c *m_productSettings = nullptr;
    Settings_c *m_productLocaleSettings = nullptr;
};
