#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 QX917 Tools
# SPDX-License-Identifier: MIT
"""Reads the resources of qx917calc the way Windows does: the version block with its strings and the
icon group with its images. Either from the built qx917calc.exe (--exe), or, where no Windows
program is built, from qx917calc.rc compiled by MinGW's windres into a resource-only DLL."""

import argparse
import os
import shutil
import struct
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from checks import Checks  # noqa: E402

try:
    import pefile
except ImportError:
    sys.exit("pefile is missing: install the Debian package python3-pefile")

RT_ICON = pefile.RESOURCE_TYPE["RT_ICON"]
RT_GROUP_ICON = pefile.RESOURCE_TYPE["RT_GROUP_ICON"]
RT_VERSION = pefile.RESOURCE_TYPE["RT_VERSION"]
GERMAN_GERMANY = 0x0407
VFT_APP = 0x1
VOS_NT_WINDOWS32 = 0x40004

# (size in px, bits per pixel): 16, 32 and 48 px in 16 colours, 256 colours and 32-bit, 128 px 32-bit.
EXPECTED_IMAGES = sorted([(s, b) for s in (16, 32, 48) for b in (4, 8, 32)] + [(128, 32)])


def build_dll(args):
    for tool, package in ((args.windres, "binutils-mingw-w64-i686"),
                          (args.ld, "binutils-mingw-w64-i686"), (args.cpp, "cpp")):
        if not tool or tool.endswith("NOTFOUND") or not os.path.exists(tool):
            sys.exit(f"{tool!r} is missing: install the Debian package {package}")
    shutil.rmtree(args.work_dir, ignore_errors=True)
    os.makedirs(args.work_dir)
    obj = os.path.join(args.work_dir, "qx917calc_res.o")
    dll = os.path.join(args.work_dir, "qx917calc_res.dll")
    # MinGW's own gcc is not installed; the host's C preprocessor reads the script just as well.
    subprocess.run([args.windres, f"--preprocessor={args.cpp}", "-i", args.rc, "-o", obj],
                   check=True)
    subprocess.run([args.ld, "--dll", "--subsystem", "windows", "-e", "0", "-o", dll, obj],
                   check=True)
    return dll


def resources_of_type(pe, type_id):
    """{resource id: [(language id, data bytes)]} of one resource type."""
    found = {}
    for type_entry in pe.DIRECTORY_ENTRY_RESOURCE.entries:
        if type_entry.id != type_id:
            continue
        for name_entry in type_entry.directory.entries:
            key = name_entry.id if name_entry.id is not None else str(name_entry.name)
            for lang_entry in name_entry.directory.entries:
                data = lang_entry.data
                raw = pe.get_data(data.struct.OffsetToData, data.struct.Size)
                language = data.lang | (data.sublang << 10)
                found.setdefault(key, []).append((language, raw))
    return found


def check_version(pe, args, checks):
    parts = [int(p) for p in args.version.split(".")] + [0, 0, 0]
    major, minor, patch, tweak = parts[:4]
    dotted = f"{major}.{minor}.{patch}.{tweak}"

    versions = resources_of_type(pe, RT_VERSION)
    checks.equal("version resources", [(1, [GERMAN_GERMANY])],
                 [(k, [lang for lang, _ in v]) for k, v in versions.items()])

    fixed = pe.VS_FIXEDFILEINFO[0]
    ms, ls = (major << 16) | minor, (patch << 16) | tweak
    checks.equal("FileVersion (fixed)", (ms, ls), (fixed.FileVersionMS, fixed.FileVersionLS))
    checks.equal("ProductVersion (fixed)", (ms, ls),
                 (fixed.ProductVersionMS, fixed.ProductVersionLS))
    checks.equal("FileType", VFT_APP, fixed.FileType)
    checks.equal("FileOS", VOS_NT_WINDOWS32, fixed.FileOS)
    checks.equal("FileFlags", 0, fixed.FileFlags & fixed.FileFlagsMask)

    tables, translations = [], []
    for info in pe.FileInfo[0]:
        if info.Key == b"StringFileInfo":
            tables += info.StringTable
        elif info.Key == b"VarFileInfo":
            translations += [var.entry for var in info.Var]
    checks.equal("string tables", [b"040704E4"], [t.LangID for t in tables])
    checks.equal("Translation", [{b"Translation": "0x0407 0x04e4"}], translations)
    if tables:
        strings = {k.decode("ascii"): v.decode("cp1252") for k, v in tables[0].entries.items()}
        expected = {
            "CompanyName": args.company,
            "FileDescription": args.description,
            "FileVersion": dotted,
            "InternalName": "",
            "LegalCopyright": args.copyright,
            "LegalTrademarks": "",
            "OriginalFilename": "",
            "ProductName": "",
            "ProductVersion": dotted,
            "Comments": "",
        }
        for key in sorted(expected.keys() | strings.keys()):
            checks.equal(f'"{key}"', expected.get(key, "<absent>"), strings.get(key, "<missing>"))


def check_pixels(what, image, size, bits, checks):
    """The artwork's rounded corner must be transparent and its centre opaque: a blank,
    shifted or upside-down image fails here."""
    header = 40
    (colours_used,) = struct.unpack_from("<I", image, 32)
    palette = 4 * (colours_used or 1 << bits) if bits <= 8 else 0
    xor_stride = (size * bits + 31) // 32 * 4
    and_stride = (size + 31) // 32 * 4
    xor_start = header + palette
    and_start = xor_start + xor_stride * size
    checks.equal(f"{what} data size", and_start + and_stride * size, len(image))
    if len(image) != and_start + and_stride * size:
        return

    def masked(x, y):  # rows are stored bottom-up
        row = and_start + (size - 1 - y) * and_stride
        return bool(image[row + x // 8] & (0x80 >> (x % 8)))

    def alpha(x, y):
        row = xor_start + (size - 1 - y) * xor_stride
        return image[row + 4 * x + 3]

    corner, centre = (0, 0), (size // 2, size // 2)
    if bits == 32:
        checks.equal(f"{what} alpha at corner, centre", (0, 255), (alpha(*corner), alpha(*centre)))
    else:
        checks.equal(f"{what} mask at corner, centre", (True, False),
                     (masked(*corner), masked(*centre)))


def check_icons(pe, checks):
    groups = resources_of_type(pe, RT_GROUP_ICON)
    icons = resources_of_type(pe, RT_ICON)
    checks.equal("icon groups", [1], list(groups))
    if list(groups) != [1]:
        return
    (language, group), = groups[1]
    checks.equal("icon group language", GERMAN_GERMANY, language)
    reserved, kind, count = struct.unpack_from("<HHH", group, 0)
    checks.equal("icon group header", (0, 1), (reserved, kind))
    checks.equal("icon group size", 6 + 14 * count, len(group))

    seen, used_ids = [], []
    for i in range(count):
        (width, height, colours, _, planes, bit_count, size_in_res,
         icon_id) = struct.unpack_from("<BBBBHHIH", group, 6 + 14 * i)
        size = width or 256
        what = f"icon {icon_id} ({size} px, {bit_count} bit)"
        seen.append((size, bit_count))
        used_ids.append(icon_id)
        checks.equal(f"{what} height", size, height or 256)
        checks.equal(f"{what} planes", 1, planes)
        checks.equal(f"{what} palette size", 16 if bit_count == 4 else 0, colours)
        entries = icons.get(icon_id, [])
        checks.equal(f"{what} stored images", 1, len(entries))
        if len(entries) != 1:
            continue
        _, image = entries[0]
        checks.equal(f"{what} length in the group", len(image), size_in_res)
        bi_size, bi_width, bi_height, bi_planes, bi_bits = struct.unpack_from("<IiiHH", image, 0)
        checks.equal(f"{what} bitmap header",
                     (40, size, 2 * size, 1, bit_count),
                     (bi_size, bi_width, bi_height, bi_planes, bi_bits))
        if bi_size == 40 and bi_bits == bit_count:
            check_pixels(what, image, size, bit_count, checks)

    checks.equal("icon images (size, bits)", EXPECTED_IMAGES, sorted(seen))
    checks.equal("icons outside the group", [], sorted(set(icons) - set(used_ids)))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    for name in ("version", "description", "company", "copyright"):
        parser.add_argument(f"--{name}", required=True)
    parser.add_argument("--exe", help="the built program to read")
    for name in ("rc", "windres", "ld", "cpp", "work-dir"):
        parser.add_argument(f"--{name}", help="to build a resource-only DLL instead of --exe")
    args = parser.parse_args()

    if args.exe:
        pe = pefile.PE(args.exe)
    else:
        missing = [n for n in ("rc", "windres", "ld", "cpp", "work_dir") if not getattr(args, n)]
        if missing:
            parser.error(f"without --exe, these are needed: {', '.join(missing)}")
        pe = pefile.PE(build_dll(args))
    checks = Checks()
    check_version(pe, args, checks)
    check_icons(pe, checks)
    return checks.finish()


if __name__ == "__main__":
    sys.exit(main())
