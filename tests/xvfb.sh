# SPDX-License-Identifier: GPL-3.0-or-later
# The set-up the real-window tests share, sourced by them: the tools checked
# (exit 77, skipped, when one is missing), a scratch folder, a virtual X
# server and the window of a program started on it. PROG names the program
# whose log fail() shows.
#
# Nothing here waits a fixed time for something to happen: each step waits
# for what it needs (the server answering, the window mapped and focused, the
# program idle after its keys, the program gone), polling under a watchdog
# that only catches a hang. WATCHDOG (seconds) is far beyond what a loaded,
# sanitized run takes.
WATCHDOG=${WATCHDOG:-120}

need_tools() {
    for tool in "$@"; do
        command -v "$tool" >/dev/null 2>&1 || { echo "SKIP: $tool is not installed"; exit 77; }
    done
}

WORK=$(mktemp -d)
XPID=
KPID=
WMPID=
cleanup() {
    [ -n "$KPID" ] && kill "$KPID" 2>/dev/null
    [ -n "$WMPID" ] && kill "$WMPID" 2>/dev/null
    [ -n "$XPID" ] && kill "$XPID" 2>/dev/null
    rm -rf "$WORK"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*"
    if [ -n "${PROG:-}" ]; then
        if [ -s "$WORK/$PROG.log" ]; then sed 's/^/  program: /' "$WORK/$PROG.log"; else echo "  (the program wrote nothing)"; fi
        [ -s "$WORK/$PROG.keys" ] && echo "  its last key log line: $(tail -n 1 "$WORK/$PROG.keys")"
    fi
    exit 1
}

# within SECONDS COMMAND...: runs COMMAND until it succeeds (status 0) or
# SECONDS have passed (status 1).
within() {
    deadline=$(($(date +%s) + $1))
    shift
    until "$@" >/dev/null 2>&1; do
        [ "$(date +%s)" -lt "$deadline" ] || return 1
        sleep 0.05
    done
}

# until_true WHAT COMMAND...: runs COMMAND until it succeeds; fails naming
# WHAT when the watchdog runs out first.
until_true() {
    what=$1
    shift
    within "$WATCHDOG" "$@" || fail "$what (nothing after ${WATCHDOG} s)"
}

# start_xvfb FIRST_DISPLAY DEPTH: a screen of the lesson's view size (or
# XVFB_SCREEN, WxH) on the first free display from FIRST_DISPLAY, as DISPLAY.
start_xvfb() {
    DISP=$1
    while [ -e "/tmp/.X11-unix/X$DISP" ] || [ -e "/tmp/.X$DISP-lock" ]; do DISP=$((DISP + 1)); done
    Xvfb ":$DISP" -screen 0 "${XVFB_SCREEN:-1366x768}x$2" -nolisten tcp >"$WORK/xvfb.log" 2>&1 &
    XPID=$!
    export DISPLAY=":$DISP"
    until_true "Xvfb did not start" x_answers
}
x_answers() {
    xdotool getmouselocation >/dev/null 2>&1
}

# start_wm: a window manager (openbox) on the server, for what only one
# answers (fullscreen, maximised); waits until it has taken the screen.
wm_running() {
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"
}
wm_running_or_gone() {
    wm_running || ! kill -0 "$WMPID" 2>/dev/null
}
# Once in a while under a loaded test run openbox never took the screen; the
# cause is not known yet, so a window manager that ended or hangs is started
# again (at most three times) and its own output shown if it never does.
start_wm() {
    for try in 1 2 3; do
        openbox --sm-disable >"$WORK/wm$try.log" 2>&1 &
        WMPID=$!
        within $((WATCHDOG / 3)) wm_running_or_gone
        wm_running && return 0
        echo "openbox did not take the screen (try $try):"
        sed 's/^/  openbox: /' "$WORK/wm$try.log"
        kill "$WMPID" 2>/dev/null
        wait "$WMPID" 2>/dev/null
    done
    fail "openbox did not start"
}

# The program's key log (LESSON_KEY_LOG): a line "idle N" each time it has
# taken N keys, shown what they did, and waits for more.
KEYS_SENT=0
program_idle() {
    grep -qx "idle $1" "$WORK/$PROG.keys" 2>/dev/null
}
program_gone() {
    ! kill -0 "$KPID" 2>/dev/null
}
idle_or_gone() {
    program_idle "$1" || program_gone
}

# start_program COMMAND TITLE: runs it (its output in $WORK/$PROG.log) as KPID,
# waits for its window, WID, mapped and focused, and for its first screen.
# SIGINT as from a terminal or a desktop: behind a shell's & it is ignored.
start_program() {
    : >"$WORK/$PROG.keys"
    LESSON_KEY_LOG="$WORK/$PROG.keys" env --default-signal=INT "$1" >"$WORK/$PROG.log" 2>&1 &
    KPID=$!
    echo "$KPID" >"$WORK/$PROG.pid"  # for a caller that ran this in a subshell
    KEYS_SENT=0
    WID=$(timeout "$WATCHDOG" xdotool search --sync --onlyvisible --name "^$2\$" 2>/dev/null | head -n 1)
    program_gone && fail "$PROG ended instead of opening its window"
    [ -n "$WID" ] || fail "no $2 window appeared"
    timeout "$WATCHDOG" xdotool windowfocus --sync "$WID" || fail "the $2 window did not take the focus"
    until_true "$PROG showed no first screen" idle_or_gone 0
    program_gone && fail "$PROG ended at its first screen"
}

# Replay's key tokens as xdotool key names.
xkey() {
    case "$1" in
    Enter) echo Return ;;
    Space) echo space ;;
    /) echo slash ;;
    -) echo minus ;;
    .) echo period ;;
    *) echo "$1" ;;
    esac
}

# press TOKEN...: types each key and waits until the program has taken it and
# shown what it did (or has ended), so no key is sent ahead of the program.
press() {
    for key in "$@"; do
        xdotool key "$(xkey "$key")"
        KEYS_SENT=$((KEYS_SENT + 1))
        until_true "$PROG did not take key $KEYS_SENT ($key)" idle_or_gone "$KEYS_SENT"
    done
}

# same_screen SHOT HEADLESS WHAT: compares a screenshot with a headless
# picture of the same screen, scaled to the screenshot's size when they
# differ. The blinking entry cursor may differ, hence a tolerance.
same_screen() {
    shot=$1
    headless=$2
    what=$3
    size=$(identify -format '%wx%h' "$shot")
    convert "$headless" -resize "$size!" "$WORK/scaled.png"
    convert "$shot" -alpha off "$WORK/shot_rgb.png"
    diff=$(compare -metric RMSE "$WORK/shot_rgb.png" "$WORK/scaled.png" null: 2>&1 |
        sed -n 's/.*(\([0-9.e+-]*\)).*/\1/p')
    [ -n "$diff" ] || fail "compare gave no result for $what"
    echo "$what: RMSE (0..1) $diff"
    awk -v d="$diff" 'BEGIN { exit !(d < 0.015) }' || fail "the window's $what differs from the headless picture ($diff)"
}

# wait_exit WHAT: waits for the program to end and checks its status is 0.
wait_exit() {
    until_true "$PROG did not end $1" program_gone
    wait "$KPID"
    status=$?
    KPID=
    [ "$status" -eq 0 ] || fail "$PROG ended with status $status $1"
    if grep -q "X Error" "$WORK/$PROG.log"; then fail "$PROG reported an X error $1"; fi
}

# exit_keys REPLAY PROGRAM KEYS [CHAPTER]: sets EXIT_KEYS to KEYS with
# "menu-exit" the main menu's exit item and "chapter-exit" the choice that
# leaves CHAPTER (the one after its topics), as replay --topics reads them
# from the program's tables, so that a chapter or a topic added needs no test
# edited.
exit_keys() {
    "$1" "$2" --topics "$WORK/menu.txt" >/dev/null 2>&1
    menu=$(awk '$1 == "menu" { print $2 }' "$WORK/menu.txt")
    chapter=$(awk -v c="${4:-}" '$1 == "chapter" && $2 == c { print $3 + 1 }' "$WORK/menu.txt")
    case $3 in *menu-exit*) [ -n "$menu" ] || fail "replay --topics named no main menu of $2" ;; esac
    case $3 in *chapter-exit*) [ -n "$chapter" ] || fail "replay --topics gave no chapter ${4:-} of $2" ;; esac
    EXIT_KEYS=$(printf '%s\n' "$3" | sed "s/menu-exit/$menu/g; s/chapter-exit/$chapter/g")
}

# end_at WHERE HOW: starts kestrel (BIN/kestrel), brings it to WHERE (menu,
# or step: a topic's step wait), ends it HOW (close, with the CLOSE request
# tool; exit-item; SIGTERM; SIGINT; ctrl-q) and waits for status 0.
end_at() {
    start_program "$BIN/kestrel" Kestrel
    case $1 in
    menu) ;;
    step) press 1 Enter 1 Enter ;;
    esac
    case $2 in
    close) "$CLOSE" "$WID" || fail "could not send the close request" ;;
    exit-item)
        exit_keys "$BIN/replay" kestrel "menu-exit Enter"
        # shellcheck disable=SC2086
        press $EXIT_KEYS
        ;;
    SIGTERM | SIGINT) kill -s "${2#SIG}" "$KPID" ;;
    ctrl-q) xdotool key ctrl+q ;;
    esac
    wait_exit "after $2 at the $1 wait"
}
