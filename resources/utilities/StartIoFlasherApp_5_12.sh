#!/bin/sh
# Hands the machine to the I/O board programmer: stops the process watchdog,
# the display program and any programmer still running, then starts the
# programmer with the hex folder and the two hex files in the background.

APP_DIR="/opt/Quelm/application"

if [ "$#" -lt 3 ]; then
    echo "usage: $0 hex-folder first-hex-file second-hex-file" >&2
    exit 1
fi
hex_folder="$1"
first_hex="$2"
second_hex="$3"

for program in WatchDawg.sh app QuelmApp Dravel DravelABC IoFlasher_5_12; do
    killall -9 "$program" >/dev/null 2>&1
done
sleep 15
"$APP_DIR/bin/IoFlasher_5_12" "$hex_folder" "$first_hex" "$second_hex" >/dev/null 2>&1 &
