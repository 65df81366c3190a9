// The Qt modules of the root window and its first screen (the controls'
// templates included). Start-up only loads this file, on the engine's loader
// thread while the services start, so the modules' plugins are in place
// before the root window loads; it is never built itself.
import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Templates 2.12 as T

QtObject {}
