#!/usr/bin/env bash
# The game's player against the desktop's keyring, on a session bus of its own: a keyring that is locked, one that
# does not answer, and a home folder that is renamed must each leave the player as he was.
#   keyring.sh PARADE_DRIVE
# Prints how long the start, a pause and the quit of each run took; SHOTS=FOLDER keeps a picture of each run.
set -euo pipefail
drive=$1
work=$(mktemp -d)
bus_pid=""
keyring_pid=""

finish() {
    [[ -n $keyring_pid ]] && kill -CONT "$keyring_pid" 2>/dev/null && kill "$keyring_pid" 2>/dev/null
    [[ -n $bus_pid ]] && kill "$bus_pid" 2>/dev/null
    [[ -n ${KEEP_WORK:-} ]] || rm -rf "$work"; echo "work: $work" >&2
}
trap finish EXIT
trap 'exit 1' INT TERM

# KEEP_GOING=1 goes on past a failure, to see every case; ONLY=silent (or locked, moved) plays that case alone.
want() { [[ -z ${ONLY:-} || ${ONLY} == "$1" ]]; }
failures=0
fail() {
    echo "FAILED: $*" >&2
    failures=$((failures + 1))
    [[ -n ${KEEP_GOING:-} ]] || exit 1
}

set_home() {
    export HOME=$1 XDG_DATA_HOME=$1/.local/share XDG_CACHE_HOME=$1/.cache
    data=$XDG_DATA_HOME/parade
}

mkdir -p "$work/run" "$work/home" && chmod 700 "$work/run"
export XDG_RUNTIME_DIR=$work/run
set_home "$work/home"
keyrings=$work/keyrings
mkdir -p "$keyrings"

{ read -r address; read -r bus_pid; } < <(dbus-daemon --session --fork --print-address=1 --print-pid=1)
export DBUS_SESSION_BUS_ADDRESS=$address

has_keyring() {
    gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
        --method org.freedesktop.DBus.NameHasOwner org.freedesktop.secrets 2>/dev/null | grep -q true
}

# The keyring keeps its files apart from the game's home, so that moving the home leaves them.
start_keyring() {
    local unlock=$1
    if [[ $unlock == unlocked ]]; then
        XDG_DATA_HOME=$keyrings gnome-keyring-daemon --foreground --components=secrets --unlock \
            <<<"password" >>"$work/keyring.log" 2>&1 &
    else
        XDG_DATA_HOME=$keyrings gnome-keyring-daemon --foreground --components=secrets \
            </dev/null >>"$work/keyring.log" 2>&1 &
    fi
    keyring_pid=$!
    for _ in $(seq 200); do has_keyring && return; sleep 0.05; done
    KEEP_GOING="" fail "the keyring daemon did not start"
}

stop_keyring() {
    kill -CONT "$keyring_pid" 2>/dev/null || true
    kill "$keyring_pid"
    wait "$keyring_pid" 2>/dev/null || true
    keyring_pid=""
    for _ in $(seq 200); do has_keyring || return 0; sleep 0.05; done
    KEEP_GOING="" fail "the keyring daemon did not stop"
}

now() { date +%s.%N; }

# One run of the game: its start, some play, a pause and a resume, more play, and the quit. Each line of the drive's
# answers is timed from the command before it.
play() {
    local name=$1 log=$work/$1.log
    local start answered paused quitted
    coproc GAME { exec "$drive" 2>"$log"; }
    start=$(now)
    echo "step 0.1" >&"${GAME[1]}"
    read -r _ <&"${GAME[0]}"
    answered=$(now)
    echo "step 3" >&"${GAME[1]}"
    read -r _ <&"${GAME[0]}"
    local before_pause
    before_pause=$(now)
    local played
    played=$(echo "$before_pause - $answered" | bc)
    if [[ -n ${SHOTS:-} ]]; then
        echo "shot $SHOTS/$name.png" >&"${GAME[1]}"
        read -r _ <&"${GAME[0]}"
        before_pause=$(now)
    fi
    echo "pause" >&"${GAME[1]}"
    read -r _ <&"${GAME[0]}"
    paused=$(now)
    printf 'resume\nstep 3\n' >&"${GAME[1]}"
    read -r _ <&"${GAME[0]}"
    read -r _ <&"${GAME[0]}"
    local before_quit
    before_quit=$(now)
    echo "quit" >&"${GAME[1]}"
    read -r _ <&"${GAME[0]}" || true
    wait "$GAME_PID" || fail "$name: the game did not end well"
    quitted=$(now)
    printf '%-14s start %6.2f s   180 frames of play %6.2f s   pause %6.2f s   quit %6.2f s\n' "$name" \
        "$(echo "$answered - $start" | bc)" "$played" "$(echo "$paused - $before_pause" | bc)" \
        "$(echo "$quitted - $before_quit" | bc)"
    echo "$answered - $start" | bc >"$work/$name.start"
    echo "$paused - $before_pause" | bc >"$work/$name.pause"
    echo "$quitted - $before_quit" | bc >"$work/$name.quit"
}

player() { grep -o '"authPlayerId": *"[^"]*"' "$data/preferences.json" | sed 's/.*"\([^"]*\)"$/\1/'; }
players() { find "$data/local_backend/players" -name "*.json" | wc -l; }
at_most() { [[ $(echo "$1 <= $2" | bc) == 1 ]]; }

start_keyring unlocked
play first
first=$(player)
[[ -n $first && $(players) == 1 ]] || KEEP_GOING="" fail "the first run made no player"
grep -q authCreationKey "$data/credentials.json" 2>/dev/null && fail "the key went to the file, not the keyring"

# 1. A keyring that runs but is locked: the player waits, and is the same once it is unlocked.
if want locked; then
stop_keyring && start_keyring locked
play locked
[[ $(player) == "$first" && $(players) == 1 ]] || fail "a locked keyring made a new player"
grep -q "it is locked" "$work/locked.log" || fail "the log does not say that the keyring is locked"
stop_keyring && start_keyring unlocked
play unlocked
[[ $(player) == "$first" && $(players) == 1 ]] || fail "after the keyring was unlocked, the player changed"
grep -q "refuses the key" "$work/unlocked.log" && fail "a request was refused"
fi

# 2. The home folder renamed.
if want moved; then
mv "$work/home" "$work/renamed"
set_home "$work/renamed"
play moved
[[ $(player) == "$first" && $(players) == 1 ]] || fail "a renamed home made a new player"
fi

# 3. A keyring that takes its name on the bus and never answers.
if want silent; then
kill -STOP "$keyring_pid"
play silent
[[ $(player) == "$first" && $(players) == 1 ]] || fail "a silent keyring made a new player"
for phase in start pause quit; do
    bound=10
    [[ $phase != start ]] && bound=3
    at_most "$(cat "$work/silent.$phase")" "$bound" || fail "with a silent keyring, the $phase took $(cat "$work/silent.$phase") s"
done
kill -CONT "$keyring_pid"
play answering
[[ $(player) == "$first" && $(players) == 1 ]] || fail "after the keyring answered again, the player changed"
fi
# 3. The same at a first start, which makes the player and stores his key.
if want first-silent; then
set_home "$work/fresh"
kill -STOP "$keyring_pid"
play first-silent
[[ -n $(player) && $(players) == 1 ]] || fail "a first start with a silent keyring made no player"
for phase in start pause quit; do
    bound=10
    [[ $phase != start ]] && bound=3
    at_most "$(cat "$work/first-silent.$phase")" "$bound" ||
        fail "with a silent keyring, the first start's $phase took $(cat "$work/first-silent.$phase") s"
done
kill -CONT "$keyring_pid"
fi

[[ $failures == 0 ]] || exit 1
echo "the player stayed $first"
