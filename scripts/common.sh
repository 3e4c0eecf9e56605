# Shared by run.sh and test.sh: the Debian packages the program needs, installed only
# when missing, as root or through sudo.

EWIDAR_PACKAGES=(
    g++ cmake ninja-build
    qt6-base-dev qt6-translations-l10n
    libfbclient2 firebird-dev firebird3.0-server-core firebird3.0-utils firebird3.0-server
    libpng-dev libgtest-dev libbenchmark-dev
    fonts-liberation2 poppler-utils
    xvfb xdotool
)

ewidar_install_missing() {
    local missing=()
    local p
    for p in "${EWIDAR_PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Instalowanie brakujących pakietów: ${missing[*]}"
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null || { echo "Brak uprawnień administratora (sudo) do instalacji pakietów." >&2; return 1; }
        sudo=(sudo)
    fi
    export DEBIAN_FRONTEND=noninteractive
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# The embedded engine keeps its lock files in /tmp/firebird; when another user made that
# folder first, use one of our own.
ewidar_lock_dir() {
    if [ -d /tmp/firebird ] && [ ! -w /tmp/firebird ]; then
        export FIREBIRD_LOCK="${XDG_RUNTIME_DIR:-/tmp}/ewidar-firebird-$(id -u)"
        mkdir -p "$FIREBIRD_LOCK"
    fi
}

# A Firebird server on loopback for the tests that reach a database through a server
# ("localhost:/path"). Started when it is not running and we may start it; the tests
# learn where it is and how to log in from the environment.
ewidar_test_server() {
    local pwfile=/etc/firebird/3.0/SYSDBA.password
    [ -x /usr/sbin/fbguard ] || return 0
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo -n)
    if ! pgrep -x firebird >/dev/null; then
        "${sudo[@]}" /usr/sbin/fbguard -daemon -forever 2>/dev/null || return 0
        local i
        for i in 1 2 3 4 5 6 7 8 9 10; do
            pgrep -x firebird >/dev/null && break
            sleep 0.5
        done
    fi
    local password
    password=$("${sudo[@]}" sed -n 's/^ISC_PASSWORD="\{0,1\}\([^"]*\)"\{0,1\}$/\1/p' "$pwfile" 2>/dev/null) || return 0
    [ -n "$password" ] || return 0
    export EWIDAR_TEST_SERVER=localhost
    export EWIDAR_TEST_SERVER_USER=SYSDBA
    export EWIDAR_TEST_SERVER_PASSWORD="$password"
}

# Starts a private X server (Xvfb) of the given screen size ("1280x1024x24") that picks a
# free display itself and writes its number once it is ready. Sets xvfb_pid and display;
# display stays empty when the server could not start (its log is WORK/xvfb.log).
ewidar_start_xvfb() {
    local work=$1 size=$2
    Xvfb -displayfd 3 -screen 0 "$size" -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    display=""
    for _ in $(seq 100); do
        display=$(head -n 1 "$work/display" 2>/dev/null || true)
        [ -n "$display" ] && break
        kill -0 "$xvfb_pid" 2>/dev/null || break
        sleep 0.1
    done
}
