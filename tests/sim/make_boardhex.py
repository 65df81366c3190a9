#!/usr/bin/env python3
"""Writes an Intel-hex image laid out like a board's real one.

Program flash from physical 0x1D000000 (KSEG0 0x9D000000) as 16-byte data
records under extended linear address records (one per 64 KiB), then boot
flash records (physical 0x1FC00000) and the configuration words (physical
0x1FC02FF0), which the programmer's image leaves out, and the end-of-file
record. The data are pseudo-random bytes from the seed, with runs of erased
flash (0xFF) and zeros, as a linker leaves them.

    make_boardhex.py OUT.hex [--size BYTES] [--seed N] [--record-bytes N] [--bin OUT.bin]

--bin writes the program-flash bytes (size bytes from 0x1D000000) as the
board should hold them, for comparing with what a loader programmed.
"""
import argparse
import random
import sys


def record(rtype, address, data):
    body = bytes([len(data), (address >> 8) & 0xFF, address & 0xFF, rtype]) + bytes(data)
    checksum = (-sum(body)) & 0xFF
    return ":" + (body + bytes([checksum])).hex().upper() + "\n"


def program_bytes(size, seed):
    rng = random.Random(seed)
    out = bytearray()
    while len(out) < size:
        kind = rng.random()
        run = rng.randint(16, 512)
        if kind < 0.08:
            out += b"\xff" * run
        elif kind < 0.12:
            out += b"\x00" * run
        else:
            out += bytes(rng.getrandbits(8) for _ in range(run))
    return bytes(out[:size])


def write_image(path, size=512 * 1024, seed=1, record_bytes=16, bin_path=None):
    data = program_bytes(size, seed)
    lines = []
    base = 0x1D000000
    upper = None
    for at in range(0, size, record_bytes):
        address = base + at
        if address >> 16 != upper:
            upper = address >> 16
            lines.append(record(0x04, 0, [upper >> 8, upper & 0xFF]))
        lines.append(record(0x00, address & 0xFFFF, data[at:at + record_bytes]))
    # Boot flash: the boot loader's own code, never programmed from here.
    lines.append(record(0x04, 0, [0x1F, 0xC0]))
    rng = random.Random(seed + 1)
    for at in range(0, 256, 16):
        lines.append(record(0x00, at, [rng.getrandbits(8) for _ in range(16)]))
    # Configuration words.
    lines.append(record(0x00, 0x2FF0, [0xD9, 0x7A, 0xFF, 0xFF, 0x5B, 0xCE, 0xF8, 0xFF,
                                        0xD9, 0x79, 0xF8, 0xFF, 0xF3, 0xFF, 0xFF, 0x7F]))
    lines.append(record(0x01, 0, []))
    with open(path, "w", newline="\n") as f:
        f.writelines(lines)
    if bin_path:
        with open(bin_path, "wb") as f:
            f.write(data)
    return data


def main(argv):
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("out")
    p.add_argument("--size", type=int, default=512 * 1024)
    p.add_argument("--seed", type=int, default=1)
    p.add_argument("--record-bytes", type=int, default=16)
    p.add_argument("--bin")
    a = p.parse_args(argv)
    if a.size <= 0 or a.size % a.record_bytes or not 1 <= a.record_bytes <= 120:
        p.error("size must be a positive multiple of record-bytes (1 to 120)")
    write_image(a.out, a.size, a.seed, a.record_bytes, a.bin)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
