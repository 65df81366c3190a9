/*
 * Serves a table of log rows from a list of row ids, fetching the values only when a cell or
 * record is asked for. setRows() fixes the ids and columns; data() and record() then both go
 * through rowValues(), which calls the reader for a whole block of ids and keeps the latest used
 * blocks in m_blocks. Row counts come from the ids alone, so they need no read.
 */
#include "EventLogModel.h"

#include <QSqlField>

#include <algorithm>
#include <utility>

namespace {
constexpr int kFirstColumnRole = Qt::UserRole + 1; // 257; Qt::UserRole itself is unused
}

EventLogModel_c::EventLogModel_c(RowReader reader, QObject *parent)
    : QAbstractTableModel(parent)
    , m_reader(std::move(reader))
{
}

void EventLogModel_c::setRows(const QString &statement, const QVariantList &boundValues, const QStringList &columns,
                              const QVector<qint64> &ids)
{
    beginResetModel();
    m_statement = statement;
    m_boundValues = boundValues;
    m_columns = columns;
    m_ids = ids;
    m_blocks.clear();
    m_blocksRead = 0;
    // Rebuilt inside the reset, since the role names follow the columns: the first column gets
    // 257, the second 258.
    m_roles = QAbstractTableModel::roleNames();
    for (int c = 0; c < m_columns.size(); ++c)
        m_roles.insert(kFirstColumnRole + c, m_columns.at(c).toUtf8());
    endResetModel();
}

void EventLogModel_c::dropReadRows()
{
    // The ids stay, so the row count is unchanged and the next access reads its block again. No
    // signal is emitted.
    m_blocks.clear();
}

int EventLogModel_c::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_ids.size();
}

int EventLogModel_c::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_columns.size();
}

QHash<int, QByteArray> EventLogModel_c::roleNames() const
{
    return m_roles;
}

// The row's values, its block read when it is not yet; null for a row
// outside the selection or gone from the table.
const QVariantList *EventLogModel_c::rowValues(int row) const
{
    if (row < 0 || row >= m_ids.size())
        return nullptr;
    const int first = row - row % BlockRows;
    for (int b = 0; b < m_blocks.size(); ++b) {
        if (m_blocks.at(b).first != first)
            continue;
        // The front is the latest used block; eviction takes from the back. The returned pointer
        // refers into m_blocks, so use it before the next rowValues() call or reset.
        if (b > 0)
            m_blocks.move(b, 0);
        const QVariantList &values = m_blocks.first().rows.at(row - first);
        return values.isEmpty() ? nullptr : &values;
    }
    Block block;
    block.first = first;
    const int count = std::min<int>(BlockRows, m_ids.size() - first);
    const QVector<qint64> ids = m_ids.mid(first, count);
    block.rows.resize(count);
    // Without an "id" column indexOf() gives -1, and the first column is taken as the id.
    const int idColumn = std::max(0, int(m_columns.indexOf(QStringLiteral("id"))));
    // Rows are placed by id, so the reader may return them in any order; an id it doesn't return
    // leaves an empty list, which reads as null.
    QHash<qint64, int> at;
    for (int i = 0; i < count; ++i)
        at.insert(ids.at(i), i);
    if (m_reader) {
        for (QVariantList &values : m_reader(ids)) {
            const auto found = at.constFind(values.value(idColumn).toLongLong());
            if (found != at.constEnd())
                block.rows[*found] = std::move(values);
        }
    }
    ++m_blocksRead;
    m_blocks.prepend(std::move(block));
    while (m_blocks.size() > KeptBlocks)
        m_blocks.removeLast();
    const QVariantList &values = m_blocks.first().rows.at(row - first);
    return values.isEmpty() ? nullptr : &values;
}

QVariant EventLogModel_c::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return QVariant();
    int column = index.column();
    if (role >= kFirstColumnRole)
        column = role - kFirstColumnRole;
    else if (role != Qt::DisplayRole && role != Qt::EditRole)
        return QVariant();
    if (column < 0 || column >= m_columns.size())
        return QVariant();
    const QVariantList *values = rowValues(index.row());
    return values ? values->value(column) : QVariant();
}

QSqlRecord EventLogModel_c::record(int row) const
{
    QSqlRecord rec;
    const QVariantList *values = rowValues(row);
    for (int c = 0; c < m_columns.size(); ++c) {
        QSqlField field(m_columns.at(c));
        if (values)
            field.setValue(values->value(c));
        // Appended even when the row is gone, so the record keeps every column name, with null
        // values.
        rec.append(field);
    }
    return rec;
}
