/*
 * Hands the service's own request back to its updateAndVerifyAudioPackage, so the service only has
 * to emit a signal. follow() picks the service; before that, or after follow(nullptr), the slot
 * does nothing.
 */
#include "AccessibilityWorker.h"

#include "Accessibility.h"

AccessibilityWorker_c AccessibilityWorker;

AccessibilityWorker_c::AccessibilityWorker_c(QObject *parent)
    : QObject(parent)
{
}

void AccessibilityWorker_c::follow(Accessibility_c *service)
{
    // Cutting the old link first keeps a single connection even when the same service is followed
    // twice.
    if (m_service)
        disconnect(m_service, &Accessibility_c::sig_UpdateAndVerifyAudioPackage, this,
                   &AccessibilityWorker_c::slot_UpdateAndVerifyAudioPackage);
    m_service = service;
    if (m_service)
        connect(m_service, &Accessibility_c::sig_UpdateAndVerifyAudioPackage, this,
                &AccessibilityWorker_c::slot_UpdateAndVerifyAudioPackage);
}

void AccessibilityWorker_c::slot_UpdateAndVerifyAudioPackage(bool allVoices)
{
    if (m_service)
        m_service->updateAndVerifyAudioPackage(allVoices);
}
