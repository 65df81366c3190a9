#!/bin/sh
# mkupgrade_5_12.sh version 1.01
#
# mkupgrade_5_12.sh KEY-NAME FILE [OUTPUT-PREFIX]
#
# Run in the packaging work folder, which holds "Target/application/" (the
# packed application folder) and the passcode tool PassMint_5_12. Makes
# "Output/application/" with the package in "release/" and its tag
# ".boringfile": the file's 32-character passcode with the key KEY-NAME,
# followed by "V1" and a line end. Ends with status 0 when the tag is made.
KEY="$1"
FILE="$2"
PREFIX="$3"

echo "WORKING_DIR $PREFIX"
mkdir -p Output/application/release || exit 1
sync
cp -r Target/application/. Output/application/release/ || exit 1

echo "Creating upgrade password"
./PassMint_5_12 "$KEY" "$FILE" "$PREFIX" || exit 1
cp "${PREFIX}password.file" "${PREFIX}.boringfile" || exit 1
rm -f "${PREFIX}password.file"
echo "V1" >> "${PREFIX}.boringfile"
cp "${PREFIX}.boringfile" Output/application/ || exit 1

rm -rf Target
echo "Upgrade complete."
exit 0
