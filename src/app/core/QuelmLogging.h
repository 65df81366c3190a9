#pragma once

#include <QList>
#include <QLoggingCategory>
#include <QString>

// Process-wide logging categories and the forwarding of Qt messages to the
// system log.
namespace quelm {

Q_DECLARE_LOGGING_CATEGORY(log_test_message)
Q_DECLARE_LOGGING_CATEGORY(log_mobile_data)
Q_DECLARE_LOGGING_CATEGORY(log_mobile_code)
Q_DECLARE_LOGGING_CATEGORY(log_mobile_control)
Q_DECLARE_LOGGING_CATEGORY(log_quelmlink_connection)

// Categories switched off at start.
using CategoryFunction = const QLoggingCategory &(*)();
extern const QList<CategoryFunction> loggingCategoriesDisabledByDefault;

// Applies the start rules: one "<name>=false" rule per disabled category,
// and "mobile.code.debug=false" (typed and scanned texts stay out of the log).
void logging_set_filter_rules();

// The debug-console command "^log filter ": the argument is one filter rule
// ending in "=true" or "=false". Returns false for an invalid argument.
bool logging_filter_command(const QString &argument);

// A debug line of a service constructed before main: Qt's default handler
// would print it on the console, so it is held until the program's handler
// is installed (installMessageHandler) and then written in its turn.
void debugBeforeMain(const QString &message);

// Installs myMessageOutput and writes the held lines through it.
void installMessageHandler();

// Called, on the thread that owns the application object, when Qt's
// platform plugin reports that the display connection broke ("The X11
// connection broke"): Qt calls exit(1) right after that message, and by then
// static objects registered after the program's exit hook are already gone.
// The handler runs before any of that (it may end the process).
void setLostDisplayHandler(void (*handler)());

} // namespace quelm

// The message handler installed at start: forwards every message to the
// system log as "(category) message".
void myMessageOutput(QtMsgType type, const QMessageLogContext &context, const QString &message);
