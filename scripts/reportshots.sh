#!/usr/bin/env bash
# Pictures of the report pages for docs/reports/: the tool fills a sample declaration, lets
# its record compute it (on a database of its own, empty) and draws each page of every form
# with report pages as a PNG, on the offscreen platform (no X server).
#
# Usage: scripts/reportshots.sh BUILD_FOLDER [OUTPUT_FOLDER]
#   BUILD_FOLDER holds bin/ewidar_reportshots (cmake --build BUILD --target ewidar_reportshots);
#   OUTPUT_FOLDER defaults to docs/reports.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:?usage: reportshots.sh BUILD_FOLDER [OUTPUT_FOLDER]}
out=${2:-$root/docs/reports}
tool="$build/bin/ewidar_reportshots"
[ -x "$tool" ] || { echo "reportshots.sh: $tool not built" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$root/scripts/create-db.sh" "$work/EWIDAR.FDB" >/dev/null
mkdir -p "$out"
HOME="$work" QT_QPA_PLATFORM=offscreen "$tool" "$work/EWIDAR.FDB" "$out"
