#!/bin/sh
# Leaves factory mode: restarts the installed display program without the
# factory argument.

for program in WatchDawg.sh app QuelmApp Dravel DravelABC; do
    killall -9 "$program" >/dev/null 2>&1
done
sleep 1
/usr/bin/QuelmApp >/dev/null 2>&1 &
