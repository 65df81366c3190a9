#pragma once

#include <QAbstractTableModel>
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVector>

#include <functional>

// The event log's main list for the screens: the ids of a selection's rows,
// newest first, and the rows themselves read in blocks as a view asks for
// them (the rows in sight and a little around), never the whole selection.
// Every column is a role named after it (role 257 + column number), as in
// SqlQueryModel_c. A row deleted after its id was listed reads as empty.
class EventLogModel_c : public QAbstractTableModel
{
    Q_OBJECT
public:
    // Reads the rows of the given ids (any order), each as its values in
    // column order, the id among them; rows no longer there are left out.
    using RowReader = std::function<QVector<QVariantList>(const QVector<qint64> &ids)>;

    static constexpr int BlockRows = 64;  // rows read at a time
    static constexpr int KeptBlocks = 8;  // blocks kept, the least recently used dropped

    explicit EventLogModel_c(RowReader reader, QObject *parent = nullptr);

    // A new selection: its statement (for queryText), its bound values, the
    // table's columns and the ids of its rows, newest first.
    void setRows(const QString &statement, const QVariantList &boundValues, const QStringList &columns,
                 const QVector<qint64> &ids);
    // Forgets the rows read (the ids stay): they are read again when shown.
    void dropReadRows();

    int rowCount(const QModelIndex &parent) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Every row of the selection, read or not.
    Q_INVOKABLE int rowCount() const { return m_ids.size(); }
    // Nothing to fetch: every row can be shown as it is reached.
    Q_INVOKABLE void navigateToEnd() {}
    // One row with its field names (empty outside the selection).
    QSqlRecord record(int row) const;

    QString queryText() const { return m_statement; }
    QVariantList boundValues() const { return m_boundValues; }
    // Blocks read since the last setRows (tests: what a view made it read).
    int blocksRead() const { return m_blocksRead; }

private:
    const QVariantList *rowValues(int row) const;

    RowReader m_reader;
    QString m_statement;
    QVariantList m_boundValues;
    QStringList m_columns;
    QHash<int, QByteArray> m_roles;
    QVector<qint64> m_ids;
    struct Block
    {
        int first = 0;
        QVector<QVariantList> rows; // by row - first; empty for a row gone
    };
    mutable QList<Block> m_blocks; // most recently used first
    mutable int m_blocksRead = 0;
};
