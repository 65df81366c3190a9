#pragma once

#include "GroupSave.h"
#include "Seam.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>

class Settings_c;

// Which product (coffee bean) each bean hopper holds, whether each hopper
// is in use, and from which hopper a product is to be ground now. Three
// coffee positions (Left, Center, Right, as ControlBoard_c::enum_HopperPosition)
// and a parallel set of three powder positions, in the settings store
// "HopperManager" ("HopperManager_fact" at the factory level) with a
// scratch copy.
class HopperManager_c : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList productCoffeeIds READ productCoffeeIds NOTIFY signalHopperManagerChanged)
    Q_PROPERTY(QVariantList productCoffeeEnabled READ productCoffeeEnabledList NOTIFY signalHopperManagerChanged)
    Q_PROPERTY(bool userModifiedData READ modified NOTIFY signalUserModifiedDataChanged)

public:
    // Positions, as the machine model numbers them; 3 is no hopper.
    enum { POSITION_LEFT = 0, POSITION_CENTER = 1, POSITION_RIGHT = 2, POSITION_NONE = 3 };
    // Level status, as the machine model reports it.
    enum { LEVEL_UNSUPPORTED = 0, LEVEL_EMPTY = 1, LEVEL_FULL = 2 };

    // Services of other subsystems (functions; empty = absent).
    struct struct_Services {
        // Machine model: level monitoring of a hopper position is on (absent: off).
        Seam_c<bool(int position)> levelMonitoring{"HopperManager.levelMonitoring <- machine model"};
        // Machine model: the level status of a hopper position (absent: unsupported).
        Seam_c<int(int position)> levelStatus{"HopperManager.levelStatus <- machine model"};
        // Recipe library: the product ids (that name a product) of every
        // user-enabled coffee and iced-coffee recipe, first and second
        // product, coffee recipes first, in library order.
        Seam_c<QStringList()> enabledCoffeeRecipeProductIds{"HopperManager.enabledCoffeeRecipeProductIds <- recipes"};
    };
    struct_Services &services() { return m_services; }

    const QString NOT_INITIALIZED_TEXT;
    static const QString NOT_FOUND_TEXT;

    explicit HopperManager_c(QObject *parent = nullptr);
    ~HopperManager_c() override;

    void init();

    Q_INVOKABLE void productIdSet(bool coffeeBased, uchar hopper, const QString &name);
    Q_INVOKABLE void enabledSet(bool coffeeBased, uchar hopper, bool enabledStatus);
    Q_INVOKABLE void save();
    Q_INVOKABLE bool modified() const;
    Q_INVOKABLE void discardModified();

    QString productIdGet(bool coffeeBased, int hopper) const;
    bool enabledGet(bool coffeeBased, int hopper) const;
    QStringList productCoffeeIds() const;
    QList<bool> productCoffeeEnabledGet() const;
    QVariantList productCoffeeEnabledList() const;
    bool coffeeHopperReady(int hopper) const;
    uchar hopperPositionGet(const QString &productId, uchar preferedStartPosition) const;
    bool coffeeHopperMismatch();
    QStringList coffeeHopperMismatchList() const { return m_coffeeHopperMismatchList; }
    QString fileName() const { return m_hopperManagerFileName; }
    // Saves held by a settings group of the cloud.
    bool groupSaveActiveGet() const { return m_GroupSave.holding(); }

public slots:
    void onProductDeleting(const QString &productId);
    void slot_Save();
    void slot_GroupSettingSaveSet(uchar cmd);
    void slotReInitialize();

signals:
    void signalHopperManagerChanged();
    void signalUserModifiedDataChanged();

private:
    static QString hopperStringGet(bool coffeeBased, int hopper);
    void coffeeInitializationCheck();

    struct_Services m_services;
    QString m_hopperManagerFileName;
    Settings_c *m_hopperManager = nullptr;
    GroupSave_c m_GroupSave;
    QStringList m_coffeeHopperMismatchList;
};

extern HopperManager_c HopperManager;
