// The import page of "Your Brand" and its status popup by touch, in the
// three languages; renderings "importexportscreens_*.png" in the artefact
// folder.
#include "ImportExportScreensFixture.h"

class TestImportScreen : public ImportExportScreensFixture
{
    Q_OBJECT

private slots:
    void initTestCase() { setUpRoot(); }
    void cleanupTestCase() { tearDownRoot(); }
    void init() { startCase(); }
    void cleanup() { cleanUpCase(); }


    // A named configuration from the stick by touch: both stages in their
    // folder pairs, the success popup; Cancel puts the NVM back exactly as it
    // was; OK keeps the import and removes the restore point.
    void importFromStick()
    {
        lobbyOnStick();
        const QString lastBefore = CustomizeUI.getLastImportedConfig();
        QVERIFY(lastBefore != "Lobby");
        const QMap<QString, QByteArray> before = nvmTree();
        openPage("uiCustomizeUI_Import");
        QTRY_VERIFY(shown("importConfig_Lobby"));
        QVERIFY(RootWindowFixture::waitVisible(view, "importSourceUsb")->property("checked").toBool());
        render("import_panel");
        runImport("Lobby");
        QCOMPARE(status()->property("titleText").toString(), QString("SUCCESS!"));
        QCOMPARE(status()->property("descriptionText").toString(), QString("Import complete"));
        QCOMPARE(status()->property("statusColor").value<QColor>(), QColor("green"));
        QVERIFY(texts().contains("Press OK to Accept Changes\nor\nPress Cancel to Revert Changes"));
        render("import_success");
        // Stage 1 into the local configuration, stage 2 from there.
        const QString local = AppPaths.localConfigurationsFolder() + "Lobby/";
        QVERIFY2(filesBelow(local + "images/backgrounds/").contains("lobby.png"), qPrintable(filesBelow(local + "images/backgrounds/").join(" ")));
        QVERIFY(!filesBelow(local + "images/backgrounds/").contains("old.png"));
        // The old background is gone (the NVM was cleared); the engine's file list beside.
        QCOMPARE(filesBelow(AppPaths.contentImagesBackgroundsWorkingGet(false)), (QStringList{"files.ini", "lobby.png"}));
        QVERIFY(QFile::exists(AppPaths.settingsIniWorkingGet(false) + "Machine.ini"));
        // Named as last imported once kept.
        QCOMPARE(CustomizeUI.getLastImportedConfig(), lastBefore);
        tap("importDetailsButton");
        QTRY_VERIFY(shown("importedFiles"));
        render("import_details");
        tap("popupCancelButton");
        QTRY_VERIFY(!popup()->property("visible").toBool());
        QTRY_VERIFY2(nvmTree() == before, qPrintable(treeDifference(nvmTree(), before)));
        QVERIFY(screen()->property("rebootEnabled").toBool());
        // Reverted: the name shown as last imported is still the earlier one.
        QCOMPARE(CustomizeUI.getLastImportedConfig(), lastBefore);
        QVERIFY(!texts().join('|').contains("Last Imported Configuration: Lobby"));

        // Again, kept this time.
        runImport("Lobby");
        QVERIFY(QFile::exists(ImportExport_c::restorePointPath()));
        tap("popupOkButton");
        QTRY_VERIFY(!popup()->property("visible").toBool());
        QVERIFY(!QFile::exists(ImportExport_c::restorePointPath()));
        QCOMPARE(CustomizeUI.getLastImportedConfig(), QString("Lobby"));
        QCOMPARE(filesBelow(AppPaths.contentImagesBackgroundsWorkingGet(false)), (QStringList{"files.ini", "lobby.png"}));
        leave();
    }

    // A reboot is due after an import; Back asks for it, and Cancel there
    // leaves for the setup menu without one (OK reboots, as leave() does);
    // on a tab change the question's Cancel keeps the tab.
    void rebootDeclined()
    {
        lobbyOnStick();
        openPage("uiCustomizeUI_Import");
        QTRY_VERIFY(shown("importConfig_Lobby"));
        runImport("Lobby");
        tap("popupOkButton");
        QTRY_VERIFY(!popup()->property("visible").toBool());
        QVERIFY(screen()->property("rebootEnabled").toBool());
        const int restarts = monitor()->property("restarts").toInt();
        tap("tab_0");
        QTRY_VERIFY(shown("dialogCancelButton"));
        QCOMPARE(dialog()->property("eventId").toString(), QString("customizeRebootRequired"));
        tap("dialogCancelButton");
        QTRY_VERIFY(!shown("dialogCancelButton"));
        QCOMPARE(page()->objectName(), QString("uiCustomizeUI_Import"));
        tap("screenBackArrow");
        QTRY_VERIFY(shown("dialogCancelButton"));
        QCOMPARE(dialog()->property("eventId").toString(), QString("customizeRebootRequired"));
        tap("dialogCancelButton");
        QTRY_COMPARE(ViewManager.currentScreenId(), QString("UI_SETUP_MAIN_SCREEN"));
        QCOMPARE(monitor()->property("restarts").toInt(), restarts);
    }

    // The stick pulled while stage 1 copies, or between two of its
    // categories: the failure popup in red with its DETAILS, the chain over
    // (no stage 2), the working folders never touched (they are cleared only
    // once the whole configuration is in local storage): the popup says
    // nothing changed and offers nothing to revert; OK or Cancel leaves the
    // NVM as it was and no restore point.
    void stickPulledInStageOne_data()
    {
        QTest::addColumn<bool>("betweenCategories");
        QTest::addColumn<QString>("button");
        QTest::newRow("during a copy, OK") << false << "popupOkButton";
        QTest::newRow("between categories, Cancel") << true << "popupCancelButton";
    }
    void stickPulledInStageOne()
    {
        QFETCH(bool, betweenCategories);
        QFETCH(QString, button);
        lobbyOnStick();
        QFile::remove(ImportExport_c::restorePointPath());
        const QMap<QString, QByteArray> before = nvmTree();
        openPage("uiCustomizeUI_Import");
        QTRY_VERIFY(shown("importConfig_Lobby"));
        // Pulled as the first copy of stage 1 begins (the restore point is
        // written and the NVM cleared by then).
        bool pulled = false;
        ImportExport.services.stopWatchDawg = [&] {
            if (!betweenCategories && !pulled && ImportExport.getState() == ImportExport_c::STATE_CONTENT_UPDATE
                && QFile::exists(ImportExport_c::restorePointPath()) && page()->property("stage").toInt() == 1)
                pulled = sticks.pull();
        };
        // As the second category of stage 1 starts, the first one in whole.
        int started = 0;
        const QMetaObject::Connection between = connect(&ImportExport, &ImportExport_c::sig_StateChange, this, [&] {
            if (betweenCategories && !pulled && ImportExport.getState() == ImportExport_c::STATE_CONTENT_UPDATE
                && page()->property("stage").toInt() == 1 && ++started == 2)
                pulled = sticks.pull();
        });
        runImport("Lobby");
        disconnect(between);
        ImportExport.services.stopWatchDawg = nullptr;
        QVERIFY(pulled);
        emit USBStick.isUSBStickPresentChanged();
        QCOMPARE(status()->property("titleText").toString(), QString("FAILURE!"));
        QCOMPARE(status()->property("descriptionText").toString(), QString("No USB memory stick found!"));
        QCOMPARE(status()->property("statusColor").value<QColor>(), QColor("red"));
        QVERIFY(!page()->property("importAll").toBool());
        QCOMPARE(page()->property("stage").toInt(), 1);
        QCOMPARE(status()->property("outcomeNote").toString(), QString("Nothing on the machine was changed"));
        QVERIFY(!texts().contains("Press OK to Accept Changes\nor\nPress Cancel to Revert Changes"));
        // Nothing reached the working folders: "old.png" still there, no "lobby.png".
        QVERIFY2(nvmTree() == before, qPrintable(treeDifference(nvmTree(), before)));
        QVERIFY(!QFile::exists(ImportExport_c::restorePointPath()));
        render("import_pulled");
        tap("importDetailsButton");
        QTRY_VERIFY(shown("importedFiles"));
        QVERIFY(shown("invalidFiles"));
        render("import_pulled_details");
        tap(button);
        QTRY_VERIFY(!popup()->property("visible").toBool());
        QVERIFY2(nvmTree() == before, qPrintable(treeDifference(nvmTree(), before)));
        QVERIFY(!QFile::exists(ImportExport_c::restorePointPath()));
        leave();
    }

    // The stick pulled as the event history, which stage 1 takes straight
    // into the working folders (engineering level), has just been copied,
    // before the brew videos that come after it: the machine goes back to the restore point by itself, the popup says so and
    // offers no revert; after OK the history, the recipes and an added
    // background are there as before (a restart finds them), and the restore
    // point is used up.
    void pulledAfterTheWorkingFoldersWereTouched()
    {
        lobbyOnStick();
        QVERIFY(AppPaths.setUsbConfigRoot("Lobby"));
        QVERIFY(QDir().mkpath(AppPaths.contentVideosBrewVideosUSB()));
        QVERIFY(AppPaths.setUsbConfigRoot(""));
        const QString backgrounds = AppPaths.contentImagesBackgroundsWorkingGet(false);
        write(AppPaths.databaseWorkingGet(false) + "History.sqlite", "newer history");
        write(AppPaths.recipesIniWorkingGet(false) + "Espresso.ini", "[Recipe]\nName=Espresso\n");
        write(backgrounds + "added.png", "added");
        write(backgrounds + "files.ini", "[added.png]\nModified=true\nVersion=1\n");
        QFile::remove(ImportExport_c::restorePointPath());
        const QMap<QString, QByteArray> before = nvmTree();
        openPage("uiCustomizeUI_Import", P::ENGINEERING);
        QTRY_VERIFY(shown("importConfig_Lobby"));
        bool pulled = false;
        ImportExport.services.startWatchDawg = [&] {
            if (!pulled && ImportExport.getState() == ImportExport_c::STATE_CONTENT_UPDATE
                && readAll(AppPaths.databaseWorkingGet(false) + "History.sqlite") == "history")
                pulled = sticks.pull();
        };
        runImport("Lobby");
        ImportExport.services.startWatchDawg = nullptr;
        QVERIFY(pulled);
        QCOMPARE(page()->property("stage").toInt(), 1);
        QCOMPARE(status()->property("titleText").toString(), QString("FAILURE!"));
        QCOMPARE(status()->property("outcomeNote").toString(),
                 QString("The machine's content was restored as it was before the import"));
        QVERIFY(!texts().contains("Press OK to Accept Changes\nor\nPress Cancel to Revert Changes"));
        render("import_pulled_restored");
        tap("popupOkButton");
        QTRY_VERIFY(!popup()->property("visible").toBool());
        QVERIFY2(nvmTree() == before, qPrintable(treeDifference(nvmTree(), before)));
        QCOMPARE(filesBelow(backgrounds), (QStringList{"added.png", "files.ini", "old.png"}));
        QVERIFY(QFile::exists(AppPaths.recipesIniWorkingGet(false) + "Espresso.ini"));
        QVERIFY(!QFile::exists(ImportExport_c::restorePointPath()));
        leave();
    }

    // A file of the configuration that cannot be written into local storage
    // (there a folder holds its name, as a full storage refuses it): the
    // chain stops before the working folders are cleared, nothing changed.
    void stageOneCopyFailureChangesNothing()
    {
        lobbyOnStick();
        QVERIFY(QDir().mkpath(AppPaths.localConfigurationsFolder() + "Lobby/images/backgrounds/lobby.png"));
        QFile::remove(ImportExport_c::restorePointPath());
        const QMap<QString, QByteArray> before = nvmTree();
        openPage("uiCustomizeUI_Import");
        QTRY_VERIFY(shown("importConfig_Lobby"));
        runImport("Lobby");
        QCOMPARE(page()->property("stage").toInt(), 1);
        QCOMPARE(ImportExport.copyFailures(), 1);
        QCOMPARE(status()->property("titleText").toString(), QString("FAILURE!"));
        QCOMPARE(status()->property("descriptionText").toString(),
                 QString("The import stopped: the configuration could not be imported whole"));
        QCOMPARE(status()->property("statusColor").value<QColor>(), QColor("red"));
        QCOMPARE(status()->property("outcomeNote").toString(), QString("Nothing on the machine was changed"));
        QVERIFY(!texts().contains("Press OK to Accept Changes\nor\nPress Cancel to Revert Changes"));
        tap("popupOkButton");
        QTRY_VERIFY(!popup()->property("visible").toBool());
        QVERIFY2(nvmTree() == before, qPrintable(treeDifference(nvmTree(), before)));
        QVERIFY(!QFile::exists(ImportExport_c::restorePointPath()));
        leave();
    }

    // A stick without configurations brings nothing into the cleared working
    // folders: the machine goes back to the restore point by itself, and OK
    // keeps what was there.
    void nothingImportedGoesBack()
    {
        fillImportData();
        insertStick();
        QFile::remove(ImportExport_c::restorePointPath());
        const QMap<QString, QByteArray> before = nvmTree();
        openPage("uiCustomizeUI_Import");
        QTRY_VERIFY(RootWindowFixture::waitVisible(view, "importStart")->isEnabled());
        QVERIFY(page()->property("legacy").toBool());
        tap("importStart");
        QTRY_VERIFY(popup()->property("visible").toBool());
        QTRY_VERIFY_WITH_TIMEOUT(popup()->property("btnOKEnabled").toBool(), 30000);
        QCOMPARE(status()->property("titleText").toString(), QString("FAILURE!"));
        QCOMPARE(status()->property("descriptionText").toString(),
                 QString("The import stopped: the configuration could not be imported whole"));
        QCOMPARE(status()->property("outcomeNote").toString(),
                 QString("The machine's content was restored as it was before the import"));
        tap("popupOkButton");
        QTRY_VERIFY(!popup()->property("visible").toBool());
        QVERIFY2(nvmTree() == before, qPrintable(treeDifference(nvmTree(), before)));
        QVERIFY(!QFile::exists(ImportExport_c::restorePointPath()));
        leave();
    }

    // Cancel over a restore point that cannot be read: the popup stays and
    // says in red that nothing was reverted; OK then keeps the import.
    void cancelWithDamagedRestorePoint()
    {
        lobbyOnStick();
        openPage("uiCustomizeUI_Import");
        QTRY_VERIFY(shown("importConfig_Lobby"));
        runImport("Lobby");
        QCOMPARE(status()->property("titleText").toString(), QString("SUCCESS!"));
        write(ImportExport_c::restorePointPath(), "not an archive");
        tap("popupCancelButton");
        QTRY_COMPARE(status()->property("descriptionText").toString(),
                     QString("The changes were NOT reverted: the restore point could not be read"));
        QVERIFY(popup()->property("visible").toBool());
        QCOMPARE(status()->property("titleText").toString(), QString("FAILURE!"));
        QCOMPARE(status()->property("statusColor").value<QColor>(), QColor("red"));
        QVERIFY(!texts().contains("Press OK to Accept Changes\nor\nPress Cancel to Revert Changes"));
        QVERIFY(QFile::exists(AppPaths.contentImagesBackgroundsWorkingGet(false) + "lobby.png"));
        render("import_not_reverted");
        tap("popupOkButton");
        QTRY_VERIFY(!popup()->property("visible").toBool());
        QVERIFY(!QFile::exists(ImportExport_c::restorePointPath()));
        QCOMPARE(CustomizeUI.getLastImportedConfig(), QString("Lobby"));
        leave();
    }

    // The list's read-only icons: on the stick a configuration marked as
    // customer default, locally the customer-default configuration.
    void readOnlyIcons()
    {
        fillImportData();
        insertStick();
        stickConfiguration("Marked");
        stickConfiguration("Plain");
        write(AppPaths.usbRoot() + "Configurations/Marked/configurationSettings.ini", "[General]\nCustomerDefaultConfig=true\n");
        for (const char *name : {"Default", "Spare"})
            write(AppPaths.localConfigurationsFolder() + name + "/settings/Machine.ini", "[Machine]\n");
        CustomizeUI.setCustomerDefaultConfig("Default");
        openPage("uiCustomizeUI_Import");
        QTRY_VERIFY(shown("importConfig_Marked"));
        QVERIFY(shown("importReadOnly_Marked"));
        QVERIFY(!shown("importReadOnly_Plain"));
        QCOMPARE(RootWindowFixture::findVisible(view->contentItem(), "importReadOnly_Marked")->property("source").toString(),
                 QString("qrc:/images/ReadOnlyStick.png"));
        render("import_readonly_stick");
        tap("importSourceLocal");
        QTRY_VERIFY(shown("importConfig_Spare"));
        QVERIFY(shown("importReadOnly_Default"));
        QVERIFY(!shown("importReadOnly_Spare"));
        QCOMPARE(RootWindowFixture::findVisible(view->contentItem(), "importReadOnly_Default")->property("status").toInt(), 1);
        render("import_readonly_local");
        CustomizeUI.setCustomerDefaultConfig("");
        QDir(AppPaths.usbRoot() + "Configurations").removeRecursively();
        leave();
    }

    // Which categories a configuration import takes, by access level; the
    // history only at the engineering level, straight to the working folder.
    void importGates_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("calibrations");
        QTest::addColumn<bool>("history");
        QTest::newRow("technician") << int(P::TECHNICIAN) << false << false;
        QTest::newRow("clone calibration") << int(P::CLONE_CALIBRATION) << true << false;
        QTest::newRow("engineering") << int(P::ENGINEERING) << true << true;
    }
    void importGates()
    {
        QFETCH(int, level);
        QFETCH(bool, calibrations);
        QFETCH(bool, history);
        fillImportData();
        insertStick();
        stickConfiguration("Gates");
        QFile::remove(AppPaths.calibrationsIniWorkingGet(false) + "Grinder.ini");
        QFile::remove(AppPaths.databaseWorkingGet(false) + "History.sqlite");
        openPage("uiCustomizeUI_Import", P::enum_accessLevel(level));
        QTRY_VERIFY(shown("importConfig_Gates"));
        runImport("Gates");
        QCOMPARE(status()->property("titleText").toString(), QString("SUCCESS!"));
        QCOMPARE(QFile::exists(AppPaths.calibrationsIniWorkingGet(false) + "Grinder.ini"), calibrations);
        QCOMPARE(QFile::exists(AppPaths.databaseWorkingGet(false) + "History.sqlite"), history);
        QVERIFY(!QFile::exists(AppPaths.localConfigurationsFolder() + "Gates/database/History.sqlite"));
        tap("popupOkButton");
        QTRY_VERIFY(!popup()->property("visible").toBool());
        leave();
    }

    // A file changed on the stick after the export fails its passcode: it is
    // not taken, the import ends "COMPLETE!" in orange with the file under
    // "Invalid Files", and Cancel puts the NVM back.
    void tamperedConfiguration()
    {
        fillImportData();
        insertStick();
        stickConfiguration("Lobby");
        write(AppPaths.usbRoot() + "Configurations/Lobby/settings/Machine.ini", "[Machine]\nA=9\n");
        const QMap<QString, QByteArray> before = nvmTree();
        openPage("uiCustomizeUI_Import");
        QTRY_VERIFY(shown("importConfig_Lobby"));
        runImport("Lobby");
        QCOMPARE(status()->property("titleText").toString(), QString("COMPLETE!"));
        QCOMPARE(status()->property("descriptionText").toString(), QString("Import complete, but some files failed to import"));
        QCOMPARE(status()->property("statusColor").value<QColor>(), QColor("orange"));
        QVERIFY(!page()->property("importAll").toBool());
        QVERIFY(QFile::exists(AppPaths.contentImagesBackgroundsWorkingGet(false) + "lobby.png"));
        QVERIFY(!QFile::exists(AppPaths.settingsIniWorkingGet(false) + "Machine.ini"));
        QVERIFY(!QFile::exists(AppPaths.localConfigurationsFolder() + "Lobby/settings/Machine.ini"));
        tap("importDetailsButton");
        QTRY_VERIFY(shown("invalidFiles"));
        const QStringList invalid = status()->property("invalid").toStringList();
        QVERIFY2(invalid.join(" ").contains("Machine.ini"), qPrintable(invalid.join(" ")));
        render("import_invalid");
        tap("popupCancelButton");
        QTRY_VERIFY(!popup()->property("visible").toBool());
        QTRY_VERIFY2(nvmTree() == before, qPrintable(treeDifference(nvmTree(), before)));
        leave();
    }

    // A configuration with a video the discoverer finds sound in never
    // starts: the failure in red, no restore point, nothing cleared.
    void invalidVideo()
    {
        const QString fake = TestRoot::root() + "/tools/discoverer";
        write(fake, "#!/bin/sh\ncase \"$1\" in\n  *withaudio*) printf 'Topology:\\n  audio: AAC\\n  video: H.264\\n' ;;\n"
                    "  *) printf 'Topology:\\n  video: H.264\\n' ;;\nesac\n");
        QFile::setPermissions(fake, QFile::permissions(fake) | QFileDevice::ExeOwner);
        ImportExport_c::setDiscovererForTesting(fake, 5000);
        fillImportData();
        insertStick();
        stickConfiguration("Loud");
        write(AppPaths.usbRoot() + "Configurations/Loud/videos/screensavers/clip_withaudio.mp4", "video");
        QFile::remove(ImportExport_c::restorePointPath());
        const QMap<QString, QByteArray> before = nvmTree();
        openPage("uiCustomizeUI_Import");
        QTRY_VERIFY(shown("importConfig_Loud"));
        runImport("Loud");
        QCOMPARE(status()->property("titleText").toString(), QString("FAILURE!"));
        QCOMPARE(status()->property("descriptionText").toString(), QString("Content failed authentication check!"));
        QCOMPARE(status()->property("statusColor").value<QColor>(), QColor("red"));
        QVERIFY(!QFile::exists(ImportExport_c::restorePointPath()));
        QCOMPARE(nvmTree(), before);
        tap("popupOkButton");
        QTRY_VERIFY(!popup()->property("visible").toBool());
        QCOMPARE(nvmTree(), before);
        ImportExport_c::setDiscovererForTesting(QString(), 0);
        leave();
    }

    // A restore point that cannot be written: the failure shown, nothing
    // cleared or copied.
    void restorePointFails()
    {
        lobbyOnStick();
        QFile::remove(ImportExport_c::restorePointPath());
        QVERIFY(QDir().mkpath(ImportExport_c::restorePointPath() + ".part/x"));
        const QMap<QString, QByteArray> before = nvmTree();
        openPage("uiCustomizeUI_Import");
        QTRY_VERIFY(shown("importConfig_Lobby"));
        runImport("Lobby");
        QCOMPARE(status()->property("titleText").toString(), QString("FAILURE!"));
        QCOMPARE(status()->property("descriptionText").toString(), QString("The restore point could not be written, nothing was changed"));
        QCOMPARE(nvmTree(), before);
        tap("popupCancelButton");
        QTRY_VERIFY(!popup()->property("visible").toBool());
        QCOMPARE(nvmTree(), before);
        QVERIFY(QDir(ImportExport_c::restorePointPath() + ".part").removeRecursively());
        leave();
    }

    // Delete: a protected entry at the service level is refused with its
    // note; above it the question, and yes removes the configuration.
    void deleteConfiguration_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("deleted");
        QTest::newRow("customer default at service") << int(P::SERVICE) << "Default" << false;
        QTest::newRow("other at service") << int(P::SERVICE) << "Spare" << true;
        QTest::newRow("customer default at technician") << int(P::TECHNICIAN) << "Default" << true;
    }
    void deleteConfiguration()
    {
        QFETCH(int, level);
        QFETCH(QString, entry);
        QFETCH(bool, deleted);
        for (const char *name : {"Default", "Spare"})
            write(AppPaths.localConfigurationsFolder() + name + "/settings/Machine.ini", "[Machine]\n");
        CustomizeUI.setCustomerDefaultConfig("Default");
        openPage("uiCustomizeUI_Import", P::enum_accessLevel(level));
        QTRY_VERIFY(RootWindowFixture::waitVisible(view, "importSourceLocal")->property("checked").toBool());
        tap("importConfig_" + entry);
        tap("importDelete");
        QTRY_VERIFY(dialog()->property("visible").toBool());
        if (!deleted) {
            QCOMPARE(dialog()->property("title").toString(), QString("Read Only Configuration"));
            QCOMPARE(dialog()->property("message").toString(), QString("The selected Configuration is protected and can not be deleted."));
            tap("dialogOkButton");
        } else {
            QCOMPARE(dialog()->property("title").toString(), QString("Delete Default Customer Configuration "));
            QCOMPARE(dialog()->property("message").toString(),
                     "Are you sure you want to permanently delete Configuration '" + entry + "'?\n"
                     "Note that a Factory Reset will result in the machine using QUELM factory defaults since no "
                     "'Default Customer Configuration' will be available.\n"
                     "A USB stick with the original 'Default Customer Configuration' will be required.");
            render("import_delete");
            tap("dialogOkButton");
        }
        QTRY_VERIFY(!dialog()->property("visible").toBool());
        QCOMPARE(QDir(AppPaths.localConfigurationsFolder() + entry).exists(), !deleted);
        QCOMPARE(shown("importConfig_" + entry), !deleted);
        QDir(AppPaths.localConfigurationsFolder()).removeRecursively();
        leave();
    }

    // The stick's list comes within the poll after the stick; no space for
    // the configuration: no START, and the note.
    void stickArrivalAndSpace()
    {
        fillImportData();
        insertStick();
        stickConfiguration("Lobby");
        // The stick's content kept for a later stick.
        const QString content = TestRoot::artifactDir() + "/stickcontent/";
        QDir(content).removeRecursively();
        const QString mount = sticks.onStick() + "/";
        for (const QString &f : filesBelow(mount)) {
            QDir().mkpath(QFileInfo(content + f).path());
            QVERIFY(QFile::copy(mount + f, content + f));
        }
        removeSticks();
        openPage("uiCustomizeUI_Import");
        QVERIFY(!shown("importConfig_Lobby"));
        QVERIFY(!sticks.insert(content).isEmpty());
        emit USBStick.isUSBStickPresentChanged();
        QTRY_VERIFY(shown("importConfig_Lobby"));
        monitor()->setProperty("space", false);
        tap("importConfig_Lobby");
        QTRY_VERIFY(shown("importSpaceNote"));
        QVERIFY(!RootWindowFixture::waitVisible(view, "importStart")->isEnabled());
        monitor()->setProperty("space", true);
        removeSticks();
        QTRY_VERIFY(!shown("importConfig_Lobby"));
        leave();
    }

    // The page and its popup in the three languages, reached and left by
    // touch, rendered, their texts fitting.
    void languages_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("start");
        QTest::newRow("en_US") << "en_US" << "START";
        QTest::newRow("es_US") << "es_US" << "INICIO";
        QTest::newRow("fr_CA") << "fr_CA" << "DÉMARRER";
    }
    void languages()
    {
        QFETCH(QString, language);
        QFETCH(QString, start);
        setLanguage(language);
        // Import: its three panels, a category's status popup.
        insertStick();
        openPage("uiCustomizeUI_Import");
        QVERIFY2(texts().contains(start), qPrintable(texts().join(" | ")));
        render("import_" + language);
        QStringList unfitImport = RootWindowFixture::unfitTexts(view);
        QVERIFY2(unfitImport.isEmpty(), qPrintable(unfitImport.join('\n')));
        tap("importTabAdvanced");
        QTRY_VERIFY(shown("import_machineSettings"));
        QCOMPARE(shown("import_recipeFiles"), false);   // engineering only
        render("import_advanced_" + language);
        tap("importTabSelect");
        QTRY_VERIFY(shown("import_backgrounds"));
        render("import_select_" + language);
        unfitImport = RootWindowFixture::unfitTexts(view);
        QVERIFY2(unfitImport.isEmpty(), qPrintable(unfitImport.join('\n')));
        tap("import_backgrounds");
        QTRY_VERIFY(popup()->property("visible").toBool());
        QTRY_VERIFY_WITH_TIMEOUT(status()->property("finished").toBool(), 20000);
        QCOMPARE(status()->property("statusColor").value<QColor>(), QColor("orange"));
        render("importstatus_" + language);
        unfitImport = RootWindowFixture::unfitTexts(view);
        QVERIFY2(unfitImport.isEmpty(), qPrintable(unfitImport.join('\n')));
        tap("popupCancelButton");
        QTRY_VERIFY(!popup()->property("visible").toBool());
        leave();
        removeSticks();
    }
};

DU_TEST_KEYBOARD_MAIN(TestImportScreen)
#include "tst_importscreen.moc"
