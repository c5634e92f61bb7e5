#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 QX917 Tools
# SPDX-License-Identifier: MIT
"""The Windows installer as a user gets it, built by app/windows/make_msi.cmake like the `msi`
target builds it.

  tables   reads the package with msiinfo (msitools): summary, product properties, shortcut,
           registry, upgrade and directory tables, and that nothing in it needs administrator
           rights.
  install  runs it through msiexec under Wine: install, run the installed qx917.exe, upgrade to a
           higher version of the same files, refuse the older one again, (64-bit) let the
           32-bit package of the same version replace it, and uninstall, checking the files, the
           Start-menu shortcut, the installed-programs entry and the user's PATH (a new console
           finds qx917, an entry already there stays) after each step."""

import argparse
import os
import re
import shutil
import struct
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from checks import Checks  # noqa: E402

UNINSTALL = r"Software\Microsoft\Windows\CurrentVersion\Uninstall"
# Where an entry of the installed-programs list may be: Windows keeps a per-user product's in
# HKCU, Wine keeps every product's in HKLM (the 32-bit view for a 32-bit package).
UNINSTALL_KEYS = ["HKCU\\" + UNINSTALL, "HKLM\\" + UNINSTALL,
                  "HKLM\\Software\\Wow6432Node\\Microsoft\\Windows\\CurrentVersion\\Uninstall"]
REPORT_1000 = "PMul: 250\nPDiv: 2\nPIdeal: 7.8125\nPBest: 7.8125\n"
# Below the installation folder: what the install rules install.
FILES = sorted(["LICENSE.txt", "README.txt", "qx917.exe", "qx917calc.exe",
                "include/qx917/pmulpdiv.h", "share/cmake/qx917/qx917Config.cmake",
                "share/cmake/qx917/qx917ConfigVersion.cmake",
                "share/cmake/qx917/qx917Targets.cmake"])

# Summary information word count: 2 = compressed files, 8 = no elevated privileges needed.
WORD_COUNT_COMPRESSED = 2
WORD_COUNT_NO_ELEVATION = 8
HKCU_ROOT = "1"
# Tables whose rows would run code, touch services or write machine-wide class registrations.
MACHINE_TABLES = ["CustomAction", "ServiceInstall", "ServiceControl", "Binary", "Class", "TypeLib",
                  "AppId", "ProgId", "Extension", "MsiAssembly", "Font", "IniFile"]
# The one Environment row: the installation folder appended ("[~];") to the user's PATH (no "*"),
# set on installing ("="), removed with the component ("-").
PATH_ENTRY = ("=-PATH", "[~];[INSTALLDIR]", "Programs")
# An entry of the user's PATH that was there before and must stay.
PATH_SENTINEL = r"C:\qx917-test\tools"
# The folders a per-user package may write into: the user's own.
USER_FOLDERS = {"LocalAppDataFolder", "AppDataFolder", "ProgramMenuFolder", "DesktopFolder",
                "StartMenuFolder", "PersonalFolder"}


def run(cmd, text=True, **kwargs):
    return subprocess.run(cmd, capture_output=True, text=text, **kwargs)


def make_msi(args, name, version=None, arch=None):
    """Builds the package into WORK_DIR/name/; returns its path and the staged install tree."""
    work = os.path.join(args.work_dir, name)
    output = os.path.join(work, "out", "qx917calc.msi")
    cmd = [args.cmake, f"-DSETTINGS={args.settings}", f"-DOUTPUT={output}",
           f"-DWORK_DIR={os.path.join(work, 'build')}"]
    if version:
        cmd.append(f"-DVERSION={version}")
    if arch:
        cmd.append(f"-DARCH={arch}")
    result = run(cmd + ["-P", args.make_msi])
    if result.returncode != 0:
        sys.exit(f"make_msi.cmake ({name}) failed:\n{result.stdout}{result.stderr}")
    return output, os.path.join(work, "build", "stage")


# ---- msiinfo ----

def table(args, msi, name):
    """The rows of one table as dicts by column name ([] when the package has no such table)."""
    # Run in the work folder: for a table with binary columns (Icon) it writes their files too.
    result = run([args.msiinfo, "export", msi, name], cwd=args.work_dir)
    if result.returncode != 0:
        return []
    lines = result.stdout.replace("\r", "").split("\n")
    columns = lines[0].split("\t")
    return [dict(zip(columns, line.split("\t"))) for line in lines[3:] if line]


def summary(args, msi):
    result = run([args.msiinfo, "suminfo", msi])
    if result.returncode != 0:
        sys.exit(f"msiinfo suminfo {msi} failed: {result.stderr}")
    return dict(line.split(": ", 1) for line in result.stdout.splitlines() if ": " in line)


def properties(args, msi):
    return {row["Property"]: row["Value"] for row in table(args, msi, "Property")}


def directory_path(directories, directory, top):
    """The path of a directory below `top`, from the Directory table's names ("short|long")."""
    parts = []
    while directory != top:
        row = directories[directory]
        parts.insert(0, row["DefaultDir"].split("|")[-1])
        directory = row["Directory_Parent"]
    return "/".join(parts)


def directory_root(directories, directory):
    """The standard folder a directory lies under (TARGETDIR's child)."""
    while directories.get(directory, {}).get("Directory_Parent") not in (None, "", "TARGETDIR"):
        directory = directories[directory]["Directory_Parent"]
    return directory


def check_tables(args):
    checks = Checks()
    msi, _ = make_msi(args, "tables")
    x64 = args.platform == "win64"

    info = summary(args, msi)
    checks.equal("summary Subject", args.description, info.get("Subject"))
    checks.equal("summary Author", args.company, info.get("Author"))
    checks.equal("summary Template", "x64;1033" if x64 else "Intel;1033", info.get("Template"))
    bits = "64-bit" if x64 else "32-bit"
    checks.equal("summary Comments", f"{args.name} {args.version} for Windows ({bits})",
                 info.get("Comments"))
    word_count = int(info.get("Source", "0").split()[0])
    checks.true(f"summary word count {word_count} does not say 'no elevated privileges needed'",
                word_count & WORD_COUNT_NO_ELEVATION)
    checks.true(f"summary word count {word_count}: not compressed",
                word_count & WORD_COUNT_COMPRESSED)

    props = properties(args, msi)
    checks.equal("ProductName", args.name, props.get("ProductName"))
    checks.equal("Manufacturer", args.company, props.get("Manufacturer"))
    checks.equal("ProductVersion", args.version, props.get("ProductVersion"))
    checks.equal("UpgradeCode", "{" + args.upgrade_code + "}", props.get("UpgradeCode"))
    checks.true(f"ProductCode {props.get('ProductCode')!r} is no GUID",
                re.fullmatch(r"\{[0-9A-F-]{36}\}", props.get("ProductCode", "")))
    # No home page set, no link: the entry shows no invented address.
    checks.equal("ARPURLINFOABOUT", args.homepage or None, props.get("ARPURLINFOABOUT"))
    # Absent ALLUSERS: a per-user installation (1 or 2 could make it per machine).
    checks.true(f"ALLUSERS is set: {props.get('ALLUSERS')!r}", "ALLUSERS" not in props)

    icons = {row["Name"] for row in table(args, msi, "Icon")}
    checks.true(f"ARPPRODUCTICON {props.get('ARPPRODUCTICON')!r} is not in the Icon table",
                props.get("ARPPRODUCTICON") in icons)
    extracted = run([args.msiinfo, "extract", msi, "Icon.qx917calc.ico"], text=False)
    with open(args.icon, "rb") as f:
        checks.true("the packaged icon is not the app's icon", extracted.stdout == f.read())

    shortcuts = table(args, msi, "Shortcut")
    checks.equal("Shortcut rows",
                 [(args.name, "ProgramMenuFolder", "[INSTALLDIR]qx917calc.exe", "qx917calc.ico",
                   "INSTALLDIR")],
                 [(s["Name"], s["Directory_"], s["Target"], s["Icon_"], s["WkDir"])
                  for s in shortcuts])

    directories = {row["Directory"]: row for row in table(args, msi, "Directory")}
    components = {row["Component"]: row for row in table(args, msi, "Component")}
    checks.equal("directory of the installation",
                 f"Programs/{args.name}",
                 directory_path(directories, "INSTALLDIR", "LocalAppDataFolder"))
    files = []
    for row in table(args, msi, "File"):
        directory = components[row["Component_"]]["Directory_"]
        folder = directory_path(directories, directory, "INSTALLDIR")
        files.append(f"{folder}/{row['FileName']}" if folder else row["FileName"])
    checks.equal("files below the installation folder", FILES, sorted(files))

    # Nothing that needs administrator rights: every component in the user's own folders, every
    # registry value in HKCU, no custom actions, services or machine-wide registrations.
    registry = table(args, msi, "Registry")
    for component in components.values():
        root = directory_root(directories, component["Directory_"])
        name = component["Component"]
        checks.true(f"component {name} installs under {root}", root in USER_FOLDERS)
        # A per-user component's key path is an HKCU value, not a file.
        checks.true(f"component {name}: key path {component['KeyPath']} is no registry value",
                    component["KeyPath"] in {row["Registry"] for row in registry})
        checks.equal(f"component {name} 64-bit flag", x64,
                     bool(int(component["Attributes"]) & 256))
    for shortcut in shortcuts:
        checks.true(f"shortcut in {shortcut['Directory_']}",
                    directory_root(directories, shortcut["Directory_"]) in USER_FOLDERS)
    checks.true("no registry key paths", registry)
    for row in registry:
        checks.equal(f"registry {row['Key']}\\{row['Name']} root", HKCU_ROOT, row["Root"])
    for name in MACHINE_TABLES:
        checks.equal(f"rows in {name}", [], table(args, msi, name))
    checks.equal("Environment rows", [PATH_ENTRY],
                 [(row["Name"], row["Value"], row["Component_"])
                  for row in table(args, msi, "Environment")])
    sequence = {row["Action"] for row in table(args, msi, "InstallExecuteSequence")}
    for action in ("WriteEnvironmentStrings", "RemoveEnvironmentStrings"):
        checks.true(f"{action} is not in InstallExecuteSequence", action in sequence)

    upgrade = sorted(
        (row["VersionMin"], row["VersionMax"], row["Attributes"], row["ActionProperty"])
        for row in table(args, msi, "Upgrade")
        if row["UpgradeCode"] == "{" + args.upgrade_code + "}")
    major, minor, build = args.version.split(".")
    following = f"{major}.{minor}.{int(build) + 1}"
    checks.equal("Upgrade rows", sorted([
        ("", args.version, "1", "WIX_UPGRADE_DETECTED"),                  # older: replaced
        (args.version, "", "2", "WIX_DOWNGRADE_DETECTED"),                # newer: refuses
        (args.version, following, "256", "QX917_OTHER_PLATFORM_FOUND"),   # same, other processor
    ]), upgrade)

    # The UpgradeCode stays, the ProductCode is new for each version and each processor.
    codes = {(args.version, None): props.get("ProductCode")}
    for version, arch in ((following, None), (args.version, "x86" if x64 else "x64")):
        other = properties(args, make_msi(args, f"tables-{version}-{arch}", version, arch)[0])
        checks.equal(f"UpgradeCode of {version} {arch}", props.get("UpgradeCode"),
                     other.get("UpgradeCode"))
        codes[(version, arch)] = other.get("ProductCode")
    checks.equal("distinct ProductCodes", len(codes), len(set(codes.values())))
    print(f"{os.path.basename(args.work_dir)}: tables of the {bits} package")
    return checks.finish()


# ---- msiexec under Wine ----

# What the checks read of the registry: all of the user's, and where Windows Installer and the
# installed-programs list keep per-machine entries.
REGISTRY_READ = ["HKCU", "HKLM\\" + UNINSTALL, UNINSTALL_KEYS[2],
                 "HKLM\\Software\\Classes\\Installer"]
ROOT_NAMES = {"HKCU": "HKEY_CURRENT_USER", "HKLM": "HKEY_LOCAL_MACHINE"}


def full_key(key):
    root, _, rest = key.partition("\\")
    return "\\".join(filter(None, [ROOT_NAMES.get(root.upper(), root), rest]))


class Wine:
    def __init__(self, args):
        self.wine_run = args.wine_run
        self.env = dict(os.environ)
        # No Linux menu entries for the Start-menu shortcut (winemenubuilder writes into $HOME).
        self.env["WINEDLLOVERRIDES"] = "mscoree=;mshtml=;winedbg.exe=d;winemenubuilder.exe=d"
        self.registry = None
        self.unix_paths = {}

    def run(self, *cmd, **kwargs):
        return run([self.wine_run, *cmd], env=self.env, **kwargs)

    def unix_paths_of(self, *windows_paths):
        """The Unix paths of Windows paths, converted by one winepath for those not seen before
        (the prefix's drives stay as they are)."""
        new = [p for p in dict.fromkeys(windows_paths) if p not in self.unix_paths]
        if new:
            result = self.run("winepath", "-u", *new)
            lines = result.stdout.splitlines()
            if result.returncode != 0 or len(lines) != len(new):
                sys.exit(f"winepath -u {new} failed: {result.stdout}{result.stderr}")
            self.unix_paths.update(zip(new, lines))
        return [self.unix_paths[p] for p in windows_paths]

    def unix_path(self, windows_path):
        return self.unix_paths_of(windows_path)[0]

    def folders(self, *variables):
        """The values of environment variables as a console shows them, one console for all."""
        result = self.run("cmd", "/c", "& ".join(f"echo %{v}%" for v in variables))
        return [line.strip() for line in result.stdout.splitlines()]

    def msiexec(self, *args):
        self.registry = None
        return self.run("msiexec", *args, "/qn").returncode

    def read_registry(self):
        """{key path: {value name: data}} of every key below REGISTRY_READ, read by one console
        that queries each (a Wine process start costs most of a second). Kept until msiexec or a
        `reg` change writes the registry, the only writers of these keys."""
        if self.registry is None:
            result = self.run("cmd", "/c", " & ".join(f"reg query {key} /s"
                                                      for key in REGISTRY_READ))
            self.registry = {}
            current = None
            for line in result.stdout.splitlines():
                if line.startswith("HKEY_"):
                    current = self.registry.setdefault(line.strip(), {})
                    continue
                match = re.match(r"^    (.*?)    (REG_\w+)    ?(.*)$", line)
                if match and current is not None:
                    current[match.group(1)] = match.group(3)
        return self.registry

    def reg_tree(self, key, recursive=True):
        """{key path: {value name: data}} of a key and (recursive) every key below it; {} when it
        does not exist. Root names come back in full (HKEY_CURRENT_USER\\...)."""
        wanted = full_key(key).lower()
        if not any(wanted == full_key(r).lower() or wanted.startswith(full_key(r).lower() + "\\")
                   for r in REGISTRY_READ):
            sys.exit(f"{key} is not below the keys read ({REGISTRY_READ})")
        return {path: values for path, values in self.read_registry().items()
                if path.lower() == wanted
                or (recursive and path.lower().startswith(wanted + "\\"))}

    def reg_values(self, key):
        """{name: data} of one key, None when it does not exist."""
        tree = self.reg_tree(key, recursive=False)
        return next(iter(tree.values())) if tree else None

    def reg(self, *args):
        self.registry = None
        return self.run("reg", *args)


def windows_path(path):
    return "Z:" + path.replace("/", "\\")


def flip_guid_digits(digits):
    """Windows Installer's registry keys name a GUID by its 32 digits with the first three groups
    reversed and each later pair swapped; doing it twice gives the digits back."""
    pairs = digits[16:]
    return (digits[7::-1] + digits[11:7:-1] + digits[15:11:-1] +
            "".join(pairs[i + 1] + pairs[i] for i in range(0, len(pairs), 2)))


def packed_guid(guid):
    return flip_guid_digits(guid.strip("{}").replace("-", ""))


def unpacked_guid(packed):
    d = flip_guid_digits(packed)
    return "{%s-%s-%s-%s-%s}" % (d[0:8], d[8:12], d[12:16], d[16:20], d[20:32])


def read_lnk(path):
    """Target, working directory and icon location of a shell link (MS-SHLLINK)."""
    with open(path, "rb") as f:
        data = f.read()
    flags = struct.unpack_from("<I", data, 20)[0]
    has_id_list, has_link_info, is_unicode = flags & 1, flags & 2, flags & 0x80
    offset = 76
    if has_id_list:
        offset += 2 + struct.unpack_from("<H", data, offset)[0]
    target = None
    if has_link_info:
        size, _, _, _, local_base_offset = struct.unpack_from("<5I", data, offset)
        end = data.index(b"\0", offset + local_base_offset)
        target = data[offset + local_base_offset:end].decode("cp1252")
        offset += size
    strings = []
    # Name, relative path, working directory, arguments, icon location: each when its flag is set.
    for bit in (0x4, 0x8, 0x10, 0x20, 0x40):
        if flags & bit:
            count = struct.unpack_from("<H", data, offset)[0]
            offset += 2
            width = 2 if is_unicode else 1
            encoding = "utf-16-le" if is_unicode else "cp1252"
            text = data[offset:offset + count * width].decode(encoding)
            offset += count * width
            # Wine counts a terminating NUL.
            strings.append((bit, text.rstrip("\0")))
        else:
            strings.append((bit, None))
    named = dict(strings)
    return {"target": target, "working_dir": named[0x10], "icon": named[0x40]}


class Install:
    def __init__(self, args, wine, checks):
        self.args = args
        self.wine = wine
        self.checks = checks
        local, roaming = wine.folders("LOCALAPPDATA", "APPDATA")
        self.install_dir_windows = f"{local}\\Programs\\{args.name}"
        self.user_programs, self.install_dir, self.shortcut = wine.unix_paths_of(
            f"{local}\\Programs", self.install_dir_windows,
            f"{roaming}\\Microsoft\\Windows\\Start Menu\\Programs\\{args.name}.lnk")

    def entries(self):
        """{key: values} of every installed-programs entry named like ours."""
        found = {}
        for root in UNINSTALL_KEYS:
            for key, values in self.wine.reg_tree(root).items():
                if values.get("DisplayName") == self.args.name:
                    found[key] = values
        return found

    def registered_products(self):
        """The ProductCodes Windows Installer keeps for our product name or UpgradeCode, per
        user or per machine."""
        codes = set()
        for key in ("HKCU\\Software\\Microsoft\\Installer\\Products",
                    "HKLM\\Software\\Classes\\Installer\\Products"):
            for path, values in self.wine.reg_tree(key).items():
                if values.get("ProductName") == self.args.name:
                    codes.add(unpacked_guid(path.rsplit("\\", 1)[1]))
        packed = packed_guid(self.args.upgrade_code)
        for key in (f"HKCU\\Software\\Microsoft\\Installer\\UpgradeCodes\\{packed}",
                    f"HKLM\\Software\\Classes\\Installer\\UpgradeCodes\\{packed}"):
            codes.update(unpacked_guid(p) for p in (self.wine.reg_values(key) or {}))
        return sorted(codes)

    def remove_leftovers(self):
        """A run that broke off may have left products installed in this prefix."""
        codes = set(self.registered_products())
        codes.update(key.rsplit("\\", 1)[1] for key in self.entries())
        for code in sorted(codes):
            print(f"removing {code}, left installed by an earlier run")
            self.wine.msiexec("/x", code)

    def expect_installed(self, step, package):
        """`package`: the installed MSI and the install tree it was built from."""
        checks = self.checks
        msi, stage = package
        props = properties(self.args, msi)
        code, version = props["ProductCode"], props["ProductVersion"]
        installed = sorted(os.path.relpath(os.path.join(d, name), self.install_dir)
                           for d, _, names in os.walk(self.install_dir) for name in names)
        if checks.equal(f"{step}: files in {self.install_dir}", FILES, installed):
            for name in FILES:
                with open(os.path.join(self.install_dir, name), "rb") as a, \
                        open(os.path.join(stage, name), "rb") as b:
                    checks.true(f"{step}: {name} differs from the build's", a.read() == b.read())
        if checks.true(f"{step}: no shortcut {self.shortcut}", os.path.isfile(self.shortcut)):
            link = read_lnk(self.shortcut)
            checks.equal(f"{step}: shortcut target", f"{self.install_dir_windows}\\qx917calc.exe",
                         link["target"])
            checks.equal(f"{step}: shortcut working directory", self.install_dir_windows,
                         link["working_dir"].rstrip("\\"))
            if checks.true(f"{step}: the shortcut has no icon", link["icon"]):
                self.expect_icon(f"{step}: shortcut icon", link["icon"])
        entries = self.entries()
        if checks.equal(f"{step}: installed-programs entries", [code],
                        [k.rsplit("\\", 1)[1] for k in entries]):
            values = next(iter(entries.values()))
            checks.equal(f"{step}: DisplayVersion", version, values.get("DisplayVersion"))
            checks.equal(f"{step}: Publisher", self.args.company, values.get("Publisher"))
        # Registered for this user only, with the icon the list shows.
        packed = packed_guid(code)
        product = self.wine.reg_values(f"HKCU\\Software\\Microsoft\\Installer\\Products\\{packed}")
        if checks.true(f"{step}: {code} is not registered for the user", product is not None):
            checks.equal(f"{step}: registered ProductName", self.args.name,
                         product.get("ProductName"))
            if checks.true(f"{step}: no ProductIcon", product.get("ProductIcon")):
                self.expect_icon(f"{step}: ProductIcon", product["ProductIcon"])
        machine = self.wine.reg_values(f"HKLM\\Software\\Classes\\Installer\\Products\\{packed}")
        checks.equal(f"{step}: registered per machine", None, machine)

    def expect_icon(self, what, windows_icon_path):
        path = self.wine.unix_path(windows_icon_path)
        if self.checks.true(f"{what}: {windows_icon_path} does not exist", os.path.isfile(path)):
            with open(path, "rb") as a, open(self.args.icon, "rb") as b:
                self.checks.true(f"{what}: {path} is not the application icon",
                                 a.read() == b.read())

    def expect_program_runs(self, step):
        result = self.wine.run(os.path.join(self.install_dir, "qx917.exe"), "1000", "0", "0")
        self.checks.equal(f"{step}: installed qx917.exe 1000 0 0",
                          (0, REPORT_1000), (result.returncode, result.stdout))

    def user_path(self):
        """The entries of the user's own PATH variable (HKCU\\Environment), None without one.
        Empty entries are left out: Wine's msiexec leaves the ";" of a removed entry behind,
        where Windows removes it with the entry."""
        values = self.wine.reg_values("HKCU\\Environment") or {}
        value = next((data for name, data in values.items() if name.upper() == "PATH"), None)
        return None if value is None else [entry for entry in value.split(";") if entry]

    def set_user_path(self, entries):
        """Sets the user's PATH to `entries`, or deletes it for None."""
        if entries is None:
            self.wine.reg("delete", "HKCU\\Environment", "/v", "PATH", "/f")
        else:
            self.wine.reg("add", "HKCU\\Environment", "/v", "PATH", "/t", "REG_EXPAND_SZ",
                          "/d", ";".join(entries), "/f")

    def qx917_from_new_console(self):
        """`qx917 1000 0 0` typed into a new console, started away from the installation."""
        return self.wine.run("cmd", "/c", "qx917", "1000", "0", "0", cwd=self.args.work_dir)

    def expect_on_path(self, step, new_console):
        """The folder is on the user's PATH once, after the entry that was there; with
        `new_console`, a console started now runs qx917 from it. Wine's cmd finds nothing (and
        says nothing) on a PATH with an empty entry, which Wine's msiexec leaves after an
        upgrade: there only the variable is checked."""
        self.checks.equal(f"{step}: the user's PATH",
                          [PATH_SENTINEL, self.install_dir_windows + "\\"], self.user_path())
        if new_console:
            result = self.qx917_from_new_console()
            self.checks.equal(f"{step}: qx917 1000 0 0 in a new console",
                              (0, REPORT_1000, ""), (result.returncode, result.stdout, result.stderr))

    def expect_removed(self, step, had_user_programs):
        checks = self.checks
        checks.true(f"{step}: {self.install_dir} is still there",
                    not os.path.exists(self.install_dir))
        if not had_user_programs:
            checks.true(f"{step}: {self.user_programs}, made by the installation, is still there",
                        not os.path.exists(self.user_programs))
        checks.true(f"{step}: {self.shortcut} is still there", not os.path.exists(self.shortcut))
        checks.equal(f"{step}: installed-programs entries", [], list(self.entries()))
        checks.equal(f"{step}: registered products", [], self.registered_products())
        ours = self.wine.reg_values(f"HKCU\\Software\\{self.args.company}\\{self.args.name}")
        checks.equal(f"{step}: our registry key", None, ours)
        checks.equal(f"{step}: the user's PATH", [PATH_SENTINEL], self.user_path())


def check_install(args):
    checks = Checks()
    x64 = args.platform == "win64"
    major, minor, build = args.version.split(".")
    higher = f"{major}.{minor}.{int(build) + 1}"
    first = make_msi(args, "install-first")
    second = make_msi(args, "install-higher", version=higher)

    wine = Wine(args)
    install = Install(args, wine, checks)
    install.remove_leftovers()
    had_user_programs = os.path.isdir(install.user_programs)
    # The user's PATH already has an entry of its own, which must outlive our installation.
    path_before = install.user_path()
    install.set_user_path([PATH_SENTINEL])
    try:
        if not checks.equal("msiexec /i (first)", 0, wine.msiexec("/i", windows_path(first[0]))):
            return checks.finish()
        install.expect_installed("installed", first)
        install.expect_program_runs("installed")
        install.expect_on_path("installed", new_console=True)

        checks.equal("msiexec /i (higher version)",
                     0, wine.msiexec("/i", windows_path(second[0])))
        install.expect_installed(f"upgraded to {higher}", second)
        install.expect_program_runs(f"upgraded to {higher}")
        install.expect_on_path(f"upgraded to {higher}", new_console=False)

        checks.true(f"{args.version} installed over {higher}",
                    wine.msiexec("/i", windows_path(first[0])) != 0)
        install.expect_installed(f"{args.version} refused over {higher}", second)

        last = second
        if x64:
            # Both processors' packages share the folder: the same version of the other replaces.
            other = make_msi(args, "install-other-platform", version=higher, arch="x86")
            checks.equal("msiexec /i (32-bit package)",
                         0, wine.msiexec("/i", windows_path(other[0])))
            install.expect_installed("32-bit package over the 64-bit one", other)
            install.expect_on_path("32-bit package over the 64-bit one", new_console=False)
            last = other

        checks.equal("msiexec /x", 0, wine.msiexec("/x", windows_path(last[0])))
        install.expect_removed("uninstalled", had_user_programs)
    finally:
        install.remove_leftovers()
        install.set_user_path(path_before)
    bits = "64-bit" if x64 else "32-bit"
    print(f"{os.path.basename(args.work_dir)}: msiexec cycle of the {bits} package")
    return checks.finish()


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("mode", choices=["tables", "install"])
    parser.add_argument("--cmake", required=True)
    parser.add_argument("--make-msi", required=True, help="app/windows/make_msi.cmake")
    parser.add_argument("--settings", required=True, help="the build's msi-settings.cmake")
    parser.add_argument("--work-dir", required=True)
    parser.add_argument("--msiinfo", required=True)
    parser.add_argument("--wine-run", help="the build's wine-run (install)")
    parser.add_argument("--platform", required=True, choices=["win32", "win64"])
    parser.add_argument("--icon", required=True, help="the application icon (.ico)")
    parser.add_argument("--name", required=True)
    parser.add_argument("--company", required=True)
    parser.add_argument("--description", required=True)
    parser.add_argument("--homepage", required=True)
    parser.add_argument("--version", required=True)
    parser.add_argument("--upgrade-code", required=True)
    args = parser.parse_args()
    if not args.msiinfo or args.msiinfo.endswith("NOTFOUND"):
        sys.exit("msiinfo is missing: install the Debian package msitools")
    shutil.rmtree(args.work_dir, ignore_errors=True)
    os.makedirs(args.work_dir)
    return check_tables(args) if args.mode == "tables" else check_install(args)


if __name__ == "__main__":
    sys.exit(main())
