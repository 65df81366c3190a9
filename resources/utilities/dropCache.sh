#!/bin/sh
# Frees the kernel's page, dentry and inode caches (the system monitor's
# periodic memory clean, and before the video screens).

TAG="Dravel[logger]"

logger -t "$TAG" "$0 started"
sync
echo 3 >/proc/sys/vm/drop_caches
logger -t "$TAG" "$0 finished"
exit 0
