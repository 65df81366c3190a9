#pragma once

// What the printer's front-end and screen tests share: a stand-in driver
// that keeps the jobs and passes status reports on, the printer-port input
// (digital line 15) at a level, the shipped printer defaults and the
// smallest recipe and product stores, and the error log's text.

#include "AppPaths.h"
#include "Digital_IO.h"
#include "ErrorLog.h"
#include "IBarcodePrinterComm.h"
#include "RecipeFixtures.h"
#include "TestRoot.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QtTest>

namespace PrinterTestSupport {

class JobDriver : public IBarcodePrinterComm_c
{
public:
    QList<struct_printData> receipts, idLists;
    void taskInit() override {}
    void onRequestPollingStart() override {}
    void onRequestPollingStop() override {}
    void onRequestPrinterStatus() override {}
    void onRequestPrinterInfo() override {}
    void onRequestPrintReceipt(IBarcodePrinterComm_c::struct_printData d) override { receipts << d; }
    void onRequestPrintIds(IBarcodePrinterComm_c::struct_printData d) override { idLists << d; }
    // The report, then the requests it makes, each one delivery later.
    void report(IBarcodePrinterComm_c::enum_BarcodePrinterStatus s)
    {
        emit signalPrinterStatusChanged(s);
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
};

// The 16 digital lines as inputs, line 15 (GPIO 503) at the level given.
inline void setPrinterPortInput(char level)
{
    QVERIFY(TestRoot::writeFile("/sys/class/gpio/export", ""));
    QVERIFY(TestRoot::writeFile("/sys/class/gpio/unexport", ""));
    for (int i = 488; i <= 503; ++i) {
        QVERIFY(TestRoot::writeFile(QStringLiteral("/sys/class/gpio/gpio%1/direction").arg(i), "in"));
        QVERIFY(TestRoot::writeFile(QStringLiteral("/sys/class/gpio/gpio%1/value").arg(i), i == 503 ? QByteArray(1, level) + "\n" : "0\n"));
    }
    DigitalGPIO.init(0);
}

inline void installShippedPrinterDefaults()
{
    QFile shipped(qEnvironmentVariable("DU_SOURCE_DIR") + "/resources/settings/MachineSettings_BarcodePrinter_default.ini");
    QVERIFY(shipped.open(QIODevice::ReadOnly));
    QVERIFY(TestRoot::writeFile(AppPaths.settingsIniDefault().mid(TestRoot::root().size()) + "MachineSettings_BarcodePrinter_default.ini",
                                shipped.readAll()));
}

// Empty recipe defaults and limits, one coffee product "Bean".
inline void writeRecipeAndProductStores()
{
    using RecipeFixtures::writeIni;
    writeIni(AppPaths.recipesIniDefault() + "recipes_default.ini", {{"Version", 1}});
    writeIni(AppPaths.calibrationsIniDefault() + "RecipeLibraryLimits_default.ini", {{"Version", 1}});
    writeIni(AppPaths.productsIniDefault() + "products_default.ini", {{"Version", 1}});
    writeIni(AppPaths.productsIniWorkingGet(false) + "products.ini",
             {{"Version", 1}, {"Bean/General/Name", "Bean"}, {"Bean/General/Name2", ""},
              {"Bean/General/Category", "CATEGORY_COFFEE"}, {"Bean/General/SortIndex", 1}});
}

inline QString errorLogText()
{
    QString text;
    for (const QFileInfo &f : QDir(ErrorLog_c::folderPath()).entryInfoList(QDir::Files)) {
        QFile file(f.filePath());
        if (file.open(QIODevice::ReadOnly))
            text += QString::fromUtf8(file.readAll());
    }
    return text;
}

} // namespace PrinterTestSupport
