#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Each program speaks the user's language outside its lessons: --help, the
# usage errors and a start-up failure (no display, or one that is not there;
# no face) in Japanese under a Japanese locale, with the English beside a
# failure and the library's own words in the English alone, and in English
# alone where the locale is C: LANGUAGE=ja counts only where it is not; the
# Japanese of a failure ends with 。. A machine without the Japanese locale gets one compiled here
# (LOCPATH), from the locales package's sources.
#
# usage: messages_test.sh BIN_DIR PROGRAM...
# Exit 77 (skipped) when no Japanese locale can be had.
BIN=${1:?usage: messages_test.sh BIN_DIR PROGRAM...}
shift
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
status=0
fail() {
    echo "FAIL: $*"
    status=1
}

. "$(dirname "$0")/ja_locale.sh"
ja_locale || { echo "SKIP: $NO_JA"; exit 77; }

# A font configuration without a single font.
printf '<?xml version="1.0"?>\n<fontconfig><cachedir>%s/fontcache</cachedir></fontconfig>\n' "$WORK" >"$WORK/fonts.conf"

# run LOCALE_ENV PROGRAM ARG...: the program's stdout and stderr in out and
# err, its status in code; no display, no message box.
run() {
    locale_env=$1
    shift
    # shellcheck disable=SC2086 # the locale's assignments, split on purpose
    env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u LC_ALL -u LC_MESSAGES -u LANGUAGE $locale_env \
        timeout 60 "$@" >"$WORK/out" 2>"$WORK/err"
    code=$?
    out=$(cat "$WORK/out")
    err=$(cat "$WORK/err")
}
has() { printf '%s\n' "$1" | grep -qF -- "$2"; }
# Whether a failure's first (Japanese) line ends as a Japanese sentence does.
sentence() {
    case $(printf '%s\n' "$1" | head -n 1) in
    *"。") return 0 ;;
    *) return 1 ;;
    esac
}
# Kana (U+3040 to U+30FF), by their UTF-8 bytes: a range of characters in a
# bracket depends on the tester's locale, and in some grep takes none.
KANA=$(printf '\343[\201-\203]')
japanese() { printf '%s' "$1" | LC_ALL=C grep -q "$KANA"; }

# A display no X server answers at.
NO_SUCH_DISPLAY=999
while [ -e "/tmp/.X11-unix/X$NO_SUCH_DISPLAY" ] || [ -e "/tmp/.X$NO_SUCH_DISPLAY-lock" ]; do
    NO_SUCH_DISPLAY=$((NO_SUCH_DISPLAY + 1))
done

FIRST=$1
for prog in "$@"; do
    for locale_env in "LANG=ja_JP.UTF-8" "LANG=C.UTF-8 LANGUAGE=ja" "LANG=C.UTF-8 LC_MESSAGES=ja_JP.UTF-8" \
        "LANG=C" "LANG=C LANGUAGE=ja" "LANG=ja_JP.UTF-8 LANGUAGE=en"; do
        case $locale_env in
        "LANG=C" | "LANG=C LANGUAGE=ja" | *"LANGUAGE=en") ja=false ;;
        *) ja=true ;;
        esac
        at="$prog under $locale_env"

        run "$locale_env" "$BIN/$prog" --help
        [ "$code" -eq 0 ] || fail "$at: --help ends with $code: $err"
        # Its last line is the guide the build wrote beside bin/.
        guide=$(printf '%s\n' "$out" | tail -n 1 | sed 's/^ *//')
        case $guide in
        */guide/index.html) [ -f "$guide" ] || fail "$at: --help names the guide $guide, which is not there" ;;
        *) fail "$at: --help does not end with the guide: $out" ;;
        esac
        if $ja; then
            has "$out" "使い方: $prog [-h | --help | --version]" || fail "$at: --help has no Japanese usage: $out"
            has "$out" "キーボードだけで操作します" || fail "$at: --help does not say what the program is: $out"
            has "$out" "「何かキーを押して下さい。」で先へ進みます" || fail "$at: --help lists no keys: $out"
            has "$out" "先生のための手引き（ブラウザーで開きます）:" || fail "$at: --help does not name the guide: $out"
        else
            has "$out" "usage: $prog [-h | --help | --version]" || fail "$at: --help has no usage: $out"
            has "$out" "used with the keyboard alone" || fail "$at: --help does not say what the program is: $out"
            has "$out" "The teacher's guide, in Japanese (open it in a web browser):" ||
                fail "$at: --help does not name the guide: $out"
            japanese "$out" && fail "$at: --help is not English: $out"
        fi

        run "$locale_env" "$BIN/$prog" --no-such-thing
        [ "$code" -eq 2 ] || fail "$at: an unknown argument ends with $code"
        [ "$(printf '%s\n' "$err" | wc -l)" -eq 1 ] || fail "$at: the usage error is not one line: $err"
        if $ja; then
            has "$err" "引数「--no-such-thing」は使えません。使い方: $prog" ||
                fail "$at: the usage error is not Japanese: $err"
        else
            has "$err" "unknown argument" || fail "$at: the usage error is not English: $err"
        fi

        # Two options, each known: one at a time.
        run "$locale_env" "$BIN/$prog" --help --version
        [ "$code" -eq 2 ] || fail "$at: two options end with $code"
        [ "$(printf '%s\n' "$err" | wc -l)" -eq 1 ] || fail "$at: the usage error is not one line: $err"
        if $ja; then
            has "$err" "オプションは一度に一つだけ指定できます（「--help」と「--version」" ||
                fail "$at: two options are not refused in Japanese: $err"
        else
            has "$err" "one option at a time, not \"--help\" and \"--version\"" ||
                fail "$at: two options are not refused in English: $err"
        fi

        # An answer standard output cannot take: status 1 and a line saying
        # so, in the user's language with the system's reason in English.
        # shellcheck disable=SC2086 # the locale's assignments, split on purpose
        env -u DISPLAY -u WAYLAND_DISPLAY -u LC_ALL -u LC_MESSAGES -u LANGUAGE $locale_env \
            timeout 60 "$BIN/$prog" --version >/dev/full 2>"$WORK/err"
        code=$?
        err=$(cat "$WORK/err")
        [ "$code" -eq 1 ] || fail "$at: --version into a full disk ends with $code"
        [ "$(printf '%s\n' "$err" | wc -l)" -eq 1 ] || fail "$at: the write error is not one line: $err"
        if $ja; then
            has "$err" "$prog: 標準出力に書き込めません（No space left on device）。" ||
                fail "$at: the write error is not Japanese: $err"
        else
            has "$err" "$prog: cannot write to standard output (No space left on device)" ||
                fail "$at: the write error is not English: $err"
        fi

        # No display: the reason in the user's language, then in English.
        run "$locale_env" "$BIN/$prog"
        [ "$code" -eq 1 ] || fail "$at: without a display the program ends with $code"
        if $ja; then
            has "$err" "画面に表示できません。環境変数 DISPLAY を設定するか" ||
                fail "$at: the no-display message is not Japanese: $err"
            sentence "$err" || fail "$at: the Japanese line does not end with 。: $err"
        else
            japanese "$err" && fail "$at: the no-display message is not English alone: $err"
        fi
        has "$err" "no display: set DISPLAY or run from a desktop session" ||
            fail "$at: the no-display message has no English: $err"

        # A display that is not there: SDL's own words follow the English
        # alone, never the Japanese. (Each program starts its display alike,
        # and each start tries again for a moment: the first program only.)
        if [ "$prog" = "$FIRST" ]; then
            run "$locale_env DISPLAY=:$NO_SUCH_DISPLAY" "$BIN/$prog"
            [ "$code" -eq 1 ] || fail "$at: with DISPLAY=:$NO_SUCH_DISPLAY the program ends with $code"
            has "$err" "cannot open display \":$NO_SUCH_DISPLAY\"" ||
                fail "$at: the missing display is not named in English: $err"
            if $ja; then
                local_line=$(printf '%s\n' "$err" | grep -F "ディスプレイ「:$NO_SUCH_DISPLAY」に接続できません")
                [ -n "$local_line" ] || fail "$at: the missing display is not named in Japanese: $err"
                case $local_line in
                *"）。") ;;
                *) fail "$at: words follow the Japanese line, or it does not end as a sentence: $local_line" ;;
                esac
            fi
        fi

        # No face: which package to install, in both.
        run "$locale_env FONTCONFIG_FILE=$WORK/fonts.conf" "$BIN/$prog"
        [ "$code" -eq 1 ] || fail "$at: without fonts the program ends with $code"
        if $ja; then
            has "$err" "Debian パッケージ fonts-ipaexfont-gothic をインストールしてください" ||
                fail "$at: the missing face is not said in Japanese: $err"
            sentence "$err" || fail "$at: the Japanese line does not end with 。: $err"
        fi
        has "$err" "install the Debian package fonts-ipaexfont-gothic" ||
            fail "$at: the missing face is not said in English: $err"
    done
done
[ $status -eq 0 ] && echo "PASS: $#"
exit $status
