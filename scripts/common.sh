# Shared by run.sh and test.sh: the Debian packages the program needs, installed only
# when missing, as root or through sudo.

EWIDAR_PACKAGES=(
    g++ cmake ninja-build
    qt6-base-dev
    libfbclient2 firebird-dev firebird3.0-server-core firebird3.0-utils
    libgtest-dev libbenchmark-dev
    fonts-liberation2 poppler-utils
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
