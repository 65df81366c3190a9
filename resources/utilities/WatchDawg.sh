#!/bin/sh
# Process watchdog of the display program. The system monitor starts it with
# the program's name and the check period in seconds and stops it before long
# work. When the program is gone, or has not touched its kick file for three
# checks in a row, the watchdog kills it and restarts it; after the third
# failure within ten minutes it reboots instead. Every failure is written at
# the top of WatchDawgError; WatchDawgResetOccur tells the restarted program
# what happened.

# DISPLAY_UNIT_ROOT is empty on the unit; a test points it at a folder of its own.
ROOT="${DISPLAY_UNIT_ROOT:-}"
APP_DIR="$ROOT/opt/Quelm/application"
KICK_FILE="$ROOT/var/run/quelm-watchdawg"
ERROR_LOG="$APP_DIR/WatchDawgError"
MARKER="$APP_DIR/WatchDawgResetOccur"
START_DELAY=30
STALE_READS=3
REBOOT_WINDOW=600

if [ "$#" -lt 2 ]; then
    echo "usage: $0 program-name period-seconds" >&2
    exit 1
fi
name="$1"
period="$2"
case "$period" in
    '' | *[!0-9]*)
        echo "usage: $0 program-name period-seconds" >&2
        exit 1
        ;;
esac

# Someone is debugging the program: leave it alone.
if pgrep -x gdbserver >/dev/null 2>&1; then
    exit 0
fi

read_kick() {
    cat "$KICK_FILE" 2>/dev/null
}

# Exact names only: "app" must not take every process whose name starts so.
kill_display_program() {
    for program in /usr/bin/QuelmApp QuelmApp /opt/Quelm/application/bin/app app "$name"; do
        killall -9 -e "$program" >/dev/null 2>&1
        sleep 1
    done
}

# Lines start with the time in seconds since the epoch, then a readable
# date: "<seconds> <yyyy/mm/dd hh:mm:ss> - <program> - <reason> - <action>".
third_failure_is_recent() {
    third="$(sed -n 3p "$ERROR_LOG" 2>/dev/null)"
    stamp="${third%%-*}"
    failed_at="${stamp%% *}"
    case "$failed_at" in
        '' | *[!0-9]*) return 1 ;;
    esac
    now="$(date +%s)"
    [ "$((now - failed_at))" -le "$REBOOT_WINDOW" ]
}

log_failure() {
    line="$(date '+%s %Y/%m/%d %H:%M:%S') - $name - $1 - $2"
    # The first failure has no history yet: a missing file is no error here.
    { echo "$line"; cat "$ERROR_LOG" 2>/dev/null || true; } >"$ERROR_LOG.new" && mv "$ERROR_LOG.new" "$ERROR_LOG"
}

last_kick="$(read_kick)"
same_reads=0
sleep "$START_DELAY"

while true; do
    sleep "$period"
    reason=""
    if ! pgrep -x "$name" >/dev/null 2>&1; then
        reason="not running"
    else
        kick="$(read_kick)"
        if [ "$kick" = "$last_kick" ]; then
            same_reads=$((same_reads + 1))
        else
            same_reads=0
            last_kick="$kick"
        fi
        if [ "$same_reads" -ge "$STALE_READS" ]; then
            reason="Hung"
        fi
    fi
    if [ -z "$reason" ]; then
        continue
    fi

    kill_display_program
    if third_failure_is_recent; then
        log_failure "$reason" "reboot"
        echo "reboot" >"$MARKER"
        sync
        reboot
        exit 0
    fi
    log_failure "$reason" "restart"
    echo "restart" >"$MARKER"
    "$ROOT/usr/bin/QuelmApp" >/dev/null 2>&1 &
    sleep 2
    exit 0
done
