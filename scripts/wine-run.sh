#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 QX917 Tools
# SPDX-License-Identifier: MIT
# Runs a cross-built Windows program under Wine, in a prefix of the build's own.
#
#   wine-run.sh --arch win32|win64 --prefix DIR [--raw] [--] PROGRAM.exe [ARGS...]
#   wine-run.sh --arch win32|win64 --prefix DIR --prepare   (make the prefix, start the server)
#   wine-run.sh --arch win32|win64 --prefix DIR --stop      (end the prefix's Wine processes)
#
# The prefix is made on first use (one process makes it, the others wait on a lock): Wine's
# fonts-wine files copied in, so "MS Sans Serif" is the raster font a Windows machine has, and
# windows drawn and placed by Wine itself (no window manager under Xvfb). A persistent
# wineserver keeps later starts fast. The program's standard output loses the "\r" of its CRLF
# line ends unless --raw is given; the exit status is the program's.
# A new prefix is a copy of a template kept in ~/.cache/qx917 (made once per Wine version, arch
# and version of make_prefix below): making one costs a minute of processor time, and gigabytes
# written, for each of the half a dozen prefixes of a test run.
set -euo pipefail

arch=""
prefix=""
prepare=0
stop=0
raw=0
while [ $# -gt 0 ]; do
  case "$1" in
    --arch) arch="$2"; shift 2 ;;
    --prefix) prefix="$2"; shift 2 ;;
    --prepare) prepare=1; shift ;;
    --stop) stop=1; shift ;;
    --raw) raw=1; shift ;;
    --) shift; break ;;
    -*) echo "wine-run.sh: unknown option $1" >&2; exit 2 ;;
    *) break ;;
  esac
done
if [ -z "$prefix" ] || { [ "$arch" != win32 ] && [ "$arch" != win64 ]; }; then
  echo "usage: wine-run.sh --arch win32|win64 --prefix DIR" \
    "[--raw] [--prepare | --stop | PROGRAM [ARGS...]]" >&2
  exit 2
fi
if [ "$prepare" -eq 0 ] && [ "$stop" -eq 0 ] && [ $# -eq 0 ]; then
  echo "wine-run.sh: no program to run" >&2
  exit 2
fi

# The 64-bit loader runs natively; the 32-bit one may run through qemu (see install-deps.sh).
if [ "$arch" = win64 ]; then
  loader=/usr/lib/wine/wine64
else
  loader=/usr/lib/wine/wine
fi
if [ ! -x "$loader" ]; then
  echo "wine-run.sh: $loader is missing; run scripts/install-deps.sh" >&2
  exit 2
fi
# The 64-bit server serves 32-bit prefixes as well and never needs emulation.
if [ -x /usr/lib/wine/wineserver64 ]; then
  server=/usr/lib/wine/wineserver64
else
  server=/usr/lib/wine/wineserver32
fi

parent="$(dirname "$prefix")"
mkdir -p "$parent"
prefix="$(cd "$parent" && pwd)/$(basename "$prefix")"
export WINEPREFIX="$prefix"
export WINEARCH="$arch"
export WINESERVER="$server"
export WINEDEBUG="${WINEDEBUG:--all}"
# No Mono or Gecko install prompts; a crashing process ends instead of starting winedbg, which
# would never finish under qemu.
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree=;mshtml=;winedbg.exe=d}"

if [ "$stop" -eq 1 ]; then
  [ -d "$prefix" ] && { "$server" -k 2>/dev/null || true; }
  exit 0
fi

ready="$prefix/.qx917-ready"
server_display="$prefix/.qx917-server-display"
start_server() {
  # Idles for a minute after the last program ends.
  "$server" --persistent=60 </dev/null >/dev/null 2>&1 9>&- || return 1
  # The session's own processes (services, explorer's desktop) start with the first program and
  # outlive it; started here, they hold no pipe of a caller, which would otherwise wait for them.
  "$loader" cmd /c exit </dev/null >/dev/null 2>&1 9>&- || true
  printf '%s\n' "${DISPLAY:-}" >"$server_display"
}

# make_prefix DIR: a new prefix in DIR (WINEPREFIX), its server ended; its log in DIR.log.
make_prefix() {
  local made="$1"
  rm -rf "$made"
  if ! WINEPREFIX="$made" "$loader" wineboot -i 9>&- >"$made.log" 2>&1; then
    echo "wine-run.sh: wineboot failed making $made:" >&2
    cat "$made.log" >&2
    return 1
  fi
  WINEPREFIX="$made" "$server" -w 9>&-
  local fonts=/usr/share/wine/fonts
  if ! compgen -G "$fonts/*" >/dev/null; then
    echo "wine-run.sh: $fonts is empty; install the Debian package fonts-wine" >&2
    return 1
  fi
  # Copied: Wine did not pick up linked font files.
  cp "$fonts"/* "$made/drive_c/windows/Fonts/"
  WINEPREFIX="$made" "$loader" reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /t REG_SZ \
    /d N /f 9>&- >>"$made.log" 2>&1
  # No window manager either: there is none under Xvfb, and for a managed window Wine waits
  # two seconds for it whenever a window is hidden (a program's exit, an error box's close).
  WINEPREFIX="$made" "$loader" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ \
    /d N /f 9>&- >>"$made.log" 2>&1
  WINEPREFIX="$made" "$server" -w 9>&-
}

# copy_prefix TEMPLATE DIR: the template's files that Wine only reads (programs, libraries,
# fonts, language tables) hard-linked, every other file (registry, ini files, ...) copied, so
# that nothing a prefix writes reaches the template.
copy_prefix() {
  rm -rf "$2"
  cp -a --link "$1" "$2" 2>/dev/null || { rm -rf "$2"; cp -a "$1" "$2"; }
  (cd "$1" && find . -type f -regextype posix-extended \
    ! -iregex '.*[.](dll|exe|drv|sys|ocx|cpl|acm|ax|ds|tlb|nls|fon|ttf|vxd|com|mod|msstyles|icm)' \
    -print0) | (cd "$2" && xargs -0 -r -I{} cp --remove-destination -p "$1/{}" "{}")
}

# The template of this Wine, arch and way of making a prefix: made under its own lock when
# missing, older ones of the arch removed.
template_dir() {
  local key
  # wine.inf's time: a prefix older than it is updated by Wine itself, in place.
  key="$({ "$loader" --version; stat -c %Y /usr/share/wine/wine.inf; declare -f make_prefix
    ls -l /usr/share/wine/fonts; } | sha256sum | cut -c1-16)"
  printf '%s\n' "${XDG_CACHE_HOME:-$HOME/.cache}/qx917/wine-prefixes/$arch-$key"
}
ensure_template() {
  local template="$1"
  mkdir -p "$(dirname "$template")"
  exec 8>"$template.lock"
  flock 8
  if [ ! -f "$template/.qx917-template" ]; then
    # No Wine process keeps the lock: one left behind by a try that was cut off would hold up
    # the next.
    make_prefix "$template.new" 8>&- || { exec 8>&-; return 1; }
    touch "$template.new/.qx917-template"
    rm -rf "$template"
    mv "$template.new" "$template"
    rm -f "$template.new.log"
    find "$(dirname "$template")" -maxdepth 1 -name "$arch-*" ! -name "$(basename "$template")*" \
      -exec rm -rf {} + 2>/dev/null || true
  fi
  exec 8>&-
}

exec 9>"$prefix.lock"
flock 9
if [ ! -f "$ready" ]; then
  # A half-made prefix from an interrupted run is thrown away.
  "$server" -k 9>&- >/dev/null 2>&1 || true
  template="$(template_dir)"
  ensure_template "$template" || exit 1
  copy_prefix "$template" "$prefix"
  rm -f "$prefix/.qx917-template"
  touch "$ready"
fi
if ! start_server; then
  # Already running. Its desktop process drives the display it was started with (none, or
  # another X server): a program for this display needs a server of its own.
  if [ "$(cat "$server_display" 2>/dev/null)" != "${DISPLAY:-}" ]; then
    "$server" -k 9>&- >/dev/null 2>&1 || true
    "$server" -w 9>&- || true
    start_server || true
  fi
fi
exec 9>&-

[ "$prepare" -eq 1 ] && exit 0

if [ "$raw" -eq 1 ]; then
  exec "$loader" "$@"
fi
set +e
# Each line passed on as it comes; `sed -u` would read the output a byte per system call
# (seconds for a program's megabyte).
"$loader" "$@" | perl -pe 'BEGIN { $| = 1 } s/\r$//'
status=${PIPESTATUS[0]}
exit "$status"
