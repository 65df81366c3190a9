#pragma once

// The program's customer grid shows the coffee unavailable, and a touch on
// it opens nothing (a clean lockout or interruption in force).
#include "AppProcess.h"

#include <QtTest>

inline void verifyNoCoffeeOffered(AppProcess &du)
{
    QTest::qWait(1000);
    const int mark = du.messages().size();
    QVERIFY(du.consoleBytes("view texts"));
    QVERIFY(du.waitFor("view texts:", 5000, mark));
    const QByteArray texts = du.messages().mid(du.messages().indexOf("view texts:", mark)).split('\n').first();
    QVERIFY2(texts.contains("Unavailable"), texts.constData());
    QVERIFY(du.console("view tap recipeItem_0"));
    QVERIFY(du.waitFor("view tap: recipeItem_0", 5000, mark));
    QTest::qWait(1500);
    QVERIFY2(du.messages().indexOf("setNextScreen UI_MAIN_OPTIONS_SCREEN", mark) < 0, du.screenLines().constData());
}
