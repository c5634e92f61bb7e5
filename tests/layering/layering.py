# SPDX-FileCopyrightText: 2026 QX917 Tools
# SPDX-License-Identifier: MIT
"""The layers of the product and what each may include: the core knows no user interface, the
shared user-interface rules know no toolkit, a front end knows no other front end, and nothing of
the product includes a test. problems(root) lists every #include of the source tree at `root`
that breaks these rules, and every source folder that is in no layer.

A layer may include its own headers, those of the layers in `uses`, and system headers of the
kinds in `system` (see header_kind)."""

import os
import re
from dataclasses import dataclass


@dataclass(frozen=True)
class Layer:
    uses: tuple = ()
    system: tuple = ("standard",)


LAYERS = {
    "calc": Layer(),
    "firmware/include": Layer(system=("stdint",)),
    "ui/common": Layer(uses=("calc",), system=("standard", "build_info")),
    "cli": Layer(uses=("calc",), system=("standard", "build_info", "platform")),
    "ui/qt": Layer(uses=("calc", "ui/common"), system=("standard", "qt")),
    "ui/win32": Layer(uses=("calc", "ui/common"), system=("standard", "platform")),
    "ui/web": Layer(uses=("calc", "ui/common"), system=("standard", "emscripten")),
    "app/qt": Layer(uses=("calc", "ui/common", "ui/qt"), system=("standard", "qt", "build_info")),
    "app/win32": Layer(uses=("calc", "ui/common", "ui/win32"),
                       system=("standard", "platform", "build_info")),
    "app/web": Layer(uses=("calc", "ui/common", "ui/web"),
                     system=("standard", "emscripten", "build_info")),
}

# Folders that are not the product: they may include any layer, and no layer may include them.
OUTSIDE = ("tests", "bench", "fuzz", "firmware/sweep-test")
SOURCE_SUFFIXES = (".c", ".cc", ".cpp", ".h", ".hpp")

CXX_STANDARD = set("""
algorithm any array atomic barrier bit bitset cassert cctype cerrno cfenv cfloat charconv chrono
cinttypes climits clocale cmath codecvt compare complex concepts condition_variable coroutine
csetjmp csignal cstdarg cstddef cstdint cstdio cstdlib cstring ctime cuchar cwchar cwctype deque
exception execution filesystem format forward_list fstream functional future initializer_list
iomanip ios iosfwd iostream istream iterator latch limits list locale map memory memory_resource
mutex new numbers numeric optional ostream queue random ranges ratio regex scoped_allocator
semaphore set shared_mutex source_location span sstream stack stdexcept stop_token streambuf
string string_view syncstream system_error thread tuple type_traits typeindex typeinfo
unordered_map unordered_set utility valarray variant vector version""".split())
C_STANDARD = set("""
assert.h ctype.h errno.h fenv.h float.h inttypes.h limits.h locale.h math.h setjmp.h signal.h
stdarg.h stdbool.h stddef.h stdint.h stdio.h stdlib.h string.h time.h uchar.h wchar.h
wctype.h""".split())

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def header_kind(name):
    """The kind of a system header: standard (C and C++ library), stdint, build_info (ours,
    generated), qt, emscripten, or platform (anything else: the operating system's API)."""
    if name == "qx917/build_info.h":
        return "build_info"
    if name in CXX_STANDARD or name in C_STANDARD:
        return "stdint" if name == "stdint.h" else "standard"
    # qpa/: Qt's platform abstraction, a private part of Qt GUI.
    if re.match(r"Q[A-Za-z0-9]*$|Qt[A-Za-z0-9]*/|qpa/", name):
        return "qt"
    if re.match(r"emscripten(\.h$|/)", name):
        return "emscripten"
    return "platform"


def layer_of(path):
    """The layer a path relative to the root lies in, None outside every layer."""
    best = None
    for layer in LAYERS:
        if path == layer or path.startswith(layer + "/"):
            if best is None or len(layer) > len(best):
                best = layer
    return best


def outside_product(path):
    return any(path == folder or path.startswith(folder + "/") for folder in OUTSIDE)


def source_files(root):
    """Every C and C++ file below root, relative to it, leaving out build and hidden folders."""
    for folder, dirs, files in os.walk(root):
        relative = os.path.relpath(folder, root)
        if relative == ".":
            dirs[:] = [d for d in dirs if not d.startswith((".", "build"))]
        for name in files:
            if name.endswith(SOURCE_SUFFIXES):
                yield os.path.normpath(os.path.join(relative, name)).replace(os.sep, "/")


def resolve(root, including, quoted, name):
    """The file an include names, relative to root: beside the including file (quoted only), or
    from the root, as every target of ours has the root on its include path. None if neither."""
    candidates = [os.path.join(os.path.dirname(including), name)] if quoted else []
    candidates.append(name)
    for candidate in candidates:
        candidate = os.path.normpath(candidate).replace(os.sep, "/")
        if not candidate.startswith("../") and os.path.isfile(os.path.join(root, candidate)):
            return candidate
    return None


def problems(root):
    found = []
    for path in sorted(source_files(root)):
        layer = layer_of(path)
        if layer is None:
            if not outside_product(path):
                found.append(f"{path}: in no layer (LAYERS in tests/layering/layering.py)")
            continue
        rules = LAYERS[layer]
        with open(os.path.join(root, path), encoding="utf-8") as source:
            for number, line in enumerate(source, 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                quoted, name = match.group(1) == '"', match.group(2)
                target = resolve(root, path, quoted, name)
                closing = '"' if quoted else ">"
                where = f"{path}:{number}: {layer} includes {match.group(1)}{name}{closing}"
                if target is None:
                    if quoted:
                        found.append(f"{where}, which is no file of the source tree")
                    elif header_kind(name) not in rules.system:
                        found.append(f"{where}, a {header_kind(name)} header")
                    continue
                used = layer_of(target)
                if used is None:
                    found.append(f"{where}, which is outside the product")
                elif used != layer and used not in rules.uses:
                    found.append(f"{where}, of the layer {used}")
    return found
