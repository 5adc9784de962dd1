#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The X server ends under a running program (killed, or shut down): the
# program ends with status 1 and its own message on stderr, in the user's
# language and in English, naming the display, as every other failure does;
# not with the X library's line.
#
# usage: window_lost_display_test.sh BIN_DIR
# Exit 77 (skipped) when a tool or the Japanese locale is missing.
BIN=${1:?usage: window_lost_display_test.sh BIN_DIR}
PROG=kestrel
. "$(dirname "$0")/xvfb.sh"
. "$(dirname "$0")/ja_locale.sh"
need_tools Xvfb xdotool
ja_locale || { echo "SKIP: $NO_JA"; exit 77; }

# lost SIGNAL LOCALE JAPANESE: the server just started gets SIGNAL while
# kestrel shows its menu under LANG=LOCALE; JAPANESE is the line expected
# before the English ("" for none).
lost() {
    LANG=$2
    export LANG
    start_program "$BIN/$PROG" Kestrel
    kill -s "$1" "$XPID"
    wait "$XPID" 2>/dev/null
    XPID=
    until_true "$PROG did not end when the display went ($1)" program_gone
    wait "$KPID"
    status=$?
    KPID=
    [ "$status" -eq 1 ] || fail "$PROG ended with status $status when the display went ($1)"
    english="Kestrel: the display \"$DISPLAY\" is gone: the X server ended or the connection to it broke"
    if [ -n "$3" ]; then
        expected=$(printf '%s\n%s' "Kestrel: $3" "$english")
    else
        expected=$english
    fi
    [ "$(cat "$WORK/$PROG.log")" = "$expected" ] || fail "$PROG did not say in its own words that the display went ($1)"
    echo "display lost ($1, LANG=$2): status 1, the program's own message"
}

start_xvfb 130 24
lost KILL ja_JP.UTF-8 "ディスプレイ「$DISPLAY」との接続が切れました（X サーバーが終了したか、接続が切断されました）。"
start_xvfb 130 24
lost TERM C ""
echo "PASS"
