#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 QX917 Tools
# SPDX-License-Identifier: MIT
# Installs what the Windows builds need (MinGW-w64, GoogleTest's sources, wixl for the installer)
# and what runs their tests (Wine, 32- and 64-bit; msitools reads the installer back), through
# sudo when not root. Where the kernel cannot run 32-bit x86 code, 32-bit Wine runs through
# qemu-user instead. Safe to run again; silent when all is there.
set -euo pipefail

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

installed() {
  [ "$(dpkg-query -W -f='${Status}' "$1" 2>/dev/null || true)" = "install ok installed" ]
}

updated=0
install_missing() {
  local missing=()
  for pkg in "$@"; do
    installed "$pkg" || missing+=("$pkg")
  done
  [ "${#missing[@]}" -eq 0 ] && return 0
  echo "setup: installing ${missing[*]}"
  if [ "$updated" -eq 0 ]; then
    as_root apt-get update -qq
    updated=1
  fi
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
}

# wine32 is an i386 package.
if ! dpkg --print-foreign-architectures | grep -qx i386; then
  echo "setup: adding the i386 architecture (for wine32)"
  as_root dpkg --add-architecture i386
fi

install_missing \
  g++-mingw-w64-i686-posix g++-mingw-w64-x86-64-posix \
  binutils-mingw-w64-i686 binutils-mingw-w64-x86-64 \
  googletest \
  wixl msitools \
  wine wine64 wine32:i386 fonts-wine xvfb

# Can this kernel run i386 code? The 32-bit Wine loader is the very program every 32-bit test
# starts, and it prints its version without a prefix or a server; a kernel with 32-bit
# execution switched off refuses it with "Exec format error", and so would it every 32-bit test.
binfmt=/proc/sys/fs/binfmt_misc
if [ -e "$binfmt/qemu-i386" ]; then
  # Registered before: the loader runs through qemu, which needs Wine's preloader.
  install_missing qemu-user-static wine32-preloader:i386
elif ! check=$(/usr/lib/wine/wine --version 2>&1); then
  if ! grep -q "Exec format error" <<<"$check"; then
    echo "setup: 32-bit Wine does not start: $check" >&2
    exit 1
  fi
  echo "setup: this kernel runs no 32-bit x86 code; 32-bit Wine will run through qemu-user"
  install_missing qemu-user-static wine32-preloader:i386
  if [ ! -e "$binfmt/register" ]; then
    as_root mount -t binfmt_misc binfmt_misc "$binfmt"
  fi
  # The package may have registered it on installing; the registration lasts until a reboot.
  if [ ! -e "$binfmt/qemu-i386" ]; then
    # F: the kernel opens the interpreter now, so it works inside chroots and namespaces too.
    printf '%s' ':qemu-i386:M::\x7fELF\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\x03\x00:\xff\xff\xff\xff\xff\xfe\xfe\x00\xff\xff\xff\xff\xff\xff\xff\xff\xfe\xff\xff\xff:/usr/bin/qemu-i386-static:F' |
      as_root tee "$binfmt/register" >/dev/null
  fi
  if ! check=$(/usr/lib/wine/wine --version 2>&1); then
    echo "setup: 32-bit Wine does not start under qemu either: $check" >&2
    exit 1
  fi
fi
