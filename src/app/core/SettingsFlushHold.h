#pragma once

#include <QObject>

// An event filter for a settings object (its child, on its thread) that
// drops the object's own deferred flush (a posted update request): the
// store that owns the object syncs it at the end of each operation, here
// or through the settings writer's thread.
class SettingsFlushHold_c : public QObject
{
    Q_OBJECT
public:
    explicit SettingsFlushHold_c(QObject *parent) : QObject(parent) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
