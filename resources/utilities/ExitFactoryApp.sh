#!/bin/sh
# Leaves factory mode: restarts the installed display program without the
# factory argument.

# Exact names only: "app" must not take other processes whose names start so.
for program in WatchDawg.sh app QuelmApp Dravel DravelABC; do
    killall -9 -e "$program" >/dev/null 2>&1
done
sleep 1
/usr/bin/QuelmApp >/dev/null 2>&1 &
