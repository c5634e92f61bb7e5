#!/usr/bin/env bash
# Sets up, builds and starts the calculator window.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/setup.sh" default
exec "$root/build/default/app/qt/qx917calc"
