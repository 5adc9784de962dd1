#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# A program that cannot start on a working display (here: no usable font)
# says why on stderr and in a message box, its own or the desktop's, and
# ends with status 1 by itself: the box closes after a while when nobody
# answers it, at once on SIGTERM or SIGINT, or on its OK. Each time the box
# is gone with the program. Whatever ends a process of it (the program, the
# box's own process, the desktop box's process SDL starts), killed or
# crashed, or kills the process showing the program's own box, no window
# and no process of the box remains, and the program ends. With no font at all the desktop's box shows at every start, titled
# as the program's, and no Wayland line comes without XDG_RUNTIME_DIR.
#
# usage: window_box_test.sh BIN_DIR
# Exit 77 (skipped) when Xvfb, xdotool, xwininfo or fc-match is missing.
BIN=${1:?usage: window_box_test.sh BIN_DIR}
PROG=kestrel
. "$(dirname "$0")/xvfb.sh"
need_tools Xvfb xdotool xwininfo fc-match
start_xvfb 100 24

# Font configurations: without a single font, where the desktop's own box
# shows the English; and with IPAex Gothic alone, where the program draws
# its own box.
cat >"$WORK/none.conf" <<CONF
<?xml version="1.0"?>
<fontconfig><cachedir>$WORK/fontcache</cachedir></fontconfig>
CONF
GOTHIC=$(readlink -f "$(fc-match -f '%{file}' IPAexGothic)")
cat >"$WORK/gothic.conf" <<CONF
<?xml version="1.0"?>
<fontconfig><dir>$(dirname "$GOTHIC")</dir><cachedir>$WORK/fontcache</cachedir></fontconfig>
CONF

# The box's title says the program could not start; xdotool cannot read
# its UTF-8 name.
box_window() {
    xwininfo -root -children | awk '/"Kestrel could not start"/ { print $1; exit }'
}
box_shown() { [ -n "$(box_window)" ]; }
# Return typed to the box; whether the program has ended a moment later.
return_answers() {
    xdotool key Return
    sleep 0.5
    program_gone
}
box_gone() { ! box_shown; }

# box_ends HOW: starts kestrel, waits for its box, ends it HOW and checks
# that the program ends with status 1 and takes its box along.
box_ends() {
    # Without an answer or a signal: a delay short enough for a test.
    seconds=3600
    [ "$1" = "by itself" ] && seconds=2
    FONTCONFIG_FILE="$WORK/$FONTS.conf" LESSON_MESSAGE_BOX_SECONDS=$seconds \
        env -u XDG_RUNTIME_DIR --default-signal=INT "$BIN/kestrel" >"$WORK/$PROG.log" 2>&1 &
    KPID=$!
    # The short delay may run out before a loaded machine shows the box.
    [ "$1" = "by itself" ] || until_true "no message box appeared ($1)" box_shown
    case $1 in
    SIGTERM | SIGINT) kill -s "${1#SIG}" "$KPID" ;;
    OK)
        timeout "$WATCHDOG" xdotool windowfocus --sync "$(box_window)" || fail "the box did not take the focus"
        # A key answers the box once it has shown for a moment.
        until_true "the box did not answer Return" return_answers
        ;;
    esac
    until_true "$PROG did not end ($1)" program_gone
    wait "$KPID"
    status=$?
    KPID=
    [ "$status" -eq 1 ] || fail "$PROG ended with status $status ($1)"
    grep -q "$MISSING" "$WORK/$PROG.log" || fail "$PROG did not say which font is missing ($1)"
    grep -q XDG_RUNTIME_DIR "$WORK/$PROG.log" && fail "the Wayland line was not silenced ($1)"
    until_true "the message box stayed after $PROG ended ($1)" box_gone
    echo "$FONTS: the box ended: $1"
}

# start_box: kestrel with its box shown, as KPID; BOXPID is the box's
# process, which leads the group of every process of the box.
start_box() {
    (
        ulimit -c 0
        FONTCONFIG_FILE="$WORK/$FONTS.conf" LESSON_MESSAGE_BOX_SECONDS=3600 exec env --default-signal=QUIT "$BIN/kestrel" \
            >"$WORK/$PROG.log" 2>&1
    ) &
    KPID=$!
    until_true "no message box appeared ($1)" box_shown
    BOXPID=$(pgrep -P "$KPID" | head -n 1)
    [ -n "$BOXPID" ] || fail "the box has no process of its own ($1)"
    [ "$(ps -o pgid= -p "$BOXPID" | tr -d ' ')" = "$BOXPID" ] || fail "the box's process leads no group of its own ($1)"
}
box_group_gone() { ! pgrep -g "$1" >/dev/null; }

# all_gone WHAT: the program ended, with status 1 unless it was the one
# killed (WHAT), and took every process and window of its box along.
all_gone() {
    until_true "$PROG did not end ($1)" program_gone
    wait "$KPID"
    status=$?
    KPID=
    case $1 in
    program*) ;;
    *) [ "$status" -eq 1 ] || fail "$PROG ended with status $status ($1)" ;;
    esac
    until_true "a process of the box stayed ($1)" box_group_gone "$BOXPID"
    until_true "the message box stayed ($1)" box_gone
    echo "$FONTS: nothing left after $1"
}

# kill_each WHO SIGNAL: with the box shown, kills the program, the box's
# process, the desktop box's process (SDL's, a child of the box's process)
# or the one that shows the program's own box (also its child) with SIGNAL.
kill_each() {
    start_box "$1 $2"
    case $1 in
    program) victim=$KPID ;;
    box) victim=$BOXPID ;;
    sdl-box | own-box)
        # The box shows from the child of the box's process that stays.
        victim=$(pgrep -n -P "$BOXPID")
        [ -n "$victim" ] || fail "the box has no process of its own ($1)"
        ;;
    esac
    kill -s "${2#SIG}" "$victim"
    all_gone "$1 $2"
}

for FONTS in none gothic; do
    case $FONTS in
    none) MISSING='the font "IPAexGothic" is missing.*install the Debian package fonts-ipaexfont-gothic' ;;
    gothic) MISSING='the font "Liberation Serif" is missing.*install the Debian package fonts-liberation2' ;;
    esac
    for how in "by itself" SIGTERM SIGINT OK; do
        box_ends "$how"
    done
    for who in program box $([ $FONTS = none ] && echo sdl-box); do
        for sig in SIGKILL SIGTERM SIGSEGV; do
            kill_each $who $sig
        done
    done
    # Ended on purpose; a crash there is taken for want of memory, and the
    # desktop's box follows.
    if [ $FONTS = gothic ]; then
        for sig in SIGKILL SIGTERM; do
            kill_each own-box $sig
        done
    fi
    kill_each program SIGQUIT
done

# Without a single font, the desktop's box at every start.
FONTS=none
MISSING='the font "IPAexGothic" is missing'
for n in 1 2 3 4 5 6 7 8 9 10; do
    box_ends SIGTERM
done
echo "PASS"
