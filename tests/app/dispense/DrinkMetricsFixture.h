#pragma once

#include "DrinkMetrics.h"

#include <QDateTime>
#include <QMap>
#include <QString>
#include <QStringList>

#include <memory>

// A recipe and product library for the drink statistics tests, handed to the
// store through its service seams, and a store on a fresh database folder.
struct DrinkMetricsFixture {
    QMap<QString, DrinkMetrics_c::struct_RecipeFacts> recipes;   // by id
    QMap<QString, DrinkMetrics_c::struct_ProductFacts> products; // by id
    QStringList linkRecipeIds;
    QDateTime now;

    struct Sent {
        QString name;
        quint16 volume;
        quint8 size;
        QDateTime start;
    };
    QList<Sent> sent;
    QList<quint16> linkEvents;
    int careCounts = 0;
    bool remote = false;

    DrinkMetricsFixture();
    ~DrinkMetricsFixture();

    void addRecipe(const QString &id, const QString &name, const QString &productId = QString(),
                   const QString &product2Id = QString(), const QString &category = QStringLiteral("Coffee"));
    void addProduct(const QString &id, const QString &name, bool hotWater = false);
    void rename(const QString &recipeId, const QString &newName);

    // The event log and the event registry with their table, on the virtual
    // clock of the event timers (the store's notices and machine events).
    static void startEvents();
    // Two products (Medium Roast, Dark Roast) and three recipes: Espresso
    // and ABC (id "abc") of Medium, Half and Half (id "Blend") of both.
    void addBlendLibrary();

    // Installs the seams and the clock into the store.
    void connect(DrinkMetrics_c &store);
    // A new store on an empty database folder (files removed first).
    std::unique_ptr<DrinkMetrics_c> freshStore(bool clearFolder = true, bool refresh = true);

    void drink(DrinkMetrics_c &store, const QString &recipeId, quint32 size, float volume = 100.0f,
               float usage = 10.0f, float left = 0, float center = 0, float right = 0);

    static QString databaseFolder();
    static QString databaseFile();
    // Runs the sqlite3 tool on the database file; rows by line, '|' separated.
    static QString sqlite(const QString &sql, const QString &file = databaseFile());
    // The running totals, one "RecipeID|size|rows|cups|lifetime cups" per
    // recipe id and size, and one "ProductID|second|rows|grams|lifetime
    // grams" per named product, blank-separated in key order.
    static QString recipeTotals();
    static QString productTotals();
};
