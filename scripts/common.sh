# What ./run and ./check share. They source it from the project's root.

announce() { printf '\n\033[1m== %s\033[0m\n' "$1"; }

# step "What it is" command...: runs the command, and ends the script with a plain message if it fails. While a step
# started by `alongside` runs, the command runs as a job of its own, so that a failure on the other side stops it.
step() {
    local title=$1 started=$SECONDS status
    shift
    announce "$title"
    if [ -n "$side_pid" ]; then
        "$@" &
        front_pid=$!
        wait "$front_pid"
        status=$?
        front_pid=
    else
        "$@"
        status=$?
    fi
    [ "$status" = 0 ] || failed "$title"
    took "$title" "$started"
}

failed() {
    printf '\n\033[1;31mFailed: %s\033[0m\n' "$1" >&2
    exit 1
}

took() { printf '(%s: %d min %02d s)\n' "$1" $(((SECONDS - $2) / 60)) $(((SECONDS - $2) % 60)); }

# alongside "What it is" command...: starts the command beside the steps that follow, with its output held in a file
# until `joined` shows it. If it fails, the run stops at once with its name. Needs `set -m`, so that each job is a
# process group that can be ended whole.
side_pid=
front_pid=
side_title=
side_log=
alongside() {
    side_title=$1
    shift
    side_log=$(mktemp)
    announce "$side_title: started beside the next steps"
    trap side_failed USR1
    trap 'exit 130' INT TERM
    trap end_jobs EXIT
    (
        trap - USR1 INT TERM EXIT
        "$@" >"$side_log" 2>&1 || kill -USR1 $$
    ) &
    side_pid=$!
    side_started=$SECONDS
}

# joined: waits for the command that `alongside` started and shows what it wrote.
joined() {
    wait "$side_pid"
    local status=$?
    announce "$side_title"
    cat "$side_log"
    side_pid=
    [ "$status" = 0 ] || failed "$side_title"
    took "$side_title" "$side_started"
}

side_failed() {
    trap - USR1
    local pid=$side_pid
    side_pid=
    [ -z "$front_pid" ] || { disown "$front_pid" && kill -- -"$front_pid"; } 2>/dev/null
    wait "$pid"
    announce "$side_title"
    cat "$side_log"
    failed "$side_title"
}

end_jobs() {
    local pid
    for pid in $front_pid $side_pid; do
        { disown "$pid" && kill -- -"$pid"; } 2>/dev/null
    done
    [ -z "$side_log" ] || rm -f "$side_log"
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
