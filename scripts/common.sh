# What ./run and ./check share. They source it from the project's root.

announce() { printf '\n\033[1m== %s\033[0m\n' "$1"; }

# step "What it is" command...: runs the command, and ends the script with a plain message if it fails.
step() {
    local title=$1
    shift
    announce "$title"
    "$@" || { printf '\n\033[1;31mFailed: %s\033[0m\n' "$title" >&2; exit 1; }
}

# Installs those of the given Debian packages that are missing.
install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian; make sure that the equivalents of these are installed: $*"
        return 0
    fi
    local package missing=() as_root=()
    for package in "$@"; do
        [ "$(dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null | sort -u)" = installed ] ||
            missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || { echo "All are there."; return 0; }
    echo "Installing: ${missing[*]}"
    [ "$(id -u)" = 0 ] || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq &&
        "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [target...]
build() {
    local preset=$1
    shift
    cmake --preset "$preset" --log-level=WARNING >/dev/null || return
    # A log gets every fiftieth line of progress; a terminal gets Ninja's own line.
    if [ -t 1 ]; then
        ninja -C "build/$preset" "$@"
    else
        ninja -C "build/$preset" "$@" | awk '/GLOB mismatch/ { next } !/^\[[0-9]+\// || ++steps % 50 == 0 { print; fflush() }'
    fi
}
