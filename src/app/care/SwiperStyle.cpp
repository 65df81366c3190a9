/*
 * Keeps one stored yes/no choice in step with its settings store and its listeners. The
 * constructor loads the stored text, or takes a default from the serial number when the key is
 * absent. The setter changes memory alone, and save() carries the value to the store. The getter
 * can itself change and save the choice, so a mere read may write to the store and emit signals.
 */
#include "SwiperStyle.h"

#include "CareCleaning.h"
#include "Model.h"

#include <QSettings>

SwiperStyle_c *SwiperStyle = nullptr;

namespace {
const QString kKey = QStringLiteral("SwiperStyle");
const QString kNonRemovable = QStringLiteral("NonRemovable");
const QString kRemovable = QStringLiteral("Removable");
const QString kAbsent = QStringLiteral("NA");
} // namespace

SwiperStyle_c::SwiperStyle_c(QObject *parent)
    : QObject(parent)
{
    m_ptrSettings = new QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("QUELM"),
                                  QStringLiteral("SwiperStyle"), this);
    const QString stored = m_ptrSettings->value(kKey, kAbsent).toString();
    if (stored == kAbsent)
        determineAndSetDefaultSwiperStyle();
    else
        m_NonremovableSwiper = stored == kNonRemovable;
    m_NonremovableSwiperModified = false;
    connect(this, &SwiperStyle_c::sig_GenSettingsChanged, this, [this] {
        if (linkGenSettingsChanged)
            linkGenSettingsChanged();
    }, Qt::QueuedConnection);
}

QString SwiperStyle_c::storeFilePath() const
{
    return m_ptrSettings->fileName();
}

bool SwiperStyle_c::nonremovableSwiperGet()
{
    // Once the member is true this test fails, so the store is written one time and a binding that
    // reads again on the change signal does not loop.
    if (Cleaning.autoCleanDetectedGet() && !m_NonremovableSwiper) {
        nonremovableSwiperSet(true);
        save();
    }
    return m_NonremovableSwiper;
}

void SwiperStyle_c::nonremovableSwiperSet(bool nonremovable)
{
    if (nonremovable == m_NonremovableSwiper)
        return;
    m_NonremovableSwiper = nonremovable;
    m_NonremovableSwiperModified = true;
    emit sig_NonremovableSwiperChanged();
}

void SwiperStyle_c::save()
{
    m_ptrSettings->setValue(kKey, m_NonremovableSwiper ? kNonRemovable : kRemovable);
    m_ptrSettings->sync();
    m_NonremovableSwiperModified = false;
    emit sig_NonremovableSwiperChanged();
    emit sig_GenSettingsChanged();
}

void SwiperStyle_c::discardModified()
{
    if (!m_NonremovableSwiperModified)
        return;
    // A store without the key reads as kAbsent, which is unequal to kNonRemovable and so gives the
    // removable style.
    m_NonremovableSwiper = m_ptrSettings->value(kKey, kAbsent).toString() == kNonRemovable;
    m_NonremovableSwiperModified = false;
    emit sig_NonremovableSwiperChanged();
}

void SwiperStyle_c::determineAndSetDefaultSwiperStyle()
{
    const quint32 serial = Model.serialNumberGet();
    if (serial == 0) {
        m_NonremovableSwiper = false;
        return;
    }
    m_NonremovableSwiper = serial > 8999;
    save();
}
