/*
 * Holds a list of names with on/off flags for a view and keeps the flags consistent. The owner
 * fills it through clear() and addSequence(); setData() then relies on position, with the "Select
 * None" entry at row 0 and the "Select All" entry in the last row. Flag writes go out through
 * sigDataUpdate by row number, which the owner can turn back into a name while the list is
 * unchanged.
 */
#include "EventFilterModel.h"

const QString EventFilterModel_c::SelectNone = QStringLiteral("Select None");
const QString EventFilterModel_c::SelectAll = QStringLiteral("Select All");

EventFilterModel_c::EventFilterModel_c(QObject *parent)
    : QAbstractTableModel(parent)
{
}

int EventFilterModel_c::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_FilteredTable.size();
}

int EventFilterModel_c::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() || m_FilteredTable.isEmpty() ? 0 : 6;
}

QVariant EventFilterModel_c::data(const QModelIndex &index, int role) const
{
    const int row = index.row();
    if (row < 0 || row >= m_FilteredTable.size())
        return QVariant();
    if (role == NAME_ROLE)
        return m_FilteredTable.at(row).name;
    if (role == ENABLED_ROLE)
        return m_FilteredTable.at(row).enabled;
    return QVariant();
}

bool EventFilterModel_c::setSelected(int row, bool selected)
{
    // An out-of-range row gives an invalid index, whose row is -1, so setData() refuses it.
    return setData(index(row, 0), selected, ENABLED_ROLE);
}

bool EventFilterModel_c::setData(const QModelIndex &index, const QVariant &value, int role)
{
    const int row = index.row();
    const int last = m_FilteredTable.size() - 1;
    if (role != ENABLED_ROLE || row < 0 || row > last) {
        // A refused edit still tells the views to read the list again, so a control that already
        // toggled can fall back to the stored flag.
        resync();
        return false;
    }
    const bool selected = value.toBool();
    struct_Sequence &entry = m_FilteredTable[row];
    entry.enabled = selected;
    if (selected) {
        if (entry.name != SelectNone) {
            m_FilteredTable[0].enabled = false;
            emit sigDataUpdate(0, ENABLED_ROLE, false);
        } else {
            for (int i = 1; i <= last; ++i) {
                m_FilteredTable[i].enabled = false;
                emit sigDataUpdate(i, ENABLED_ROLE, false);
            }
        }
        // The branch above has already cleared row 0; with None, A, B, All this turns rows 1 to 3
        // on.
        if (m_FilteredTable.at(row).name == SelectAll) {
            for (int i = 1; i <= last; ++i) {
                m_FilteredTable[i].enabled = true;
                emit sigDataUpdate(i, ENABLED_ROLE, true);
            }
        }
    } else {
        // With everything selected, clearing A leaves B on and turns the last row off.
        m_FilteredTable[last].enabled = false;
        emit sigDataUpdate(last, ENABLED_ROLE, false);
    }
    // dataChanged below names only the edited row; layoutChanged covers the other rows changed
    // above.
    emit layoutChanged();
    emit dataChanged(index, index);
    emit sigDataUpdate(row, ENABLED_ROLE, selected);
    return true;
}

Qt::ItemFlags EventFilterModel_c::flags(const QModelIndex &) const
{
    return Qt::ItemIsEditable;
}

QHash<int, QByteArray> EventFilterModel_c::roleNames() const
{
    return {{NAME_ROLE, "name"}, {ENABLED_ROLE, "selected"}};
}

void EventFilterModel_c::addSequence(const QString &name, bool enabled)
{
    const int row = m_FilteredTable.size();
    beginInsertRows(QModelIndex(), row, row);
    m_FilteredTable.append({name, enabled});
    endInsertRows();
}

void EventFilterModel_c::clear()
{
    // A view must never hold rows the list no longer has.
    if (m_FilteredTable.isEmpty())
        return;
    beginResetModel();
    m_FilteredTable.clear();
    endResetModel();
}

void EventFilterModel_c::resync()
{
    if (!m_FilteredTable.isEmpty())
        emit layoutChanged();
}
