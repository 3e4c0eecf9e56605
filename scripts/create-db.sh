#!/usr/bin/env bash
# Creates an empty Ewidar database (embedded Firebird file) from db/schema.sql.
# Usage: scripts/create-db.sh PATH [USER]
# The file must not exist yet. The engine runs in-process: no server is needed.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
target=${1:?usage: create-db.sh PATH [USER]}
user=${2:-SYSDBA}
if [ -e "$target" ]; then
    echo "create-db.sh: $target already exists" >&2
    exit 1
fi
mkdir -p "$(dirname "$target")"
isql=$(command -v isql-fb || command -v isql || true)
[ -n "$isql" ] || { echo "create-db.sh: isql-fb not found (package firebird3.0-utils)" >&2; exit 1; }
script=$(mktemp)
trap 'rm -f "$script"' EXIT
path=${target//\'/\'\'}
{
    echo "SET SQL DIALECT 3;"
    echo "CREATE DATABASE '$path' USER '$user' PAGE_SIZE 8192 DEFAULT CHARACTER SET WIN1250;"
    cat "$here/db/schema.sql"
} >"$script"
"$isql" -q -b -ch UTF8 -i "$script"
