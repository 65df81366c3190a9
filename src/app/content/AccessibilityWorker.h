#pragma once

#include <QObject>

class Accessibility_c;

// Carries the accessibility service's request to refresh and verify the
// audio prompt package. It has no thread of its own: it lives in the GUI
// thread, so the request reaches its slot as a direct call and the
// verification runs inside the emitting call. taskInit and taskClose are
// there for the worker-thread table's protocol; nothing calls them.
class AccessibilityWorker_c : public QObject
{
    Q_OBJECT
public:
    explicit AccessibilityWorker_c(QObject *parent = nullptr);

    // Follows the service's sig_UpdateAndVerifyAudioPackage (made by the
    // service's connectServices, not by the constructor: the service is a
    // global of another file).
    void follow(Accessibility_c *service);

public slots:
    void taskInit() {}
    void taskClose() { emit finished(); }
    void slot_UpdateAndVerifyAudioPackage(bool allVoices = false);

signals:
    void finished();

private:
    Accessibility_c *m_service = nullptr;
};

extern AccessibilityWorker_c AccessibilityWorker;
