# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The geometry quiz developers
"""Compiles resources/geometry-quiz.rc with the MinGW resource compiler and checks what a
Windows build would carry, read back by Debian's pefile: the version information, icon group 1
and the manifest, field by field.

Usage: test_windows_resources.py RESOURCES_DIR [EXECUTABLE]
With EXECUTABLE (geometry-quiz.exe), the same checks on what the executable itself carries.
"""

import os
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest

RESOURCES = None
EXECUTABLE = None
WINDRES = "x86_64-w64-mingw32-windres"
LINKER = "x86_64-w64-mingw32-ld"
RT_ICON, RT_GROUP_ICON, RT_VERSION, RT_MANIFEST = 3, 14, 16, 24
TERMINAL_SERVER_AWARE = 0x8000  # IMAGE_DLLCHARACTERISTICS_TERMINAL_SERVER_AWARE


def linked_rc(rc_path, scratch):
    """rc_path compiled with the MinGW resource compiler and linked into a DLL that holds the
    resources alone, as the executable holds them; its path."""
    compiled, dll = os.path.join(scratch, "resources.o"), os.path.join(scratch, "resources.dll")
    subprocess.run([WINDRES, "--preprocessor=cpp", "-i", os.path.basename(rc_path),
                    "-O", "coff", "-o", compiled], cwd=os.path.dirname(rc_path), check=True,
                   capture_output=True)
    subprocess.run([LINKER, "--dll", "-e", "0", "-o", dll, compiled], check=True,
                   capture_output=True)
    return dll


def parsed(path):
    """A PE file read by Debian's pefile, with its resources and version information."""
    import pefile  # Debian's python3-pefile, needed only here
    pe = pefile.PE(path, fast_load=True)
    pe.parse_data_directories([pefile.DIRECTORY_ENTRY["IMAGE_DIRECTORY_ENTRY_RESOURCE"]])
    return pe


def resources_of(pe):
    """The resources of a PE file: {(type, name): (language, bytes)}."""
    resources = {}
    for rtype in pe.DIRECTORY_ENTRY_RESOURCE.entries:
        for name in rtype.directory.entries:
            for language in name.directory.entries:
                data = language.data.struct
                resources[(rtype.id, name.id)] = (language.id,
                                                  pe.get_data(data.OffsetToData, data.Size))
    return resources


def version_problems(pe):
    if not getattr(pe, "VS_FIXEDFILEINFO", None):
        return ["no VERSIONINFO resource"]
    fixed = pe.VS_FIXEDFILEINFO[0]
    expect = {
        "signature": (fixed.Signature, 0xFEEF04BD),
        "file version": ((fixed.FileVersionMS, fixed.FileVersionLS), (0x00010000, 0)),
        "product version": ((fixed.ProductVersionMS, fixed.ProductVersionLS), (0x00010000, 0)),
        "flags mask": (fixed.FileFlagsMask, 0x3F),
        "flags": (fixed.FileFlags, 0),
        "file OS (VOS__WINDOWS32)": (fixed.FileOS, 4),
        "file type (VFT_APP)": (fixed.FileType, 1),
        "file subtype": (fixed.FileSubtype, 0),
    }
    problems = [f"{what}: {got!r}, not {want!r}" for what, (got, want) in expect.items()
                if got != want]
    infos = {info.Key: info for info in pe.FileInfo[0]}
    tables = {t.LangID: t.entries for t in getattr(infos.get(b"StringFileInfo"), "StringTable", [])}
    if list(tables) != [b"040904B0"]:
        problems.append(f"string tables {list(tables)}, not ['040904B0']")
    for name in (b"FileVersion", b"ProductVersion"):
        value = tables.get(b"040904B0", {}).get(name)
        if value != b"1.00":
            problems.append(f"{name.decode()} = {value!r}, not '1.00'")
    translations = [v.entry for v in getattr(infos.get(b"VarFileInfo"), "Var", [])]
    if translations != [{b"Translation": "0x0409 0x04b0"}]:
        problems.append(f"the translation entry {translations} does not name 0409 / 04B0")
    return problems


def icon_problems(resources):
    if (RT_GROUP_ICON, 1) not in resources:
        return ["no icon group 1"]
    _, group = resources[(RT_GROUP_ICON, 1)]
    reserved, kind, count = struct.unpack_from("<HHH", group, 0)
    problems = [] if (reserved, kind) == (0, 1) else ["icon group header"]
    entries = []
    for i in range(count):
        width, height, colours, _, planes, bits, size, icon_id = struct.unpack_from(
            "<BBBBHHIH", group, 6 + 14 * i)
        _, image = resources.get((RT_ICON, icon_id), (None, b""))
        entries.append((f"icon {icon_id}", width, height, colours, planes, bits, size, image))
    return problems + entry_problems(entries)


def ico_file_problems(path):
    """The same checks on the .ico file itself, read through its directory."""
    with open(path, "rb") as f:
        data = f.read()
    reserved, kind, count = struct.unpack_from("<HHH", data, 0)
    problems = [] if (reserved, kind) == (0, 1) else ["icon file header"]
    entries = []
    for i in range(count):
        width, height, colours, _, planes, bits, size, offset = struct.unpack_from(
            "<BBBBHHII", data, 6 + 16 * i)
        entries.append((f"entry {i}", width, height, colours, planes, bits, size,
                        data[offset:offset + size]))
    return problems + entry_problems(entries)


def entry_problems(entries):
    """Each image a BMP entry with palette, colour bits and AND mask; the three wanted images."""
    problems = []
    found = []
    for what, width, height, colours, planes, bits, size, image in entries:
        if len(image) != size or len(image) < 40:
            problems.append(f"{what}: missing or of the wrong size")
            continue
        (header, bmp_width, bmp_height, _, bmp_bits, compression, _, _, _, used, _) = \
            struct.unpack_from("<IiiHHIIiiII", image, 0)
        palette = used or (1 << bmp_bits if bmp_bits <= 8 else 0)
        row = lambda w, b: ((w * b + 31) // 32) * 4  # noqa: E731
        expected_size = header + 4 * palette + height * (row(width, bmp_bits) + row(width, 1))
        if header != 40 or compression != 0:
            problems.append(f"{what}: not a plain BMP entry")
        if (bmp_width, bmp_height) != (width, 2 * height) or bmp_bits != bits or planes != 1:
            problems.append(f"{what}: its bitmap header disagrees with the directory")
        if len(image) != expected_size:
            problems.append(f"{what}: no room for its palette, bits and AND mask")
        found.append((width, height, bits, palette, colours))
    wanted = [(32, 32, 1, 2, 2), (32, 32, 4, 16, 16), (16, 16, 4, 16, 16)]
    if sorted(found) != sorted(wanted):
        problems.append(f"icons {found}, not {wanted}")
    return problems


def manifest_problems(resources):
    """Windows 10 and 11 supported, per-monitor-v2 DPI awareness, no elevation."""
    if (RT_MANIFEST, 1) not in resources:
        return ["no manifest resource 1"]
    from xml.etree import ElementTree
    root = ElementTree.fromstring(resources[(RT_MANIFEST, 1)][1])
    find = lambda name: [e for e in root.iter() if e.tag.endswith("}" + name)]  # noqa: E731
    problems = []
    if [e.get("Id") for e in find("supportedOS")] != ["{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"]:
        problems.append("supportedOS is not Windows 10 and 11")
    if [e.text for e in find("dpiAwareness")] != ["PerMonitorV2"]:
        problems.append("dpiAwareness is not PerMonitorV2")
    if [e.text for e in find("dpiAware")] != ["true/pm"]:
        problems.append("dpiAware is not true/pm")
    if [e.get("level") for e in find("requestedExecutionLevel")] != ["asInvoker"]:
        problems.append("the execution level is not asInvoker")
    return problems


def pe_problems(path):
    pe = parsed(path)
    resources = resources_of(pe)
    return version_problems(pe) + icon_problems(resources) + manifest_problems(resources)


def problems_of(rc_path):
    with tempfile.TemporaryDirectory() as scratch:
        return pe_problems(linked_rc(rc_path, scratch))


def write_ico(path, entries):
    """A minimal .ico whose entries are (size, bits) with blank BMP bitmaps."""
    images = []
    for size, bits in entries:
        palette = 1 << bits if bits <= 8 else 0
        row = ((size * bits + 31) // 32) * 4 + ((size + 31) // 32) * 4
        body = struct.pack("<IiiHHIIiiII", 40, size, 2 * size, 1, bits, 0, row * size, 0, 0,
                           palette, 0) + b"\0" * (4 * palette + row * size)
        images.append((size, bits, palette, body))
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for size, bits, palette, body in images:
        out += struct.pack("<BBBBHHII", size, size, palette if palette < 256 else 0, 0, 1, bits,
                           len(body), offset)
        offset += len(body)
    with open(path, "wb") as f:
        f.write(out + b"".join(image[3] for image in images))


class WindowsResources(unittest.TestCase):
    def test_executable_carries_version_and_icon(self):
        if not EXECUTABLE:
            self.skipTest("no executable given")
        self.assertEqual(pe_problems(EXECUTABLE), [])
        self.assertTrue(parsed(EXECUTABLE).OPTIONAL_HEADER.DllCharacteristics & TERMINAL_SERVER_AWARE,
                        "not marked terminal-server aware")

    def test_compiled_resources_carry_version_and_icon(self):
        self.assertEqual(problems_of(os.path.join(RESOURCES, "geometry-quiz.rc")), [])

    def test_icon_file_has_the_three_images(self):
        ico = os.path.join(RESOURCES, "icons", "geometry-quiz.ico")
        self.assertEqual(ico_file_problems(ico), [])
        with tempfile.TemporaryDirectory() as scratch:
            bad = os.path.join(scratch, "bad.ico")
            write_ico(bad, [(32, 1), (32, 32), (16, 4)])
            self.assertNotEqual(ico_file_problems(bad), [])

    def test_the_check_catches_faults(self):
        with open(os.path.join(RESOURCES, "geometry-quiz.rc"), encoding="utf-8") as f:
            source = f.read()
        faults = {
            "wrong file version": ("FILEVERSION     1,0,0,0", "FILEVERSION     1,0,0,1"),
            "wrong product string": ('"ProductVersion", "1.00"', '"ProductVersion", "1.0"'),
            "wrong code page": ('BLOCK "040904B0"', 'BLOCK "040904E4"'),
            "wrong translation": ("0x409, 1200", "0x409, 1252"),
            "a DLL": ("FILETYPE        0x1L", "FILETYPE        0x2L"),
            "a debug flag": ("FILEFLAGS       0x0L", "FILEFLAGS       0x1L"),
            "a 32-bit icon": ('"icons/geometry-quiz.ico"', '"bad.ico"'),
            "a DPI-unaware manifest": ('"geometry-quiz.manifest"', '"unaware.manifest"'),
        }
        for fault, (good, bad) in faults.items():
            with self.subTest(fault=fault), tempfile.TemporaryDirectory() as scratch:
                self.assertIn(good, source)
                shutil.copytree(os.path.join(RESOURCES, "icons"), os.path.join(scratch, "icons"))
                with open(os.path.join(RESOURCES, "geometry-quiz.manifest"), encoding="utf-8") as f:
                    manifest = f.read()
                for name, text in (("geometry-quiz.manifest", manifest),
                                   ("unaware.manifest", manifest.replace("PerMonitorV2", "unaware"))):
                    with open(os.path.join(scratch, name), "w", encoding="utf-8") as f:
                        f.write(text)
                write_ico(os.path.join(scratch, "bad.ico"), [(32, 1), (32, 32), (16, 4)])
                rc = os.path.join(scratch, "geometry-quiz.rc")
                with open(rc, "w", encoding="utf-8") as f:
                    f.write(source.replace(good, bad))
                self.assertNotEqual(problems_of(rc), [], fault)


if __name__ == "__main__":
    RESOURCES = sys.argv.pop(1)
    if len(sys.argv) > 1 and not sys.argv[1].startswith("-"):
        EXECUTABLE = sys.argv.pop(1)
    unittest.main(verbosity=2)
