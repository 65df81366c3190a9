#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantList>

// One row of a drink statistics list: a recipe with its cups by size, or a
// product with its grams, current and lifetime.
struct struct_DrinkMetric {
    QString name;
    QVariant recipeID;
    QString imgPath;
    QString productName;
    QVariant productID;
    QString imgPathProduct;
    QVariant currentUsage;
    QVariant lifeTimeUsage;
    QVariantList currentCupCountForSize;
    QVariantList lifeTimeCupCountForSize;
    QVariant currentCupCountTotal;
    QVariant lifeTimeCupCountTotal;
    QVariant altProductName;
    QVariant altProductID;
};

// The recipe and product statistics lists of the statistics screens. The
// drink statistics store rebuilds them from its table after every change.
class DrinkMetricModel_c : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum enum_DrinkMetricRoles {
        NAME_ROLE = Qt::UserRole + 1,
        RECIPE_ID,
        IMG_PATH,
        PRODUCT_NAME,
        PRODUCT_ID,
        IMG_PATH_PRODUCT,
        CURRENT_USAGE,
        LIFETIME_USAGE,
        CURRENT_CUP_COUNT1,
        CURRENT_CUP_COUNT2,
        CURRENT_CUP_COUNT3,
        CURRENT_CUP_COUNT4,
        CURRENT_CUP_COUNT5,
        CURRENT_CUP_COUNT_TOTAL,
        LIFETIME_CUP_COUNT1,
        LIFETIME_CUP_COUNT2,
        LIFETIME_CUP_COUNT3,
        LIFETIME_CUP_COUNT4,
        LIFETIME_CUP_COUNT5,
        LIFETIME_CUP_COUNT_TOTAL,
        ALT_PRODUCT_NAME,
        ALT_PRODUCT_ID,
    };
    Q_ENUM(enum_DrinkMetricRoles)

    static constexpr int COLUMNS = 19;

    explicit DrinkMetricModel_c(QObject *parent = nullptr);
    ~DrinkMetricModel_c() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Appends a copy of the row (an insertion of one row for views).
    void addSequence(const struct_DrinkMetric &row);
    // Empties the list (a model reset for views).
    void clear();
    // Tells views that the layout changed (nothing when the list is empty).
    void resync();
    // Replaces every row in one model reset (the store's rebuild).
    void setRows(const QList<struct_DrinkMetric> &rows);

    const QList<struct_DrinkMetric> &rows() const { return m_Data; }

private:
    QList<struct_DrinkMetric> m_Data;
};
