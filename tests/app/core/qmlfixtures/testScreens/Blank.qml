import QtQuick 2.12
import "../Components"

Screen {
    Text { anchors.centerIn: parent; text: "blank"; color: "white" }
}
