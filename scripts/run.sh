#!/usr/bin/env bash
# Installs what is missing, builds, creates the settings file and the local database on
# the first run, and starts the program.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

# The program is a windowed one: without a graphical display Qt could only abort.
# QT_QPA_PLATFORM chosen by the user (e.g. vnc, offscreen) counts as a display.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "Ewidar jest programem okienkowym i potrzebuje ekranu graficznego, a tu go nie ma" >&2
    echo "(zmienne DISPLAY i WAYLAND_DISPLAY są puste). Uruchom $0 w sesji graficznej" >&2
    echo "(X11 lub Wayland) albo przez ssh -X z komputera, który ma ekran." >&2
    exit 1
fi
# shellcheck source=common.sh
source "$root/scripts/common.sh"
ewidar_install_missing
ewidar_lock_dir

build="$root/build"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DEWIDAR_TESTS=OFF -DEWIDAR_BENCH=OFF >/dev/null
# The program alone: the picture tools of docs/ are built when asked for (README).
cmake --build "$build" --parallel --target ewidar

bin="$build/bin"
mkdir -p "$bin"
ini="$bin/Ewidar.ini"
if [ ! -f "$ini" ]; then
    data="${XDG_DATA_HOME:-$HOME/.local/share}/Ewidar"
    mkdir -p "$data"
    # Readable by its owner alone from its first byte: it holds the password.
    (
        umask 077
        cat >"$ini" <<INI
[Baza]
Plik=$data/EWIDAR.FDB
Uzytkownik=sysdba
Haslo=plumcider
INI
    )
    echo "Utworzono plik ustawień: $ini"
fi

# "Plik" of section [Baza], read as the program reads it: names without regard to case,
# the value the rest of the line with the blanks around it removed.
db=$(awk '
    { line = $0; sub(/\r$/, "", line) }
    line ~ /^[ \t]*\[.*\][ \t]*$/ {
        s = line; gsub(/^[ \t]*\[[ \t]*|[ \t]*\][ \t]*$/, "", s); baza = tolower(s) == "baza"; next
    }
    baza && line !~ /^[ \t]*[;#]/ && (i = index(line, "=")) > 1 {
        k = substr(line, 1, i - 1); gsub(/^[ \t]+|[ \t]+$/, "", k)
        if (tolower(k) == "plik") { v = substr(line, i + 1); gsub(/^[ \t]+|[ \t]+$/, "", v); print v; exit }
    }' "$ini")
case "$db" in
*:*) ;; # a database on a server: it exists there already
"") echo "W pliku $ini brak ścieżki bazy danych (sekcja [Baza], klucz Plik)." >&2; exit 1 ;;
*)
    if [ ! -f "$db" ]; then
        "$root/scripts/create-db.sh" "$db" # readable by its owner only from the start
        echo "Utworzono lokalną bazę danych: $db"
    fi
    ;;
esac

if [ ! -x "$bin/ewidar" ]; then
    echo "Nie zbudowano programu $bin/ewidar." >&2
    exit 1
fi
exec "$bin/ewidar"
