# Sourced by the scripts that play the real program in a window. They set `data`, the game's data folder, and `log`,
# where its log goes, and end a game that is still running on their way out: `[ -z "$pid" ] || kill -9 "$pid"`.
pid=

fail() {
    echo "$1"
    cat "$log"
    exit 1
}

# start PROGRAM
start() {
    # Emptied here and not only by the redirection below, which happens in the background: an await could otherwise
    # read the last start's log.
    : >"$log"
    # The graphics driver keeps memory to the end, which is no leak of ours.
    XDG_DATA_HOME=$data ALSOFT_DRIVERS=null ASAN_OPTIONS=detect_leaks=0 "$1" 2>"$log" &
    pid=$!
}

# await LINE WHAT: waits until the log has the line.
await() {
    for _ in $(seq 1200); do
        grep -qF "$1" "$log" && return
        kill -0 "$pid" 2>/dev/null || fail "The game ended before $2."
        sleep 0.1
    done
    fail "$2 never came."
}

await_scene() {
    await "scene $1 ready" "the scene $1"
}

window() {
    xdotool search --name '^Wrackholt$' | tail -1
}

# Asks the game to quit, as the system does when the session ends, and expects it to end cleanly.
stop() {
    kill -TERM "$pid"
    wait "$pid" || fail "The game did not quit cleanly."
    pid=
}

# Closes the game's window, as the desktop's close button does, and expects the game to end cleanly.
close() {
    "$(dirname "${BASH_SOURCE[0]}")/close_window.py" "$(window)"
    wait "$pid" || fail "The game did not close cleanly."
    pid=
}

no_errors() {
    ! grep -q ' error: ' "$log" || fail "The game logged an error."
}
