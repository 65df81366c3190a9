#!/bin/sh
# Starts the display program afresh: stops it and the I/O board programmer,
# gives them time to go, and starts the installed program in the background.

for program in app QuelmApp Dravel DravelABC IoFlasher_5_12; do
    killall -9 "$program" >/dev/null 2>&1
done
sleep 15
/usr/bin/QuelmApp >/dev/null 2>&1 &
