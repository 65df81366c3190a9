#!/bin/sh
# Mounts an inserted USB stick on /media/usb/ and unmounts it when it is
# removed. Called by udev (99-usb-auto-mount.rules) with the action and the
# kernel name of the partition, e.g. "usb-mount.sh add sda1".

MOUNT_POINT="/media/usb"
TAG="usb-mount"

log() {
    logger -t "$TAG" "$*"
}

if [ "$#" -ne 2 ]; then
    echo "usage: $0 add|remove device-name" >&2
    exit 1
fi
action="$1"
device_name="$2"

# Only USB disks and their partitions: sda, sdb1, ...
case "$device_name" in
    sd[a-z] | sd[a-z][0-9] | sd[a-z][0-9][0-9]) ;;
    *)
        log "refusing device name $device_name"
        exit 1
        ;;
esac
device="/dev/$device_name"

is_mounted() {
    grep -q "^$1 " /proc/mounts
}

mount_point_busy() {
    grep -q " $MOUNT_POINT " /proc/mounts
}

do_mount() {
    if is_mounted "$device"; then
        log "$device is already mounted"
        exit 0
    fi
    if mount_point_busy; then
        log "$MOUNT_POINT holds another stick; $device not mounted"
        exit 1
    fi
    fs_type="$(blkid -o value -s TYPE "$device" 2>/dev/null)"
    if [ -z "$fs_type" ]; then
        log "$device has no file system"
        exit 1
    fi
    options="rw,noatime,nodev,nosuid"
    case "$fs_type" in
        vfat | exfat) options="$options,umask=000,utf8,flush" ;;
        ntfs) options="$options,umask=000" ;;
    esac
    mkdir -p "$MOUNT_POINT"
    if mount -t "$fs_type" -o "$options" "$device" "$MOUNT_POINT"; then
        log "mounted $device ($fs_type) on $MOUNT_POINT"
    else
        log "cannot mount $device ($fs_type)"
        exit 1
    fi
}

do_unmount() {
    if ! is_mounted "$device"; then
        exit 0
    fi
    sync
    if umount -l "$device"; then
        log "unmounted $device"
    else
        log "cannot unmount $device"
        exit 1
    fi
}

case "$action" in
    add) do_mount ;;
    remove) do_unmount ;;
    *)
        echo "usage: $0 add|remove device-name" >&2
        exit 1
        ;;
esac
