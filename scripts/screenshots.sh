#!/usr/bin/env bash
# Pictures of the entry screens for docs/screens/: starts an X server (Xvfb), creates a
# database of its own, and runs the screenshot tool, which opens each screen on a sample
# client, fills in sample values and saves its first page as a PNG.
#
# Usage: scripts/screenshots.sh BUILD_FOLDER [OUTPUT_FOLDER]
#   BUILD_FOLDER holds bin/ewidar_screenshots (cmake --build BUILD --target ewidar_screenshots);
#   OUTPUT_FOLDER defaults to docs/screens.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=common.sh
source "$root/scripts/common.sh"
build=${1:?usage: screenshots.sh BUILD_FOLDER [OUTPUT_FOLDER]}
out=${2:-$root/docs/screens}
tool="$build/bin/ewidar_screenshots"
[ -x "$tool" ] || { echo "screenshots.sh: $tool not built" >&2; exit 1; }
command -v Xvfb >/dev/null || { echo "screenshots.sh: Xvfb is not installed (package xvfb)" >&2; exit 1; }

work=$(mktemp -d)
xvfb_pid=""
cleanup() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

ewidar_start_xvfb "$work" 1280x1600x24
[ -n "$display" ] || { echo "screenshots.sh: Xvfb could not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }

"$root/scripts/create-db.sh" "$work/EWIDAR.FDB" >/dev/null
mkdir -p "$work/home" "$work/config" "$out"
DISPLAY=":$display" HOME="$work/home" XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORM=xcb \
    "$tool" "$work/EWIDAR.FDB" "$out"
