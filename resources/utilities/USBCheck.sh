#!/bin/sh
# Makes the USB subsystem look at its devices again.

lsusb -v >/dev/null 2>&1
exit 0
