/*
 * Compares typed codes with a table read from the installation settings and turns a match into an
 * access level, a screen's answer flag or a command. Outside command mode passwordEntered looks
 * for a level code or the code that opens command mode; inside it every code goes to
 * commandModeExecute, which tries registered sequences, then a pending second step, then the
 * first-level commands. The pending-step flags and the list of codes typed so far carry state
 * between entries, and commandModeClear resets them. The work of most commands is done by
 * callbacks that other services connect, and init must run before any code can match.
 */
#include "Password.h"

#include "AppPaths.h"
#include "Installation.h"
#include "TestMessage.h"
#include "WiringInventory.h"

#include <QDebug>
#include <QFile>
#include <QMetaEnum>
#include <QRegularExpression>
#include <QTimer>

#include <initializer_list>

// Built before the file lists below it, which are initialised later in this file, so the
// constructor must not use those. The seam tables it does read hold only constants and are ready
// before any constructor runs.
Password_c Password;

namespace {

// Looks the enumerator up in the meta-object data that Q_ENUM generates. The text is used in log
// lines and also in settingKey, so renaming an enumerator changes the settings key its code is
// read from.
const char *nameOf(Password_c::enum_Passwords code)
{
    return QMetaEnum::fromType<Password_c::enum_Passwords>().valueToKey(code);
}

// Files of the databases that the delete commands remove, in the working
// database folder.
const QStringList statisticsFiles = {QStringLiteral("DrinkMetricsDatabase.sqlite"), QStringLiteral("DrinkSummaryDay.csv"),
                                     QStringLiteral("DrinkSummaryDayPart.csv")};
const QStringList quelmLinkFiles = {QStringLiteral("QuelmLink_db.sqlite")};

// The keypad commands that reach a service, by the table that holds them,
// with the service that fills each (wiring inventory).
struct CommandSeam {
    // For a command or a delete code this is the code itself; for a CodeAction it is the first
    // step, because that is the key under which the action is stored.
    Password_c::enum_Passwords code;
    const char *name;
};
using P = Password_c;
// Checked against m_actions. A command that goes through runAction needs a row here to appear in
// the inventory; PASSWORD_COMMAND_ENABLE_4DIGIT_TEST_PIN has none because it only sets a flag in
// this class.
const CommandSeam commandSeams[] = {
    {P::PASSWORD_AUTOBREW, "Password.PASSWORD_AUTOBREW <- auto-brew"},
    {P::PASSWORD_DEMOMODE, "Password.PASSWORD_DEMOMODE <- demo mode"},
    {P::PASSWORD_COMMAND_CARE_RESET, "Password.PASSWORD_COMMAND_CARE_RESET <- care and cleaning"},
    {P::PASSWORD_PRODUCT_HEADER_DV00, "Password.PASSWORD_PRODUCT_HEADER_DV00 <- identity"},
    {P::PASSWORD_PRODUCT_HEADER_KM00, "Password.PASSWORD_PRODUCT_HEADER_KM00 <- identity"},
    {P::PASSWORD_PRODUCT_HEADER_QZ00, "Password.PASSWORD_PRODUCT_HEADER_QZ00 <- identity"},
    {P::PASSWORD_COMMAND_DELETE_EVENT_DB, "Password.PASSWORD_COMMAND_DELETE_EVENT_DB <- event log"},
    {P::PASSWORD_COMMAND_DELETE_EVENT_CLEAN_DB, "Password.PASSWORD_COMMAND_DELETE_EVENT_CLEAN_DB <- care and cleaning"},
    {P::PASSWORD_COMMAND_PACK_SOFT, "Password.PASSWORD_COMMAND_PACK_SOFT <- USB import/export"},
    {P::PASSWORD_COMMAND_IO_BAUD_RATE_TAMLOW_IO, "Password.PASSWORD_COMMAND_IO_BAUD_RATE_TAMLOW_IO <- identity"},
    {P::PASSWORD_COMMAND_IO_BAUD_RATE_DRAVEL_IO, "Password.PASSWORD_COMMAND_IO_BAUD_RATE_DRAVEL_IO <- identity"},
    {P::PASSWORD_COMMAND_ENABLE_QUELMLINK_DEACTIVATE, "Password.PASSWORD_COMMAND_ENABLE_QUELMLINK_DEACTIVATE <- link application"},
    {P::PASSWORD_COMMAND_ENABLE_QUELMLINK_DISABLE_DBLOG, "Password.PASSWORD_COMMAND_ENABLE_QUELMLINK_DISABLE_DBLOG <- connectivity link"},
    {P::PASSWORD_COMMAND_ENABLE_QUELMLINK_ENABLE_DBLOG, "Password.PASSWORD_COMMAND_ENABLE_QUELMLINK_ENABLE_DBLOG <- connectivity link"},
    {P::PASSWORD_COMMAND_ENABLE_UINAV_DISABLE_LOG, "Password.PASSWORD_COMMAND_ENABLE_UINAV_DISABLE_LOG <- event registry"},
    {P::PASSWORD_COMMAND_ENABLE_UINAV_ENABLE_LOG, "Password.PASSWORD_COMMAND_ENABLE_UINAV_ENABLE_LOG <- event registry"},
    {P::PASSWORD_COMMAND_ENABLE_EVENT_BUTTONS_ENABLE, "Password.PASSWORD_COMMAND_ENABLE_EVENT_BUTTONS_ENABLE <- event registry"},
    {P::PASSWORD_COMMAND_ENABLE_EVENT_BUTTONS_DISABLE, "Password.PASSWORD_COMMAND_ENABLE_EVENT_BUTTONS_DISABLE <- event registry"},
    {P::PASSWORD_COMMAND_ENABLE_CLEAN_DEBUG_MODE, "Password.PASSWORD_COMMAND_ENABLE_CLEAN_DEBUG_MODE <- care and cleaning"},
    {P::PASSWORD_COMMAND_DISABLE_CLEAN_DEBUG_MODE, "Password.PASSWORD_COMMAND_DISABLE_CLEAN_DEBUG_MODE <- care and cleaning"},
    {P::PASSWORD_COMMAND_ENABLE_SERVICE_DEBUG_MODE, "Password.PASSWORD_COMMAND_ENABLE_SERVICE_DEBUG_MODE <- machine model"},
    {P::PASSWORD_COMMAND_DISABLE_SERVICE_DEBUG_MODE, "Password.PASSWORD_COMMAND_DISABLE_SERVICE_DEBUG_MODE <- machine model"},
    {P::PASSWORD_COMMAND_ENABLE_LIGHTING_CONTROL, "Password.PASSWORD_COMMAND_ENABLE_LIGHTING_CONTROL <- machine model"},
    {P::PASSWORD_COMMAND_DISABLE_LIGHTING_CONTROL, "Password.PASSWORD_COMMAND_DISABLE_LIGHTING_CONTROL <- machine model"},
};
// Checked against m_codeActions, whose callbacks receive the typed number instead of being chosen
// by it.
const CommandSeam codeSeams[] = {
    {P::PASSWORD_MODEL_CHANGE_208V_STEP1, "Password.PASSWORD_MODEL_CHANGE_208V_STEP1 <- identity"},
    {P::PASSWORD_SERIAL_NUMBER_CHANGE_STEP1, "Password.PASSWORD_SERIAL_NUMBER_CHANGE_STEP1 <- identity"},
    {P::PASSWORD_HACK, "Password.PASSWORD_HACK <- debug print"},
};
// Checked against m_databaseClose. The two other delete commands hand the whole job to their
// service and are therefore listed with the ordinary commands.
const CommandSeam databaseCloseSeams[] = {
    {P::PASSWORD_COMMAND_DELETE_STATISTICS_DB, "Password.PASSWORD_COMMAND_DELETE_STATISTICS_DB close <- drink statistics"},
    {P::PASSWORD_COMMAND_DELETE_QUELMLINK_DB, "Password.PASSWORD_COMMAND_DELETE_QUELMLINK_DB close <- connectivity link"},
};

} // namespace

Password_c::Password_c(QObject *parent)
    : QObject(parent)
{
    // The array has no initialiser of its own. Filling it with -1 makes is() refuse every code
    // until init has run.
    for (int &c : m_codes)
        c = -1;
    // The check reads the hash each time it is called, so a service that connects after
    // construction is still counted. The code is captured by value because the loop variable is
    // gone by then.
    for (const CommandSeam &s : commandSeams)
        WiringInventory_c::add(QLatin1String(s.name), this, [this, code = s.code] { return bool(m_actions.value(code)); });
    for (const CommandSeam &s : codeSeams)
        WiringInventory_c::add(QLatin1String(s.name), this, [this, code = s.code] { return bool(m_codeActions.value(code)); });
    for (const CommandSeam &s : databaseCloseSeams)
        WiringInventory_c::add(QLatin1String(s.name), this, [this, code = s.code] { return bool(m_databaseClose.value(code)); });
}

// The inventory holds checks that capture this object, so they are withdrawn before its hashes are
// destroyed.
Password_c::~Password_c() { WiringInventory_c::remove(this); }

QString Password_c::settingKey(enum_Passwords name)
{
    return QStringLiteral("AccessCodes/") + QLatin1String(nameOf(name));
}

// Fills each slot up to PASSWORD_MAX, so a new enumerator must stand before PASSWORD_MAX to get a
// slot and be loaded. Calling it again reads every setting afresh and overwrites the earlier
// values.
void Password_c::init()
{
    static const QRegularExpression fourDigits(QStringLiteral("^\\d{4}$"));
    QStringList missing;
    for (int i = 0; i < PASSWORD_MAX; ++i) {
        const auto name = enum_Passwords(i);
        const QString text = Installation_c::value(settingKey(name)).toString().trimmed();
        // The pattern wants exactly four digits, then the text becomes a plain number: "0042" is
        // stored as 42 and matches a typed 42, while "42", "12345" or an empty setting gives -1.
        m_codes[i] = fourDigits.match(text).hasMatch() ? text.toInt() : -1;
        if (m_codes[i] < 0)
            missing << QLatin1String(nameOf(name));
    }
    // Only the names are logged, not the rejected text, because a mistyped setting may still
    // reveal most of a code.
    if (!missing.isEmpty())
        qWarning().noquote() << "Password_c: no valid four-digit setting for" << missing.join(QStringLiteral(", "))
                             << "- those codes are refused";
    // One console, one access service: registered once, however often a
    // test initialises the service.
    static bool registered = false;
    if (!registered) {
        registered = true;
        quelm::test_message()->registerCommand(QStringLiteral("^password "), [this](const QString &rest) { consoleCommand(rest); });
    }
}

// The single comparison behind every code check. The name is used as an array index, so it must be
// below PASSWORD_MAX.
bool Password_c::is(quint16 value, enum_Passwords name) const
{
    // A slot of -1 stands for a code that is not configured and must match nothing.
    return m_codes[name] >= 0 && m_codes[name] == int(value);
}

// Also runs in full when the level stays the same: the previous level then becomes equal to the
// current one and the signal is still emitted.
void Password_c::setAccessLevel(enum_accessLevel level)
{
    if (m_watchDogStop)
        m_watchDogStop();
    // Only entering TECHNICIAN from another level is recorded; repeating the code while already
    // there is not. The callback runs before the fields change, so it still reads the old level
    // through accessLevel().
    if (level == TECHNICIAN && m_accessLevel != TECHNICIAN && m_technicianAccess)
        m_technicianAccess();
    // Both levels are updated before the signal, because accessLevel and lastAccessLevel share
    // accessLevelChanged as their notifier.
    m_prevAccessLevel = m_accessLevel;
    m_accessLevel = level;
    emit accessLevelChanged();
    // Restarted after the signal, so directly connected slots have finished their work on the new
    // level by then.
    if (m_watchDogStart)
        m_watchDogStart();
}

void Password_c::setAccessLevelDefault()
{
    setAccessLevel(CUSTOMER);
}

// Entry point for both the keypad and the console command.
void Password_c::passwordEntered(ushort value)
{
    // Command mode takes precedence over the level codes: a technician code typed now is treated
    // as a command, not as a change of level.
    if (m_commandModeActive) {
        commandModeExecute(value);
        return;
    }
    // The first matching row wins, so if two levels were configured with the same number, the
    // earlier row would decide. No row leads to FACTORY.
    static const struct
    {
        enum_Passwords code;
        enum_accessLevel level;
    } levels[] = {
        {PASSWORD_SERVICE, SERVICE},           {PASSWORD_CONTENT_CREATE, CONTENT_CREATE},
        {PASSWORD_TECHNICIAN, TECHNICIAN},     {PASSWORD_CLONE_CALIB, CLONE_CALIBRATION},
        {PASSWORD_CLONE_DATA, CLONE_DATA},     {PASSWORD_RECIPE_DEVELOPMENT, RECIPE_DEVELOPMENT},
        {PASSWORD_ENGINEERING, ENGINEERING},
    };
    for (const auto &l : levels) {
        if (is(value, l.code)) {
            setAccessLevel(l.level);
            return;
        }
    }
    // Tested after the levels, so a level configured with the same number would hide command mode.
    if (is(value, PASSWORD_COMMAND)) {
        m_commandModeActive = true;
        qDebug() << "Password_c - command mode active";
        emit commandModeChanged();
        return;
    }
    // An unknown code leaves the access level as it was; only the command state is reset before
    // the page is told.
    qDebug() << "Password_c - default case\n";
    commandModeClear();
    emit invalidPasswordEntered();
}

// Leaving command mode also drops a second step left pending, so the next
// user's first code is never taken as its answer.
void Password_c::commandModeClear()
{
    m_commandModeActive = false;
    // Registered sequences are compared with the whole list, so each session of command mode has
    // to start from an empty one.
    m_command.clear();
    m_modelChangeActive = false;
    m_serialNumberChangeActive = false;
    m_commandDeleteActive = false;
    m_commandPackageActive = false;
    m_commandIOBaudActive = false;
    m_commandEnableActive = false;
    m_commandHackActive = false;
    qDebug() << "Password_c - command mode clear";
    emit commandModeChanged();
}

void Password_c::freeVendPasswordEntered(ushort value)
{
    // A wrong code also withdraws an earlier correct answer. The signal goes out for every entry,
    // even if the flag keeps its value, so a second wrong code is still reported; the setter below
    // stays silent in that case.
    m_freeVendPasswordCorrect = is(value, PASSWORD_FREE_VEND);
    emit signalfreeVendPasswordEnteredChanged();
}

void Password_c::vendPricingPasswordEntered(ushort value)
{
    m_vendPricingPasswordCorrect = is(value, PASSWORD_VEND_PRICING);
    emit signalVendPricingPasswordCorrectChanged();
}

void Password_c::exitSchedulerPasswordEntered(ushort value)
{
    m_schedulerPasswordCorrect = is(value, PASSWORD_SCHEDULER);
    emit signalSchedulerPasswordChanged();
}

void Password_c::setFreeVendPasswordCorrect(bool correct)
{
    // Writing the value already held emits nothing, which keeps a two-way binding from notifying
    // itself again.
    if (m_freeVendPasswordCorrect == correct)
        return;
    m_freeVendPasswordCorrect = correct;
    emit signalfreeVendPasswordEnteredChanged();
}

void Password_c::setVendPricingPasswordCorrect(bool correct)
{
    if (m_vendPricingPasswordCorrect == correct)
        return;
    m_vendPricingPasswordCorrect = correct;
    emit signalVendPricingPasswordCorrectChanged();
}

void Password_c::setSchedulerPasswordCorrect(bool correct)
{
    if (m_schedulerPasswordCorrect == correct)
        return;
    m_schedulerPasswordCorrect = correct;
    emit signalSchedulerPasswordChanged();
}

// The key is the typed numbers themselves, not enum_Passwords names, so changing an installation
// setting does not move a sequence.
void Password_c::registerCommandAction(const QList<int> &codes, Action action)
{
    m_commandActions.insert(codes, std::move(action));
}

// Feeds each number through passwordEntered as if it had been typed, so the first can open command
// mode and the next ones act as its commands. Parsing stops at the first place where the pattern
// fails, and whatever is left of the line is ignored.
void Password_c::consoleCommand(const QString &argument)
{
    // Allows one character of any kind before the digits. For "12,34" the first match is "12", the
    // rest is ",34", and the second match is ",34", giving 34. Two separators in a row end the
    // loop.
    static const QRegularExpression next(QStringLiteral("(^.?\\d+)"));
    QString rest = argument;
    for (QRegularExpressionMatch m = next.match(rest); m.hasMatch(); m = next.match(rest)) {
        QString digits = m.captured(1);
        // The optional character may itself have matched a digit, as in "12"; it is dropped only
        // when it is a separator.
        if (!digits.at(0).isDigit())
            digits.remove(0, 1);
        passwordEntered(ushort(digits.toULongLong() & 0xFFFF));
        rest.remove(0, m.capturedLength(1));
    }
    // Runs even if no number was found, so a console line cannot leave command mode or a pending
    // step open for the keypad.
    commandModeClear();
}

void Password_c::setWatchDogControl(Action stop, Action start)
{
    m_watchDogStop = std::move(stop);
    m_watchDogStart = std::move(start);
}

void Password_c::setTechnicianAccessAction(Action action) { m_technicianAccess = std::move(action); }

// The functions are called on every read of demoMode and autoBrewMode, so nothing is cached here;
// until they are connected both properties read false.
void Password_c::setApplicationModeSources(std::function<bool()> demoModeActive, std::function<bool()> autoBrewEnabled)
{
    m_demoModeSource = std::move(demoModeActive);
    m_autoBrewSource = std::move(autoBrewEnabled);
}

// These three setters keep one callback per key, so connecting the same code again replaces the
// earlier callback.
void Password_c::setCommandAction(enum_Passwords code, Action action) { m_actions.insert(code, std::move(action)); }
void Password_c::setCodeAction(enum_Passwords firstStep, CodeAction action) { m_codeActions.insert(firstStep, std::move(action)); }
void Password_c::setDatabaseCloseAction(enum_Passwords deleteCode, Action close) { m_databaseClose.insert(deleteCode, std::move(close)); }

// The result tells whether a service was connected, not whether its work succeeded.
bool Password_c::runAction(enum_Passwords code)
{
    // A copy is taken, so the callback may replace its own entry in m_actions while it runs.
    const Action action = m_actions.value(code);
    if (!action) {
        qDebug() << "Password_c -" << nameOf(code) << ": no service connected";
        return false;
    }
    action();
    return true;
}

void Password_c::fireHiddenInAdvancedMode()
{
    emit hiddenInAdvancedMode();
}

// Registered sequences are tried first and so take precedence over the built-in commands.
void Password_c::commandModeExecute(quint16 code)
{
    if (!m_commandModeActive)
        return;
    // Codes collect from the moment command mode opens. With {11, 22} registered, 11 finds no
    // sequence and goes on to the built-in handling; 22 then completes the list. If 11 were itself
    // a command that ends command mode, the list would be emptied and the sequence never reached.
    m_command.append(code);
    const auto registered = m_commandActions.constFind(m_command);
    if (registered != m_commandActions.constEnd()) {
        // Copied out of the hash because the action may register further sequences, which can
        // invalidate the iterator.
        const Action action = registered.value();
        if (action)
            action();
        commandModeClear();
        return;
    }
    // A pending step must see the code first; otherwise its answer could be taken for a new
    // first-level command.
    if (!secondStep(code))
        firstLevelCommand(code);
}

// Runs only when no second step is pending, and sets at most one pending flag, so two flags are
// never set together. Branches that set a flag leave command mode on for the answer; the others
// finish with commandModeClear. If two settings hold the same number, the earlier branch wins.
void Password_c::firstLevelCommand(quint16 code)
{
    if (is(code, PASSWORD_AUTOBREW) || is(code, PASSWORD_DEMOMODE)) {
        runAction(is(code, PASSWORD_AUTOBREW) ? PASSWORD_AUTOBREW : PASSWORD_DEMOMODE);
        commandModeClear();
        // Emitted after the action, so that bindings reading demoMode and autoBrewMode again get
        // the new state. It is sent whether or not a service was connected.
        emit applicationModeChanged();
    } else if (is(code, PASSWORD_COMMAND_CARE_RESET)) {
        qDebug() << "Password_c - PASSWORD_COMMAND_CARE_RESET ";
        runAction(PASSWORD_COMMAND_CARE_RESET);
        commandModeClear();
    } else if (is(code, PASSWORD_FACTORY) || is(code, PASSWORD_FACTORY_TEST)) {
        // Nothing in this class resets the request, so it holds for the life of the object.
        m_factoryModeReq = true;
        emit factoryModeReqChanged();
        commandModeClear();
    } else if (is(code, PASSWORD_PRODUCT_HEADER_DV00) || is(code, PASSWORD_PRODUCT_HEADER_KM00)
               || is(code, PASSWORD_PRODUCT_HEADER_QZ00)) {
        // The condition above guarantees that one of the three matches, so the last one needs no
        // test of its own.
        const enum_Passwords header = is(code, PASSWORD_PRODUCT_HEADER_DV00)   ? PASSWORD_PRODUCT_HEADER_DV00
                                      : is(code, PASSWORD_PRODUCT_HEADER_KM00) ? PASSWORD_PRODUCT_HEADER_KM00
                                                                               : PASSWORD_PRODUCT_HEADER_QZ00;
        qDebug().noquote() << "Password_c -" << nameOf(header) << "active";
        runAction(header);
        commandModeClear();
    } else if (is(code, PASSWORD_MODEL_CHANGE_208V_STEP1)) {
        // Only the request is noted; the next code typed is the answer and is handled in
        // secondStep.
        m_modelChangeActive = true;
    } else if (is(code, PASSWORD_SERIAL_NUMBER_CHANGE_STEP1)) {
        qDebug() << "Password_c - serial number change active";
        m_serialNumberChangeActive = true;
    } else if (is(code, PASSWORD_COMMAND_DELETE_STEP1)) {
        qDebug() << "Password_c - PASSWORD_COMMAND_DELETE_STEP1 active";
        m_commandDeleteActive = true;
    } else if (is(code, PASSWORD_COMMAND_PACKAGE)) {
        qDebug() << "Password_c - PASSWORD_COMMAND_PACKAGE active";
        m_commandPackageActive = true;
    } else if (is(code, PASSWORD_COMMAND_IO_BAUD_RATE_ENABLE)) {
        qDebug() << "Password_c - PASSWORD_COMMAND_IO_BAUD_RATE_ENABLE active";
        m_commandIOBaudActive = true;
    } else if (is(code, PASSWORD_COMMAND_ENABLE)) {
        qDebug() << "Password_c - PASSWORD_COMMAND_ENABLE active";
        m_commandEnableActive = true;
    } else if (is(code, PASSWORD_HACK)) {
        qDebug() << "Password_c - PASSWORD_HACK active";
        m_commandHackActive = true;
    }
    // Any other code is ignored and command mode stays on.
}

// Handles the code as the second step of a pending command; false when none
// is pending.
bool Password_c::secondStep(quint16 code)
{
    // The first code of a list that matches the typed one, or PASSWORD_MAX.
    const auto match = [this, code](std::initializer_list<enum_Passwords> names) {
        for (enum_Passwords n : names)
            if (is(code, n))
                return n;
        // PASSWORD_MAX is not the name of a code, so it can serve as the "no match" result.
        return PASSWORD_MAX;
    };
    // Looks the callback up by the first step and passes it the typed number without comparing it
    // with the table; judging the number is left to the callback.
    const auto runCode = [this, code](enum_Passwords firstStep) {
        const CodeAction action = m_codeActions.value(firstStep);
        if (action)
            action(code);
        else
            qDebug() << "Password_c -" << nameOf(firstStep) << ": no service connected";
    };

    if (m_modelChangeActive) {
        // Each branch lowers its flag before acting, so one pending request takes exactly one
        // answer.
        m_modelChangeActive = false;
        // The level is raised before the callback runs, so the callback already finds
        // RECIPE_DEVELOPMENT in force.
        setAccessLevel(RECIPE_DEVELOPMENT);
        runCode(PASSWORD_MODEL_CHANGE_208V_STEP1);
        // Command mode ends by the flag alone; the page learns of it from
        // hiddenInAdvancedMode a second later.
        m_commandModeActive = false;
        // Needs a running event loop. Because this object is the timer's context, the call is
        // dropped if the object is destroyed first.
        QTimer::singleShot(1000, this, &Password_c::fireHiddenInAdvancedMode);
    } else if (m_serialNumberChangeActive) {
        m_serialNumberChangeActive = false;
        runCode(PASSWORD_SERIAL_NUMBER_CHANGE_STEP1);
        commandModeClear();
    } else if (m_commandDeleteActive) {
        m_commandDeleteActive = false;
        switch (match({PASSWORD_COMMAND_DELETE_EVENT_DB, PASSWORD_COMMAND_DELETE_STATISTICS_DB,
                       PASSWORD_COMMAND_DELETE_QUELMLINK_DB, PASSWORD_COMMAND_DELETE_EVENT_CLEAN_DB})) {
        case PASSWORD_COMMAND_DELETE_EVENT_DB:
            qDebug() << "PASSWORD_COMMAND_DELETE_EVENT_DB";
            runAction(PASSWORD_COMMAND_DELETE_EVENT_DB);
            break;
        case PASSWORD_COMMAND_DELETE_STATISTICS_DB:
            deleteDatabaseFiles(PASSWORD_COMMAND_DELETE_STATISTICS_DB, statisticsFiles);
            break;
        case PASSWORD_COMMAND_DELETE_QUELMLINK_DB:
            deleteDatabaseFiles(PASSWORD_COMMAND_DELETE_QUELMLINK_DB, quelmLinkFiles);
            break;
        case PASSWORD_COMMAND_DELETE_EVENT_CLEAN_DB:
            qDebug() << "PASSWORD_COMMAND_DELETE_EVENT_CLEAN_DB";
            runAction(PASSWORD_COMMAND_DELETE_EVENT_CLEAN_DB);
            break;
        // An unknown answer deletes nothing, but it still counts as the answer and ends command
        // mode below.
        default:
            break;
        }
        commandModeClear();
    } else if (m_commandPackageActive) {
        m_commandPackageActive = false;
        if (is(code, PASSWORD_COMMAND_PACK_SOFT)) {
            qDebug() << "PASSWORD_COMMAND_PACK_SOFT";
            runAction(PASSWORD_COMMAND_PACK_SOFT);
        }
        commandModeClear();
    } else if (m_commandIOBaudActive) {
        m_commandIOBaudActive = false;
        const enum_Passwords board = match({PASSWORD_COMMAND_IO_BAUD_RATE_TAMLOW_IO, PASSWORD_COMMAND_IO_BAUD_RATE_DRAVEL_IO});
        if (board != PASSWORD_MAX) {
            qDebug() << nameOf(board);
            runAction(board);
        }
        commandModeClear();
    } else if (m_commandEnableActive) {
        m_commandEnableActive = false;
        const enum_Passwords command = match({
            PASSWORD_COMMAND_ENABLE_QUELMLINK_DEACTIVATE, PASSWORD_COMMAND_ENABLE_QUELMLINK_DISABLE_DBLOG,
            PASSWORD_COMMAND_ENABLE_QUELMLINK_ENABLE_DBLOG, PASSWORD_COMMAND_ENABLE_UINAV_DISABLE_LOG,
            PASSWORD_COMMAND_ENABLE_UINAV_ENABLE_LOG, PASSWORD_COMMAND_ENABLE_EVENT_BUTTONS_ENABLE,
            PASSWORD_COMMAND_ENABLE_EVENT_BUTTONS_DISABLE, PASSWORD_COMMAND_ENABLE_CLEAN_DEBUG_MODE,
            PASSWORD_COMMAND_DISABLE_CLEAN_DEBUG_MODE, PASSWORD_COMMAND_ENABLE_SERVICE_DEBUG_MODE,
            PASSWORD_COMMAND_DISABLE_SERVICE_DEBUG_MODE, PASSWORD_COMMAND_ENABLE_4DIGIT_TEST_PIN,
            PASSWORD_COMMAND_ENABLE_LIGHTING_CONTROL, PASSWORD_COMMAND_DISABLE_LIGHTING_CONTROL,
        });
        if (command != PASSWORD_MAX) {
            qDebug() << nameOf(command);
            // Handled by a flag that get4DigitTestPinEnabled reports, without a service; no
            // command here turns it off again.
            if (command == PASSWORD_COMMAND_ENABLE_4DIGIT_TEST_PIN)
                m_4DigitTestPinEnabled = true;
            else
                runAction(command);
        }
        commandModeClear();
    } else if (m_commandHackActive) {
        m_commandHackActive = false;
        // The flag is already down, so the code after this one is a first-level command again.
        runCode(PASSWORD_HACK); // command mode stays on
    } else {
        return false;
    }
    // The code counts as used even when it matched nothing, so a wrong answer is not tried as a
    // first-level command.
    return true;
}

// Asks the owner to close the database, then removes its files.
void Password_c::deleteDatabaseFiles(enum_Passwords code, const QStringList &fileNames)
{
    // The close must come before the removal, since the owner may still have the files open.
    if (const Action close = m_databaseClose.value(code))
        close();
    // Folder and file name are joined as they are, so the folder text has to end with a separator.
    const QString folder = AppPaths.databaseWorkingGet(false);
    for (const QString &name : fileNames) {
        const QString path = folder + name;
        qDebug().noquote() << nameOf(code) << "-> remove: " << path;
        // A file that is not there is passed over silently. A failed removal is logged and the
        // loop goes on, so one stuck file does not keep the others.
        if (QFile::exists(path) && !QFile::remove(path))
            qWarning().noquote() << nameOf(code) << ": could not remove" << path;
    }
}
