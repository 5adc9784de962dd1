#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Peak memory of a program in a real window under Xvfb while a pupil
# practises one random topic: after 20 and after N problems of the topic (a new problem is "2 Return" at the number
# prompt; a step wait takes any key, the prompt ignores a blank).
#
# usage: tools/measure_problems.sh [PROGRAM [CHAPTER ITEM [N]]]
#   defaults: tern 3 2 500, from build/bin
# Environment: SCREEN (default 1366x768x24).
set -eu
PROG=${1:-tern}
CHAPTER=${2:-3}
ITEM=${3:-2}
N=${4:-500}
SCREEN=${SCREEN:-1366x768x24}
BIN=$(dirname "$0")/../build/bin
. "$(dirname "$0")/xvfb_screen.sh"

"$BIN/$PROG" >/dev/null 2>&1 &
PID=$!
i=0
until WID=$(xdotool search --pid "$PID" 2>/dev/null | head -n 1) && [ -n "$WID" ]; do
    i=$((i + 1)); [ $i -gt 300 ] && { echo "no window"; exit 1; }; sleep 0.1
done
xdotool windowfocus "$WID" 2>/dev/null || true
sleep 1

peak() { awk -v what="$1" '/VmHWM/ { printf "peak RSS %s: %.1f MB\n", what, $2 / 1024 }' "/proc/$PID/status"; }
steps() { n=0; while [ $n -lt 12 ]; do printf 'space '; n=$((n + 1)); done; }
# Types the keys and waits until the program has taken them (its CPU time
# stops rising), so that what is measured is what the keys led to.
typed() {
    # shellcheck disable=SC2086
    xdotool key --delay 2 $1
    last=-1
    while :; do
        now=$(awk '{ print $14 + $15 }' "/proc/$PID/stat")
        [ "$now" = "$last" ] && break
        last=$now
        sleep 0.5
    done
}

problems() {
    n=0
    while [ $n -lt "$1" ]; do printf '%s2 Return ' "$(steps)"; n=$((n + 1)); done
}
peak "at the main menu"
typed "$CHAPTER Return $ITEM Return"
typed "$(problems 20)"
peak "after 20 problems of $PROG $CHAPTER-$ITEM"
done_=20
while [ $done_ -lt "$N" ]; do
    typed "$(problems 20)"
    done_=$((done_ + 20))
done
peak "after $N problems"
# SHOT=FILE keeps a picture of the last screen, to see that the keys went where meant.
if [ -n "${SHOT:-}" ]; then import -window root "$SHOT"; fi
