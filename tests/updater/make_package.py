#!/usr/bin/env python3
"""Builds software packages for the updater, in the layout a stick carries:

    OUT/<folder>/release/<name>.tar.gz   the package
    OUT/<folder>/release/ReleaseNotes.txt
    OUT/<folder>/.boringfile             32 hex tag characters, then "V1"

The tag is computed here, independently of the updater: MD5 over the package
in 1024-byte blocks (a short last block is completed by the bytes the block
buffer still holds from the block before it, or zeros), each digest byte
plus the folder's key byte modulo 256, written as lower-case hex. The keys
are read from the installation settings (group SoftwarePackage).

Variants make the faults a package can have. Used by the tests, the
benchmark and tools/try-update.
"""
import argparse
import configparser
import hashlib
import io
import os
import random
import sys
import tarfile

HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_KEYS = os.path.join(HERE, "..", "..", "resources", "installation", "installation.ini")
KEY_NAMES = {"application": "KeyStringOrig", "application5_12_3": "KeyString5_12_3"}
VARIANTS = ["good", "corrupt-gzip", "truncated", "wrong-tag", "upper-tag", "v2", "other-key",
            "long-name", "abs-member", "dotdot-member", "link-out", "abs-link", "below-link",
            "device", "hardlink-out", "no-end", "trailing-garbage"]


def package_digest(data):
    md5 = hashlib.md5()
    block = bytearray(1024)
    for offset in range(0, len(data), 1024):
        chunk = data[offset:offset + 1024]
        block[:len(chunk)] = chunk
        md5.update(bytes(block))
    return md5.digest()


def tag_of(data, key):
    digest = package_digest(data)
    return bytes((d + k) % 256 for d, k in zip(digest, key)).hex()


def read_key(ini_path, folder):
    parser = configparser.ConfigParser(interpolation=None)
    parser.optionxform = str
    with open(ini_path, encoding="utf-8") as f:
        parser.read_string("\n".join(line for line in f.read().splitlines() if not line.startswith(";")))
    key = parser["SoftwarePackage"][KEY_NAMES[folder]].encode("ascii")
    assert len(key) == 16, "a folder key has 16 characters"
    return key


def add_bytes(tar, name, data, mode=0o644):
    info = tarfile.TarInfo(name)
    info.size = len(data)
    info.mode = mode
    info.mtime = 1700000000
    tar.addfile(info, io.BytesIO(data))


def add_special(tar, name, kind, target=""):
    info = tarfile.TarInfo(name)
    info.type = kind
    info.linkname = target
    info.mtime = 1700000000
    if kind == tarfile.DIRTYPE:
        info.mode = 0o755
    if kind == tarfile.CHRTYPE:
        info.devmajor, info.devminor = 1, 3
    tar.addfile(info)


def build_tar(variant, total_bytes, files, seed, tree):
    rng = random.Random(seed)
    out = io.BytesIO()
    with tarfile.open(fileobj=out, mode="w", format=tarfile.GNU_FORMAT) as tar:
        if tree:
            tar.add(tree, arcname=".")
        else:
            add_special(tar, "bin", tarfile.DIRTYPE)
            add_special(tar, "data", tarfile.DIRTYPE)
            per_file = max(1, total_bytes // max(1, files))
            for i in range(files):
                folder = "bin" if i % 2 == 0 else "data"
                # Half random (incompressible), half text, like programs and data.
                body = rng.randbytes(per_file // 2) + (b"line %d of the application\n" % i) * (per_file // 54 + 1)
                add_bytes(tar, "%s/file%03d.bin" % (folder, i), body[:per_file], 0o755 if folder == "bin" else 0o644)
            add_bytes(tar, "bin/app", b"#!/bin/sh\necho application\n", 0o755)
            add_special(tar, "bin/current", tarfile.SYMTYPE, "app")
            add_bytes(tar, "version.txt", b"5.12.3-test\n")
        if variant == "abs-member":
            add_bytes(tar, "/etc/updater-escape", b"escaped\n")
        elif variant == "dotdot-member":
            add_bytes(tar, "data/../../updater-escape", b"escaped\n")
        elif variant == "link-out":
            add_special(tar, "data/out", tarfile.SYMTYPE, "../../etc")
        elif variant == "abs-link":
            add_special(tar, "data/passwd", tarfile.SYMTYPE, "/etc/passwd")
        elif variant == "below-link":
            add_special(tar, "data/inside", tarfile.SYMTYPE, "../bin")
            add_bytes(tar, "data/inside/app", b"replaced through a link\n")
        elif variant == "device":
            add_special(tar, "data/null", tarfile.CHRTYPE)
        elif variant == "hardlink-out":
            add_special(tar, "data/hard", tarfile.LNKTYPE, "../etc/shadow")
    data = out.getvalue()
    if variant == "no-end":
        # Drop the end-of-archive blocks and the record padding.
        data = data.rstrip(b"\0")
        data += b"\0" * ((-len(data)) % 512)
    return data


def gzip_bytes(data):
    import gzip
    return gzip.compress(data, compresslevel=1, mtime=0)


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("--out", required=True, help="folder that stands for the stick's root")
    p.add_argument("--folder", default="application5_12_3", choices=sorted(KEY_NAMES))
    p.add_argument("--variant", default="good", choices=VARIANTS)
    p.add_argument("--name", default="application5_12_3", help="package name without .tar.gz")
    p.add_argument("--size", type=int, default=256 * 1024, help="bytes of file data (default 256 KiB)")
    p.add_argument("--files", type=int, default=8)
    p.add_argument("--seed", type=int, default=1)
    p.add_argument("--tree", help="package this folder instead of generated files")
    p.add_argument("--notes", default="Release 5.12.3\n- Updater test package\n")
    p.add_argument("--keys", default=DEFAULT_KEYS, help="installation settings holding the keys")
    a = p.parse_args()

    tar = build_tar(a.variant, a.size, a.files, a.seed, a.tree)
    package = gzip_bytes(tar)
    if a.variant == "corrupt-gzip":
        middle = len(package) // 2
        package = package[:middle] + bytes(b ^ 0x5A for b in package[middle:middle + 64]) + package[middle + 64:]
    elif a.variant == "truncated":
        package = package[:len(package) * 6 // 10]
    elif a.variant == "trailing-garbage":
        package += b"not a gzip member"

    name = a.name
    if a.variant == "long-name":
        name = "a" * 130
    key_folder = a.folder
    if a.variant == "other-key":
        key_folder = "application" if a.folder == "application5_12_3" else "application5_12_3"
    tag = tag_of(package, read_key(a.keys, key_folder))
    mark = "V1"
    if a.variant == "wrong-tag":
        tag = tag_of(package + b"x", read_key(a.keys, key_folder))
    elif a.variant == "upper-tag":
        tag = tag.upper()
    elif a.variant == "v2":
        mark = "V2"

    folder = os.path.join(a.out, a.folder)
    release = os.path.join(folder, "release")
    os.makedirs(release, exist_ok=True)
    with open(os.path.join(release, name + ".tar.gz"), "wb") as f:
        f.write(package)
    if a.notes:
        with open(os.path.join(release, "ReleaseNotes.txt"), "w", encoding="latin-1") as f:
            f.write(a.notes)
    with open(os.path.join(folder, ".boringfile"), "w", encoding="ascii") as f:
        f.write(tag + mark + "\n")
    print(os.path.join(release, name + ".tar.gz"))


if __name__ == "__main__":
    sys.exit(main())
