#pragma once

// Which swiper is installed: the removable one the operator takes out for
// cleaning, or the non-removable one. The first time (no stored style) the
// machine's serial number decides; a machine with the clean-in-place option
// always reports, and stores, the non-removable style. Store: native-format
// user-scope settings of the organisation, application "SwiperStyle" (below
// the platform root, see MyApplication), key "SwiperStyle" = "NonRemovable"
// or "Removable".
//
// Made by main once the identity and paths are up (global pointer
// `SwiperStyle`), QML "SwiperStyle". GUI thread only.

#include "Seam.h"

#include <QObject>
#include <QString>

class QSettings;

class SwiperStyle_c : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool nonremovableSwiper READ nonremovableSwiperGet WRITE nonremovableSwiperSet NOTIFY sig_NonremovableSwiperChanged)

public:
    explicit SwiperStyle_c(QObject *parent = nullptr);

    // The connectivity link hears of every saved change (queued); empty:
    // no link.
    Seam_c<void()> linkGenSettingsChanged{"SwiperStyle.slot_GenSettingsChanged <- link application"};

    // With the clean-in-place option detected a removable style is first
    // changed to the non-removable one and saved.
    bool nonremovableSwiperGet();
    void nonremovableSwiperSet(bool nonremovable);
    Q_INVOKABLE void save();
    Q_INVOKABLE void discardModified();
    Q_INVOKABLE bool modified() const { return m_NonremovableSwiperModified; }
    // Serial 0 (not set yet): removable, nothing stored. Otherwise
    // non-removable from 9000 up, removable below, and saved.
    void determineAndSetDefaultSwiperStyle();

    QString storeFilePath() const;

signals:
    void sig_NonremovableSwiperChanged();
    void sig_GenSettingsChanged();

private:
    bool m_NonremovableSwiper = false;
    QSettings *m_ptrSettings = nullptr;
    bool m_NonremovableSwiperModified = false;
};

extern SwiperStyle_c *SwiperStyle;
