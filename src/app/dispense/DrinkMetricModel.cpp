/*
 * Keeps a flat list of drink statistics rows and serves it to Qt views, with the fields of a row
 * reached through roles and not through columns. Rows enter through addSequence or setRows and
 * leave through clear, and each of these wraps its change of m_Data in the model's begin and end
 * calls, so that an attached view does not read a list that changed unannounced. rowCount,
 * columnCount and data answer from m_Data alone, and roleNames ties the role numbers that data
 * switches on to the names the screens bind to.
 */
#include "DrinkMetricModel.h"

DrinkMetricModel_c::DrinkMetricModel_c(QObject *parent)
    : QAbstractTableModel(parent)
{
}

DrinkMetricModel_c::~DrinkMetricModel_c() = default;

int DrinkMetricModel_c::rowCount(const QModelIndex &parent) const
{
    // A flat table: only the invisible root has rows.
    return parent.isValid() ? 0 : m_Data.size();
}

int DrinkMetricModel_c::columnCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    // An empty list reports no columns either, so its first row changes two dimensions at once. A
    // plain row insertion could not announce that to a view.
    return m_Data.isEmpty() ? 0 : COLUMNS;
}

QVariant DrinkMetricModel_c::data(const QModelIndex &index, int role) const
{
    const int row = index.row();
    // An invalid index has row -1 and ends here too. The column is not looked at, so each cell of
    // a row gives the same value for a role.
    if (row < 0 || row >= m_Data.size())
        return QVariant();
    const struct_DrinkMetric &d = m_Data.at(row);
    // A row may carry fewer sizes than there are roles; a missing one reads as an invalid QVariant
    // instead of running past the end of the list.
    auto sizeEntry = [](const QVariantList &list, int i) { return i < list.size() ? list.at(i) : QVariant(); };
    switch (role) {
    case NAME_ROLE:
        return d.name;
    case RECIPE_ID:
        return d.recipeID;
    case IMG_PATH:
        return d.imgPath;
    case PRODUCT_NAME:
        return d.productName;
    case PRODUCT_ID:
        return d.productID;
    case IMG_PATH_PRODUCT:
        return d.imgPathProduct;
    case CURRENT_USAGE:
        return d.currentUsage;
    case LIFETIME_USAGE:
        return d.lifeTimeUsage;
    case CURRENT_CUP_COUNT1:
    case CURRENT_CUP_COUNT2:
    case CURRENT_CUP_COUNT3:
    case CURRENT_CUP_COUNT4:
    case CURRENT_CUP_COUNT5:
        // The roles of the five sizes follow one another in the enum, so the difference is the
        // size index: CURRENT_CUP_COUNT3 gives 2, the third entry.
        return sizeEntry(d.currentCupCountForSize, role - CURRENT_CUP_COUNT1);
    case CURRENT_CUP_COUNT_TOTAL:
        return d.currentCupCountTotal;
    case LIFETIME_CUP_COUNT1:
    case LIFETIME_CUP_COUNT2:
    case LIFETIME_CUP_COUNT3:
    case LIFETIME_CUP_COUNT4:
    case LIFETIME_CUP_COUNT5:
        return sizeEntry(d.lifeTimeCupCountForSize, role - LIFETIME_CUP_COUNT1);
    case LIFETIME_CUP_COUNT_TOTAL:
        return d.lifeTimeCupCountTotal;
    case ALT_PRODUCT_NAME:
        return d.altProductName;
    case ALT_PRODUCT_ID:
        return d.altProductID;
    default:
        return QVariant();
    }
}

Qt::ItemFlags DrinkMetricModel_c::flags(const QModelIndex &index) const
{
    // Every cell; the invisible root is no cell.
    return index.isValid() ? Qt::ItemFlags(Qt::ItemIsEditable) : Qt::ItemFlags(Qt::NoItemFlags);
}

QHash<int, QByteArray> DrinkMetricModel_c::roleNames() const
{
    // The screens' names for the fields, spelled as they use them.
    return {
        {NAME_ROLE, "name"},
        {RECIPE_ID, "recipeID"},
        {IMG_PATH, "imgPath"},
        {PRODUCT_NAME, "productName"},
        {PRODUCT_ID, "productID"},
        {IMG_PATH_PRODUCT, "imgPathProduct"},
        {CURRENT_USAGE, "currentUsageTotal"},
        {LIFETIME_USAGE, "lifeTimeUsageTotal"},
        {CURRENT_CUP_COUNT1, "currentCupCountSize1"},
        {CURRENT_CUP_COUNT2, "currentCupCountSize2"},
        {CURRENT_CUP_COUNT3, "currentCupCountSize3"},
        {CURRENT_CUP_COUNT4, "currentCupCountSize4"},
        {CURRENT_CUP_COUNT5, "currentCupCountVol5"},
        {CURRENT_CUP_COUNT_TOTAL, "currentCupCountTotal"},
        {LIFETIME_CUP_COUNT1, "lifeTimeVo11"},
        {LIFETIME_CUP_COUNT2, "lifeTimeVo12"},
        {LIFETIME_CUP_COUNT3, "lifeTimeVo13"},
        {LIFETIME_CUP_COUNT4, "lifeTimeVo14"},
        {LIFETIME_CUP_COUNT5, "lifeTimeVo15"},
        {LIFETIME_CUP_COUNT_TOTAL, "lifeTimeCupCountTotal"},
        {ALT_PRODUCT_NAME, "altProductName"},
        {ALT_PRODUCT_ID, "altProductID"},
    };
}

void DrinkMetricModel_c::addSequence(const struct_DrinkMetric &row)
{
    const int position = m_Data.size();
    // The column count goes from 0 to COLUMNS with the first row.
    if (position == 0) {
        beginResetModel();
        m_Data.append(row);
        endResetModel();
        return;
    }
    // First and last are the index the new row will have: with 3 rows present both are 3.
    beginInsertRows(QModelIndex(), position, position);
    m_Data.append(row);
    endInsertRows();
}

void DrinkMetricModel_c::clear()
{
    beginResetModel();
    m_Data.clear();
    endResetModel();
}

void DrinkMetricModel_c::resync()
{
    if (m_Data.isEmpty())
        return;
    // No row moves, so no persistent index needs an update between the two signals.
    emit layoutAboutToBeChanged();
    emit layoutChanged();
}

void DrinkMetricModel_c::setRows(const QList<struct_DrinkMetric> &rows)
{
    beginResetModel();
    m_Data = rows;
    endResetModel();
}
