// A remote software update from the file transfer's side to the updater's:
// a package in the NVM software folder made by the updater tests' package
// builder (its own tag code) passes the worker's tag check, the worker marks
// it "pending", the built updater started on that root installs it without
// anyone at the screen and writes "success", and the worker reads the
// result the way the next start settles it.
#include "AppPaths.h"
#include "FileTransferWorker.h"
#include "PlatformRoot.h"
#include "TestRoot.h"
#include "UpdaterRig.h"

#include <QDir>
#include <QFileInfo>
#include <QtTest>

using namespace UpdaterRig;

class TestFileTransferUpdate : public QObject
{
    Q_OBJECT
private slots:
    void pendingPackageInstalledByTheUpdater()
    {
        freshRoot();
        installOldTree();
        const QString package = makePackage("good", "application5_12_3", {}, "/opt/Quelm/nvm/software");
        QVERIFY(!package.isEmpty());
        QVERIFY2(package.startsWith(AppPaths.AppProgramNVM()), qPrintable(package));
        QVERIFY(FileTransferWorker.checksumvalidate(AppPaths.AppProgramFolderNVM()));

        FileTransferWorker.setSoftwareUpdatePending();
        QCOMPARE(result(), QByteArray("pending"));
        const Run r = runUpdater({}, [](const Run &) { return UpdaterRig::result() == "success"; }, 120000);
        QCOMPARE(result(), QByteArray("success"));
        QCOMPARE(snapshot(PlatformRoot::path("/mnt")), packageTree(package));

        FileTransferWorker.readRemoteSoftwareUpdateResult();
        QCOMPARE(FileTransferWorker.getRemoteSoftwareUpdateResult(), FileTransferWorker_c::REMOTE_SOFTWARE_RESULT_SUCCESS);
        // The settling's removal: result file and software folder go.
        FileTransferWorker.setSoftwareUpdateNA();
        QVERIFY(!resultExists());
        QVERIFY(!QFileInfo::exists(AppPaths.AppProgramFolderNVM()));
        Q_UNUSED(r)
    }

    // A package whose tag does not match is refused by the worker first.
    void wrongTagRefused()
    {
        freshRoot();
        QVERIFY(!makePackage("wrong-tag", "application5_12_3", {}, "/opt/Quelm/nvm/software").isEmpty());
        QVERIFY(!FileTransferWorker.checksumvalidate(AppPaths.AppProgramFolderNVM()));
    }
};

DU_TEST_MAIN(TestFileTransferUpdate)
#include "tst_filetransferupdate.moc"
