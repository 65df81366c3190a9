#pragma once

#include <QString>
#include <QStringList>

// Every test program runs on a development root of its own. DU_TEST_MAIN
// makes sure DISPLAY_UNIT_ROOT names a fresh, empty folder before anything
// else runs (re-executing the program when it has to set it), so the global
// services resolve every platform path below it and tests can run in parallel.
namespace TestRoot {

// The root folder (no trailing "/").
QString root();
// Removes everything below the root, keeping the root itself.
void clear();
// Writes a file below the root (target path such as "/etc/x"), creating folders.
bool writeFile(const QString &targetPath, const QByteArray &contents);
QByteArray readFile(const QString &targetPath);
// Lines of the command runner's log (recorded commands).
QStringList recordedCommands();
// The same with the root taken out of every path ("mount /dev/sda1 /media/usb").
QStringList recordedTargetCommands();
// Folder for artefacts people look at (PNG renderings), kept after the run.
QString artifactDir();
// A program built in this tree, by its path below the build folder.
QString builtProgram(const QString &relativePath);

// From now on, every warning, critical and fatal message, of any thread, is
// also kept (they still reach the previous handler): capturedWarnings() is a
// copy of those kept so far, clearCapturedWarnings() forgets them.
void captureWarnings();
QStringList capturedWarnings();
void clearCapturedWarnings();

// Called by DU_TEST_MAIN before the test object exists.
void prepare(int argc, char **argv);

} // namespace TestRoot

#define DU_TEST_MAIN_IMPL(TestObject, AppType, BeforeApp)                                                             \
    int main(int argc, char *argv[])                                                                                  \
    {                                                                                                                 \
        TestRoot::prepare(argc, argv);                                                                                \
        BeforeApp;                                                                                                    \
        AppType app(argc, argv);                                                                                      \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                                      \
        TestObject tc;                                                                                                \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                    \
        return QTest::qExec(&tc, argc, argv);                                                                         \
    }

// Test programs without a GUI.
#define DU_TEST_MAIN(TestObject) DU_TEST_MAIN_IMPL(TestObject, QCoreApplication, (void)0)
// Test programs that need QGuiApplication (images, QML, windows).
#define DU_TEST_GUI_MAIN(TestObject) DU_TEST_MAIN_IMPL(TestObject, QGuiApplication, (void)0)
// Screen tests whose text entries need the virtual keyboard's input context.
#define DU_TEST_KEYBOARD_MAIN(TestObject) \
    DU_TEST_MAIN_IMPL(TestObject, QGuiApplication, qputenv("QT_IM_MODULE", "qtvirtualkeyboard"))
