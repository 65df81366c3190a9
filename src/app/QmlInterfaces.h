#pragma once

#include <QString>
#include <QList>
#include <QPair>
#include <QStringList>

class QObject;
class QQmlEngine;

// What the QML screens see of the display program: the services as context
// properties of the root context, and the registered types. Set once at
// start-up, before the root QML file is loaded.
namespace QmlInterfaces {

// Sets every context property on the engine's root context, then registers
// every type. installPath is the folder of the running program.
void registerAll(QQmlEngine *engine, const QString &installPath);

// The key filters of the main view (the keyboard-wedge readers), in the
// order they are installed: identity (serial-number scans), then QR code
// (scanned order codes), which Qt asks first.
QList<QObject *> keyFilters();

// Names of the context properties, in registration order.
QStringList contextPropertyNames();
// Modules (and creatable type names) registered, in registration order.
QStringList creatableTypeModules();
// Uncreatable types and the error text QML gets when creating one.
QList<QPair<QString, QString>> uncreatableTypes();

} // namespace QmlInterfaces
