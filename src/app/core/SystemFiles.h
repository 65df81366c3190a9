#pragma once

#include <QString>

#include <functional>

// Start-up file maintenance: installs the system files the display program
// and its helper programs rely on (USB auto-mount script and udev rule,
// updater, udev cache setting, the program's own scripts and helper
// programs, virtual-keyboard plug-ins), reboots when udev must see a newly
// installed file, and removes temporary copies left by interrupted writes.
// Everything runs on the GUI thread before any service's init().
class SystemFiles_c
{
public:
    // What the maintenance needs of services it may not link against.
    struct Hooks
    {
        std::function<void()> stopWatchdog;         // stop the process watchdog script
        std::function<void()> recordCurrentVersion; // store the running display version
    };

    // The version rule: true when the USB mount script is to be replaced,
    // judged by the display version recorded at the previous run.
    static bool usbMountScriptOutdated(const QString &previousVersion);

    // Installs every file; true when a file was installed that needs a reboot.
    static bool installSystemFiles(const QString &previousVersion, const Hooks &hooks);

    // installSystemFiles and, when needed, the reboot. Returns only when no
    // reboot is needed (on a development root the recorded reboot ends the
    // program through the command runner's exit handler).
    static void checkUpdateSystemFiles(const QString &previousVersion, const Hooks &hooks);

    // Removes "*.ini.*" and "*.dat.*" files below folder (ending with "/").
    // Links to folders are not followed.
    static void cleanUpTempFiles(const QString &folder);

    static void updateVirtualKeyboardFiles();

    // Copies source (a file or a resource) over destination in one rename and
    // gives it mode 0755 (or 0644 when not executable). False when the source
    // is missing or the destination cannot be written.
    static bool installFile(const QString &source, const QString &destination, bool executable);

private:
    SystemFiles_c() = delete;
};
