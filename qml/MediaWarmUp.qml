import QtQuick 2.12
import QtMultimedia 5.12

// Built once after the first frame and dropped (see QmlPreload_c): the first
// media player of the process loads and starts the media back-end, which the
// brewing screen's video would otherwise do on a customer's first START.
// Without a source it plays nothing.
Item {
    MediaPlayer {}
}
