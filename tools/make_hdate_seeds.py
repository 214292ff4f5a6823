#!/usr/bin/env python3
"""Writes the seed corpus of the .hdate fuzz target into fuzz/corpus/hdate.

Seeds named good-* are whole .hdate files; bad-* are files that must be refused. The bytes are
put together here by hand, apart from the codec they test.
"""
import pathlib
import struct

MARK = b"\xff\xfe\xff"


def date(days, status=0):
    return struct.pack("<Id", status, days)


def wide(text):
    units = text.encode("utf-16-le")
    count = len(units) // 2
    if count < 0xFF:
        length = bytes([count])
    elif count < 0xFFFE:
        length = b"\xff" + struct.pack("<H", count)
    else:
        length = b"\xff\xff\xff" + struct.pack("<I", count)
    return MARK + length + units


def narrow(text):
    data = text.encode("latin-1")
    assert len(data) < 0xFF
    return bytes([len(data)]) + data


OCTOBER_20_2023 = 45219.0
SHORT = date(OCTOBER_20_2023) + wide("Mom") + wide("")

SEEDS = {
    "good-short": SHORT,
    "good-hebrew-notes": date(45361.0) + wide("שלום") + wide("\U0001F382 birthday\r\nline two"),
    "good-long-name": date(45627.5) + wide("x" * 300) + wide("notes"),
    "good-eight-bit": date(OCTOBER_20_2023) + narrow("Dad") + narrow("café"),
    "good-before-1900": date(-1.25) + wide("Great-grandfather") + wide(""),
    "good-invalid-status": date(OCTOBER_20_2023, status=1) + wide("Unset") + wide(""),
    "bad-cut-short": SHORT[:-1],
    "bad-trailing-byte": SHORT + b"\x00",
    "bad-status-2": date(OCTOBER_20_2023, status=2) + wide("Mom") + wide(""),
    "bad-not-a-number": struct.pack("<IQ", 0, 0x7FF8000000000000) + wide("Mom") + wide(""),
    "bad-year-10000": date(2958466.0) + wide("Mom") + wide(""),
    "bad-length-past-end": date(OCTOBER_20_2023) + MARK + b"\xff\xff\xff\xff\xff\xff\x7f",
    "bad-two-marks": date(OCTOBER_20_2023) + MARK + MARK + b"\x00" + wide(""),
}


def main():
    folder = pathlib.Path(__file__).resolve().parent.parent / "fuzz" / "corpus" / "hdate"
    folder.mkdir(parents=True, exist_ok=True)
    for name, data in SEEDS.items():
        (folder / name).write_bytes(data)


if __name__ == "__main__":
    main()
