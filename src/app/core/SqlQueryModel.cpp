#include "SqlQueryModel.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>

#include <cstdio>

namespace {
const QString kOrderClause = QStringLiteral(" ORDER BY id DESC");
constexpr int kFirstColumnRole = Qt::UserRole + 1; // 257; Qt::UserRole itself is unused
}

SqlQueryModel_c::SqlQueryModel_c(QObject *parent)
    : QSqlQueryModel(parent)
{
}

void SqlQueryModel_c::setQuery(const QString &query, const QSqlDatabase &db)
{
    setQuery(query, QVariantList(), db);
}

void SqlQueryModel_c::setQuery(const QString &query, const QVariantList &boundValues, const QSqlDatabase &db)
{
    thisQuery = query.contains(kOrderClause) ? query : query + kOrderClause;
    m_boundValues = boundValues;
    runStoredQuery(db);
}

void SqlQueryModel_c::refresh(const QSqlDatabase &db)
{
    runStoredQuery(db);
}

void SqlQueryModel_c::runStoredQuery(const QSqlDatabase &db)
{
    auto prepared = [&](QSqlQuery &q) {
        if (!q.prepare(thisQuery))
            return false;
        for (int i = 0; i < m_boundValues.size(); ++i)
            q.bindValue(i, m_boundValues.at(i));
        return q.exec();
    };
    QSqlQuery rows(db);
    rows.setForwardOnly(false);
    prepared(rows);
    // A failed statement leaves the model empty (and its error readable).
    QSqlQueryModel::setQuery(rows);
    // Fetched whole: a statement stepped only part of the way keeps its read
    // open on the connection, and in write-ahead-log mode a connection whose
    // read is older than another connection's write can no longer write
    // ("database is locked", which no busy time-out cures).
    navigateToEnd();
    m_RowCount = QSqlQueryModel::rowCount();
    generateRoleNames();
}

void SqlQueryModel_c::generateRoleNames()
{
    nameOfRoles = QSqlQueryModel::roleNames();
    const QSqlRecord rec = record();
    for (int c = 0; c < rec.count(); ++c)
        nameOfRoles.insert(kFirstColumnRole + c, rec.fieldName(c).toUtf8());
}

void SqlQueryModel_c::navigateToEnd()
{
    while (canFetchMore(QModelIndex()))
        fetchMore(QModelIndex());
}

int SqlQueryModel_c::rowCount() const
{
    std::printf("SQL Model Row count %i \n", m_RowCount);
    std::fflush(stdout);
    return m_RowCount;
}

QVariant SqlQueryModel_c::data(const QModelIndex &index, int role) const
{
    if (role < Qt::UserRole)
        return QSqlQueryModel::data(index, role);
    const int column = role - kFirstColumnRole;
    if (column < 0 || column >= columnCount())
        return QVariant();
    return QSqlQueryModel::data(QSqlQueryModel::index(index.row(), column), Qt::DisplayRole);
}

QModelIndex SqlQueryModel_c::createIndex(int row, int column, quintptr unused) const
{
    Q_UNUSED(unused)
    return QSqlQueryModel::createIndex(row, column);
}

QHash<int, QByteArray> SqlQueryModel_c::roleNames() const
{
    return nameOfRoles;
}
