// The link message log: one row per frame that crosses the gateway line in
// "QuelmLink_db.sqlite" (table tblQuelmLinkComm, the newest 100000 rows),
// for service. The transport thread hands each row to the log's writer
// (QuelmLinkLogWriter_c), which writes them in its own thread, a burst in
// one transaction; the switch and the database's release for the delete
// command are carried into the transport thread.

#include "QuelmLinkComm.h"

#include "AppPaths.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>

namespace {

const QString kConnectionName = QStringLiteral("QuelmLinkComm");
const QString kDatabaseFile = QStringLiteral("QuelmLink_db.sqlite");
const char *const typeNames[] = {"NULL", "INTEGER", "REAL", "TEXT", "BLOB"};
const char *const msgTypeNames[] = {"Data", "Event", "Request", "Asset", "Protocol", "Control", "", ""};

struct ElementName
{
    quint16 id;
    const char *name;
};

// Names as the log shows them (spaces kept, 8188 and 8189 alike).
const ElementName elementNames[] = {
    {0, "Template Data Element"},
    {1, "ALL_STATUS"},
    {99, "ALL_ASSET"},
    {100, "ALL_SETTINGS"},
    {101, "ALL_RECIPES"},
    {200, "BREW_TANK_TEMP"},
    {206, "BREW_TANK_HEATER_STATUS"},
    {207, "BREW_TANK_HEATER_CONTROL"},
    {215, "PUCK_BIN_STATUS"},
    {216, "DOOR_STATUS"},
    {217, "HOPPER_STATUS"},
    {218, "BREW_PISTON_CYCLE_COUNT_USER"},
    {219, "BREW_PISTON_CYCLE_COUNT_LIFETIME"},
    {220, "WATER_USAGE_USER"},
    {221, "WATER_USAGE_LIFETIME"},
    {224, "GRINDER_USAGE_USER"},
    {225, "GRINDER_USAGE_LIFETIME"},
    {226, "CLEAN_CYCLE_COUNT_USER"},
    {227, "CLEAN_CYCLE_COUNT_LIFETIME"},
    {228, "CLEAN_CYCLE_ERROR_COUNT_USER"},
    {229, "CLEAN_CYCLE_ERROR_COUNT_LIFETIME"},
    {233, "CURRENT_LOCAL_TIME_DATE"},
    {237, "SUPPLY_VOLTAGE_24V"},
    {238, "SUPPLY_VOLTAGE_5V"},
    {240, "DATA_ID_CURRENT_AC"},
    {241, "CURRENT_DC_GRINDER"},
    {242, "BREW_PISTON_POSITION_COUNT"},
    {243, "BREW_PISTON_HOME_POSITION_SWITCH"},
    {245, "TARGET_BREW_TANK_TEMP"},
    {246, "TANK_TEMP_READY_DELTA"},
    {262, "REGIONAL_SETTINGS_LANGUAGE"},
    {263, "REGIONAL_SETTINGS_UNITS"},
    {266, "REGIONAL_SETTINGS_TIME_FORMAT"},
    {273, "LOGGER_STATUS"},
    {274, "PUCK_BIN_FULL_STATUS"},
    {278, "PUCK_BIN_WARNING_ENABLE"},
    {282, "ENERGY_SAVER_ENABLE"},
    {286, "RECIPE_BREW_WATER_VOLUME"},
    {287, "RECIPE_GRIND_WEIGHT"},
    {288, "RECIPE_BYPASS_WATER_VOLUME"},
    {324, "TOTAL_CUP_COUNT_USER"},
    {325, "TOTAL_CUP_COUNT_LIFETIME"},
    {330, "GROUP_EVENT_ACTIVATION"},
    {331, "SETUP_STATUS"},
    {332, "TEMPERATURE"},
    {358, "TEMPERATURE_CALIBRATION"},
    {363, "MOTOR_SPEED"},
    {365, "MOTOR_DRIVE_POWER"},
    {368, "MACHINE_STATUS"},
    {377, "REFILL_PROBE_STATUS"},
    {379, "HOPPER_LEVEL"},
    {381, "CUSTOMER_CARE_NOTIFICATION_TIMEOUT"},
    {382, "REFILL_PROBE_CALIBRATION"},
    {383, "HOPPER_CALIBRATION_ADC"},
    {388, "CLEAN_CYCLE_STATUS"},
    {424, "RECIPE_NAME"},
    {436, "GROUNDS_BIN_SWITCH_STATUS"},
    {445, "LAST_TIME_CLEAN_CYCLE"},
    {448, "POWERED_ON_TIME"},
    {449, "LAST_DRINK_STARTED_WITH_TIME"},
    {450, "MACHINE_PERFORMANCE_METRICS"},
    {452, "HOPPER_MONITORING_ENABLE"},
    {453, "BREW_LOCKOUT_ENABLE"},
    {454, "VENDING_ENABLE"},
    {456, "GROUNDS_BIN_FULL_LEVEL"},
    {461, "DILLUTION_VALVE_PERCENTAGE"},
    {463, "PRODUCT_NAME"},
    {464, "RECIPE_NAME_LINE_1"},
    {465, "RECIPE_NAME_LINE_2"},
    {466, "RECIPE_DESCRIPTION_LINE_1"},
    {467, "RECIPE_DESCRIPTION_LINE_2"},
    {468, "RECIPE_PRODUCT_USED"},
    {469, "RECIPE_ICED"},
    {470, "RECIPE_COUNT"},
    {471, "PRODUCT_COUNT"},
    {472, "RECIPE_INFUSION_POWER"},
    {473, "RECIPE_CALORIES"},
    {474, "RECIPE_DISPENSE_TIME"},
    {475, "RECIPE_INFUSION_TIME"},
    {476, "RECIPE_DWELL_TIME"},
    {477, "HOPPER_ENABLE"},
    {478, "HOPPER_PRODUCT_SELECTION"},
    {479, "RECIPE_SETUP_AVAILABLE"},
    {480, "RECIPE_SETUP_SIZE_1_AVAILABLE"},
    {481, "RECIPE_SETUP_SIZE_2_AVAILABLE"},
    {482, "RECIPE_SETUP_SIZE_3_AVAILABLE"},
    {483, "RECIPE_SETUP_SIZE_4_AVAILABLE"},
    {484, "RECIPE_SETUP_SIZE_5_AVAILABLE"},
    {485, "RECIPE_SELECTION_AVAILABLE"},
    {486, "RECIPE_USER_SELECTION_SIZE_1_AVAILABLE"},
    {487, "RECIPE_USER_SELECTION_SIZE_2_AVAILABLE"},
    {488, "RECIPE_USER_SELECTION_SIZE_3_AVAILABLE"},
    {489, "RECIPE_USER_SELECTION_SIZE_4_AVAILABLE"},
    {490, "RECIPE_USER_SELECTION_SIZE_5_AVAILABLE"},
    {491, "RINSE_REMINDER_ENABLE"},
    {492, "RINSE_REMINDER_HOUR"},
    {493, "CLEANING_REMINDER_ENABLE"},
    {494, "CLEANING_REMINDER_HOUR"},
    {495, "SCREENSAVER_TIMEOUT"},
    {496, "DISPENSE_ENDING_SEQUENCE_ENABLE"},
    {497, "SLOGAN_TEXT"},
    {498, "CLEANING_REMINDER_DAY"},
    {499, "MESSAGE_BOX_TEXT"},
    {500, "MESSAGE_BOX_OPTIONS"},
    {501, "CONTROL_DEBUG_FEATURE_STATUS"},
    {504, "RECIPE_ALL_SIZES_AVAILABLE"},
    {538, "RECIPE_USER_SELECTION_STATUS"},
    {611, "WATER_PUMP_PRESSURE"},
    {612, "BREW_CHAMBER_PRESSURE"},
    {613, "BREW_PISTON_POSITION_STATUS"},
    {713, "CUSTOMER_NAME"},
    {715, "DRIP TRAY STATUS"},
    {716, "DATA_ID_PREVENTATIVE_MAINTENANCE_DAYS_ENABLE    "},
    {717, "DATA_ID_PREVENTATIVE_MAINTENANCE_CYCLES_ENABLE  "},
    {718, "DATA_ID_PREVENTATIVE_MAINTENANCE_DAYS_DURATION  "},
    {719, "DATA_ID_PREVENTATIVE_MAINTENANCE_CYCLES_DURATION"},
    {720, "DATA_ID_WATER_FILTER_DAYS_ENABLE"},
    {721, "DATA_ID_WATER_FILTER_CUPS_ENABLE"},
    {722, "DATA_ID_WATER_FILTER_DAYS_DURATION"},
    {723, "DATA_ID_WATER_FILTER_CUPS_DURATION"},
    {724, "PM Last Performed Date"},
    {725, "Water filter Last Performed Date"},
    {726, "Technician Last Access Date"},
    {729, "DATA_ID_FILE_TRANSFER_LOGGER_STATUS"},
    {730, "DATA_ID_FILE_TRANSFER_RESULT"},
    {731, "DATA_ID_PREVENTATIVE_MAINTENANCE_DAYS_REMAINING"},
    {732, "DATA_ID_PREVENTATIVE_MAINTENANCE_CYCLES_REMAINING"},
    {733, "DATA_ID_WATER_FILTER_DAYS_REMAINING"},
    {734, "DATA_ID_WATER_FILTER_CUPS_REMAINING"},
    {735, "DATA_ID_RINSE_REMINDER_DRINK_COUNTS"},
    {736, "DATA_ID_PUSH_AND_HOLD_WATER_ENABLE"},
    {737, "DATA_ID_SCHEDULER_ENABLE"},
    {738, "DATA_ID_SCHEDULER_TIME_OF_DAY"},
    {739, "DATA_ID_SERVICE_INFORMATION"},
    {740, "DATA_ID_UI_FEATURE_ENABLE"},
    {741, "DATA_ID_UI_THEME_COLOR"},
    {742, "DATA_ID_LAYOUT_NUMBER_OF_ROWS"},
    {743, "DATA_ID_LAYOUT_NUMBER_OF_COLUMNS"},
    {744, "DATA_ID_SCREENSAVER_TOUCH_TO_BEGIN_TEXT"},
    {765, "SIZE_LABEL_NAME_HOT"},
    {766, "RECIPE_MODIFIER_BOLD_AVAILABLE"},
    {767, "RECIPE_MODIFIER_LEAVE_ROOM_AVAILABLE"},
    {768, "RECIPE_SIZE_PRICING"},
    {769, "MACHINE_GUID"},
    {770, "WEB_URL"},
    {771, "REMOTE_ENABLE"},
    {772, "Recipe Category"},
    {776, "RECIPE_SIZE_VOLUME_LABEL"},
    {778, "CLEANING_LOCKOUT_ENABLE"},
    {781, "DATA_ID_BOLD_PERCENTAGE"},
    {782, "DATA_ID_LEAVE_ROOM_PERCENTAGE"},
    {790, "CUP COUNT DAYPART REPORT"},
    {791, "SIZE_LABEL_NAME_ICED"},
    {795, "Recipe Image Aspect Ratio Name"},
    {796, "Recipe Layout Spacing"},
    {797, "Recipe Image Dimmension"},
    {798, "Recipe Image Aspect Ratio Percentage"},
    {799, "Recipe Image Aspect Ratio Selection"},
    {800, "Cup Lighting Control Selection"},
    {801, "Cup Lighting Control Options"},
    {802, "Recipe Dispensed"},
    {804, "Recipe Dispensed Cancel"},
    {807, "Product Weight Usage Lifetime"},
    {809, "Total Product Weight Usage Lifetime"},
    {810, "ADVERTISEMENT_BOX_TEXT"},
    {811, "ADVERTISEMENT_BOX_OPTIONS"},
    {826, "BREW_PISTON_TORQUE"},
    {836, "Recipe Brew Data"},
    {845, "Hardware Installed"},
    {846, "DATA_ID_CONNECTION_WATCHDOG_MODE"},
    {847, "DATA_ID_CONNECTION_WATCHDOG_TIMEOUT"},
    {848, "DATA_ID_CONNECTION_WATCHDOG_RESET_DURATION"},
    {849, "DATA_ID_CONNECTION_WATCHDOG_TRIGGER"},
    {850, "DATA_ID_DATA_FLOW_PAUSE_ACCUM"},
    {7500, "CONTROL_ENABLE_CMD"},
    {7501, "ID_CONTROL_ACK_CMD"},
    {7502, "CONTROL_STOP_CMD"},
    {7507, "CONTROL_RESET_CMD"},
    {7525, "ID_CONTROL_DEBUG_FEATURE_ENABLE"},
    {7526, "ID_CONTROL_DEBUG_FEATURE_DISABLE"},
    {7527, "CONTROL_START_CMD"},
    {7528, "CONTROL_DRINK_ID_CMD"},
    {7529, "CONTROL_DRINK_SIZE_CMD"},
    {7551, "CONTROL_DRINK_ORDER_CMD"},
    {7552, "CONTROL_ID_FILE_TRANSFER_COMMAND"},
    {7553, "MASS_STORAGE_DEVICE_COMMAND"},
    {8000, "ALARM_EVENT"},
    {8001, "ALARM_CLEARED"},
    {8002, "MACHINE"},
    {8003, "SETTINGS_EVENTS"},
    {8004, "ALARM_CUR_STATUS"},
    {8005, "CUSTOMER_CARE_EVENT"},
    {8008, "SYSTEM API"},
    {8009, "FILE TRANSFER API"},
    {8100, "LOGGER_VERSION"},
    {8101, "MACHINE_VERSION"},
    {8102, "SERIAL_NUMBER"},
    {8103, "MACHINE_SERIAL_NUMBER"},
    {8104, "MACHINE_PRODUCT_ID"},
    {8105, "MACHINE_MODEL_ID"},
    {8106, "PROTOCOL_REVISION"},
    {8107, "LOGGER_PRODUCT_ID"},
    {8108, "LOGGER_MODEL_ID"},
    {8109, "MACHINE_BOOT_VERSION"},
    {8117, "SYSTEM_VERSION"},
    {8125, "HARDWARE_REV"},
    {8126, "MAC Address Ethernet"},
    {8127, "MAC Address Wifi"},
    {8128, "MAC Address Cellular"},
    {8185, "PROT_FLOW_CONTROL_PAUSE"},
    {8186, "PROT_FLOW_CONTROL_RESUME"},
    {8188, "DATA_GROUP"},
    {8189, "DATA_GROUP"},
    {8190, "CONNECT MANAGEMENT"},
};

QString dataText(quint8 length, const quint8 *data)
{
    QStringList bytes;
    bytes.reserve(length);
    for (int i = 0; i < length; ++i)
        bytes << QString::number(data[i]);
    return bytes.join(QStringLiteral(", "));
}

} // namespace

void QuelmLinkComm_c::buildElementIdHash()
{
    m_ElementIdHash.clear();
    for (const ElementName &e : elementNames)
        m_ElementIdHash.insert(e.id, QString::fromLatin1(e.name));
}

QString QuelmLinkComm_c::elementText(quint16 elementId) const
{
    const auto name = m_ElementIdHash.constFind(elementId);
    if (name == m_ElementIdHash.constEnd())
        return QString::number(elementId);
    return name.value() + QLatin1Char('(') + QString::number(elementId) + QLatin1Char(')');
}

QString QuelmLinkComm_c::databasePath() const
{
    return AppPaths.databaseWorkingGet(false) + kDatabaseFile;
}

// The file, the table (columns id, Date, Time and the six fields) and the
// overflow trigger. The trigger trims by id: each row removes the one
// m_entryLimits rows older than itself (ids only rise and only the trigger
// removes rows, so the newest m_entryLimits stay), one step of the id
// index whatever the log holds.
QuelmLinkLogWriter_c::struct_Schema QuelmLinkComm_c::logSchema()
{
    m_table = QStringLiteral("tblQuelmLinkComm");
    m_fields = QStringList{QStringLiteral("Unit_ID"), QStringLiteral("Direction"), QStringLiteral("MsgType"),
                           QStringLiteral("ElementId"), QStringLiteral("DataLength"), QStringLiteral("Data")};
    m_typeValues = {QL_FIELD_TYPE_TEXT, QL_FIELD_TYPE_TEXT, QL_FIELD_TYPE_TEXT, QL_FIELD_TYPE_TEXT, QL_FIELD_TYPE_INT, QL_FIELD_TYPE_TEXT};
    m_typeStrings.clear();
    for (int type : m_typeValues)
        m_typeStrings << QLatin1String(typeNames[type]);
    QuelmLinkLogWriter_c::struct_Schema schema;
    schema.path = databasePath();
    schema.table = m_table;
    schema.createTable = QStringLiteral("create table ") + m_table
                         + QStringLiteral("(id INTEGER PRIMARY KEY AUTOINCREMENT, Date DATE, Time TIME ");
    for (int i = 0; i < m_fields.size(); ++i)
        schema.createTable += QStringLiteral(", ") + m_fields.at(i) + QLatin1Char(' ') + m_typeStrings.at(i);
    schema.createTable += QLatin1Char(')');
    schema.triggerName = m_table + QStringLiteral("Overflow");
    if (m_entryLimits != 0)
        schema.trigger = QStringLiteral("CREATE TRIGGER ") + schema.triggerName + QStringLiteral(" AFTER INSERT ON ") + m_table
                         + QStringLiteral(" BEGIN DELETE FROM ") + m_table + QStringLiteral(" WHERE id <= NEW.id - ")
                         + QString::number(m_entryLimits) + QStringLiteral("; END;");
    schema.rowLimit = m_entryLimits;
    return schema;
}

// Transport thread: the writer and its thread, and the database prepared
// (the log stays as it is switched).
void QuelmLinkComm_c::startMessageLog()
{
    if (!mptr_DataBase) {
        mptr_DataBase = new QuelmLinkLogWriter_c(kConnectionName);
        // The global transport outlives the application object, and Qt SQL's
        // own statics with it: its writer ends (rows written, file closed)
        // as the application object goes, if the transport has not ended by then.
        if (this == &QuelmLinkComm && QCoreApplication::instance())
            qAddPostRoutine([] { QuelmLinkComm.stopMessageLog(); });
    }
    mptr_DataBase->open(logSchema());
}

void QuelmLinkComm_c::stopMessageLog()
{
    if (!mptr_DataBase)
        return;
    m_loggingEnabled = false;
    mptr_DataBase->stop();
    delete mptr_DataBase;
    mptr_DataBase = nullptr;
}

bool QuelmLinkComm_c::waitForMessageLog(int timeoutMs)
{
    return !mptr_DataBase || mptr_DataBase->waitUntilWritten(timeoutMs);
}

// Handed to the writer with the time it crossed the line; written there.
void QuelmLinkComm_c::eventAdd(const QStringList &values)
{
    if (!mptr_DataBase || values.size() != 6)
        return;
    mptr_DataBase->append({QDateTime::currentMSecsSinceEpoch(), values});
}

// The Unit_ID (a null first value) is the serial number as the writer
// writes the row.
void QuelmLinkComm_c::logFrame(const char *direction, quint16 wireType, quint16 elementId, quint8 length, const quint8 *data)
{
    if (elementId == ID_LOGGER_STATUS || elementId == ID_FILE_TRANSFER_LOGGER_STATUS || elementId == ID_CONNECT_MANAGEMENT)
        return;
    eventAdd({QString(), QLatin1String(direction), QLatin1String(msgTypeNames[wireType & 0x07]), elementText(elementId),
              QString::number(length), dataText(length, data)});
}

void QuelmLinkComm_c::logBadFrame()
{
    eventAdd({QString(), QStringLiteral("Rx"), QStringLiteral("ERROR"), QStringLiteral("UNKNOWN"), QStringLiteral("?"),
              QStringLiteral("Invalid Message Checksum")});
}

// The element-name table is kept while the log is off, so rows after a
// later switch-on still carry the names. The database is opened and closed
// by the writer, in order with the rows: the switch does not wait for it.
// A database that cannot be opened switches the log off again.
void QuelmLinkComm_c::loggingEnabledSet(bool enable)
{
    inTransportThread([this, enable] {
        if (enable == m_loggingEnabled)
            return;
        if (!mptr_DataBase) {
            m_loggingEnabled = enable;
            return;
        }
        m_loggingEnabled = enable;
        if (enable) {
            if (m_ElementIdHash.isEmpty())
                buildElementIdHash();
            mptr_DataBase->open(logSchema(), [this](bool ok) {
                if (!ok) {
                    m_loggingEnabled = false;
                    qDebug().noquote() << "QuelmLinkComm_c::loggingEnabledSet - false (the message log cannot be opened)";
                }
            });
        } else {
            mptr_DataBase->close();
        }
        qDebug().noquote() << "QuelmLinkComm_c::loggingEnabledSet -" << (enable ? "true" : "false");
    });
}

// Returns once the rows handed over before are written and the file is
// closed, so that the caller can remove it.
void QuelmLinkComm_c::closeDatabase()
{
    QuelmLinkLogWriter_c *writer = nullptr;
    inTransportThread([this, &writer] {
        m_loggingEnabled = false;
        writer = mptr_DataBase;
        if (writer)
            writer->close();
    });
    if (writer)
        writer->waitUntilWritten();
    qDebug().noquote() << "QuelmLinkComm_c: message log closed for removal:" << databasePath();
}
