#pragma once

// The system monitor's message-centre calls as the root window makes them,
// for a QML stand-in: a test sets `messages` to the texts the centre shows.
#define MESSAGE_CENTRE_STAND_IN \
    "    property var messages: []\n" \
    "    function messageCenterTextSizeGet() { return messages.length }\n" \
    "    function messageCenterTextGet(i) { return messages[i] }\n" \
    "    function dialogBoxTextSizeGet() { return 0 }\n" \
    "    function dialogBoxEventGet(i) { return \"\" }\n" \
    "    function dialogBoxTextGet(i) { return \"\" }\n"
