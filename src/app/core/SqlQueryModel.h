#pragma once

#include <QByteArray>
#include <QHash>
#include <QSqlQueryModel>
#include <QString>
#include <QVariantList>

class QSqlDatabase;

// A read-only SQL query model for QML: every column of the result becomes a
// role named after the column (role 257 + column number), and rows come
// newest first (" ORDER BY id DESC" is appended unless the query has it).
// Every (re)run fetches the whole result, so no read stays open on the
// connection, which the same thread also writes through.
class SqlQueryModel_c : public QSqlQueryModel
{
    Q_OBJECT
public:
    explicit SqlQueryModel_c(QObject *parent = nullptr);

    void setQuery(const QString &query, const QSqlDatabase &db);
    // The same with values bound to the statement's "?" placeholders, in
    // order; refresh() binds them again.
    void setQuery(const QString &query, const QVariantList &boundValues, const QSqlDatabase &db);
    void refresh(const QSqlDatabase &db);
    Q_INVOKABLE void navigateToEnd();
    // All rows of the result, fetched or not (views use the base model's
    // count of the rows fetched so far).
    Q_INVOKABLE int rowCount() const;
    Q_INVOKABLE QVariant data(const QModelIndex &index, int role) const override;
    Q_INVOKABLE QModelIndex createIndex(int row, int column, quintptr unused = 0) const;
    QHash<int, QByteArray> roleNames() const override;

    QString queryText() const { return thisQuery; }
    QVariantList boundValues() const { return m_boundValues; }

private:
    void runStoredQuery(const QSqlDatabase &db);
    void generateRoleNames();

    QHash<int, QByteArray> nameOfRoles;
    QString thisQuery;
    QVariantList m_boundValues;
    int m_RowCount = 0;
};
