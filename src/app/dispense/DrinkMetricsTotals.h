#pragma once

#include "DrinkMetrics.h"

#include <QSqlDatabase>
#include <QString>

// Running totals of the drink statistics beside the history in DrinkLog, so
// a refresh of the lists reads tens of rows however long the history:
// - DrinkTotals: per recipe id and size, the history's rows, cups (Count)
//   and lifetime cups (CountLife), and the id of its first row (the lists'
//   order is that of each recipe's first drink);
// - DrinkProductTotals: per product id as first product (Second 0) and as
//   second product (Second 1), the rows, the grams (Usage / AltUsage) and
//   lifetime grams (UsageLife / AltUsageLife) and the first row's id;
// - DrinkTotalsState: the version of these tables.
// A NULL recipe or product id counts under the empty id, a NULL size under
// -1 (both listed by nobody, counted in the machine's lifetime total).
//
// Triggers on DrinkLog keep the totals in the same statement, so in the same
// transaction, as every insert, update and delete of a row, whoever writes
// it (a drink, a take-back, a clear, a recipe's statistics deleted). Only
// the whole history is deleted without the trigger a row (deleteAll). A
// row deleted leaves the first-row ids as they were: the lists keep their
// order. DrinkLog itself keeps its format.
//
// Every function runs on the connection it is given, under the store's log
// mutex.
class DrinkMetricsTotals_c
{
public:
    // The tables, triggers and version are there (cheap: the schema only).
    static bool inPlace(const QSqlDatabase &db);
    // The totals count as many rows as the history (a full count of DrinkLog:
    // off the GUI thread). False also when a query fails.
    static bool consistent(const QSqlDatabase &db);
    // Drops whatever totals are there and makes them anew from the history,
    // in one transaction (or inside the caller's). True when committed.
    static bool build(QSqlDatabase &db);

    // The refresh's figures from the totals.
    static void readRecipes(const QSqlDatabase &db, DrinkMetrics_c::struct_RefreshData &data);
    static void readProducts(const QSqlDatabase &db, DrinkMetrics_c::struct_RefreshData &data);

    // Deletes the whole history, the totals made anew (empty) in the same
    // transaction. False when it was rolled back (nothing deleted).
    static bool deleteAll(QSqlDatabase &db);
};
