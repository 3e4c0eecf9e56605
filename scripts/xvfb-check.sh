#!/usr/bin/env bash
# First checks that scripts/run.sh, started without a graphical display, says so and ends.
# Then starts the built program on a real X server (Xvfb) with a freshly created database,
# waits for its main window, checks its caption and default size, opens its "System" menu
# and reads the menu back from the screen (it must show its items, not a blank
# rectangle), and ends it through its "&Zakończ" button (Alt+Z typed into the window);
# then starts it again once for each of SIGTERM, SIGINT and SIGHUP and sends it that
# signal. Each time the program must end by itself, cleanly, and leave its window
# settings file behind.
#
# Usage: scripts/xvfb-check.sh PATH/TO/ewidar PATH/TO/ewidar_screen_colours
# Exit 0: passed; 77: skipped because no X server could be started; anything else: failed.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=common.sh
source "$root/scripts/common.sh"
program=${1:?usage: xvfb-check.sh PATH/TO/ewidar PATH/TO/ewidar_screen_colours}
screen_colours=${2:?usage: xvfb-check.sh PATH/TO/ewidar PATH/TO/ewidar_screen_colours}
skip=77

# Without any graphical display run.sh explains in Polish that the program needs one and
# ends with status 1 before it installs or builds anything; the README quotes that text.
status=0
said=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 60 "$root/scripts/run.sh" 2>&1 >/dev/null) ||
    status=$?
if [ "$status" -ne 1 ] || ! grep -q 'potrzebuje ekranu graficznego' <<<"$said"; then
    echo "FAIL: run.sh without a display ended with status $status, saying: $said" >&2
    exit 1
fi
if ! tr '\n' ' ' <"$root/README.md" | grep -qF "$(head -n 1 <<<"$said")"; then
    echo "FAIL: README.md does not quote run.sh's message without a display: $(head -n 1 <<<"$said")" >&2
    exit 1
fi

command -v Xvfb >/dev/null || { echo "SKIP: Xvfb is not installed (package xvfb)"; exit $skip; }
command -v xdotool >/dev/null || { echo "FAIL: xdotool is not installed (package xdotool)" >&2; exit 1; }

work=$(mktemp -d)
xvfb_pid=""
program_pid=""
# The program left running by a failed check ends first, on its X server and with its
# database still there: a program whose database file is removed under it can keep
# spinning on its way out, holding the database engine's machine-wide lock.
cleanup() {
    if [ -n "$program_pid" ]; then
        kill "$program_pid" 2>/dev/null || true
        for _ in $(seq 100); do
            kill -0 "$program_pid" 2>/dev/null || break
            sleep 0.1
        done
        kill -s KILL "$program_pid" 2>/dev/null || true
    fi
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

ewidar_start_xvfb "$work" 1280x1024x24
if [ -z "$display" ]; then
    echo "SKIP: Xvfb could not start:"
    cat "$work/xvfb.log"
    exit $skip
fi
export DISPLAY=":$display"

# The program with its own settings file beside it and a database of its own; the
# user's configuration folder is the check's own too.
mkdir -p "$work/bin" "$work/config" "$work/home"
cp "$program" "$work/bin/ewidar"
"$root/scripts/create-db.sh" "$work/EWIDAR.FDB" >/dev/null
printf '[Baza]\nPlik=%s\nUzytkownik=SYSDBA\nHaslo=\n' "$work/EWIDAR.FDB" >"$work/bin/Ewidar.ini"

settings="$work/config/Varnok/Ewidar/Ewidar.ini"

# Starts the program and waits for its main window; sets program_pid and window.
start_program() {
    rm -f "$settings"
    HOME="$work/home" XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORM=xcb \
        "$work/bin/ewidar" >"$work/ewidar.log" 2>&1 &
    program_pid=$!
    window=""
    for _ in $(seq 100); do
        window=$(xdotool search --onlyvisible --name '^Ewidar 3\.0$' 2>/dev/null | head -n 1 || true)
        [ -n "$window" ] && break
        kill -0 "$program_pid" 2>/dev/null || break
        sleep 0.2
    done
    if [ -z "$window" ]; then
        echo "FAIL: the main window \"Ewidar 3.0\" did not appear" >&2
        cat "$work/ewidar.log" >&2
        exit 1
    fi
}

# Expects the program to end by itself within ten seconds, with status 0 and its window
# settings file written; HOW says what ended it.
expect_clean_end() {
    local how=$1 status=""
    for _ in $(seq 100); do
        if ! kill -0 "$program_pid" 2>/dev/null; then
            status=0
            wait "$program_pid" || status=$?
            break
        fi
        sleep 0.1
    done
    if [ -z "$status" ]; then
        echo "FAIL: the program did not end after $how" >&2
        exit 1
    fi
    program_pid=""
    if [ "$status" -ne 0 ]; then
        echo "FAIL: after $how the program ended with status $status" >&2
        cat "$work/ewidar.log" >&2
        exit 1
    fi
    if ! grep -q '^Width=726' "$settings" 2>/dev/null; then
        echo "FAIL: after $how the main window did not write its settings to $settings" >&2
        exit 1
    fi
}

start_program
size=$(xdotool getwindowgeometry "$window" | sed -n 's/^ *Geometry: //p')
if [ "$size" != "726x450" ]; then
    echo "FAIL: the main window is $size, not the default 726x450" >&2
    exit 1
fi

# A click on "System" in the menu bar opens the menu, a window of its own over the main
# window. Read back from the screen as the X server shows it, the menu's rectangle must
# hold its items' text on the menu's background: an unpainted popup is one colour.
xdotool mousemove --window "$window" 25 8 click 1
popup=""
for _ in $(seq 50); do
    popup=$(xdotool search --onlyvisible --class '^Ewidar$' 2>/dev/null | grep -vx "$window" | head -n 1 || true)
    [ -n "$popup" ] && break
    sleep 0.1
done
if [ -z "$popup" ]; then
    echo "FAIL: a click on \"System\" opened no menu" >&2
    exit 1
fi
eval "$(xdotool getwindowgeometry --shell "$popup")"
colours=0
for _ in $(seq 10); do
    colours=$(QT_QPA_PLATFORM=xcb "$screen_colours" "$X" "$Y" "$WIDTH" "$HEIGHT" 2>>"$work/colours.log") ||
        colours=0
    [ "$colours" -gt 1 ] && break
    sleep 0.1
done
if [ "$colours" -le 1 ]; then
    echo "FAIL: the \"System\" menu (${WIDTH}x$HEIGHT+$X+$Y) shows on the screen as one colour" >&2
    cat "$work/colours.log" >&2
    exit 1
fi
xdotool key Escape
echo "PASS: the \"System\" menu shows on the screen (${WIDTH}x$HEIGHT, $colours colours)"

# Without a window manager the window gets the keyboard by being given the input focus.
xdotool windowfocus --sync "$window"
xdotool key --clearmodifiers alt+z
expect_clean_end '"&Zakończ"'
echo "PASS: main window shown on $DISPLAY ($size) and closed through \"&Zakończ\""

# The system's requests to end (shutdown or `kill`, Ctrl+C, logout) end it the same way,
# without a question, once its main window is up on its database connection.
for signal in TERM INT HUP; do
    start_program
    kill -s "$signal" "$program_pid"
    expect_clean_end "SIG$signal"
    echo "PASS: SIG$signal ended the program with its settings written"
done
