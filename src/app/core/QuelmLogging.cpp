/*
 * Decides which log categories speak and carries Qt's messages to the system log. Lines logged
 * through debugBeforeMain() wait in a list until installMessageHandler() switches the handler and
 * replays them. From then on each message passes through myMessageOutput(), which also hands
 * warnings to lostDisplayReported() so that a broken display connection can reach the registered
 * handler.
 */
#include "QuelmLogging.h"

#include "SystemLog.h"

#include <QCoreApplication>
#include <QDebug>
#include <QRegularExpression>
#include <QStringList>
#include <QThread>

#include <atomic>

#include <cstdlib>

namespace quelm {

Q_LOGGING_CATEGORY(log_test_message, "test_message")
Q_LOGGING_CATEGORY(log_mobile_data, "mobile.data")
Q_LOGGING_CATEGORY(log_mobile_code, "mobile.code")
Q_LOGGING_CATEGORY(log_mobile_control, "mobile.control")
Q_LOGGING_CATEGORY(log_quelmlink_connection, "quelmlink.connection")

const QList<CategoryFunction> loggingCategoriesDisabledByDefault = {&log_mobile_data};
// What a scanner or keyboard types (order codes, texts): its debug lines only
// when asked for ("log filter mobile.code=true").
namespace {
// These get a ".debug=false" rule, which silences debug lines only; the plain "=false" rule of the
// other list silences every level of its category.
const QList<CategoryFunction> loggingCategoriesDebugOffByDefault = {&log_mobile_code};
} // namespace

void logging_set_filter_rules()
{
    QStringList rules;
    for (CategoryFunction category : loggingCategoriesDisabledByDefault)
        rules << QString::fromLatin1(category().categoryName()) + QStringLiteral("=false");
    for (CategoryFunction category : loggingCategoriesDebugOffByDefault)
        rules << QString::fromLatin1(category().categoryName()) + QStringLiteral(".debug=false");
    // All rules go in as one text, one per line, because each setFilterRules() call replaces the
    // rules set by the call before.
    QLoggingCategory::setFilterRules(rules.join(QLatin1Char('\n')));
}

bool logging_filter_command(const QString &argument)
{
    static const QRegularExpression on(QStringLiteral("=true$"));
    static const QRegularExpression off(QStringLiteral("=false$"));
    // "$" must not accept a trailing line end: a rule sent with a newline is invalid.
    if (on.match(argument).hasMatch() && !argument.endsWith(QLatin1Char('\n'))) {
        QLoggingCategory::setFilterRules(argument);
        // Cuts the five characters of "=true" for the message: "mobile.code=true" has 16, so the
        // first 11, "mobile.code", remain. The "=false" branch cuts six.
        qDebug().noquote() << "logging category" << argument.left(argument.size() - 5) << "enabled";
        return true;
    }
    if (off.match(argument).hasMatch() && !argument.endsWith(QLatin1Char('\n'))) {
        QLoggingCategory::setFilterRules(argument);
        qDebug().noquote() << "logging category" << argument.left(argument.size() - 6) << "disabled";
        return true;
    }
    qDebug().noquote() << "logging filter" << argument << "invalid";
    return false;
}

namespace {
QStringList &heldLines()
{
    // A static inside the function is built on first use, so a constructor in another source file
    // can add a line whatever order the static objects start in.
    static QStringList lines; // filled by constructors before main
    return lines;
}
bool &handlerInstalled()
{
    static bool installed = false;
    return installed;
}
} // namespace

void debugBeforeMain(const QString &message)
{
    if (handlerInstalled())
        qDebug().noquote() << message;
    else
        heldLines() << message;
}

namespace {
// Atomic because any thread that logs a warning reads it, possibly while another thread sets it.
std::atomic<void (*)()> g_lostDisplayHandler{nullptr};
} // namespace

void setLostDisplayHandler(void (*handler)())
{
    g_lostDisplayHandler = handler;
}

void lostDisplayReported(const QString &message)
{
    void (*handler)() = g_lostDisplayHandler.load();
    if (!handler || !message.startsWith(QLatin1String("The X11 connection broke")))
        return;
    const QCoreApplication *app = QCoreApplication::instance();
    // A matching warning logged on another thread, or while no application object exists, does not
    // run the handler.
    if (app && QThread::currentThread() == app->thread())
        handler();
}

void installMessageHandler()
{
    qInstallMessageHandler(myMessageOutput);
    // Set before the replay, once Qt already uses the new handler, so later debugBeforeMain()
    // calls log directly instead of adding to a list that is about to be cleared.
    handlerInstalled() = true;
    for (const QString &line : qAsConst(heldLines()))
        qDebug().noquote() << line;
    heldLines().clear();
}

} // namespace quelm

void myMessageOutput(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    int priority = 0;
    switch (type) {
    case QtDebugMsg: priority = SystemLog::Debug; break;
    case QtInfoMsg: priority = SystemLog::Info; break;
    case QtWarningMsg: priority = SystemLog::Warning; break;
    case QtCriticalMsg: priority = SystemLog::Critical; break;
    case QtFatalMsg: priority = SystemLog::Alert; break;
    default: return;
    }
    // Qt may pass a null category, which must not reach the byte array concatenation below.
    const char *category = context.category ? context.category : "default";
    SystemLog::write(priority, QByteArray("(") + category + ") " + message.toLocal8Bit());
    // Runs after the write, so the warning has been passed to the log before a handler that may
    // end the process.
    if (type == QtWarningMsg)
        quelm::lostDisplayReported(message);
    if (type == QtFatalMsg)
        std::abort();
}
