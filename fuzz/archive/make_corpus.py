#!/usr/bin/env python3
"""Writes the seed archives of fuzz/corpus/archive: well-formed skins and
archives that lie in one field each. Run from anywhere; overwrites the seeds."""
import io
import pathlib
import struct
import zipfile

OUT = pathlib.Path(__file__).resolve().parent.parent / "corpus" / "archive"
STORED, DEFLATED = zipfile.ZIP_STORED, zipfile.ZIP_DEFLATED
LAYOUT = b'<?xml version="1.0"?><Window size="996,681"><VerticalLayout/></Window>'
PNG = bytes.fromhex("89504e470d0a1a0a") + b"\x00" * 24


def info(name, method):
    entry = zipfile.ZipInfo(name, date_time=(1980, 1, 1, 0, 0, 0))
    entry.compress_type = method
    return entry


def archive(entries):
    out = io.BytesIO()
    with zipfile.ZipFile(out, "w") as zf:
        for name, data, method in entries:
            zf.writestr(info(name, method), data)
    return bytearray(out.getvalue())


class Unseekable(io.RawIOBase):
    """Makes zipfile write data descriptors, as streaming writers do."""

    def __init__(self):
        self.data = bytearray()

    def writable(self):
        return True

    def write(self, chunk):
        self.data += chunk
        return len(chunk)


def seeds():
    yield "skin_like", archive([("login.xml", LAYOUT, DEFLATED), ("title/bk.png", PNG, STORED)])
    yield "empty_archive", archive([])
    yield "empty_entry", archive([("empty.xml", b"", DEFLATED), ("a", b"", STORED)])
    yield "folder_entry", archive([("title/", b"", STORED), ("title/a.png", b"abc", STORED)])
    yield "same_name_twice", archive([("a", b"first", STORED), ("A", b"second", STORED), ("b", b"third", DEFLATED)])
    yield "long_name", archive([("n" * 300, b"x", STORED), ("title\\back.png", b"y", STORED)])

    out = io.BytesIO()
    with zipfile.ZipFile(out, "w") as zf:
        with zf.open(info("login.xml", DEFLATED), "w", force_zip64=True) as w:
            w.write(LAYOUT)
    yield "zip64", bytearray(out.getvalue())

    stream = Unseekable()
    with zipfile.ZipFile(stream, "w") as zf:
        zf.writestr(info("login.xml", DEFLATED), LAYOUT)
    yield "data_descriptor", stream.data

    good = archive([("login.xml", LAYOUT, DEFLATED)])
    central = good.find(b"PK\x01\x02")
    lie = bytearray(good)
    lie[central + 16] ^= 0xFF
    lie[14] ^= 0xFF
    yield "bad_crc", lie
    lie = bytearray(good)
    struct.pack_into("<I", lie, central + 24, 0x7FFFFFFF)
    struct.pack_into("<I", lie, 22, 0x7FFFFFFF)
    yield "lying_size", lie
    lie = bytearray(good)
    struct.pack_into("<H", lie, central + 10, 12)
    struct.pack_into("<H", lie, 8, 12)
    yield "bzip2_method", lie
    lie = bytearray(good)
    lie[central + 8] |= 1
    lie[6] |= 1
    yield "encrypted_flag", lie
    yield "cut_directory", good[: central + 20] + good[good.find(b"PK\x05\x06"):]

    stored = archive([("title/bk.png", PNG, STORED)])
    central = stored.find(b"PK\x01\x02")
    struct.pack_into("<I", stored, central + 24, len(PNG) + 100)
    yield "stored_longer_than_data", stored


if __name__ == "__main__":
    OUT.mkdir(parents=True, exist_ok=True)
    for name, data in seeds():
        (OUT / name).write_bytes(bytes(data))
