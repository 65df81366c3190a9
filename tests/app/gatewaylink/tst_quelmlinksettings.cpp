// The machine settings and customer-screen elements of the link data
// layer over the real transport and the gateway simulator: each write's
// checks and the signal it emits, each request and the answer a stand-in
// link application gives through the real encoders, the encoders' frames,
// the clock write's check, the machine identifier's queued call to remote
// ordering, the remote-ordering data send, and the simulator's scripted
// writes and requests with their expected answers.

#include "LinkDataFixture.h"
#include "ProductController.h"
#include "RecipeController.h"
#include "RecipeFixtures.h"


// Remote ordering's side of the data send: the signals taskInit connects.
class RemoteStandIn : public QObject
{
    Q_OBJECT
signals:
    // The names have to stay in step with the strings in remoteDataSend_data(), because
    // remoteDataSend() invokes these signals by name; a renamed signal compiles but fails its row
    // at run time.
    void sig_SendRemoteEnableAll();
    void sig_ScreenLockoutEnabledChanged();
    void sig_SendRemoteCntlDataReqRecipeCount();
    void sig_SendRemoteCntlDataReqRecipeNameAll();
    void sig_SendRemoteCntlDataReqRecipeUserSelectionAvailableAll();
    void sig_SendRemoteCntlDataReqRecipeUserSelectionAllSizesAvailableAll();
    void sig_SendRemoteCntlDataReqRecipeUserSelectionStatusAll();
    void sig_SendRemoteCntlDataReqRecipePricesAll();
    void sig_SendRemoteCntlDataReqSizeLabelsHotAll();
    void sig_SendRemoteCntlDataReqSizeLabelsIcedAll();
    void sig_SendRemoteCntlDataReqBoldOptionsAll();
    void sig_SendRemoteCntlDataReqLeaveRoomOptionsAll();
    void sig_SendRemoteCntlDataReqRecipeIcedAll();
    void sig_SendRemoteCntlDataReqRecipeCategoryAll();
    void sig_SendRemoteCntlDataRequestForVendingEnable();
    void sig_SendRemoteCntlDataReqRecipeCaloriesAll();
    void sig_SendRemoteCntlDataReqRecipeSizeVolumeLabelAll();
};

// Qt Test runs the private slots in the order they are declared, and all of them share one
// fixture, one running link and one list of received frames. A test that compares frames therefore
// clears fx.rx first, and remoteDataSendFrames() also waits for the answers still on their way
// from the rows before it.
class TestQuelmLinkSettings : public QObject
{
    Q_OBJECT

    LinkDataFixture fx;
    // Handed to the link as a plain QObject by the remoteCntl hook, so it has to live for as long
    // as that hook is set; cleanupTestCase() clears the hook.
    RemoteStandIn remote;
    QStringList guids; // "hex,sequence" of every identifier handed to remote ordering

    // Plays the link application: each request signal is tied to a call of the real encoder with a
    // fixed value, so the frames expected in answers_data(), the settings group, the data send and
    // the script all follow from the values here. A changed value has to be changed in those
    // tables too.
    void answerRequests()
    {
        using Q = QuelmLinkData_c;
        Q &q = QuelmLinkData;
        fx.answer(&Q::sig_ReqForQUELMlinkTemplate, [&q] { q.sendQUELMlinkTemplate(); });
        // 93.0 goes out in tenths: 930 is 0x03A2, which gives the frame 00 03 A2.
        fx.answer(&Q::sig_ReqTargetBrewTankTemp, [&q] { q.sendTargetBrewTankTemp(93.0f); });
        fx.answer(&Q::sig_RequestForHopperCalibrationAdc, [&q](quint8 h) { q.sendHopperCalibrationAdc(h, 0x1234); });
        // Only hopper 1 is off, so a mixed-up hopper shows in the answer. On the wire false is 01
        // and true is 02: hopper 1 gives 01 01, hopper 2 gives 02 02.
        fx.answer(&Q::sig_RequestForHopperMonitoringEnable, [&q](quint8 h) { q.sendHopperMonitoringEnable(h, h != 1); });
        // Recipe 255 stands for the whole list and is answered with one frame per recipe, in
        // rising order. The language of the request is passed back unchanged, so a request for
        // "fr" shows "fr" in the answer.
        fx.answer(&Q::sig_ReqRecipeName, [this, &q](quint8 r, const QString &language) {
            for (int i = 0; i < fx.recipes; ++i)
                if (r == 255 || r == i)
                    q.SendRecipeName(quint8(i), language, QStringLiteral("N%1").arg(i));
        });
        fx.answer(&Q::sig_ReqRecipeCount, [this, &q] { q.SendRecipeCount(quint8(fx.recipes.load())); });
        fx.answer(&Q::sig_RequestForVendingEnable, [&q] { q.sendVendingEnable(true); });
        // Two different values for the two ids: a request for 255 brings 00 02 and then 01 01, and
        // remoteDataSendFrames() relies on that order.
        fx.answer(&Q::sig_ReqRemoteEnable, [&q](quint8 id) {
            if (id == 0 || id == 255)
                q.SendRemoteEnable(0, true);
            if (id == 1 || id == 255)
                q.SendRemoteEnable(1, false);
        });
        // The flag is the reverse of the wire byte: home is true for selector 0, so "Home" travels
        // behind 00 and "Other" behind 01.
        fx.answer(&Q::sig_ReqSloganText, [&q](bool home) { q.SendSloganText(home, home ? "Home" : "Other"); });
        fx.answer(&Q::sig_ReqForServiceInfo, [&q](quint8 f) { q.sendServiceInfo(f, "Ann"); });
        fx.answer(&Q::sig_ReqForUIFeatureEnable, [&q](quint8 f) { q.sendUIFeatureEnable(f, true); });
        fx.answer(&Q::sig_ReqWebURL, [&q](quint8 s) { q.SendWebURL(s, "https://a.example"); });
    }

private slots:
    void initTestCase()
    {
        // A failed QVERIFY returns from this lambda only, not from the test. A call in the wrong
        // thread thus also leaves guids without the entry that machineIdentifier() waits for.
        QuelmLinkData_c::remoteServices().setMachineGUID = [this](const QByteArray &guid, quint8 sequence) {
            // The remote-ordering service is a GUI-thread object.
            QVERIFY(QThread::currentThread() == QCoreApplication::instance()->thread());
            guids << QString::fromLatin1(guid.toHex()) + "," + QString::number(sequence);
        };
        QuelmLinkData_c::remoteServices().remoteCntl = [this] { return static_cast<QObject *>(&remote); };
        answerRequests();
        QVERIFY(fx.start());
    }
    void cleanupTestCase()
    {
        // The link is stopped before the hooks are cleared. Both hooks hold a pointer to this
        // object, and a link still running could otherwise call one while it is being replaced.
        fx.stop();
        QuelmLinkData_c::remoteServices().setMachineGUID = nullptr;
        QuelmLinkData_c::remoteServices().remoteCntl = nullptr;
    }

    // What a write of the cloud passes on to the machine.
    void writes_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QByteArray>("signal");
        // One string for each emission, with the arguments joined by commas. An empty list means
        // the signal must not come at all; a list holding one empty string means it came once
        // without arguments or with a single empty text.
        QTest::addColumn<QStringList>("calls");
        const QByteArray target = SIGNAL(sig_SetTargetBrewTankTemp(float));
        // The leading byte must be 0 here: the same value behind a 1 is dropped in the next row,
        // and so is a frame cut to two bytes.
        QTest::newRow("245 [0, 03 A2] 93.0") << 245 << hex("0003A2") << target << QStringList{"93"};
        QTest::newRow("245 [1, 03 A2]") << 245 << hex("0103A2") << target << QStringList{};
        QTest::newRow("245 two bytes") << 245 << hex("0003") << target << QStringList{};
        // The value is signed and in tenths: FF F6 is -10, so the machine gets -1.0.
        QTest::newRow("246 [0, FF F6] -1.0") << 246 << hex("00FFF6") << QByteArray(SIGNAL(sig_SetTankTempReadyDelta(float))) << QStringList{"-1"};
        const QByteArray puck = SIGNAL(sig_SetPuckBinWarningEnable(bool));
        // Booleans of this kind are coded 1 for false and 2 for true. A 3 is dropped rather than
        // read as true, and a leading byte other than 0 drops the write even when the value is
        // valid.
        QTest::newRow("278 [0, 3]") << 278 << hex("0003") << puck << QStringList{};
        QTest::newRow("278 [0, 1]") << 278 << hex("0001") << puck << QStringList{"false"};
        QTest::newRow("278 [1, 2]") << 278 << hex("0102") << puck << QStringList{};
        const QByteArray care = SIGNAL(sig_SetCustomerCareNotificationTimeout(quint16));
        // The rows sit on both sides of each limit: 14 and 121 are dropped, 15 and 120 pass. The
        // 120 row carries 07 in front to show that this element, unlike 278, ignores its first
        // byte.
        QTest::newRow("381 14 min") << 381 << hex("00000E") << care << QStringList{};
        QTest::newRow("381 121 min") << 381 << hex("000079") << care << QStringList{};
        QTest::newRow("381 15 min") << 381 << hex("00000F") << care << QStringList{"15"};
        QTest::newRow("381 120 min, first byte not read") << 381 << hex("070078") << care << QStringList{"120"};
        const QByteArray bin = SIGNAL(sig_SetGroundsBinFullLevel(quint8));
        QTest::newRow("456 101 %") << 456 << hex("0065") << bin << QStringList{};
        QTest::newRow("456 100 %") << 456 << hex("0064") << bin << QStringList{"100"};
        // Hundredths here, not tenths: 0x0032 is 50, which is 0.5. The leading 09 has no effect.
        QTest::newRow("358 [x, 00 32] 0.5") << 358 << hex("090032") << QByteArray(SIGNAL(sig_SetTemperatureCalibration(float)))
                                          << QStringList{"0.5"};
        const QByteArray units = SIGNAL(sig_SetRegionalSettingsUnits(bool));
        QTest::newRow("263 [2] metric") << 263 << hex("02") << units << QStringList{"true"};
        QTest::newRow("263 [0]") << 263 << hex("00") << units << QStringList{};
        const QByteArray activation = SIGNAL(sig_RxGroupEventActivation(bool));
        QTest::newRow("330 [2]") << 330 << hex("02") << activation << QStringList{"true"};
        // This element is more lenient than 278: the unlisted value 7 is passed on as false
        // instead of being dropped.
        QTest::newRow("330 [7] off") << 330 << hex("07") << activation << QStringList{"false"};
        QTest::newRow("331 [2]") << 331 << hex("02") << QByteArray(SIGNAL(sig_RxSetupStatus(bool))) << QStringList{"true"};
        const QByteArray adc = SIGNAL(sig_SetHopperCalibrationAdc(quint8, quint16));
        // The hopper comes first and the value follows with its high byte first: 01 00 is 256.
        // Hoppers run from 0 to 2, so hopper 3 is dropped.
        QTest::newRow("383 [2, 01 00]") << 383 << hex("020100") << adc << QStringList{"2,256"};
        QTest::newRow("383 hopper 3") << 383 << hex("030100") << adc << QStringList{};
        const QByteArray monitoring = SIGNAL(sig_SetHopperMonitoringEnable(quint8, bool));
        QTest::newRow("452 [1, 2]") << 452 << hex("0102") << monitoring << QStringList{"1,true"};
        QTest::newRow("452 [3, 2]") << 452 << hex("0302") << monitoring << QStringList{};
        // The signal does come once, but it has no parameter, so the written byte 05 cannot reach
        // a receiver. The 286 row shows the same for a four-byte write.
        QTest::newRow("0 written: nothing passed on") << 0 << hex("05") << QByteArray(SIGNAL(sig_SetQUELMlinkTemplate())) << QStringList{""};
        QTest::newRow("286 written: nothing passed on") << 286 << hex("00400100") << QByteArray(SIGNAL(sig_SetRecipeBrewWaterVolume()))
                                                        << QStringList{""};
        // Customer screens.
        const QByteArray slogan = SIGNAL(sig_SetSloganText(bool, QString));
        // One selector byte and 39 letters are written; the text is cut to 29 characters instead
        // of the write being dropped.
        QTest::newRow("497 40 bytes: 29 characters") << 497 << (QByteArray(1, '\0') + QByteArray(39, 'A')) << slogan
                                                     << QStringList{"true," + QString(29, 'A')};
        QTest::newRow("497 [2, A]") << 497 << hex("0241") << slogan << QStringList{};
        // An empty slogan is a valid write and clears the text, hence "false," with nothing behind
        // the comma. A selector of 2, in the row above, is not valid.
        QTest::newRow("497 [1] empty") << 497 << hex("01") << slogan << QStringList{"false,"};
        // The characters <, > and & and the control byte 07 are removed and the rest is kept, so
        // <b>Hi</b>&amp; becomes bHi/bamp; and cannot act as markup. The length 16 is given
        // because the data starts with a zero byte, at which a plain C string would end.
        QTest::newRow("497 markup as plain characters") << 497 << QByteArray("\x00<b>Hi</b>&amp;\x07", 16) << slogan
                                                        << QStringList{"true,bHi/bamp;"};
        const QByteArray message = SIGNAL(sig_SetMessageBoxText(QString));
        QTest::newRow("499 empty") << 499 << QByteArray() << message << QStringList{""};
        // Incoming text is read as Latin-1, one byte per character: E9 becomes é. The encoders
        // send UTF-8 instead, where the same letter takes two bytes.
        QTest::newRow("499 Latin-1") << 499 << hex("436166E9") << message << QStringList{QString::fromUtf8("Caf\xc3\xa9")};
        const QByteArray touch = SIGNAL(sig_SetScreenSaverTouchToBegin(QString));
        // Unlike the message box text of 499, which may be emptied, an empty text for this element
        // is dropped.
        QTest::newRow("744 empty") << 744 << QByteArray() << touch << QStringList{};
        QTest::newRow("744 <i>Go") << 744 << QByteArray("<i>Go") << touch << QStringList{"iGo"};
        const QByteArray saver = SIGNAL(sig_SetScreensaverTimeout(bool, quint16));
        QTest::newRow("495 [2, 0, 60]") << 495 << hex("02003C") << saver << QStringList{};
        // 01 2C is 300. The leading 1 gives true here, so this byte does not follow the coding of
        // 1 for false used by elements such as 278 and 496.
        QTest::newRow("495 [1, 01 2C]") << 495 << hex("01012C") << saver << QStringList{"true,300"};
        const QByteArray feature = SIGNAL(sig_SetUIFeatureEnable(quint8, bool));
        QTest::newRow("740 [9, 2]") << 740 << hex("0902") << feature << QStringList{"9,true"};
        QTest::newRow("740 [10, 2] no such feature") << 740 << hex("0A02") << feature << QStringList{};
        const QByteArray service = SIGNAL(sig_SetServiceInfo(quint8, QString));
        // The literal is split after \x04 because a hex escape takes in every hex digit that
        // follows; unsplit, the digits of 2026 would become part of the escape. The rows with
        // "enXL" are split for the same reason, since e is a hex digit.
        QTest::newRow("739 [4, 2 0 2 6]") << 739 << QByteArray("\x04" "2026") << service << QStringList{"4,2026"};
        QTest::newRow("739 field 5") << 739 << QByteArray("\x05" "x") << service << QStringList{};
        QTest::newRow("739 one byte") << 739 << hex("01") << service << QStringList{};
        const QByteArray url = SIGNAL(sig_SetWebURL(quint8, QByteArray));
        QTest::newRow("770 [1, h t t p]") << 770 << QByteArray("\x01http") << url << QStringList{"1,http"};
        QTest::newRow("770 subsystem 2") << 770 << QByteArray("\x02http") << url << QStringList{};
        const QByteArray spacing = SIGNAL(sig_SetRecipeLayoutSpacing(quint8, quint8));
        // 255 is resolved before the signal: the receiver gets three separate calls for 0, 1 and 2
        // and never sees 255 itself. The length must be exactly two bytes, as the three-byte row
        // shows.
        QTest::newRow("796 [255, 40] three") << 796 << hex("FF28") << spacing << QStringList{"0,40", "1,40", "2,40"};
        QTest::newRow("796 [1, 40]") << 796 << hex("0128") << spacing << QStringList{"1,40"};
        QTest::newRow("796 three bytes") << 796 << hex("012800") << spacing << QStringList{};
        const QByteArray ending = SIGNAL(sig_SetDispenseEndingSequenceEnable(bool));
        QTest::newRow("496 [3]") << 496 << hex("03") << ending << QStringList{};
        QTest::newRow("496 [1]") << 496 << hex("01") << ending << QStringList{"false"};
        // Recipe values the owner indexes by.
        const QByteArray label = SIGNAL(sig_SetSizeLabelHot(quint8, QString, QString));
        // The data is a label index, two letters of language and then the text. Index 4 is the
        // last one accepted, which keeps a receiver that indexes a five-entry list within its
        // bounds.
        QTest::newRow("765 label 4") << 765 << QByteArray("\x04" "enXL") << label << QStringList{"4,en,XL"};
        QTest::newRow("765 label 5") << 765 << QByteArray("\x05" "enXL") << label << QStringList{};
        const QByteArray bold = SIGNAL(sig_SetBoldPercentage(float));
        QTest::newRow("781 100 %") << 781 << hex("64") << bold << QStringList{"100"};
        QTest::newRow("781 101 %") << 781 << hex("65") << bold << QStringList{};
        QTest::newRow("782 150 %") << 782 << hex("96") << QByteArray(SIGNAL(sig_SetLeaveRoomPercentage(float))) << QStringList{};
    }
    void writes()
    {
        QFETCH(int, id);
        QFETCH(QByteArray, data);
        QFETCH(QByteArray, signal);
        QFETCH(QStringList, calls);
        // The spy has to be connected before the write goes out. The calls are compared as soon as
        // exchange() returns, with no further wait, so the check depends on exchange() returning
        // only after the link has handled the frame.
        ThreadSignalSpy spy(&QuelmLinkData, signal.constData());
        fx.exchange(GatewaySimulator::TYPE_DATA, id, data);
        // The :: is needed because the local variable fetched as "calls" hides the helper function
        // of the same name.
        QCOMPARE(::calls(spy), calls);
    }

    // What a request (or a write that asks) brings back, answered by the stand-in.
    void answers_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("id");
        QTest::addColumn<QByteArray>("data");
        // The payloads expected back under the same id, in order. An empty list says only that no
        // frame came out; it does not tell whether the request or the encoder refused the value,
        // since the 383 encoder drops a bad hopper too.
        QTest::addColumn<QList<QByteArray>>("frames");
        const int R = GatewaySimulator::TYPE_REQUEST;
        using L = QList<QByteArray>;
        QTest::newRow("element 0") << R << 0 << QByteArray() << L{hex("00")};
        QTest::newRow("245") << R << 245 << QByteArray() << L{hex("0003A2")};
        QTest::newRow("383 hopper 255") << R << 383 << hex("FF") << L{};
        QTest::newRow("383 empty") << R << 383 << QByteArray() << L{};
        QTest::newRow("383 hopper 1") << R << 383 << hex("01") << L{hex("011234")};
        QTest::newRow("452 hopper 255") << R << 452 << hex("FF") << L{};
        QTest::newRow("452 empty") << R << 452 << QByteArray() << L{};
        QTest::newRow("452 hopper 1") << R << 452 << hex("01") << L{hex("0101")};
        QTest::newRow("330 empty write: the link's state") << int(GatewaySimulator::TYPE_DATA) << 330 << QByteArray() << L{hex("02")};
        QTest::newRow("331 request: no answer") << R << 331 << QByteArray() << L{};
        QTest::newRow("424 recipe 1 in en") << R << 424 << QByteArray("\x01" "en") << L{QByteArray("\x01" "enN1")};
        QTest::newRow("424 every recipe") << R << 424 << QByteArray("\xFF" "fr") << L{QByteArray("\x00" "frN0", 5), QByteArray("\x01" "frN1")};
        // A name request needs the recipe and both letters of the language; with one letter it is
        // dropped.
        QTest::newRow("424 two bytes") << R << 424 << QByteArray("\x01" "e") << L{};
        QTest::newRow("497 [0]") << R << 497 << hex("00") << L{QByteArray("\x00" "Home", 5)};
        // A selector other than 0 is not refused in a request: 7 asks for the other slogan, and
        // the answer carries 01, not 07. A write is stricter and drops a selector of 2.
        QTest::newRow("497 [7] the other slogan") << R << 497 << hex("07") << L{QByteArray("\x01" "Other")};
        QTest::newRow("497 two bytes") << R << 497 << hex("0000") << L{};
        QTest::newRow("739 [5]") << R << 739 << hex("05") << L{};
        QTest::newRow("739 [255]") << R << 739 << hex("FF") << L{QByteArray("\xFF" "Ann")};
        QTest::newRow("739 [4]") << R << 739 << hex("04") << L{QByteArray("\x04" "Ann")};
        QTest::newRow("740 [9]") << R << 740 << hex("09") << L{hex("0902")};
        QTest::newRow("740 [10]") << R << 740 << hex("0A") << L{};
        QTest::newRow("740 [254]") << R << 740 << hex("FE") << L{};
        QTest::newRow("770 [1]") << R << 770 << hex("01") << L{};
        QTest::newRow("770 [0]") << R << 770 << hex("00") << L{QByteArray("\x00" "https://a.example", 18)};
        // An empty request is turned into subsystem 255, so one frame marked FF comes back rather
        // than one for each subsystem.
        QTest::newRow("770 empty: both") << R << 770 << QByteArray() << L{QByteArray("\xFF" "https://a.example")};
    }
    void answers()
    {
        QFETCH(int, type);
        QFETCH(int, id);
        QFETCH(QByteArray, data);
        QFETCH(QList<QByteArray>, frames);
        // Frames of earlier rows are dropped first; several rows use the same id, and withId()
        // could not tell the old answers from the new ones.
        fx.rx.clear();
        fx.exchange(type, id, data);
        QList<QByteArray> got;
        for (const GatewayFrame &f : fx.withId(id))
            got << f.data;
        QCOMPARE(got, frames);
    }

    // The encoders' frames (called from this thread, as other subsystems do).
    void encoders_data()
    {
        // Index into both the switch and the ids array of encoders(). A new case needs an entry in
        // all three places at the same position.
        QTest::addColumn<int>("which");
        QTest::addColumn<QList<QByteArray>>("frames");
        using L = QList<QByteArray>;
        // A negative calibration is sent as 0, while 0.5 goes out as 50 hundredths, 00 32.
        QTest::newRow("358 -0.5 F as 0") << 0 << L{hex("010000")};
        QTest::newRow("358 0.5 F") << 1 << L{hex("010032")};
        QTest::newRow("456 101 nothing, 100") << 2 << L{hex("0064")};
        // S(10): -10 + 0.5 truncated toward zero.
        QTest::newRow("246 -1.0 as -9") << 3 << L{hex("00FFF7")};
        QTest::newRow("383 hopper 3 nothing") << 4 << L{};
        // Text over the limit is not cut on the way out; the whole call sends nothing. A written
        // slogan is cut to 29 characters instead.
        QTest::newRow("497 35 characters: 36 bytes, 36 nothing") << 5 << L{QByteArray(1, '\0') + QByteArray(35, 'S')};
        // The numbers on the wire are one higher than those of the caller, within eight bits: 2
        // becomes 3, and 255 wraps round to 0. The rows for 798 and 795 show the same step.
        QTest::newRow("799 255 as 0, 2 as 3") << 6 << L{hex("00"), hex("03")};
        QTest::newRow("798 selector 0 as 1") << 7 << L{hex("0150")};
        QTest::newRow("795 option 255 as 0") << 8 << L{QByteArray("\x00" "enWide", 7)};
        QTest::newRow("739 49 characters, 50 nothing") << 9 << L{QByteArray("\x02") + QByteArray(49, 'p')};
        QTest::newRow("744 50 characters, 51 nothing") << 10 << L{QByteArray(50, 't')};
        // 254 characters and the selector byte make 255 bytes of data, the longest that is sent;
        // one character more and nothing goes out.
        QTest::newRow("770 254 characters, 255 nothing") << 11 << L{QByteArray("\x01") + QByteArray(254, 'u')};
        // The last two bytes hold the weight in tenths of a gram, rounded: 12.35 is 123.5 tenths,
        // sent as 124, or 00 7C.
        QTest::newRow("287 12.35 g") << 12 << L{hex("0360007C")};
        QTest::newRow("262 e s") << 13 << L{QByteArray("es")};
        QTest::newRow("424 non-ASCII name: its bytes") << 14 << L{QByteArray("\x03" "frCaf\xc3\xa9")};
        // Each é takes two bytes in UTF-8, so 200 of them need 400. The cut at 254 bytes leaves
        // 127 whole letters and does not split one.
        QTest::newRow("499 a long text cut at a character") << 15 << L{QString(200, QChar(0xE9)).toUtf8().left(254)};
        QTest::newRow("331 request") << 16 << L{QByteArray()};
    }
    void encoders()
    {
        QFETCH(int, which);
        QFETCH(QList<QByteArray>, frames);
        QuelmLinkData_c &q = QuelmLinkData;
        // The element each case sends under, in the order of the case numbers; it is used to pick
        // the frames out of fx.rx.
        const int ids[] = {358, 358, 456, 246, 383, 497, 799, 798, 795, 739, 744, 770, 287, 262, 424, 499, 331};
        fx.rx.clear();
        switch (which) {
        case 0: q.sendTemperatureCalibration(1, -0.5f); break;
        case 1: q.sendTemperatureCalibration(1, 0.5f); break;
        case 2:
            q.sendGroundsBinFullLevel(101);
            q.sendGroundsBinFullLevel(100);
            break;
        case 3: q.sendTankTempReadyDelta(-1.0f); break;
        case 4: q.sendHopperCalibrationAdc(3, 7); break;
        case 5:
            q.SendSloganText(true, QString(35, 'S'));
            q.SendSloganText(true, QString(36, 'S'));
            break;
        case 6:
            q.SendRecipeImageAspectRatioSelection(255);
            q.SendRecipeImageAspectRatioSelection(2);
            break;
        case 7: q.SendRecipeImageAspectRatioPercentage(0, 80); break;
        case 8: q.SendRecipeImageAspectRatioName(255, "en", "Wide"); break;
        case 9:
            q.sendServiceInfo(2, QString(49, 'p'));
            q.sendServiceInfo(2, QString(50, 'p'));
            break;
        case 10:
            q.sendScreenSaverTouchToBegin(QString(50, 't'));
            q.sendScreenSaverTouchToBegin(QString(51, 't'));
            break;
        case 11:
            q.SendWebURL(1, QString(254, 'u'));
            q.SendWebURL(1, QString(255, 'u'));
            break;
        case 12: q.SendRecipeGrindWeight(3, 2, 12.35f); break;
        case 13: q.SendRegionalSettingsLanguage('e', 's'); break;
        case 14: q.SendRecipeName(3, "fr", QString::fromUtf8("Caf\xc3\xa9")); break;
        case 15: q.SendMessageBoxText(QString(200, QChar(0xE9))); break;
        case 16: q.reqSetupStatus(); break;
        }
        // These calls do not go through exchange(), so the frames have to be waited for here. That
        // matters most for the cases where a second call must send nothing.
        fx.settle();
        QList<QByteArray> got;
        for (const GatewayFrame &f : fx.withId(ids[which]))
            got << f.data;
        QCOMPARE(got, frames);
        // An empty payload looks the same for a write and a request, so the type is checked as
        // well. Taking at(0) needs no test of its own: the QCOMPARE above has already left the
        // function if there was no frame.
        if (which == 16)
            QCOMPARE(fx.withId(331).at(0).type, int(GatewaySimulator::TYPE_REQUEST));
    }

    // An impossible date or time never reaches the clock: one error-log line.
    void clockWriteChecked_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<bool>("passed");
        // The bytes are year, month, day, hour, minute and second, with the year counted from
        // 2000: 1A 0D 0E 0C 1E 00 is 2026, month 13, day 14, 12:30:00.
        QTest::newRow("month 13") << hex("1A0D0E0C1E00") << false;
        QTest::newRow("hour 25") << hex("1A030E191E00") << false;
        QTest::newRow("30 February") << hex("1A021E0C1E00") << false;
        // Day 29 passes because 0x1C is 2028, a leap year. With the 30 February row it shows that
        // the day is checked against the month and year, not just against 31.
        QTest::newRow("29 February 2028") << hex("1C021D0C1E00") << true;
        QTest::newRow("14 March 2026 12:30:00") << hex("1A030E0C1E00") << true;
    }
    void clockWriteChecked()
    {
        QFETCH(QByteArray, data);
        QFETCH(bool, passed);
        const QString line = QStringLiteral("invalid date and time dropped: ") + QString::fromLatin1(data.toHex(' '));
        // Lines are counted before and after, and only the difference is compared, so an equal
        // line already in the log does no harm.
        const int before = errorLogLines(line);
        ThreadSignalSpy spy(&QuelmLinkData, SIGNAL(sig_SetCurLocTimeDate(quint8, quint8, quint8, quint8, quint8, quint8)));
        fx.exchange(GatewaySimulator::TYPE_DATA, 233, data);
        QCOMPARE(spy.count(), passed ? 1 : 0);
        QCOMPARE(errorLogLines(line), before + (passed ? 0 : 1));
    }

    // The settings group asks the hopper elements for hoppers 0, 1 and 2.
    void settingsGroupAsksThreeHoppers()
    {
        fx.rx.clear();
        fx.sim.send(GatewaySimulator::TYPE_REQUEST, 100);
        // The protocol frame that closes the group's answers: its last two bytes, 00 64, are 100,
        // the group asked for. Once it has arrived, the hopper frames can be read without a
        // further wait.
        const GatewayFrame end{GatewaySimulator::TYPE_PROTOCOL, 8189, QByteArray("\x02\x00\x64", 3)};
        QTRY_VERIFY_WITH_TIMEOUT(fx.rx.contains(end), 20000);
        QList<QByteArray> adc, monitoring;
        for (const GatewayFrame &f : fx.withId(383))
            adc << f.data;
        for (const GatewayFrame &f : fx.withId(452))
            monitoring << f.data;
        QCOMPARE(adc, (QList<QByteArray>{hex("001234"), hex("011234"), hex("021234")}));
        QCOMPARE(monitoring, (QList<QByteArray>{hex("0002"), hex("0101"), hex("0202")}));
    }

    // The identifier goes to remote ordering in the GUI thread; short frames do not.
    void machineIdentifier()
    {
        guids.clear();
        // Exactly 36 bytes, the shortest length accepted: left(35) adds nothing to the list. With
        // 36 bytes the sequence is 0; with more, the next byte is the sequence, here 9, and the 01
        // behind it has no effect.
        const QByteArray id = QByteArray("0123456789abcdef0123456789abcdef0123");
        fx.exchange(GatewaySimulator::TYPE_DATA, 769, id.left(35));
        fx.exchange(GatewaySimulator::TYPE_DATA, 769, id);
        fx.exchange(GatewaySimulator::TYPE_DATA, 769, id + char(9) + char(1));
        const QString h = QString::fromLatin1(id.toHex());
        // The call to remote ordering is queued to this thread, so it runs only while events are
        // processed. QTRY_COMPARE does that as it waits; a plain QCOMPARE could look too early.
        QTRY_COMPARE(guids, (QStringList{h + ",0", h + ",9"}));
    }

    // Each signal of remote ordering's data send asks for the whole list of one element.
    void remoteDataSend_data()
    {
        QTest::addColumn<QByteArray>("remoteSignal");
        QTest::addColumn<QByteArray>("signal");
        QTest::addColumn<QString>("call");
        // The remote signal is given as a plain string because SIGNAL() puts a digit in front of
        // the signature, and remoteDataSend() needs the bare name for invokeMethod(). The watched
        // signal does go through SIGNAL(), as the spy expects.
        auto row = [](const char *name, const char *remoteSignal, const char *signal, const char *call) {
            QTest::newRow(name) << QByteArray(remoteSignal) << QByteArray(signal) << QString(call);
        };
        row("recipe count", "sig_SendRemoteCntlDataReqRecipeCount()", SIGNAL(sig_ReqRecipeCount()), "");
        row("names", "sig_SendRemoteCntlDataReqRecipeNameAll()", SIGNAL(sig_ReqRecipeName(quint8, QString)), "255,en");
        row("selection", "sig_SendRemoteCntlDataReqRecipeUserSelectionAvailableAll()",
            SIGNAL(sig_ReqRecipeUserSelectionAvailable(quint8)), "255");
        row("all sizes", "sig_SendRemoteCntlDataReqRecipeUserSelectionAllSizesAvailableAll()",
            SIGNAL(sig_ReqRecipeUserSelectionAllSizesAvailable(quint8)), "255");
        row("status", "sig_SendRemoteCntlDataReqRecipeUserSelectionStatusAll()", SIGNAL(sig_ReqRecipeUserSelectionStatus(quint8)), "255");
        row("prices", "sig_SendRemoteCntlDataReqRecipePricesAll()", SIGNAL(sig_ReqRecipeSizePricing(quint8)), "255");
        // The label requests carry two spaces as their language, not "en" as the name request
        // does, so the expected text ends in two blanks that must be kept.
        row("hot labels", "sig_SendRemoteCntlDataReqSizeLabelsHotAll()", SIGNAL(sig_ReqSizeLabelsHot(quint8, QString)), "255,  ");
        row("iced labels", "sig_SendRemoteCntlDataReqSizeLabelsIcedAll()", SIGNAL(sig_ReqSizeLabelsIced(quint8, QString)), "255,  ");
        row("bold", "sig_SendRemoteCntlDataReqBoldOptionsAll()", SIGNAL(sig_ReqRecipeModifierBoldAvailable(quint8)), "255");
        row("leave room", "sig_SendRemoteCntlDataReqLeaveRoomOptionsAll()", SIGNAL(sig_ReqRecipeModifierLeaveRoomAvailable(quint8)), "255");
        row("iced", "sig_SendRemoteCntlDataReqRecipeIcedAll()", SIGNAL(sig_ReqRecipeIced(quint8)), "255");
        row("category", "sig_SendRemoteCntlDataReqRecipeCategoryAll()", SIGNAL(sig_ReqRecipeCategory(quint8)), "255");
        row("vending", "sig_SendRemoteCntlDataRequestForVendingEnable()", SIGNAL(sig_RequestForVendingEnable()), "");
        row("calories", "sig_SendRemoteCntlDataReqRecipeCaloriesAll()", SIGNAL(sig_ReqRecipeCalories(quint8, quint8)), "255,255");
        row("volume labels", "sig_SendRemoteCntlDataReqRecipeSizeVolumeLabelAll()", SIGNAL(sig_ReqRecipeSizeVolumeLabel(quint8, quint8)),
            "255,255");
        row("remote enable", "sig_SendRemoteEnableAll()", SIGNAL(sig_ReqRemoteEnable(quint8)), "255");
        // A change of the screen lock-out leads to the same request as the remote enable row: the
        // whole list, 255.
        row("screen lock-out", "sig_ScreenLockoutEnabledChanged()", SIGNAL(sig_ReqRemoteEnable(quint8)), "255");
    }
    void remoteDataSend()
    {
        QFETCH(QByteArray, remoteSignal);
        QFETCH(QByteArray, signal);
        QFETCH(QString, call);
        ThreadSignalSpy spy(&QuelmLinkData, signal.constData());
        // Everything before the bracket is the signal's name. invokeMethod() returns false for a
        // name the object does not have, so a misspelt row fails here and not as a timeout below.
        QVERIFY(QMetaObject::invokeMethod(&remote, remoteSignal.left(remoteSignal.indexOf('(')).constData()));
        QTRY_COMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).join(","), call);
    }

    // The data send's frames: the link application answers with the lists.
    void remoteDataSendFrames()
    {
        // The answers to the rows before are out first.
        fx.settle();
        fx.rx.clear();
        emit remote.sig_SendRemoteCntlDataReqRecipeCount();
        emit remote.sig_SendRemoteCntlDataReqRecipeNameAll();
        emit remote.sig_SendRemoteEnableAll();
        // The enable frames are asked for last, so the wait is for them. The settle that follows
        // gives surplus frames time to arrive, without which the count of 5 could pass too early:
        // one count, two names, two enables.
        QTRY_COMPARE(fx.withId(771).size(), 2);
        fx.settle();
        QCOMPARE(fx.rx.size(), 5);
        QCOMPARE(fx.rx.at(0), (GatewayFrame{0, 470, hex("02")}));
        QCOMPARE(fx.rx.at(1), (GatewayFrame{0, 424, QByteArray("\x00" "enN0", 5)}));
        QCOMPARE(fx.rx.at(2), (GatewayFrame{0, 424, QByteArray("\x01" "enN1")}));
        QCOMPARE(fx.rx.at(3), (GatewayFrame{0, 771, hex("0002")}));
        QCOMPARE(fx.rx.at(4), (GatewayFrame{0, 771, hex("0101")}));
    }

    // A price write for a recipe of the loaded library: five prices in hundredths.
    void priceWriteWithRecipes()
    {
        using RecipeFixtures::writeIni;
        writeIni(AppPaths.recipesIniDefault() + "recipes_default.ini", {{"Version", 1}});
        writeIni(AppPaths.calibrationsIniDefault() + "RecipeLibraryLimits_default.ini", {{"Version", 1}});
        writeIni(AppPaths.productsIniDefault() + "products_default.ini", {{"Version", 1}});
        // The one product both recipes name in their Product entry. Products are loaded before
        // recipes below, so that the reference can be resolved.
        writeIni(AppPaths.productsIniWorkingGet(false) + "products.ini",
                 {{"Version", 1}, {"Bean/General/Name", "Bean"}, {"Bean/General/Category", "CATEGORY_COFFEE"},
                  {"Bean/General/SortIndex", 1}});
        QList<QPair<QString, QVariant>> library = {{"Version", 1}}, order = {{"Version", 1}};
        for (const char *id : {"A", "B"}) {
            const QString r(id);
            library << qMakePair(r + "/General/Name", QVariant(r)) << qMakePair(r + "/General/SortIndex", QVariant(r == "A" ? 1 : 2))
                    << qMakePair(r + "/General/Enabled", QVariant("true")) << qMakePair(r + "/General/EnabledUser", QVariant("true"))
                    << qMakePair(r + "/General/Product", QVariant("Bean"));
            // All five sizes are made available, to match the five prices of each write.
            for (int n = 1; n <= 5; ++n)
                library << qMakePair(r + QString("/General/Size_%1/Available").arg(n), QVariant("true"))
                        << qMakePair(r + QString("/General/Size_%1/AvailableUser").arg(n), QVariant("true"));
            order << qMakePair(r + "/General/SortOrder", QVariant(r == "A" ? 1 : 2));
        }
        writeIni(AppPaths.recipesIniWorkingGet(false) + "recipes.ini", library);
        writeIni(AppPaths.recipesIniWorkingGet(false) + "BeveragesOfferedSortOrder.ini", order);
        ProductController.init(nullptr);
        RecipeController.init(nullptr);
        // With two recipes loaded, the valid indexes are 0 and 1. The write for index 2 below
        // depends on this count to be the first one out of range.
        QCOMPARE(int(RecipeController.recipeListQUELMlinkCount()), 2);

        QStringList got;
        // The direct connection runs the lambda in the thread that emits, without a lock on got.
        // This holds because got is read only after the exchanges are over and the connection is
        // cut, which also keeps the lambda from outliving the local list it refers to.
        QMetaObject::Connection c = connect(&QuelmLinkData, &QuelmLinkData_c::sig_SetRecipeSizePricing, &QuelmLinkData,
                                            [&got](quint8 recipe, const QList<float> &prices) {
                                                QStringList p;
                                                for (float v : prices)
                                                    p << QString::number(double(v));
                                                got << QString::number(recipe) + ":" + p.join(" ");
                                            }, Qt::DirectConnection);
        // Recipe 1, then five prices of two bytes: 0x0069 is 105, or 1.05, and 0x00D2 is 210, or
        // 2.1. Zero and the largest value, FF FF as 655.35, both pass.
        fx.exchange(GatewaySimulator::TYPE_DATA, 768, hex("01 0069 00D2 00FA 0000 FFFF"));
        fx.exchange(GatewaySimulator::TYPE_DATA, 768, hex("01 0069 00D2 00FA 0000 FF")); // 10 bytes
        fx.exchange(GatewaySimulator::TYPE_DATA, 768, hex("02 0069 00D2 00FA 0000 FFFF")); // the recipe count
        // One byte more than the 11 needed is accepted and the extra 07 ignored, whereas the frame
        // of 10 bytes above is dropped.
        fx.exchange(GatewaySimulator::TYPE_DATA, 768, hex("00 00FA 00FA 00FA 00FA 00FA 07")); // 12 bytes
        disconnect(c);
        QCOMPARE(got, (QStringList{"1:1.05 2.1 2.5 0 655.35", "0:2.5 2.5 2.5 2.5 2.5"}));
    }

    // The simulator plays the cloud from a script and checks the answers' bytes.
    void scriptedElements()
    {
        const QString script = QStringLiteral(
            "request 0\n"
            "expect 0 00\n"
            "request 383 02\n"
            "expect 383 02 12 34\n"
            "request 383 FF\n"
            "expect-none 383 300\n"
            "write 330\n"
            "expect 330 02\n"
            "request 497 01\n"
            "expect 497 01 4F 74 68 65 72\n"
            "request 740 0A\n"
            "expect-none 740 300\n"
            "request 424 00 65 6E\n"
            "expect 424 00 65 6E 4E 30\n");
        // One spy serves both scripts, so the second wait is for a count of 2.
        QSignalSpy finished(&fx.sim, &GatewaySimulator::scriptFinished);
        QString error;
        QVERIFY2(fx.sim.runScript(script, &error), qPrintable(error));
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 30000);
        QCOMPARE(fx.sim.expectationFailures(), QStringList());
        // The script holds five expect and two expect-none lines; the silent ones count as met
        // too. A line added to the script changes this number.
        QCOMPARE(fx.sim.expectationsMet(), 7);
        // A wrong expectation is reported with its line.
        QVERIFY(fx.sim.runScript(QStringLiteral("request 245\nexpect 245 00 03 A3\n")));
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 2, 30000);
        QCOMPARE(fx.sim.expectationFailures(), QStringList{"expect 245 00 03 A3 (got 00 03 A2)"});
    }
};

// Both classes with Q_OBJECT are defined in this source file, so their generated moc code has to
// be included at its end.
DU_TEST_MAIN(TestQuelmLinkSettings)
#include "tst_quelmlinksettings.moc"
