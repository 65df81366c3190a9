#!/bin/sh
# Frees the kernel's page, dentry and inode caches (before the video screens).

TAG="Dravel[logger]"

logger -t "$TAG" "dropCache.sh: dropping caches"
sync
echo 3 >/proc/sys/vm/drop_caches
logger -t "$TAG" "dropCache.sh: caches dropped"
