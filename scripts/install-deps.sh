#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 QX917 Tools
# SPDX-License-Identifier: MIT
# Installs the Debian packages this machine lacks (through sudo when not root). Safe to run again.
#   install-deps.sh             everything the build, the tests and the Windows builds use, and the
#                               de_DE.UTF-8 locale the comma-separator tests need
#   install-deps.sh --linux     the same without the Windows builds' set-up (MinGW-w64, Wine)
#   install-deps.sh --programs  only what building and running the two Linux programs needs
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

mode="${1:-all}"
case "$mode" in
  all | --linux) lists=("$here/packages-programs.txt" "$here/packages.txt") ;;
  --programs) lists=("$here/packages-programs.txt") ;;
  *) echo "usage: $0 [--linux | --programs]" >&2; exit 2 ;;
esac

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

mapfile -t wanted < <(cat "${lists[@]}" | grep -v -E '^\s*(#|$)')
missing=()
for pkg in "${wanted[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true)
  [ "$status" = "install ok installed" ] || missing+=("$pkg")
done
if [ "${#missing[@]}" -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  as_root apt-get update -qq
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
fi
[ "$mode" = --programs ] && exit 0

# The comma-locale tests need a German locale; Debian ships its source but generates none. It is
# enabled in /etc/locale.gen, as locale-gen rebuilds every locale from that list and drops others.
if ! grep -qE '^[[:space:]]*de_DE\.UTF-8[[:space:]]+UTF-8' /etc/locale.gen 2>/dev/null; then
  echo "setup: enabling de_DE.UTF-8 in /etc/locale.gen"
  if grep -qE '^#[[:space:]]*de_DE\.UTF-8[[:space:]]+UTF-8' /etc/locale.gen 2>/dev/null; then
    as_root sed -i -E 's/^#[[:space:]]*(de_DE\.UTF-8[[:space:]]+UTF-8)/\1/' /etc/locale.gen
  else
    echo 'de_DE.UTF-8 UTF-8' | as_root tee -a /etc/locale.gen >/dev/null
  fi
  as_root locale-gen
elif ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
  echo "setup: generating the locales of /etc/locale.gen"
  as_root locale-gen
fi

# The Windows builds: MinGW-w64, GoogleTest sources, Wine (and qemu where 32-bit code cannot run).
[ "$mode" = --linux ] && exit 0
"$here/install-windows-deps.sh"
