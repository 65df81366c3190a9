#pragma once

// The dispense sequencer: turns one started beverage (recipe, size, bold and
// leave-room choices) into work for the machine. A coffee beverage goes to
// the I/O board as element writes (scaled to the board's units, divided over
// the brew cycles of a multi-brew beverage) and a start message 7503 with a
// 16-bit sequence number, whose answer 7501 is awaited, resent and restarted;
// hot water starts the water pump through the machine model at once. An
// accepted start is recorded once per beverage (statistics, grounds bin,
// grinder totals, cycle count, water filter, event log). Stop (7504) and
// abort (7507) end a running dispense. GUI thread only.

#include "Seam.h"
#include "BeverageSequencer.h"
#include "ControlBoard.h"
#include "DrinkMetrics.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class MachineTimer_c;
class Product_c;
class Recipe_c;

class BeverageManager_c : public QObject, public BeverageSequencer_c
{
    Q_OBJECT
public:
    enum enum_BeverageManagerDispenseType { DISPENSE_INVALID = 0, DISPENSE_COFFEE, DISPENSE_WATER, DISPENSE_MAX };
    Q_ENUM(enum_BeverageManagerDispenseType)

    // What the sequencer asks of services of other subsystems; each owner
    // (or main, for owners that cannot name this class) fills its part when
    // it exists. Empty = the service is absent.
    struct struct_Services {
        // Demo mode: whether it is on (false), a start / stop / abort of the
        // simulated machine (nothing).
        Seam_c<bool()> demoModeActive{"BeverageManager.demoModeActive <- demo mode"};
        Seam_c<void(enum_BeverageManagerDispenseType type, quint8 sizeIndex)> demoStartBeverage{"BeverageManager.demoStartBeverage <- demo mode"};
        Seam_c<void()> demoStopBeverage{"BeverageManager.demoStopBeverage <- demo mode"};
        Seam_c<void()> demoAbortBeverage{"BeverageManager.demoAbortBeverage <- demo mode"};
        // Demo mode's answer to a coffee start, emitted as its own signal
        // (ACK, reason, sequence number); absent: the sequencer answers its
        // own slot directly.
        Seam_c<void(quint8 ack, quint16 reasonCode, quint16 sequenceNumber)> demoStartAnswer{"BeverageManager.demoStartAnswer <- demo mode"};
        // Remote ordering: the selected order's sequence number (0xFFFF: none)
        // and remote-command mode (false).
        Seam_c<quint16()> remoteSelectedSeq{"BeverageManager.remoteSelectedSeq <- remote ordering"};
        Seam_c<bool()> remoteCmdMode{"BeverageManager.remoteCmdMode <- remote ordering"};
        // Connectivity link: the system API event (remote-order progress), the
        // cancelled-drink record and the machine event (nothing).
        Seam_c<void(quint16 event)> sendSystemApiEvent{"BeverageManager.sendSystemApiEvent <- connectivity link"};
        Seam_c<void(const QString &name, quint16 volume, quint8 size, const QDateTime &when, quint8 reason)>
            sendRecipeDispensedInfo{"BeverageManager.sendRecipeDispensedInfo <- connectivity link"};
        Seam_c<void(quint16 event)> sendMachineEvent{"BeverageManager.sendMachineEvent <- connectivity link"};
        // Care reminders: one drink dispensed, counted on the water filter (nothing).
        Seam_c<void()> logDispenseEvent{"BeverageManager.logDispenseEvent <- care and cleaning"};
        // Receipt printer: a receipt for the drink the board has just
        // accepted, with its recipe and size index (nothing).
        Seam_c<void(Recipe_c *recipe, quint8 sizeIndex)> printReceipt{"BeverageManager.printReceipt <- receipt printer"};
        // Care and cleaning: a clean, rinse, swiper clean or reset is under
        // way (false); no beverage starts meanwhile.
        Seam_c<bool()> careProcedureRunning{"BeverageManager.careProcedureRunning <- care and cleaning"};
    };
    struct_Services &services() { return m_services; }

    static constexpr quint16 ELEMENT_BREW_VOLUME = 362;
    static constexpr quint16 ELEMENT_PREINFUSION_VOLUME = 289;
    static constexpr quint16 ELEMENT_BYPASS_VOLUME = 288;
    static constexpr quint16 ELEMENT_GRIND_TIME = 253;
    static constexpr quint16 ELEMENT_GRIND_WEIGHT = 287;
    static constexpr quint16 ELEMENT_DWELL_TIME = 256;
    static constexpr quint16 ELEMENT_BREW_RATE = 618;
    static constexpr quint16 ELEMENT_FINISH_RINSE = 812;
    static constexpr quint16 ELEMENT_START = 7503;
    static constexpr quint16 ELEMENT_STOP = 7504;
    static constexpr quint16 ELEMENT_ABORT = 7507;
    static constexpr quint16 LINK_EVENT_DISPENSE_CANCEL = 192;

    explicit BeverageManager_c(QObject *parent = nullptr);
    ~BeverageManager_c() override;

    void init();

    // BeverageSequencer_c (the recipe library)
    void start(Recipe_c *recipe, int sizeIndex, bool fiftyfifty, bool bold, bool leaveRoom, float leaveRoomPercent) override;
    void stop() override;
    void abort(bool force = false) override;
    quint8 getMultiBrewRecipeTotalCount(Recipe_c *recipe, int sizeIndex, bool bold) override;
    void setAdditionalCycleForMultiBrew(bool additional) override { m_AdditionalCycleForMultiBrew = additional; }

    Q_INVOKABLE enum_BeverageManagerDispenseType currentDispenseType() const { return m_currentDispenseType; }
    // Brew cycles of the recipe library's current recipe and size.
    Q_INVOKABLE quint8 getMultiBrewRecipeTotalCount();
    // Test hook: 1 or 17 leave out 362, 289 and 288; 7 leaves out 256 and 618.
    Q_INVOKABLE void testRetryShutOffMessage(quint16 messageToShutOff) { m_messageToShutOff = messageToShutOff; }

    bool additionalCycleForMultiBrew() const { return m_AdditionalCycleForMultiBrew; }
    bool isBrewStartPending() const { return m_BrewStartPending; }
    void brewStartPendingClear() { m_BrewStartPending = false; }
    bool isWaterStartPending() const { return m_WaterStartPending; }
    void waterStartPendingClear() { m_WaterStartPending = false; }

    // The statistics store's facts of a recipe (empty for none).
    static DrinkMetrics_c::struct_RecipeFacts recipeFacts(const Recipe_c *recipe);
    // Brew cycles for a grind weight: ceil(grams / 45), 0 for none.
    static quint8 cycleCount(float grindWeight);
    // A value in tenths for a board field (grind weight, dwell time, brew
    // rate): a value that stands for one decimal (21.3) is that many tenths
    // exactly (213), further digits are cut (21.39 gives 213); held at 0 and
    // 65535.
    static quint16 tenths16(float value, const char *what);

    // A beverage is under way: a start awaiting its answer, the brew system
    // or the water pump busy. What the care engine asks before it starts a
    // procedure.
    bool dispenseInProgress() const;

    // For tests and the console.
    bool startPendingGet() const { return startPending; }
    quint16 sequenceNumberGet() const { return m_sequenceNumber; }
    void sequenceNumberSet(quint16 number) { m_sequenceNumber = number; }

public slots:
    void slotCommandStartDispenseResponse(quint8 ACK, quint16 reasonCode, quint16 sequenceNumber);
    void slotResendRecipeUpdate();

signals:
    void sigCurrentDispenseTypeChanged();
    void signalStartAttemptFailed();
    void signalResendRecipeAttemptFailed();
    void signalRecipeSentSuccess();

private:
    void sendDispenseOperationType(bool coffeeOverride);
    void calcLeaveRoomVolumes(float leaveRoomPercent);
    void sendCoffeeBasedRecipe();
    void sendRecipeVolume(quint8 factor);
    void sendPreInfusionRecipeVolume(quint8 factor);
    void sendBypassRecipeVolume(quint8 factor);
    void sendGrindTime(quint8 factor);
    void sendGrindTime5050(quint8 factor);
    void sendGrindWeight(quint8 factor);
    void sendDwellTime(quint8 factor);
    float getTotalGrindWeight();
    void sendBrewRate();
    void sendFinishRinseVolume(float mlVolume);
    void startBeverage();
    void sendStartBeverage();
    void startBeverageRetry();
    void startHotWater();
    // A start whose values lie outside the recipe limits: refused with an
    // error-log line, the event RecipeValueOutOfRange and signalStartAttemptFailed.
    bool refusedOutOfRange(Recipe_c *recipe, int sizeIndex);
    // A start while the machine is not ready for that kind of drink (the
    // cleaning interlock, the board lost, a brew or a care procedure
    // running...), whoever asks: refused with a log line and a
    // "DispenseStartFail" row "Machine Not Ready". A restart or a later
    // cycle of an admitted beverage is held only by the hard interlocks.
    bool refusedNotReady(Recipe_c *recipe, int sizeIndex, bool hotWater);

    float boldAmount(const Recipe_c *recipe, float weight, bool boldChosen) const;
    float totalGrindWeight(const Recipe_c *recipe, int sizeIndex, bool bold) const;
    static float grindRateAt(const Product_c *product, int position);
    static float grindMilliseconds(float grams, float rate, const QString &product);
    void sendGrindTimes(float times[3]);
    double boardVolume(float displayVolume, bool roundUp) const;
    bool volumesSuppressed() const;
    bool timingSuppressed() const;
    static quint16 field16(double value, const char *what);
    static void sendData(quint16 element, quint8 first, quint16 value);
    static void sendData4(quint16 element, quint8 second, quint16 value);
    static void sendControl(quint16 element);
    void recordDispense(quint16 volumeMl, float usage, float left, float center, float right, const QDateTime &when);
    void remoteOrderProgress();
    void recordDispenseTail(const QString &timeOfDay);
    bool answerExpected(quint8 ACK, quint16 sequenceNumber) const;
    void endWaiting();
    void reportCancel(int count, const QString &timeOfDay);
    bool demoActive() const;
    static void registerConsoleCommands();

    const float BEVERAGE_MANANAGER_GRIND_WEIGHT_VOL_ML_COMP = 1.0f;
    const float BEVERAGE_MANANAGER_GRIND_WEIGHT_VOL_OZ_COMP = 0.0338f;
    int m_currentSizeIndex = 0;
    float m_LastGrindTimeLeft = 0.0f;
    float m_LastGrindTimeCenter = 0.0f;
    float m_LastGrindTimeRight = 0.0f;
    bool m_BrewStartPending = false;
    // start() is running as a restart of the waiting beverage.
    bool m_restarting = false;
    // The display gave up waiting for the last start's answer (no answer
    // after the resends, or the brew system busy): the board may still
    // accept it, and that acceptance is taken once.
    bool m_lateAcceptance = false;
    // The drink statistics row the running beverage was logged in, taken
    // back when the beverage is cancelled.
    struct struct_LoggedDrink
    {
        bool logged = false;
        QString date;
        int hour = 0;
        float volume = 0.0f;
    } m_loggedDrink;
    bool m_WaterStartPending = false;
    // Not owned; a reload of the recipe library may delete it (null then).
    QPointer<Recipe_c> m_recipe;
    enum_BeverageManagerDispenseType m_currentDispenseType = DISPENSE_INVALID;
    float m_altProductUsage = 0.0f;
    float m_productUsage = 0.0f;
    bool m_fiftyfifty = false;
    bool m_boldUserActivated = false;
    bool m_leaveRoomUserActivated = false;
    float m_leaveRoomFinishVolToSub = 0.0f;
    float m_leaveRoomByPassDilutionVolToSub = 0.0f;
    float m_leaveRoomPreInfusionVolToSub = 0.0f;
    quint8 m_MultiBrewRecipeTotalCount = 0;
    bool m_AdditionalCycleForMultiBrew = false;
    bool startPending = false;
    quint8 m_resendRecipeAttempts = 0;
    quint8 m_consectutiveStartsFailed = 0;
    quint8 m_retrySendingRecipeAttempts = 0;
    MachineTimer_c *mptr_resendRecipeTimer = nullptr;
    const quint16 BEVERAGE_MANAGER_UPDATE_MS = 500;
    const quint8 BEVERAGE_MANAGER_COMM_NACK_RETRY_MAX = 12;
    const quint8 BEVERAGE_MANAGER_COMM_COMPLETE_RETRY_MAX = 4;
    float m_currentGrindWeight = 0.0f;
    ControlBoard_c::enum_Grinder m_currentGrinder = ControlBoard_c::GRINDER_LEFT;
    ControlBoard_c::enum_Grinder m_currentGrinderMix = ControlBoard_c::GRINDER_LEFT;
    quint16 m_messageToShutOff = 0;
    quint16 m_sequenceNumber = 0;

    struct_Services m_services;
};

extern BeverageManager_c BeverageManager;
