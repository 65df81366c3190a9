// QuelmLink_c: the customer screens, the regional settings, the clock, the
// customer-care time and the two web addresses the cloud reads and writes,
// with the template element and the set-up status. Every write goes through
// the owner's setter and is answered with the value read back; all of it
// runs in the GUI thread through serve(). A clock write is checked first
// and applied through the clock service only; a language write switches
// once, for the first configured locale of that language, queued.

#include "QuelmLink.h"

#include "CustomizeUI.h"
#include "DateTime.h"
#include "Locale.h"
#include "RemoteCntl.h"
#include "TrainingMaterial.h"

#include <QDate>
#include <QDebug>
#include <QLocale>
#include <QTime>

namespace {

// 255 stands for every item in the requests below, so it can never be used as the number of a
// single one.
constexpr quint8 ALL = 255;
// Items 0 to 9. The count has to agree with the cases in sendUIFeature() and in
// slot_SetUIFeatureEnable(): a new feature needs a case in both switches and a higher count here,
// or the request for all of them leaves it out.
constexpr quint8 UI_FEATURES = 10;

// Gives one character of a text as a byte, and 0 when the text is too short or the character lies
// above 255. For "de", index 0 gives 'd', index 1 gives 'e' and index 2 gives 0, so callers need
// no length check.
char latinByte(const QString &text, int i)
{
    return i < text.size() && text.at(i).unicode() <= 255 ? char(text.at(i).unicode()) : char(0);
}

} // namespace

// ---- customer screens

void QuelmLink_c::slot_ReqScreensaverTimeout(bool setup)
{
    serve([setup] {
        const uint seconds = setup ? CustomizeUI.getScreenSaverTimeoutSetup() : CustomizeUI.getScreenSaverTimeoutCustomer();
        // The answer carries 16 bits, so only the low 16 bits of the owner's value go out.
        // Anything written through slot_SetScreensaverTimeout() is a quint16 and fits.
        QuelmLinkData.SendScreensaverTimeout(setup, quint16(seconds & 0xFFFF));
    });
}

void QuelmLink_c::slot_SetScreensaverTimeout(bool setup, quint16 seconds)
{
    serve([this, setup, seconds] {
        if (setup)
            CustomizeUI.setScreenSaverTimeoutSetup(seconds);
        else
            CustomizeUI.setScreenSaverTimeoutCustomer(seconds);
        // Among the setters here only this one also announces a change of the general settings.
        // The signal is emitted after the owner has the new value and before the answer is sent.
        emit sig_SendGenSettingsUpdate();
        // The request slot is called from inside a served call, so serve() is entered a second
        // time and must also work when it is already in the GUI thread. The other setters that
        // call their request slot this way depend on the same thing.
        slot_ReqScreensaverTimeout(setup);
    });
}

void QuelmLink_c::slot_ReqDispenseEndingSequenceEnable()
{
    serve([] { QuelmLinkData.SendDispenseEndingSequenceEnable(CustomizeUI.getBevCompleteShow()); });
}

void QuelmLink_c::slot_SetDispenseEndingSequenceEnable(bool enable)
{
    serve([this, enable] {
        CustomizeUI.setBevCompleteShow(enable);
        slot_ReqDispenseEndingSequenceEnable();
    });
}

void QuelmLink_c::slot_ReqSloganText(bool home)
{
    // The flag chooses between two separate texts: true for the general slogan, false for the one
    // that belongs to the completed beverage. It goes back with the answer so the receiver can
    // tell them apart.
    serve([home] { QuelmLinkData.SendSloganText(home, home ? CustomizeUI.getSloganText() : CustomizeUI.getBevCompleteSlogan()); });
}

void QuelmLink_c::slot_SetSloganText(bool home, const QString &text)
{
    // The text is captured by value, so the lambda holds its own string and does not refer to the
    // caller's argument.
    serve([this, home, text] {
        if (home)
            CustomizeUI.setSloganText(text);
        else
            CustomizeUI.setBevCompleteSlogan(text);
        slot_ReqSloganText(home);
    });
}

void QuelmLink_c::slot_ReqMessageBoxOptions()
{
    serve([] { QuelmLinkData.SendMessageBoxOptions(CustomizeUI.getMessageBoxOptions()); });
}

void QuelmLink_c::slot_SetMessageBoxOptions(quint8 options)
{
    serve([this, options] {
        // The option byte goes to the owner as it came; this layer sets no range of its own, and
        // the answer shows what the owner kept.
        CustomizeUI.setMessageBoxOptions(options);
        slot_ReqMessageBoxOptions();
    });
}

void QuelmLink_c::slot_ReqMessageBoxText()
{
    serve([] { QuelmLinkData.SendMessageBoxText(CustomizeUI.getMessageBoxText()); });
}

void QuelmLink_c::slot_SetMessageBoxText(const QString &text)
{
    serve([this, text] {
        CustomizeUI.setMessageBoxText(text);
        slot_ReqMessageBoxText();
    });
}

void QuelmLink_c::slot_ReqAdvertisementBoxOptions()
{
    serve([] { QuelmLinkData.SendAdvertisementBoxOptions(CustomizeUI.getAdvertisementBoxOptions()); });
}

void QuelmLink_c::slot_SetAdvertisementBoxOptions(quint8 options)
{
    serve([this, options] {
        CustomizeUI.setAdvertisementBoxOptions(options);
        slot_ReqAdvertisementBoxOptions();
    });
}

void QuelmLink_c::slot_ReqAdvertisementBoxText()
{
    serve([] { QuelmLinkData.SendAdvertisementBoxText(CustomizeUI.getAdvertisementBoxText()); });
}

void QuelmLink_c::slot_SetAdvertisementBoxText(const QString &text)
{
    serve([this, text] {
        CustomizeUI.setAdvertisementBoxText(text);
        slot_ReqAdvertisementBoxText();
    });
}

// Reads one feature and sends its state. An item outside 0 to 9 leaves through the default case
// before the send, so it produces no answer at all.
void QuelmLink_c::sendUIFeature(quint8 item)
{
    bool on = false;
    switch (item) {
    case 0: on = CustomizeUI.getUseFullSizeRecipeImage(); break;
    case 1: on = CustomizeUI.getUseSizeImages(); break;
    case 2: on = CustomizeUI.getShowVolume(); break;
    case 3: on = CustomizeUI.getShowBrewImage(); break;
    case 4: on = CustomizeUI.getShowCupName(); break;
    case 5: on = CustomizeUI.getScreenSaverEnable(); break;
    case 6: on = CustomizeUI.getScreenSaverPromptShow(); break;
    case 7: on = CustomizeUI.getBrewVideoEnable(); break;
    case 8: on = CustomizeUI.getShowCalories(); break;
    case 9: on = CustomizeUI.getShowPrice(); break;
    default: return;
    }
    QuelmLinkData.sendUIFeatureEnable(item, on);
}

void QuelmLink_c::slot_ReqForUIFeatureEnable(quint8 item)
{
    serve([this, item] {
        // Asking for 255 gives ten separate answers, in the order 0 to 9, and not one combined
        // message.
        if (item == ALL) {
            for (quint8 i = 0; i < UI_FEATURES; ++i)
                sendUIFeature(i);
        } else {
            sendUIFeature(item);
        }
    });
}

void QuelmLink_c::slot_SetUIFeatureEnable(quint8 item, bool enable)
{
    // Checked before serve(), so an unknown item causes no work in the GUI thread and no answer.
    // 255 is also turned away here: a write names exactly one feature, unlike a request.
    if (item >= UI_FEATURES)
        return;
    serve([this, item, enable] {
        // The numbering must stay the same as in sendUIFeature(). If the two switches differed, a
        // write to one feature would be answered with the state of another.
        switch (item) {
        case 0: CustomizeUI.setUseFullSizeRecipeImage(enable); break;
        case 1: CustomizeUI.setUseSizeImages(enable); break;
        case 2: CustomizeUI.setShowVolume(enable); break;
        case 3: CustomizeUI.setShowBrewImage(enable); break;
        case 4: CustomizeUI.setShowCupName(enable); break;
        case 5: CustomizeUI.setScreenSaverEnable(enable); break;
        case 6: CustomizeUI.setScreenSaverPromptShow(enable); break;
        case 7: CustomizeUI.setBrewVideoEnable(enable); break;
        case 8: CustomizeUI.setShowCalories(enable); break;
        case 9: CustomizeUI.setShowPrice(enable); break;
        default: break;
        }
        sendUIFeature(item);
    });
}

void QuelmLink_c::slot_ReqForUIThemeColor()
{
    serve([] {
        const QColor c = CustomizeUI.getThemeColor();
        // QColor gives each channel as an int from 0 to 255, so the casts to a byte lose nothing.
        QuelmLinkData.sendUIThemeColor(quint8(c.red()), quint8(c.green()), quint8(c.blue()));
    });
}

void QuelmLink_c::slot_SetUIThemeColor(quint8 red, quint8 green, quint8 blue)
{
    serve([this, red, green, blue] {
        CustomizeUI.setThemeColor(red, green, blue);
        slot_ReqForUIThemeColor();
    });
}

void QuelmLink_c::slot_ReqForUILayoutRows()
{
    serve([] { QuelmLinkData.sendUILayoutRows(quint8(CustomizeUI.getGridRows())); });
}

void QuelmLink_c::slot_SetUILayoutRows(quint8 rows)
{
    serve([this, rows] {
        // No limit is applied to the number of rows here. The answer is read from the owner again,
        // so the cloud learns the value in force and not merely the one it sent.
        CustomizeUI.setGridRows(rows);
        slot_ReqForUILayoutRows();
    });
}

void QuelmLink_c::slot_ReqForUILayoutColumns()
{
    serve([] { QuelmLinkData.sendUILayoutColumns(quint8(CustomizeUI.getGridCols())); });
}

void QuelmLink_c::slot_SetUILayoutColumns(quint8 columns)
{
    serve([this, columns] {
        CustomizeUI.setGridCols(columns);
        slot_ReqForUILayoutColumns();
    });
}

void QuelmLink_c::slot_ReqForScreenSaverTouchToBegin()
{
    serve([] { QuelmLinkData.sendScreenSaverTouchToBegin(CustomizeUI.getScreenSaverPromptText(false)); });
}

void QuelmLink_c::slot_SetScreenSaverTouchToBegin(const QString &text)
{
    serve([this, text] {
        CustomizeUI.setScreenSaverPromptText(text);
        slot_ReqForScreenSaverTouchToBegin();
    });
}

// ---- customer care time

void QuelmLink_c::slot_ReqCustomerCareNotificationTimeout()
{
    // This value is a member of the link itself, not of a screen owner, which is why the lambda
    // captures this. As with the screen saver, the low 16 bits are sent.
    serve([this] { QuelmLinkData.SendCustomerCareNotificationTimeout(quint16(m_CustomerCareTimeoutMinutes & 0xFFFF)); });
}

void QuelmLink_c::slot_SetCustomerCareNotificationTimeout(quint16 minutes)
{
    serve([this, minutes] {
        customerCareTimeoutSet(minutes);
        slot_ReqCustomerCareNotificationTimeout();
    });
}

// ---- regional settings

void QuelmLink_c::slot_ReqRegionalSettingsLanguage()
{
    serve([] {
        const QString name = Locale.localeName();
        // Only the first two characters of the locale name go out, as two bytes: a name that
        // begins with "de" is sent as 'd' and 'e'. The country part is not reported.
        QuelmLinkData.SendRegionalSettingsLanguage(latinByte(name, 0), latinByte(name, 1));
    });
}

void QuelmLink_c::slot_SetRegionalSettingsLanguage(char first, char second)
{
    serve([this, first, second] {
        const int count = Locale.languageList().size();
        for (int i = 0; i < count; ++i) {
            const QString name = Locale.getLocaleName(i);
            const QStringList tags = QLocale(name).uiLanguages();
            // value(0) gives an empty string when the list is empty, where at(0) would fail.
            // latinByte() then turns that into zero bytes.
            const QString tag = tags.value(0);
            // Both letters have to match. When no configured locale does, the loop ends without a
            // signal, and the answer sent afterwards reports the language still in use.
            if (latinByte(tag, 0) != first || latinByte(tag, 1) != second)
                continue;
            qDebug().noquote() << "Found language --- " + name;
            // The first configured locale of the language, once; the
            // locale service switches in its own turn (queued).
            emit sig_SetRegionalSettingsLanguage(i);
            break;
        }
    });
    // Answered in a turn of its own, after the queued switch.
    slot_ReqRegionalSettingsLanguage();
}

void QuelmLink_c::slot_ReqRegionalSettingsTimeFormat()
{
    // The format goes out as a flag: true for 24 hours, false for anything else the service may
    // hold.
    serve([] { QuelmLinkData.SendRegionalSettingsTimeFormat(Locale.timeFormat() == Locale_c::TwentyFourHour); });
}

void QuelmLink_c::slot_SetRegionalSettingsTimeFormat(bool hour24)
{
    serve([this, hour24] {
        Locale.setTimeFormat(hour24 ? Locale_c::TwentyFourHour : Locale_c::TwelveHour);
        slot_ReqRegionalSettingsTimeFormat();
    });
}

void QuelmLink_c::slot_ReqRegionalSettingsUnits()
{
    serve([] { QuelmLinkData.SendRegionalSettingsUnits(Locale.measurementUnits() == Locale_c::Metric); });
}

void QuelmLink_c::slot_SetRegionalSettingsUnits(bool metric)
{
    serve([this, metric] {
        Locale.setMeasurementUnits(metric ? Locale_c::Metric : Locale_c::US);
        slot_ReqRegionalSettingsUnits();
    });
}

// ---- clock

void QuelmLink_c::slot_SetCurLocTimeDate(quint8 yy, quint8 mm, quint8 dd, quint8 hh, quint8 mi, quint8 ss)
{
    // The year arrives as an offset from 2000, so 24 means 2024 and the byte covers 2000 to 2255.
    // The impossible dates are left for isValid() to find: 29 February passes for 24 but not for
    // 23.
    const QDate date(2000 + yy, mm, dd);
    const QTime time(hh, mi, ss);
    if (!date.isValid() || !time.isValid()) {
        qWarning().noquote() << QStringLiteral("QuelmLink_c::slot_SetCurLocTimeDate invalid date and time %1-%2-%3 %4:%5:%6 ignored")
                                    .arg(yy).arg(mm).arg(dd).arg(hh).arg(mi).arg(ss);
        // A refused write is still answered. The cloud receives the clock as it stands and can see
        // that its value was not taken over.
        QuelmLinkData.slot_SendCurLocTimeDate();
        return;
    }
    serve([date, time] {
        // The order matters: the current time is captured first, the six fields are then replaced,
        // and slot_Save() comes last. Saving earlier would work with a mixture of current and
        // requested fields.
        DateTime.captureCurrentTime();
        DateTime.setCapturedYear(quint16(date.year()));
        DateTime.setCapturedMonth(quint8(date.month()));
        DateTime.setCapturedDay(quint8(date.day()));
        DateTime.setCapturedHour(quint8(time.hour()));
        DateTime.setCapturedMinute(quint8(time.minute()));
        DateTime.setCapturedSecond(quint8(time.second()));
        DateTime.slot_Save();
    });
    // Sent after serve() has returned, so the answer follows the write.
    QuelmLinkData.slot_SendCurLocTimeDate();
}

// ---- web addresses

void QuelmLink_c::sendWebURL(quint8 item)
{
    if (item == 0 || item == ALL) {
        QString path;
        // The path is filled through a reference to a local variable. This relies on
        // runInServiceThread() finishing the lambda before it returns, because the next line
        // already reads the path.
        RemoteCntl.runInServiceThread([&path] { path = RemoteCntl.getLinkPath(); });
        QuelmLinkData.SendWebURL(0, path);
    }
    if (item == 1 || item == ALL)
        QuelmLinkData.SendWebURL(1, TrainingMaterial.getTrainingLink());
}

void QuelmLink_c::slot_ReqWebURL(quint8 item)
{
    // Numbers 2 to 254 name no address and are dropped without an answer.
    if (item > 1 && item != ALL)
        return;
    serve([this, item] { sendWebURL(item); });
}

void QuelmLink_c::slot_SetWebURL(quint8 item, const QByteArray &url)
{
    if (item > 1 && item != ALL)
        return;
    const QString text = QString::fromUtf8(url);
    serve([this, item, text] {
        if (item == 0 || item == ALL) {
            // The text is captured by value here, since the lambda runs for another thread's
            // service. Nothing has to come back, unlike the read in sendWebURL().
            RemoteCntl.runInServiceThread([text] { RemoteCntl.setLinkPath(text); });
            // Setting the link and saving it are separate steps, so the save is requested only
            // once the new value is in place. Item 255 writes the same text to both addresses and
            // requests both saves.
            emit sig_RemoteControl_Save();
        }
        if (item == 1 || item == ALL) {
            TrainingMaterial.setTrainingLink(text);
            emit sig_TrainingMaterial_Save();
        }
        sendWebURL(item);
    });
}

// ---- template, set-up status

void QuelmLink_c::slot_ReqForQUELMlinkTemplate()
{
    // No value of a screen or settings owner is read here, so the call goes straight to the data
    // link in the caller's thread, without serve().
    QuelmLinkData.sendQUELMlinkTemplate();
}

// The flag has no name because it has no influence: either value leads to the same two calls, with
// the held status sent first.
void QuelmLink_c::slot_ReqSetupStatus(bool)
{
    serve([this] {
        QuelmLinkData.SendSetupStatus(m_SetupStatus);
        QuelmLinkData.reqSetupStatus();
    });
}
