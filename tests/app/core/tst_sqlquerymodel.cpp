// The SQL list model: column roles, newest-first order and the full row count.
#include "SqlQueryModel.h"
#include "TestRoot.h"

#include <QAbstractItemModelTester>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

// All tests read one table filled once in initTestCase and never changed afterwards, so each can
// build its own model on the shared connection and rely on ids 1 to 300.
class TestSqlQueryModel : public QObject
{
    Q_OBJECT
    QSqlDatabase db;

private slots:
    void initTestCase()
    {
        db = QSqlDatabase::addDatabase("QSQLITE", "models");
        db.setDatabaseName(TestRoot::root() + "/models.sqlite");
        QVERIFY(db.open());
        QSqlQuery q(db);
        QVERIFY(q.exec("create table tblEvents(id INTEGER PRIMARY KEY AUTOINCREMENT, Date DATE, Event TEXT)"));
        // One transaction around the loop: otherwise SQLite commits each of the 300 inserts on its
        // own.
        QVERIFY(db.transaction());
        q.prepare("insert into tblEvents(Date, Event) values(?, ?)");
        // Row i gets id i, the date i days after 2024-01-01 and the text "event i", so any id
        // predicts its whole row: 300 gives 2024-10-27. The count must stay above 256 for
        // fetchesTheWholeResult to mean anything.
        for (int i = 1; i <= 300; ++i) {
            q.bindValue(0, QDate(2024, 1, 1).addDays(i).toString("yyyy-MM-dd"));
            q.bindValue(1, QString("event %1").arg(i));
            QVERIFY(q.exec());
        }
        QVERIFY(db.commit());
    }

    void rolesAndOrder()
    {
        SqlQueryModel_c model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setQuery("SELECT id, Date, Event FROM tblEvents", db);
        QCOMPARE(model.queryText(), "SELECT id, Date, Event FROM tblEvents ORDER BY id DESC");
        const QHash<int, QByteArray> roles = model.roleNames();
        // Column c answers to role 257 + c, the first value after Qt::UserRole (256), so three
        // columns take 257 to 259. The checks on 256 and 260 below probe both edges of that range.
        QCOMPARE(roles.value(257), "id");
        QCOMPARE(roles.value(258), "Date");
        QCOMPARE(roles.value(259), "Event");
        QVERIFY(!roles.contains(256));
        QCOMPARE(roles.value(Qt::DisplayRole), "display");
        QCOMPARE(model.data(model.index(0, 0), 258).toString(), "2024-10-27"); // newest first
        QCOMPARE(model.data(model.index(0, 0), 259).toString(), "event 300");
        // With a column role the role picks the column and the index gives only the row: index
        // column 2 still yields the id. Under DisplayRole, the index's own column counts.
        QCOMPARE(model.data(model.index(1, 2), 257).toInt(), 299);
        QCOMPARE(model.data(model.index(0, 2), Qt::DisplayRole).toString(), "event 300");
        QVERIFY(!model.data(model.index(0, 0), 256).isValid());
        QVERIFY(!model.data(model.index(0, 0), 260).isValid());
        QCOMPARE(model.createIndex(3, 1).row(), 3);
        // The id passed in (1234) is dropped; only row and column survive.
        QCOMPARE(model.createIndex(3, 1, 1234).internalId(), quintptr(0));

        // Running the query again must not append a second ORDER BY.
        model.refresh(db);
        QCOMPARE(model.queryText(), "SELECT id, Date, Event FROM tblEvents ORDER BY id DESC");
    }

    // The result is fetched whole at once (no read left open on the
    // connection), beyond the base model's first batch of 256.
    void fetchesTheWholeResult()
    {
        SqlQueryModel_c model;
        model.setQuery("SELECT * FROM tblEvents", db);
        // The qualified call bypasses the model's own rowCount and gets the number of rows the
        // base class has fetched so far.
        QCOMPARE(model.QSqlQueryModel::rowCount(QModelIndex()), 300);
        QVERIFY(!model.canFetchMore());
        QCOMPARE(model.rowCount(), 300);
        int invoked = 0;
        // Called by name and without an argument, which works only while rowCount is known to the
        // meta-object system.
        QVERIFY(QMetaObject::invokeMethod(&model, "rowCount", Q_RETURN_ARG(int, invoked)));
        QCOMPARE(invoked, 300);
        model.navigateToEnd();
        QCOMPARE(model.QSqlQueryModel::rowCount(QModelIndex()), 300);
        QCOMPARE(model.data(model.index(299, 0), 259).toString(), "event 1");
    }

    void existingOrderClauseRunsUnchanged()
    {
        SqlQueryModel_c model;
        model.setQuery("SELECT * FROM tblEvents WHERE id > 10 ORDER BY id DESC LIMIT 5", db);
        QCOMPARE(model.queryText(), "SELECT * FROM tblEvents WHERE id > 10 ORDER BY id DESC LIMIT 5");
        QCOMPARE(model.rowCount(), 5);
        // The limit keeps ids 300 down to 296, so the last row, 4, is 296.
        QCOMPARE(model.data(model.index(4, 0), 257).toInt(), 296);
    }

    // Role names come from the query's columns, not from its rows, so they must exist with no row
    // at all.
    void emptyResultKeepsRoles()
    {
        SqlQueryModel_c model;
        model.setQuery("SELECT id, Date, Event FROM tblEvents WHERE Event = 'none'", db);
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(model.roleNames().value(259), "Event");
    }
};

// The moc include below is needed because the Q_OBJECT class is defined in a source file, not in a
// header.
DU_TEST_MAIN(TestSqlQueryModel)
#include "tst_sqlquerymodel.moc"
