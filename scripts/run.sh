#!/usr/bin/env bash
# Installs what is missing, builds, creates the settings file and the local database on
# the first run, and starts the program.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=common.sh
source "$root/scripts/common.sh"
ewidar_install_missing
ewidar_lock_dir

build="$root/build"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DEWIDAR_TESTS=OFF -DEWIDAR_BENCH=OFF >/dev/null
cmake --build "$build" --parallel

bin="$build/bin"
mkdir -p "$bin"
ini="$bin/Ewidar.ini"
if [ ! -f "$ini" ]; then
    data="${XDG_DATA_HOME:-$HOME/.local/share}/Ewidar"
    mkdir -p "$data"
    cat >"$ini" <<INI
[Baza]
Plik=$data/EWIDAR.FDB
Uzytkownik=sysdba
Haslo=plumcider
INI
    chmod 600 "$ini"
    echo "Utworzono plik ustawień: $ini"
fi

db=$(sed -n 's/^Plik=//p' "$ini" | head -n 1)
case "$db" in
*:*) ;; # a database on a server: it exists there already
"") echo "W pliku $ini brak ścieżki bazy danych (sekcja [Baza], klucz Plik)." >&2; exit 1 ;;
*)
    if [ ! -f "$db" ]; then
        "$root/scripts/create-db.sh" "$db"
        chmod 600 "$db"
        echo "Utworzono lokalną bazę danych: $db"
    fi
    ;;
esac

if [ ! -x "$bin/ewidar" ]; then
    echo "Nie zbudowano programu $bin/ewidar." >&2
    exit 1
fi
exec "$bin/ewidar"
