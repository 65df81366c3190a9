#!/bin/sh
# Restarts the display program at the factory access level.

APP_DIR="/opt/Quelm/application"

# Exact names only: "app" must not take other processes whose names start so.
for program in WatchDawg.sh app QuelmApp Dravel DravelABC; do
    killall -9 -e "$program" >/dev/null 2>&1
done
sleep 1
"$APP_DIR/bin/app" FACTORY >/dev/null 2>&1 &
