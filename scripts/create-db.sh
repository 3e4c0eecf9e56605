#!/usr/bin/env bash
# Creates an empty Ewidar database from db/schema.sql.
# Usage: scripts/create-db.sh TARGET [USER]
#   TARGET is a file path (the embedded engine runs in-process: no server needed) or
#   host:/path on a Firebird server; a server takes the password from ISC_PASSWORD.
# A file target must not exist yet; it is readable and writable by its owner only from the
# moment it exists under its name: the engine creates it group-readable, so it is made in a
# folder of the owner's own beside the target and given its name once it is owner-only.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
target=${1:?usage: create-db.sh TARGET [USER]}
user=${2:-SYSDBA}
creating=$target
private=""
script=""
trap 'rm -f "$script"; [ -z "$private" ] || rm -rf "$private"' EXIT
case "$target" in
*:*) ;; # on a server: the server checks the path
*)
    if [ -e "$target" ]; then
        echo "create-db.sh: $target already exists" >&2
        exit 1
    fi
    mkdir -p "$(dirname "$target")"
    private=$(mktemp -d "$(dirname "$target")/.create-db.XXXXXX")
    creating="$private/$(basename "$target")"
    ;;
esac
isql=$(command -v isql-fb || command -v isql || true)
[ -n "$isql" ] || { echo "create-db.sh: isql-fb not found (package firebird3.0-utils)" >&2; exit 1; }
script=$(mktemp)
chmod 600 "$script"
quote() { printf "'%s'" "${1//\'/\'\'}"; }
password=""
[ -n "${ISC_PASSWORD:-}" ] && password=" PASSWORD $(quote "$ISC_PASSWORD")"
{
    echo "SET SQL DIALECT 3;"
    echo "CREATE DATABASE $(quote "$creating") USER $(quote "$user")$password PAGE_SIZE 8192 DEFAULT CHARACTER SET WIN1250;"
    cat "$here/db/schema.sql"
} >"$script"
"$isql" -q -b -ch UTF8 -i "$script"
if [ -n "$private" ]; then
    chmod 600 "$creating"
    # A link is made only where no file has that name, also one made meanwhile.
    if ! ln "$creating" "$target" 2>/dev/null; then
        if [ -e "$target" ]; then
            echo "create-db.sh: $target already exists" >&2
            exit 1
        fi
        mv -n "$creating" "$target" # a file system without links
    fi
fi
