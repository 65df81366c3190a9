#pragma once

#include "Product.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <mutex>

class QQuickReload_c;
class Settings_c;

// The product library: the product store and its locale companion, one
// Product_c per product in display order (ascending sort index), the
// current product of the editing screens, and new, delete and reset.
class ProductController_c : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int currentProductIndex READ currentProductIndex WRITE setCurrentProductIndex NOTIFY currentProductIndexChanged)
    Q_PROPERTY(Product_c *currentProduct READ currentProduct NOTIFY currentProductChanged)
    Q_PROPERTY(QList<QObject *> productModel READ productModel NOTIFY productModelChanged)
    Q_PROPERTY(QList<QObject *> productCoffeeModel READ productCoffeeModel NOTIFY productModelChanged)
    Q_PROPERTY(QStringList productNameList READ productNameList NOTIFY productNameListChanged)
    Q_PROPERTY(QStringList productCoffeeNameList READ productCoffeeNameList NOTIFY productNameListChanged)
    Q_PROPERTY(bool canDelete READ canDelete CONSTANT)
    Q_PROPERTY(bool modified READ getModified NOTIFY modifiedChanged)
    Q_PROPERTY(QStringList productImages READ productImages CONSTANT)
    Q_PROPERTY(QStringList categoryList READ categoryList CONSTANT)
    Q_PROPERTY(QStringList roastProfileList READ roastProfileList CONSTANT)
public:
    explicit ProductController_c(QObject *parent = nullptr);
    ~ProductController_c() override;

    void init(QQuickReload_c *view);
    void reInit();
    void refreshLocale();

    int currentProductIndex() const { return m_currentProductIndex; }
    void setCurrentProductIndex(int index);
    Product_c *currentProduct() const;
    QList<QObject *> productModel() const;
    Q_INVOKABLE QList<QObject *> productCoffeeModel() const;
    QStringList productNameList() const;
    QStringList productCoffeeNameList() const;
    bool canDelete() const { return m_allProductsList.size() > 1; }
    bool getModified() const;
    QStringList productImages() const;
    QStringList categoryList() const;
    QStringList roastProfileList() const;

    Q_INVOKABLE Product_c *productFromId(const QString &productId) const;
    Q_INVOKABLE bool productIsADefault(const QString &productId) const;
    Q_INVOKABLE QString productIdFromName(const QString &name) const;
    Q_INVOKABLE QString productNameFromId(const QString &productId) const;
    Q_INVOKABLE int productIndexFromId(const QString &productId) const;
    Q_INVOKABLE int productCoffeeIndexFromId(const QString &productId) const;
    // Also called from the link's data thread: there it answers from a
    // snapshot of the names that the GUI thread refreshes, so it never
    // reads a record that a reload is replacing.
    Q_INVOKABLE QString productNameFromIndex(int index) const;
    Q_INVOKABLE QString productIdFromIndex(int index) const;
    Q_INVOKABLE int productIndexFromIdInCoffeeModel(const QString &productId) const;
    Q_INVOKABLE QString productIdFromIndexInCoffeeModel(int index) const;
    Q_INVOKABLE void saveModified();
    Q_INVOKABLE void discardModified();
    Q_INVOKABLE void deleteProduct(int index);
    Q_INVOKABLE void newProduct(const QString &name);
    Q_INVOKABLE bool productNameInUse(const QString &name) const;
    Q_INVOKABLE bool resetDefaultProducts();

    QStringList productIds() const;
    // Thread-safe (see productNameFromIndex).
    quint8 getProductCount() const;
    QStringList productActiveImagesNames() const;
    QList<Product_c *> productList() const { return m_allProductsList; }
    // The product store and its locale companion (null when none is loaded).
    Settings_c *productSettings() const { return m_productSettings; }
    Settings_c *productLocaleSettings() const { return m_productLocaleSettings; }

    void makeSortOrderContiguous();

signals:
    void productModelChanged();
    void productNameListChanged();
    void currentProductIndexChanged();
    void currentProductChanged();
    void modifiedChanged();
    void productDeleting(QString name);
    void productDeleted(QString name);
    void productAdded();
    void changesDiscarded();
    void sig_ProductSettingsChanged();

private slots:
    void refreshContextProperties();

private:
    void loadProducts();
    Settings_c *openStore(const QString &fileName) const;
    void compressSortOrderIndexes(int index, int sortIndex);
    void refreshLinkSnapshot();
    void dropRecords();
    bool onOwnThread() const;

    int m_currentProductIndex = 0;
    QList<Product_c *> m_allProductsList;
    QString m_defaultProductFilePath;
    QString m_productFilePath;
    Settings_c *m_productSettings = nullptr;
    Settings_c *m_productLocaleSettings = nullptr;
    QQuickReload_c *m_view = nullptr;
    bool m_resetRunning = false;

    // Guards m_linkNames (a standard mutex, so thread checkers see it).
    mutable std::mutex m_linkLock;
    QStringList m_linkNames;   // names in list order, for other threads
};

extern ProductController_c ProductController;
