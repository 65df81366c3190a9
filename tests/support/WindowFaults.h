#pragma once

// Windows that cannot be drawn with OpenGL or cannot be built at all, for
// runs of the built windowed programs.

#include "TestRoot.h"

#include <QProcessEnvironment>
#include <QString>

namespace WindowFaults {

// The offscreen platform with no X server and no renderer chosen: no OpenGL
// context can be made there.
inline void offscreenWithoutOpenGL(QProcessEnvironment &env)
{
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    for (const char *name : {"QT_QUICK_BACKEND", "QMLSCENE_DEVICE", "DISPLAY", "WAYLAND_DISPLAY"})
        env.remove(QString::fromLatin1(name));
}

// An import path (below the test root) whose Qt Quick Controls 1.4 names a
// plug-in that does not exist, as a broken installation would: a window
// importing them cannot be built. Give it as QML2_IMPORT_PATH.
inline QString brokenControlsImportPath()
{
    TestRoot::writeFile(QStringLiteral("/broken-qml/QtQuick/Controls.1.4/qmldir"),
                        "module QtQuick.Controls\nplugin nosuchcontrolsplugin\n");
    return TestRoot::root() + QStringLiteral("/broken-qml");
}

} // namespace WindowFaults
