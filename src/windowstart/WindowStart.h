#pragma once

#include <QString>

class QQuickView;
class QUrl;

// A program's window, started so that the program does not end with it.
// Qt Quick renders with OpenGL unless told otherwise and aborts the process
// when it cannot create a context (a failed EGL driver, a desktop without
// GL, the offscreen platform); chooseSceneGraph() asks the platform first
// and, when no context can be made, selects the software renderer. show()
// tells a window that could not be built (its QML failed, no platform
// window) from one on the screen, so a program whose work must go on
// without it can carry on.
class WindowStart
{
public:
    // Before the first QQuickWindow, with the application object built.
    // Returns true when the software renderer was chosen (logged once).
    // A renderer chosen by whoever started the program (QT_QUICK_BACKEND,
    // QMLSCENE_DEVICE) is left as it is.
    static bool chooseSceneGraph();

    // Whether an OpenGL context can be created and made current on the
    // application's platform.
    static bool openGLAvailable();

    // Loads source into view and shows it. False, with the reason logged,
    // when the window could not be built or shown.
    static bool show(QQuickView &view, const QUrl &source);
};
