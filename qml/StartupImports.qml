// The Qt module of the root window and its first screen. Start-up only loads
// this file, on the engine's loader thread while the services start, so the
// module's plugin is in place before the root window loads; it is never
// built itself. (Qt Quick Controls is loaded with the first part that uses
// it, none of which the first screen shows.)
import QtQuick 2.12

QtObject {}
