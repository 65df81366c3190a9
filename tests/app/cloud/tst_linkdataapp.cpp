// The recipe, product, recipe-grid and machine-state data the link
// application serves, on the real program beside the gateway simulator
// (answering as a gateway) and the board simulator: one table a part,
// each row a frame from the cloud and the answers in the words of the
// simulator's own decoder. Built three times, one program a part:
// LINK_DATA_RECIPES (a library of twelve recipes), LINK_DATA_PRODUCTS (the
// shipped products, one named with "TM/MC", three aspect ratios) and
// LINK_DATA_MACHINE (states played by the board).

#include "AppBesideBoard.h"
#include "GatewaySimulator.h"
#include "PythonIni.h"

#include <QSettings>
#include <QtTest>

namespace {

// Puts prepared settings under the program's own root, starts it beside the two simulators, then
// plays frames through ask and compares the decoded answers. One run of the program serves the
// whole test class, so rows and slots share its state: a later row may read back what an earlier
// one wrote, and the slots on writes look at the saved files after the table has run. Row order
// and slot order are therefore part of the tests. The three preprocessor branches share the
// simulators, the helpers and the table columns, and differ in the files they put before the start
// and in their slots.
const char *nvm = "opt/Quelm/nvm/";

// Reads a file below resources in the source tree, which DU_SOURCE_DIR must name. A file that
// cannot be opened gives an empty array, not an error; the products branch notices this by
// checking that its edited text is present.
QByteArray shipped(const QString &path)
{
    QFile f(qEnvironmentVariable("DU_SOURCE_DIR") + "/resources/" + path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A library of n recipes R01.. as copies of the shipped House Blend, named
// "Recipe NN", offered in that order; the shipped recipes kept, not offered
// (a store takes the keys it lacks from the shipped one).
[[maybe_unused]] QMap<QString, QByteArray> recipeLibrary(int n)
{
    QByteArray all = shipped("shipped/recipes/recipes_default.ini");
    // The body of the group starts after its heading line and runs up to the next heading. The + 1
    // below keeps the line break before that heading, so a copied group still ends in a complete
    // line.
    const int from = all.indexOf("[HouseBlend]\n") + int(qstrlen("[HouseBlend]\n"));
    const int to = all.indexOf("\n[", from);
    const QByteArray body = all.mid(from, to - from + 1);
    // QByteArray::replace changes all in place, so the body has to be cut out before this line;
    // otherwise the copies would be disabled together with the shipped recipes.
    QByteArray recipes = all.replace("General/Enabled=true", "General/Enabled=false");
    QByteArray names = shipped("shipped/recipes/recipes_en_US_default.ini");
    QByteArray order = "[General]\nVersion=1\n";
    // The shipped four are numbered after the copies: with n = 12 they get 13 to 16, and R01 to
    // R12 keep 1 to 12.
    int position = n;
    for (const char *id : {"HouseBlend", "DarkRoast", "Decaf", "HotWater"})
        order += QByteArray("\n[") + id + "]\nGeneral\\SortOrder=" + QByteArray::number(++position) + "\n";
    // The ids count from 1 while the link counts recipes from 0, so R01 is recipe 0 and R12 is
    // recipe 11, named "Recipe 12".
    for (int i = 1; i <= n; ++i) {
        const QByteArray id = "R" + QByteArray::number(i).rightJustified(2, '0');
        QByteArray group = body;
        // The copied body carries the sort index of the shipped recipe. The text replaced must
        // match the shipped spelling exactly, with a slash here and a backslash in the sort order
        // file, because a replace that finds nothing changes nothing.
        group.replace("General/SortIndex=1", "General/SortIndex=" + QByteArray::number(i));
        recipes += "\n[" + id + "]\n" + group;
        // The name is split over two keys, which the rows can tell apart: 464 answers "Recipe" for
        // recipe 0, 465 answers "04" for recipe 3, and 424 answers both parts joined.
        names += "\n[" + id + "]\nGeneral/Name=Recipe\nGeneral/Name2=" + QByteArray::number(i).rightJustified(2, '0')
                 + "\nGeneral/Description=\nGeneral/Description2=\nGeneral/Graphic=Recipe_HouseBlend.png\n";
        order += "\n[" + id + "]\nGeneral\\SortOrder=" + QByteArray::number(i) + "\n";
    }
    // The keys are paths relative to nvm, so initTestCase can put the files in a plain loop.
    return {{"recipes/recipes.ini", recipes}, {"recipes/recipes_en_US.ini", names}, {"recipes/BeveragesOfferedSortOrder.ini", order}};
}

// Spaces are only there to group the fields of a frame for the reader: "00 007D" and "00007D" give
// the same three bytes.
QByteArray hex(const char *h)
{
    return QByteArray::fromHex(QByteArray(h).replace(' ', ""));
}

// The answers match: equal, or a row ending in "*" starts the same.
bool matches(const QStringList &got, const QStringList &expected)
{
    // The number of answers counts as well as their text. Two empty lists match, which is how the
    // rows marked "none" prove that the link stayed silent.
    if (got.size() != expected.size())
        return false;
    for (int i = 0; i < got.size(); ++i) {
        const QString &e = expected.at(i);
        // The star is cut off before the comparison, so "item 0 seconds *" accepts whatever number
        // follows. It works only at the end of a row; elsewhere a star is compared as itself.
        if (e.endsWith('*') ? !got.at(i).startsWith(e.chopped(1)) : got.at(i) != e)
            return false;
    }
    return true;
}

} // namespace

// Qt Test runs the slots in the order they are declared, with initTestCase first and
// cleanupTestCase last. The slots rely on it: the file checks need the writes of the table before
// them, and the piston row expecting 0 must run before the slot that sets the piston to 1. A new
// slot that changes state belongs after those that expect the earlier state.
class TestLinkDataApp : public QObject
{
    Q_OBJECT

    AppProcess du;
    GatewaySimulator gw;
    BoardSimulator board;
    QString linkSettings;

    // The frame, then the answers of reply (the frame's id when -1) once
    // everything sent before the data layer's own answer has come back. A
    // group the program pushes (the assets on connecting) goes first.
    QStringList ask(int type, int id, const QByteArray &data, int reply = -1)
    {
        // Waiting for an open group first keeps its frames from being counted among the answers to
        // this request. A failure here or below is returned as a one-line answer, so it shows up
        // in the "got:" text of the row that failed.
        if (!QTest::qWaitFor([this] { return !gw.groupOpen(); }, 15000))
            return {"a group did not end"};
        // Clearing comes before sending, so that what is collected afterwards belongs to this
        // request and not to the previous row.
        gw.clearReceived();
        gw.send(type, id, data);
        // The marker: the secondary product of "recipe" 238, answered in
        // turn by the link application and by no group.
        const GatewayFrame marker{GatewaySimulator::TYPE_REQUEST, 502, hex("EE")};
        // Silence cannot be waited for directly. The marker goes out after the frame, and once its
        // answer "EE00" is back, anything the link had to say to the frame should have come before
        // it. This lets a "none" row finish without a fixed delay.
        if (!gw.settle(15000, marker, GatewayFrame{GatewaySimulator::TYPE_DATA, 502, hex("EE00")}))
            return {"the link did not settle"};
        // Setting LINK_DEBUG prints the type and id of the frames received for each request, which
        // shows whether a missing answer came under another id.
        if (qEnvironmentVariableIsSet("LINK_DEBUG")) {
            QStringList ids;
            for (const GatewayFrame &f : gw.received())
                ids << QString("%1/%2").arg(f.type).arg(f.id);
            qInfo() << QTime::currentTime().toString("hh:mm:ss.zzz") << id << ids.join(' ');
        }
        QStringList answers = gw.cloudDataWithId(reply < 0 ? id : reply);
        // The marker's answer has the id 502 too, so a row that asks for 502 would otherwise see a
        // second line, "recipe 238 product 0". A row must not ask for 502 with EE itself, as its
        // own answer would be removed here.
        answers.removeAll(GatewaySimulator::describeCloudData({GatewaySimulator::TYPE_DATA, 502, hex("EE00")}));
        return answers;
    }
    // The argument is a position in the messages, taken from messages().size() before the step
    // under test, so that reloads caused by earlier rows are not counted.
    int reloads(int from = 0) const { return du.messages().mid(from).count("QuelmLink_c: the recipe grid changed, reloading the view"); }

    // The program with the link enabled, its port open and the gateway's
    // status polled.
    bool up(bool cloud)
    {
        // Kept as a member because the test of the last sent count reads this file back while the
        // program runs.
        linkSettings = du.root() + "/" + nvm + "settings/MachineSettings_QuelmLinkSettings.ini";
        // The count of 20 is larger than the library of twelve on purpose: request 485 then has to
        // answer for recipes 12 to 19 as well.
        if (!du.put(QString(nvm) + "settings/MachineSettings_QuelmLinkSettings.ini", "[General]\nENABLED=true\nQuelmlinkLastSentRecipeCount=20\n"))
            return false;
        // The simulator's side, cloud state and alive interval are set before it starts. With
        // cloud false the program does not keep a new last sent count, which the recipes branch
        // needs at its beginning.
        gw.setGatewaySide(true);
        gw.setCloud(cloud);
        gw.setAliveInterval(1000);
        // The port at once, not 20 s after the start.
        if (!gw.start(du.root()) || !startBesideBoard(du, board) || !du.openGatewayPortNow() || !du.waitFor("Quelm Link Open", 40000))
            return false;
        // An answer to 273 shows that the program and the gateway really exchange frames; the open
        // port alone does not show that.
        if (!QTest::qWaitFor([this] { return gw.statusAnswers(273) > 0; }, 10000))
            return false;
        // The assets of the first connection go before the table.
        return QTest::qWaitFor([this] {
            // Group 99 is the one the program pushes on connecting. If the table started earlier,
            // these frames would mix with the first rows.
            for (const auto &g : gw.sentGroups())
                if (g.id == 99)
                    return true;
            return false;
        }, 15000);
    }

    // Declares the columns that runRow fetches by name, so a data slot calls it before its first
    // row. A reply of -1 means that the answers carry the id of the frame sent.
    void tableColumns()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("id");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<int>("reply");
        QTest::addColumn<QStringList>("answers");
    }
    void runRow()
    {
        QFETCH(int, type);
        QFETCH(int, id);
        QFETCH(QByteArray, data);
        QFETCH(int, reply);
        QFETCH(QStringList, answers);
        const QStringList got = ask(type, id, data, reply);
        // On a mismatch both lists are printed in the decoder's words, which is usually enough to
        // tell a wrong value from a missing or an extra answer.
        QVERIFY2(matches(got, answers), qPrintable("got: " + got.join(" | ") + "\nwanted: " + answers.join(" | ")));
    }

private slots:
#if defined(LINK_DATA_RECIPES)
    // The library is put in place before up starts the program, and the cloud stays down until
    // userSelectionAndTheLastSentCount switches it on.
    void initTestCase()
    {
        QVERIFY(du.prepare());
        const QMap<QString, QByteArray> library = recipeLibrary(12);
        for (auto it = library.begin(); it != library.end(); ++it)
            QVERIFY(du.put(QString(nvm) + it.key(), it.value()));
        QVERIFY(up(false));
    }
    // Exit code 0 shows that the program stopped in an orderly way. The count of bad frames covers
    // the whole run, so a malformed frame in one row fails here even if that row itself passed.
    void cleanupTestCase()
    {
        QCOMPARE(du.stop(), 0);
        QCOMPARE(gw.badFrames(), 0);
    }

    // Recipes: single ids, every id (255), ids at and past the count, sizes
    // no size matches (5), and the writes.
    void recipes_data()
    {
        tableColumns();
        const int R = GatewaySimulator::TYPE_REQUEST, D = GatewaySimulator::TYPE_DATA;
        // Builds the answers to an "every recipe" request: the pattern with %1 replaced by 0 up to
        // n - 1, in that order.
        auto every = [](const QString &pattern, int n) {
            QStringList out;
            for (int i = 0; i < n; ++i)
                out << pattern.arg(i);
            return out;
        };
        QStringList calories;
        // Sixty lines, with the sizes running inside the recipes. Since matches compares position
        // by position, this fixes the order of the answers as well as their values.
        for (int r = 0; r < 12; ++r)
            for (int s = 0; s < 5; ++s)
                calories << QString("recipe %1 size %2 calories 0").arg(r).arg(s);
        QTest::newRow("470 the count") << R << 470 << QByteArray() << -1 << QStringList{"count 12"};
        QTest::newRow("468 product of recipe 0") << R << 468 << hex("00") << -1 << QStringList{"recipe 0 product 4"};
        QTest::newRow("468 recipe 11") << R << 468 << hex("0B") << -1 << QStringList{"recipe 11 product 4"};
        QTest::newRow("468 recipe 12: none") << R << 468 << hex("0C") << -1 << QStringList{};
        // In the reads the size sits in the top three bits of the second byte, counted from 1: 60
        // is 3, so size 2; 20 is size 0 and A0 is size 4. The values 0, 6 and 7 (00, C0, E0) name
        // no size, and the rows below expect no answer to them.
        QTest::newRow("286 brew water, large") << R << 286 << hex("0060") << -1 << QStringList{"recipe 0 size 2 tenths 0"};
        QTest::newRow("472 infusion power, recipe 11 small") << R << 472 << hex("0B20") << -1 << QStringList{"recipe 11 size 0 percent 0"};
        QTest::newRow("474 dispense time, carafe") << R << 474 << hex("05A0") << -1 << QStringList{"recipe 5 size 4 hundredths 0"};
        QTest::newRow("474 recipe 12: none") << R << 474 << hex("0C20") << -1 << QStringList{};
        QTest::newRow("474 every recipe") << R << 474 << hex("FF40") << -1 << every("recipe %1 size 1 hundredths 0", 12);
        // Unlike 474, request 503 does not expand FF and does not check the recipe against the
        // count: 255 and 40 come back as they were sent.
        QTest::newRow("503 every recipe: one answer") << R << 503 << hex("FF40") << -1 << QStringList{"recipe 255 size 1 tenths 0"};
        QTest::newRow("503 recipe 40") << R << 503 << hex("2840") << -1 << QStringList{"recipe 40 size 1 tenths 0"};
        QTest::newRow("287 size 5: none") << R << 287 << hex("00E0") << -1 << QStringList{};
        QTest::newRow("288 size 5 (option 0): none") << R << 288 << hex("0000") << -1 << QStringList{};
        QTest::newRow("475 size 5: none") << R << 475 << hex("01C0") << -1 << QStringList{};
        QTest::newRow("476 every recipe, size 5: none") << R << 476 << hex("FFE0") << -1 << QStringList{};
        QTest::newRow("503 size 5: none") << R << 503 << hex("00E0") << -1 << QStringList{};
        QTest::newRow("469 iced, every recipe") << R << 469 << hex("FF") << -1 << every("recipe %1 false", 12);
        QTest::newRow("469 recipe 12: none") << R << 469 << hex("0C") << -1 << QStringList{};
        QTest::newRow("480 size 1 offered in setup") << R << 480 << hex("00") << -1 << QStringList{"recipe 0 true"};
        QTest::newRow("484 size 5 not offered") << R << 484 << hex("00") << -1 << QStringList{"recipe 0 false"};
        QTest::newRow("486 size 1 offered to customers") << R << 486 << hex("03") << -1 << QStringList{"recipe 3 true"};
        QTest::newRow("490 size 5 not offered to customers") << R << 490 << hex("03") << -1 << QStringList{"recipe 3 false"};
        QTest::newRow("504 all sizes of recipe 2") << R << 504 << hex("02") << -1 << QStringList{"recipe 2 sizes true true true true false"};
        QTest::newRow("768 prices of recipe 1") << R << 768 << hex("01") << -1 << QStringList{"recipe 1 hundredths 100 200 300 400 500"};
        // 4D is 77, far past the twelve recipes, and is still answered. The marker in ask depends
        // on this behaviour.
        QTest::newRow("502 any id answered with its own") << R << 502 << hex("4D") << -1 << QStringList{"recipe 77 product 0"};
        QTest::newRow("465 name line 2 asked in French") << R << 465 << hex("03 6672") << -1 << QStringList{"id 3 lang en text 04"};
        QTest::newRow("424 name of recipe 11") << R << 424 << hex("0B 656E") << -1 << QStringList{"id 11 lang en text Recipe 12"};
        // 12 US fluid ounces of about 29.57 ml make 354.9, rounded to 355.
        QTest::newRow("776 12 fl oz in US") << R << 776 << hex("0020") << -1 << QStringList{"recipe 0 size 0 ml 355"};
        // Here a second byte of FF stands for every size, although its top three bits alone would
        // be 7, which names no size in the other requests.
        QTest::newRow("776 every size") << R << 776 << hex("00FF") << -1
                                        << QStringList{"recipe 0 size 0 ml 355", "recipe 0 size 1 ml 473", "recipe 0 size 2 ml 591",
                                                       "recipe 0 size 3 ml 710", "recipe 0 size 4 ml 1420"};
        QTest::newRow("776 recipe 12: none") << R << 776 << hex("0C20") << -1 << QStringList{};
        QTest::newRow("473 every recipe and size, in recipe order") << R << 473 << QByteArray() << -1 << calories;
        QTest::newRow("473 recipe 12: none") << R << 473 << hex("0C20") << -1 << QStringList{};
        // The write carries the size as a plain index, not in the top bits: recipe 00, size 02,
        // calories 00FA = 250. The read on the next row asks for the same size with 60.
        QTest::newRow("473 write 250 on size 2, read back") << D << 473 << hex("000200FA") << -1 << QStringList{"recipe 0 size 2 calories 250"};
        QTest::newRow("473 the new calories") << R << 473 << hex("0060") << -1 << QStringList{"recipe 0 size 2 calories 250"};
        QTest::newRow("473 write for recipe 12: none") << D << 473 << hex("0C0200FA") << -1 << QStringList{};
        // One recipe byte and five prices of two bytes, high byte first: 007D is 125, 00FA is 250,
        // 0177 is 375, 0190 is 400 and 0262 is 610 hundredths. As the write has no reply, the next
        // row reads the prices back.
        QTest::newRow("768 price write: no reply") << D << 768 << hex("00 007D 00FA 0177 0190 0262") << -1 << QStringList{};
        QTest::newRow("768 the new prices") << R << 768 << hex("00") << -1 << QStringList{"recipe 0 hundredths 125 250 375 400 610"};
        // The frame tries to rename recipe 0 to "X" (58). Silence alone would not show that the
        // name was kept, so the next row asks for it.
        QTest::newRow("464 name write: nothing") << D << 464 << hex("00 656E 58") << -1 << QStringList{};
        QTest::newRow("464 the name as it was") << R << 464 << hex("00 656E") << -1 << QStringList{"id 0 lang en text Recipe"};
        QTest::newRow("485 write: nothing") << D << 485 << hex("0001") << -1 << QStringList{};
    }
    void recipes() { runRow(); }

    // The writes in the recipe file: the calorie label as text, the prices.
    void writesInTheRecipeFile()
    {
        QSettings ini(du.root() + "/" + nvm + "recipes/recipes.ini", QSettings::IniFormat);
        // Recipe 0 is R01 and size 2 is Size_3, because the file counts both from 1. The prices
        // sent as 125 and 610 hundredths are stored as 1.25 and 6.10.
        QCOMPARE(ini.value("R01/General/Size_3/Calorie").toString(), QString("250"));
        QCOMPARE(ini.value("R01/General/Size_1/Price").toDouble(), 1.25);
        QCOMPARE(ini.value("R01/General/Size_5/Price").toDouble(), 6.10);
        // The neighbouring recipe must still have its old value, which shows that the calorie
        // write reached one recipe only.
        QCOMPARE(ini.value("R02/General/Size_3/Calorie").toString(), QString("0"));
    }

    // 485 for every recipe with a last sent count of 20: twelve real flags,
    // then false for 12 to 19; the count of twelve is kept only while the
    // gateway reports the cloud connected.
    void userSelectionAndTheLastSentCount()
    {
        QStringList twenty;
        for (int i = 0; i < 20; ++i)
            twenty << QString("recipe %1 %2").arg(i).arg(i < 12 ? "true" : "false");
        QCOMPARE(ask(GatewaySimulator::TYPE_REQUEST, 485, hex("FF")), twenty);
        // The file must still say 20: the answer has been given, but the cloud is not connected,
        // so twelve is not stored.
        QCOMPARE(PythonIni::read(linkSettings).value("General/QuelmlinkLastSentRecipeCount"), QString("20"));
        // A single id (28 is 40) past both the library and the last sent count is answered with
        // false, not with silence.
        QCOMPARE(ask(GatewaySimulator::TYPE_REQUEST, 485, hex("28")), QStringList{"recipe 40 false"});
        // The cloud up: the same answer once more, then twelve is kept.
        const int from = du.messages().size();
        gw.setCloud(true);
        QVERIFY(du.waitFor("m_LoggerStatus.CloudConnect true", 15000, from));
        // This request still works with the stored 20 and therefore answers twenty lines; it also
        // causes twelve to be stored. Only the request after it is limited to the real recipes.
        QCOMPARE(ask(GatewaySimulator::TYPE_REQUEST, 485, hex("FF")), twenty);
        QTRY_COMPARE(PythonIni::read(linkSettings).value("General/QuelmlinkLastSentRecipeCount"), QString("12"));
        const QStringList twelve = ask(GatewaySimulator::TYPE_REQUEST, 485, hex("FF"));
        QVERIFY2(twelve == twenty.mid(0, 12), qPrintable(twelve.join(" | ")));
    }

#elif defined(LINK_DATA_PRODUCTS)
    // Both files are edited copies of the shipped ones and must be in place before up. A replace
    // that finds nothing is silent, so each edit is checked with contains before the copy is used;
    // a changed shipped file then fails here and not in some later row.
    void initTestCase()
    {
        QVERIFY(du.prepare({"HopperManager_default.ini", "quelm/q47/CustomizeUI_default.ini"}));
        QByteArray products = shipped("shipped/products/products_en_US_default.ini");
        products.replace("[Dark]\nGeneral\\Name=Dark\nGeneral\\Name2=Roast", "[Dark]\nGeneral\\Name=Dark\nGeneral\\Name2=RoastTM/MC");
        QVERIFY(products.contains("RoastTM/MC"));
        QVERIFY(du.put(QString(nvm) + "products/products_en_US.ini", products));
        QByteArray customise = shipped("settings/quelm/q47/CustomizeUI_default.ini");
        // The ratio in use, 90, is deliberately absent from the list 75, 100, 125, so that the
        // table can begin with no selection in use.
        customise.replace("AspectPercent=100\n",
                          "AspectPercent=90\nAspectPercentListValues=75, 100, 125\nAspectPercentListNames=Narrow, Square, Wide\n");
        QVERIFY(customise.contains("AspectPercentListValues"));
        QVERIFY(du.put(QString(nvm) + "settings/CustomizeUI.ini", customise));
        QVERIFY(up(true));
    }
    void cleanupTestCase()
    {
        QCOMPARE(du.stop(), 0);
        QCOMPARE(gw.badFrames(), 0);
    }

    // Products and the recipe grid; reload: the view reloads (1) or not (0).
    void productsAndGrid_data()
    {
        tableColumns();
        // A sixth column next to the shared ones. It is fetched by productsAndGrid itself, because
        // runRow knows nothing of it.
        QTest::addColumn<int>("reload");
        const int R = GatewaySimulator::TYPE_REQUEST, D = GatewaySimulator::TYPE_DATA;
        const QString tm = QString::fromUtf8("Dark Roast\xe2\x84\xa2");
        QTest::newRow("471 the count") << R << 471 << QByteArray() << -1 << QStringList{"count 4"} << 0;
        QTest::newRow("463 product 0 counts from 0") << R << 463 << hex("00 656E") << -1 << QStringList{"id 0 lang en text Medium Roast"} << 0;
        QTest::newRow("463 TM/MC as the trade-mark sign") << R << 463 << hex("01 6672") << -1 << QStringList{"id 1 lang en text " + tm} << 0;
        // Products are numbered 0 to 3 here, so 4, the count itself, is the first id without an
        // answer.
        QTest::newRow("463 product 4 (= count): none") << R << 463 << hex("04 656E") << -1 << QStringList{} << 0;
        QTest::newRow("463 every product") << R << 463 << hex("FF 656E") << -1
                                           << QStringList{"id 0 lang en text Medium Roast", "id 1 lang en text " + tm, "id 2 lang en text Decaf",
                                                          "id 3 lang en text Hot Water"}
                                           << 0;
        // Hopper 00, product 02. The write is answered with the new state, and the next row
        // confirms it with a separate read.
        QTest::newRow("478 write hopper 0: product 2") << D << 478 << hex("0002") << -1 << QStringList{"hopper 0 product 2"} << 0;
        QTest::newRow("478 hopper 0 read back") << R << 478 << hex("00") << -1 << QStringList{"hopper 0 product 2"} << 0;
        QTest::newRow("478 write product 4 (= count): none") << D << 478 << hex("0104") << -1 << QStringList{} << 0;
        QTest::newRow("765 every hot label") << R << 765 << QByteArray() << -1
                                             << QStringList{"id 0 lang en text Small", "id 1 lang en text Medium", "id 2 lang en text Large",
                                                            "id 3 lang en text Extra Large", "id 4 lang en text Carafe"}
                                             << 0;
        // The frame is an id byte, two letters of language and then the text, which is appended as
        // plain characters because hex takes digits only.
        QTest::newRow("765 write size 2 in es: the es label") << D << 765 << QByteArray(hex("02 6573") + "Grande XL") << -1
                                                              << QStringList{"id 2 lang es text Grande XL"} << 0;
        QTest::newRow("765 size 2 shown in English unchanged") << R << 765 << hex("02") << -1 << QStringList{"id 2 lang en text Large"} << 0;
        QTest::newRow("791 iced write size 4 in fr") << D << 791 << QByteArray(hex("04 6672") + "Pichet") << -1
                                                     << QStringList{"id 4 lang fr text Pichet"} << 0;
        QTest::newRow("765 write size 5: none") << D << 765 << QByteArray(hex("05 656E") + "X") << -1 << QStringList{} << 0;
        // Aspect ratios 75/100/125 while the screens use 90 (none matches).
        QTest::newRow("799 none in use") << R << 799 << QByteArray() << -1 << QStringList{"selection 0"} << 0;
        QTest::newRow("799 write 3, none in use: nothing") << D << 799 << hex("03") << -1 << QStringList{"selection 0"} << 0;
        QTest::newRow("798 every ratio") << R << 798 << hex("FF") << -1
                                         << QStringList{"selection 1 percent 75", "selection 2 percent 100", "selection 3 percent 125"} << 0;
        // Selection 02, percent 5A = 90. The screens already use 90, so nothing is redrawn, but
        // from now on ratio 2 matches them, and the next row finds it in use.
        QTest::newRow("798 write ratio 2 to 90, not in use") << D << 798 << hex("025A") << -1 << QStringList{"selection 2 percent 90"} << 0;
        QTest::newRow("799 ratio 2 now in use") << R << 799 << QByteArray() << -1 << QStringList{"selection 2"} << 0;
        QTest::newRow("799 write 2, in use: nothing") << D << 799 << hex("02") << -1 << QStringList{"selection 2"} << 0;
        // 64 is 100. Ratio 2 is in use by now, so changing it changes the screens too and the view
        // reloads. The rows from 799 to here form one sequence and cannot be reordered.
        QTest::newRow("798 write the ratio in use to 100") << D << 798 << hex("0264") << -1 << QStringList{"selection 2 percent 100"} << 1;
        QTest::newRow("799 write 3: the screens to 125") << D << 799 << hex("03") << -1 << QStringList{"selection 3"} << 1;
        // 50 is 80. The screens stand at 125 after the row before, so ratio 1 is only stored and
        // the view stays.
        QTest::newRow("798 write ratio 1, not in use") << D << 798 << hex("0150") << -1 << QStringList{"selection 1 percent 80"} << 0;
        QTest::newRow("798 write the same value") << D << 798 << hex("0150") << -1 << QStringList{"selection 1 percent 80"} << 0;
        QTest::newRow("798 write selection 0: none") << D << 798 << hex("0050") << -1 << QStringList{} << 0;
        QTest::newRow("798 write selection 4: none") << D << 798 << hex("0450") << -1 << QStringList{} << 0;
        QTest::newRow("795 name of ratio 3") << R << 795 << hex("03") << -1 << QStringList{"id 3 lang en text Wide"} << 0;
        // The name is sent for "fr" but comes back as "en", unlike the size labels of 765 and 791,
        // which keep the language they were written in.
        QTest::newRow("795 write name of ratio 1") << D << 795 << QByteArray(hex("01 6672") + "Slim") << -1
                                                   << QStringList{"id 1 lang en text Slim"} << 0;
        QTest::newRow("795 ratio 0: none") << R << 795 << hex("00") << -1 << QStringList{} << 0;
        QTest::newRow("796 every spacing") << R << 796 << hex("FF") << -1
                                           << QStringList{"item 0 percent 2", "item 1 percent 10", "item 2 percent 6"} << 0;
        // Item 0 already has 2 percent. Writing the same value gives neither an answer nor a
        // reload, while the 4 on the next row gives both.
        QTest::newRow("796 write the current spacing: no reply") << D << 796 << hex("0002") << -1 << QStringList{} << 0;
        QTest::newRow("796 write spacing 4") << D << 796 << hex("0004") << -1 << QStringList{"item 0 percent 4"} << 1;
        QTest::newRow("796 item 3: none") << R << 796 << hex("03") << -1 << QStringList{} << 0;
        QTest::newRow("797 item 1: none") << R << 797 << hex("01") << -1 << QStringList{} << 0;
        // FF is not expanded here: there is a single answer carrying 255 as its item. The width
        // itself is left open by the star.
        QTest::newRow("797 item 255: once, as received") << R << 797 << hex("FF") << -1 << QStringList{"item 255 width *"} << 0;
        QTest::newRow("807 a product's usage") << R << 807 << hex("03") << -1 << QStringList{"product 3 grams 0 name Hot Water"} << 0;
        QTest::newRow("807 product 4 (= count): none") << R << 807 << hex("04") << -1 << QStringList{} << 0;
        QTest::newRow("809 the total") << R << 809 << QByteArray() << -1 << QStringList{"grams 0"} << 0;
    }
    void productsAndGrid()
    {
        QFETCH(int, reload);
        // Taken before the frame is sent, so that reloads counts just those this row caused.
        const int from = du.messages().size();
        runRow();
        QCOMPARE(reloads(from), reload);
        // A reload goes on after the answer has arrived. Waiting for its end keeps the next row
        // from talking to a program that is still rebuilding its view.
        if (reload)
            QVERIFY(du.waitFor("reloadQmlDelayed Reloaded QML in", 15000, from));
    }

    // The written label is stored for Spanish only; the screens' ratio and
    // spacing are the customisation's own settings.
    void writesInTheCustomisation()
    {
        const QByteArray ini = [this] {
            QFile f(du.root() + "/" + nvm + "settings/CustomizeUI.ini");
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();
        // Searched in the raw text, so the check does not depend on the key under which the label
        // is stored.
        QVERIFY(ini.contains("Grande XL"));
        QSettings s(du.root() + "/" + nvm + "settings/CustomizeUI.ini", QSettings::IniFormat);
        // What the table leaves behind: 125 from selecting ratio 3, spacing 4 from the last write
        // of 796, and a list in which ratio 1 became 80 while ratio 2 went to 90 and back to 100.
        QCOMPARE(s.value("MainLayout/AspectPercent").toInt(), 125);
        QCOMPARE(s.value("MainLayout/SpacingPercent").toInt(), 4);
        QCOMPARE(s.value("MainLayout/AspectPercentListValues").toStringList(), QStringList({"80", "100", "125"}));
    }

    // The product list of the status group numbers the products from 1.
    void productListNumbersFromOne()
    {
        gw.clearReceived();
        // Request 1 is answered by a group of frames and not by a single one, so this slot looks
        // into the group directly instead of using ask.
        gw.send(GatewaySimulator::TYPE_REQUEST, 1);
        QTRY_VERIFY_WITH_TIMEOUT(!gw.sentGroups().isEmpty(), 20000);
        QStringList names;
        for (const GatewayFrame &f : gw.sentGroups().first().frames)
            if (f.id == 463)
                names << GatewaySimulator::describeCloudData(f);
        // The same product has two numbers: Medium Roast is id 1 in this group but id 0 when 463
        // is asked for on its own.
        QCOMPARE(names, QStringList({"id 1 lang en text Medium Roast", QString::fromUtf8("id 2 lang en text Dark Roast\xe2\x84\xa2"),
                                     "id 3 lang en text Decaf", "id 4 lang en text Hot Water"}));
    }

#elif defined(LINK_DATA_MACHINE)
    // The settings go in before the start, the board's states after it, since the board has to be
    // running to play them.
    void initTestCase()
    {
        QVERIFY(du.prepare());
        // Grounds-bin monitoring off. (The program runs the three-hopper
        // model only; the two-hopper answers are checked in tst_linkserving.)
        QVERIFY(du.put(QString(nvm) + "settings/MachineSettings_GroundsBinMonitoring.ini", "[General]\nGroundsBinMonitoringEnabled=false\n"));
        QVERIFY(up(true));
        // The board's states: the upper door open, the lower closed, the
        // heater of tank 0 on, the grounds bin in, a piston status of 7
        // (none the board defines).
        QVERIFY(board.runScript("door 1 1\ndoor 2 2\ndoor 0 2\nheater 0 2 0\npiston-status 0 7\n"));
        // The states travel from the board through the program, which takes a while. The macro
        // repeats the whole request until the answer fits, so the table starts only when the door
        // and the heater have arrived.
        QTRY_VERIFY_WITH_TIMEOUT(ask(GatewaySimulator::TYPE_REQUEST, 216, hex("01")) == QStringList{"door 1 open"}, 15000);
        QTRY_VERIFY_WITH_TIMEOUT(ask(GatewaySimulator::TYPE_REQUEST, 207, hex("00")) == QStringList{"tank 0 status 2 reason 2"}, 15000);
    }
    void cleanupTestCase()
    {
        QCOMPARE(du.stop(), 0);
        QCOMPARE(gw.badFrames(), 0);
    }

    void machineState_data()
    {
        tableColumns();
        const int R = GatewaySimulator::TYPE_REQUEST;
        QTest::newRow("216 door 1: the upper door open") << R << 216 << hex("01") << -1 << QStringList{"door 1 open"};
        QTest::newRow("216 door 2: the lower door") << R << 216 << hex("02") << -1 << QStringList{"door 2 closed"};
        QTest::newRow("216 door 7: the combined status") << R << 216 << hex("07") << -1 << QStringList{"door 7 closed"};
        // FF lists the doors 0 to 2 and leaves out the combined status 7, which has to be asked
        // for by its own number.
        QTest::newRow("216 every door") << R << 216 << hex("FF") << -1 << QStringList{"door 0 closed", "door 1 open", "door 2 closed"};
        QTest::newRow("379 the centre hopper, level monitoring off") << R << 379 << hex("01") << -1 << QStringList{"hopper 1 status 0 adc *"};
        QTest::newRow("215 monitoring off") << R << 215 << QByteArray() << -1 << QStringList{"bin 0 code 0"};
        // 7 is none the board defines: the display ignores it and answers
        // with the status in force (unknown, 0: nothing else was reported).
        QTest::newRow("613 piston status 7 ignored: 0") << R << 613 << QByteArray() << -1 << QStringList{"status 0"};
        QTest::newRow("207 tank 0") << R << 207 << hex("00") << -1 << QStringList{"tank 0 status 2 reason 2"};
        QTest::newRow("207 tank 3: none") << R << 207 << hex("03") << -1 << QStringList{};
        QTest::newRow("207 tank 200: none") << R << 207 << hex("C8") << -1 << QStringList{};
        // Recipe 03, size 00, then the date as year, month and day: 1A is 26, followed by 03 and
        // 04, which the decoder prints as 26-3-4. The last byte does not appear in the answer.
        QTest::newRow("790 recipe 3 all sizes: 24 counts") << R << 790 << hex("03 00 1A 03 04") << -1
                                                           << QStringList{"recipe 3 size 0 date 26-3-4 hours 24 total 0"};
        QTest::newRow("8104 the product") << R << 8104 << QByteArray() << -1 << QStringList{"product 29"};
        QTest::newRow("8105 the three-hopper model") << R << 8105 << QByteArray() << -1 << QStringList{"model 1"};
        QTest::newRow("8125 the display's revision") << R << 8125 << hex("00") << -1 << QStringList{"item 0 revision 0"};
        QTest::newRow("8117 reserved 1") << R << 8117 << hex("00") << -1 << QStringList{"item 0 text Reserved1"};
        // The seconds differ from run to run, so only the items are fixed. FF covers items 0 and
        // 1.
        QTest::newRow("448 every item: on time, run time") << R << 448 << hex("FF") << -1 << QStringList{"item 0 seconds *", "item 1 seconds *"};
        QTest::newRow("448 item 3: none") << R << 448 << hex("03") << -1 << QStringList{};
        QTest::newRow("450 any item: zeros") << R << 450 << hex("09") << -1 << QStringList{"item 9 status 0 ms 0"};
        QTest::newRow("217 every hopper") << R << 217 << QByteArray() << -1 << QStringList{"hopper 0 code *", "hopper 1 code *", "hopper 2 code *"};
    }
    void machineState() { runRow(); }

    // The piston's status once the board reports one the link knows.
    void pistonStatusFollowsTheBoard()
    {
        // The table has already checked that 7 is ignored; this slot changes the status for the
        // rest of the run, so it comes after the table.
        QVERIFY(board.runScript("piston-status 0 1\n"));
        QTRY_COMPARE_WITH_TIMEOUT(ask(GatewaySimulator::TYPE_REQUEST, 613, QByteArray()), QStringList{"status 1"}, 10000);
        // Only the number of answers to 243 is checked here, not what the answer says.
        QCOMPARE(ask(GatewaySimulator::TYPE_REQUEST, 243, QByteArray()).size(), 1);
    }

    // The simulator's own cloud script for the shipped library, every
    // expectation met.
    void theSimulatorsCloudScript()
    {
        QVERIFY(QTest::qWaitFor([this] { return !gw.groupOpen(); }, 15000));
        // The spy is connected before the script starts, so the signal that ends it is recorded.
        QSignalSpy finished(&gw, &GatewaySimulator::scriptFinished);
        QString error;
        QVERIFY2(gw.runScript(GatewaySimulator::cloudDataScript(), &error), qPrintable(error));
        QVERIFY(finished.wait(30000));
        QVERIFY2(gw.expectationFailures().isEmpty(), qPrintable(gw.expectationFailures().join("\n")));
        // An empty failure list would also result from expectations that were never reached.
        // Comparing the number met with the number written in the script rules that out.
        QCOMPARE(gw.expectationsMet(), GatewaySimulator::cloudDataScript().count("expect-cloud"));
    }

    // 388 follows the cleaning and rinse events raised at the console.
    void cleanCycleStatusFollowsTheCareEvents()
    {
        const int R = GatewaySimulator::TYPE_REQUEST;
        QCOMPARE(ask(R, 388, QByteArray()), QStringList{"status 1"});
        // One position is enough for the whole slot, because the waits below look for different
        // messages.
        int from = du.messages().size();
        QVERIFY(du.console("event activate RinseInterrupted"));
        QVERIFY(du.waitFor("event: activate RinseInterrupted", 10000, from));
        QCOMPARE(ask(R, 388, QByteArray()), QStringList{"status 2"});
        // CleaningRequired is raised before RinseInterrupted is taken back, so one of the two
        // events is active throughout. The status must stay 2 on the remaining one and return to 1
        // only when both are gone.
        QVERIFY(du.console("event activate CleaningRequired"));
        QVERIFY(du.console("event deactivate RinseInterrupted"));
        QVERIFY(du.waitFor("event: deactivate RinseInterrupted", 10000, from));
        QCOMPARE(ask(R, 388, QByteArray()), QStringList{"status 2"});
        QVERIFY(du.console("event deactivate CleaningRequired"));
        QVERIFY(du.waitFor("event: deactivate CleaningRequired", 10000, from));
        QCOMPARE(ask(R, 388, QByteArray()), QStringList{"status 1"});
    }
#endif
};

DU_TEST_MAIN(TestLinkDataApp)
#include "tst_linkdataapp.moc"
