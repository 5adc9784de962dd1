#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# A start-up failure's message box, read from its picture under Xvfb, whose
# core fonts hold no Japanese (nor do a Japanese desktop's): every line of the
# message shows, and each matches its text drawn apart from the program, by
# ImageMagick's FreeType, in the face the box draws with; so no line is
# missing, garbled or drawn as boxes. The Japanese is above the English under
# a Japanese locale; the English is alone under LANG=C, and where no face
# draws Japanese. The box carries the program's class and process id, and
# ends with the program by Escape, Enter, a click on its OK or the window's
# close; a key only once the box has shown a while, a click at once. Its
# class stays the program's after its executable was replaced. Its title
# says the program could not start, in the user's language. Short of
# memory at start (an address-space limit, as tools/memory_sweep sets), at
# 1366x768 at every limit tried from where the program has memory for its
# faces to where it runs, and on a 4K screen, the box is the program's
# own: the Japanese of what to do, the English of what to do and then of
# what could not be had.
#
# usage: window_box_text_test.sh BIN_DIR CLOSE_REQUEST
# Exit 77 (skipped) when a tool or the Japanese locale is missing.
BIN=${1:?usage: window_box_text_test.sh BIN_DIR CLOSE_REQUEST}
CLOSE=${2:?usage: window_box_text_test.sh BIN_DIR CLOSE_REQUEST}
PROG=kestrel
. "$(dirname "$0")/xvfb.sh"
. "$(dirname "$0")/ja_locale.sh"
need_tools Xvfb xdotool xwininfo xprop import convert compare identify fc-match iconv
ja_locale || { echo "SKIP: $NO_JA"; exit 77; }
start_xvfb 120 24

GOTHIC=$(readlink -f "$(fc-match -f '%{file}' IPAexGothic)")
SERIF=$(readlink -f "$(fc-match -f '%{file}' 'Liberation Serif')")
[ "$(fc-match -f '%{family[0]}' IPAexGothic)" = IPAexGothic ] || fail "IPAex Gothic is not installed"

# font_conf NAME FONT...: a configuration that finds those faces and no other.
font_conf() {
    name=$1
    shift
    {
        echo '<?xml version="1.0"?><fontconfig>'
        for font in "$@"; do echo "<dir>$(dirname "$font")</dir>"; done
        echo "<cachedir>$WORK/fontcache</cachedir></fontconfig>"
    } >"$WORK/$name.conf"
}
font_conf gothic-only "$GOTHIC"
font_conf serif-only "$SERIF"

box_window() {
    xwininfo -root -children |
        awk '/"Kestrel (could not start|had to stop|を起動できませんでした|を続けられなくなりました)"/ { print $1; exit }'
}
box_gone() { [ -z "$(box_window)" ]; }
shown_or_gone() { grep -qx "box shown" "$WORK/$PROG.keys" || program_gone; }

# start_box ENV...: kestrel under those variables, until its box is drawn
# (the box logs its lines, "box: LINE", then "box shown").
start_box() {
    : >"$WORK/$PROG.keys"
    env "$@" LESSON_KEY_LOG="$WORK/$PROG.keys" LESSON_MESSAGE_BOX_SECONDS=3600 "$BIN/$PROG" \
        >"$WORK/$PROG.log" 2>&1 &
    KPID=$!
    until_true "no message box was drawn ($*)" shown_or_gone
    program_gone && fail "$PROG ended without its box ($*)"
    BOX=$(box_window)
    [ -n "$BOX" ] || fail "the box said it was shown, and no Kestrel window is there"
    sed -n 's/^box: //p' "$WORK/$PROG.keys" >"$WORK/lines"
}

# bands PICTURE: "TOP HEIGHT" of each run of rows with ink.
bands() {
    convert "$1" -colorspace gray -negate -threshold 25% -scale "1x$(identify -format %h "$1")!" -depth 8 txt:- |
        awk -F'[,:( ]+' 'NR > 1 { ink = $4 > 0; if (ink && !run) top = $2; if (!ink && run) print top, $2 - top; run = ink }
                         END { if (run) print top, NR - 1 - top }'
}

# matches BAND TEXT FONT: whether the line's picture is TEXT as FONT draws it:
# drawn apart as wide as the line, as high within an eighth (2 pixels at
# least), and alike, by normalised cross-correlation of the two slightly
# blurred, over 0.6. (Another line of the same box scores under 0.2, the
# garbage of core fonts or a face's boxes about 0.3.)
matches() {
    convert "$1" -fuzz 30% -trim +repage "$WORK/band.png"
    band_w=$(identify -format %w "$WORK/band.png")
    band_h=$(identify -format %h "$WORK/band.png")
    big_w=$(convert -background white -fill black -font "$3" -pointsize 96 label:"$2" -fuzz 30% -trim -format %w info:)
    convert -background white -fill black -font "$3" -pointsize "$(awk -v w="$band_w" -v b="$big_w" 'BEGIN { print 96 * w / b }')" \
        label:"$2" -fuzz 30% -trim +repage "$WORK/text.png"
    text_h=$(identify -format %h "$WORK/text.png")
    convert "$WORK/text.png" -resize "${band_w}x${band_h}!" -blur 0x1 "$WORK/text_blurred.png"
    convert "$WORK/band.png" -blur 0x1 "$WORK/band_blurred.png"
    ncc=$(compare -metric NCC "$WORK/band_blurred.png" "$WORK/text_blurred.png" null: 2>&1)
    LIKENESS="height $band_h against $text_h, likeness $ncc"
    awk -v b="$band_h" -v t="$text_h" -v n="$ncc" \
        'BEGIN { d = b - t; if (d < 0) d = -d; exit !((d <= 2 || d <= b / 8) && n > 0.6) }'
}

# read_box FONT: the box's picture holds the logged lines, each drawn right
# in FONT, above its OK button; BUTTON_X, BUTTON_Y are the button's middle.
read_box() {
    import -window "$BOX" "$WORK/box.png" || fail "no picture of the box"
    cp "$WORK/box.png" "$WORK/box-$CASE.png"
    # The button's focus ring is the box's one blue.
    ring=$(convert "$WORK/box.png" -fuzz 15% -fill white +opaque '#1F3A93' -format '%@' info:)
    ring_w=${ring%%x*}
    ring=${ring#*x}
    ring_h=${ring%%+*}
    ring=${ring#*+}
    ring_x=${ring%%+*}
    ring_y=${ring#*+}
    [ "$ring_w" -gt 10 ] && [ "$ring_h" -gt 10 ] || fail "the box has no OK button ($CASE)"
    BUTTON_X=$((ring_x + ring_w / 2))
    BUTTON_Y=$((ring_y + ring_h / 2))
    width=$(identify -format %w "$WORK/box.png")
    convert "$WORK/box.png" -crop "${width}x$((ring_y - 4))+0+0" +repage "$WORK/text_area.png"
    bands "$WORK/text_area.png" >"$WORK/bands"
    grep -v '^$' "$WORK/lines" >"$WORK/text_lines"
    [ "$(wc -l <"$WORK/bands")" -eq "$(wc -l <"$WORK/text_lines")" ] ||
        fail "the box shows $(wc -l <"$WORK/bands") lines of ink for its $(wc -l <"$WORK/text_lines") lines of text ($CASE)"
    n=0
    while read -r top height; do
        n=$((n + 1))
        line=$(sed -n "${n}p" "$WORK/text_lines")
        # With the faint edges the band's threshold left out.
        top=$((top > 3 ? top - 3 : 0))
        convert "$WORK/text_area.png" -crop "${width}x$((height + 6))+0+$top" +repage "$WORK/line$n.png"
        matches "$WORK/line$n.png" "$line" "$1" || fail "line $n of the box is not \"$line\" ($CASE: $LIKENESS)"
        echo "$CASE, line $n: $LIKENESS"
    done <"$WORK/bands"
}

# said N: the program's Nth line on stderr without its title.
said() { sed -n "${1}s/^Kestrel: //p" "$WORK/$PROG.log"; }
# paragraph N: the box's Nth paragraph (lines between blank ones) as one line.
paragraph() { awk -v n="$1" 'BEGIN { p = 1 } /^$/ { p++; next } p == n' "$WORK/lines"; }
unspaced() { tr -d ' \n'; }

# the_box_says PARAGRAPH...: each paragraph of the box, whole, is that
# line of stderr (the breaks aside), and there are no more.
the_box_says() {
    n=0
    for line in "$@"; do
        n=$((n + 1))
        [ "$(paragraph $n | unspaced)" = "$(printf '%s' "$line" | unspaced)" ] ||
            fail "the box's paragraph $n is not \"$line\" ($CASE): $(paragraph $n)"
    done
    [ -z "$(paragraph $((n + 1)))" ] || fail "the box says more than the program's message ($CASE)"
}

# titled TITLE: the box's title, as the window manager reads it.
titled() {
    [ "$(xprop -id "$BOX" _NET_WM_NAME | sed 's/^[^"]*"//; s/"$//')" = "$1" ] ||
        fail "the box's title is not \"$1\": $(xprop -id "$BOX" _NET_WM_NAME) ($CASE)"
}

# The window is the program's: its class, and the program's process id.
owned_by_program() {
    xprop -id "$BOX" WM_CLASS | grep -qF '= "kestrel", "kestrel"' ||
        fail "the box's class is not the program's: $(xprop -id "$BOX" WM_CLASS)"
    [ "$(xprop -id "$BOX" _NET_WM_PID | sed 's/.*= //')" = "$KPID" ] ||
        fail "the box does not carry the program's process id $KPID: $(xprop -id "$BOX" _NET_WM_PID)"
}

# answered_by KEY: the key typed to the box; whether the program has ended
# a moment later. A key answers the box only once it has shown a while.
answered_by() {
    timeout "$WATCHDOG" xdotool windowfocus --sync "$BOX" key "$1"
    sleep 0.5
    program_gone
}

# end_box HOW: answers the box; the program ends with status 1, the box with it.
end_box() {
    case $1 in
    Escape | Return) until_true "the box did not answer $1 ($CASE)" answered_by "$1" ;;
    click) xdotool mousemove --window "$BOX" "$BUTTON_X" "$BUTTON_Y" click 1 ;;
    close) "$CLOSE" "$BOX" ;;
    esac || fail "could not answer the box with $1 ($CASE)"
    until_true "$PROG did not end at $1 ($CASE)" program_gone
    wait "$KPID"
    status=$?
    KPID=
    [ "$status" -eq 1 ] || fail "$PROG ended with status $status ($CASE)"
    until_true "the box stayed after $1 ($CASE)" box_gone
    echo "$CASE: ended by $1"
}

# The Latin face missing, the Japanese one there: Japanese above English,
# and the face fontconfig offers named as the program names it.
CASE="no Latin face, Japanese"
start_box FONTCONFIG_FILE="$WORK/gothic-only.conf" LANG=ja_JP.UTF-8
the_box_says "$(said 1)" "$(said 2)"
said 2 | grep -qF 'fontconfig offers "IPAexGothic" in its place' ||
    fail "the face offered is not named as the program names it: $(said 2)"
read_box "$GOTHIC"
owned_by_program
titled "Kestrel を起動できませんでした"
# The check tells the garbage of the X server's core fonts (the Japanese's
# EUC-JP bytes as Latin-1) from the Japanese line.
garbage=$(sed -n 1p "$WORK/text_lines" | iconv -f UTF-8 -t EUC-JP | iconv -f LATIN1 -t UTF-8)
matches "$WORK/line1.png" "$garbage" "$SERIF" && fail "the picture check takes the core fonts' garbage for Japanese"
echo "garbage told apart: $LIKENESS"
end_box Escape

# The same in English: the English alone.
CASE="no Latin face, English"
start_box FONTCONFIG_FILE="$WORK/gothic-only.conf" LANG=C
the_box_says "$(said 1)"
read_box "$GOTHIC"
titled "Kestrel could not start"
end_box close

# No face with Japanese (only Liberation's): the English alone, in the face
# fontconfig offers for IPAex Gothic.
CASE="no Japanese face, Japanese"
start_box FONTCONFIG_FILE="$WORK/serif-only.conf" LANG=ja_JP.UTF-8
the_box_says "$(said 2)"
read_box "$(FONTCONFIG_FILE="$WORK/serif-only.conf" fc-match -f '%{file}' IPAexGothic)"
end_box Return

# Keys answer the box only once it has shown a while (here an hour, for the
# test): a key the pupil was pressing for the lesson does not close it
# unread. A click on its OK answers it at once.
CASE="keys held back"
start_box FONTCONFIG_FILE="$WORK/gothic-only.conf" LANG=C LESSON_MESSAGE_BOX_KEY_SECONDS=3600
read_box "$GOTHIC"
for key in Return Escape space; do
    timeout "$WATCHDOG" xdotool windowfocus --sync "$BOX" key "$key" || fail "could not type $key to the box"
done
keys_ignored() { [ "$(grep -c '^box ignored a key$' "$WORK/$PROG.keys")" -ge 3 ] || program_gone; }
until_true "the box took no keys ($CASE)" keys_ignored
program_gone && fail "a key answered the box before it had shown a while"
end_box click

# An upgrade replaces the executable while the program runs: the box still
# carries the program's class, not the replaced file's name. (The program
# waits to read its font configuration from a pipe until its file is
# replaced; the box's process reads the configuration again.)
CASE="executable replaced"
mkdir "$WORK/bin"
cp "$BIN/$PROG" "$WORK/bin/$PROG"
mkfifo "$WORK/fonts.pipe"
: >"$WORK/$PROG.keys"
LANG=C FONTCONFIG_FILE="$WORK/fonts.pipe" LESSON_KEY_LOG="$WORK/$PROG.keys" LESSON_MESSAGE_BOX_SECONDS=3600 \
    "$WORK/bin/$PROG" >"$WORK/$PROG.log" 2>&1 &
KPID=$!
started() { [ "$(readlink "/proc/$KPID/exe")" = "$WORK/bin/$PROG" ]; }
until_true "$PROG did not start" started
rm "$WORK/bin/$PROG"
cp "$BIN/$PROG" "$WORK/bin/$PROG"
cat "$WORK/gothic-only.conf" >"$WORK/fonts.pipe"
said_why() { grep -q "is missing" "$WORK/$PROG.log"; }
until_true "$PROG did not say why it stops ($CASE)" said_why
cat "$WORK/gothic-only.conf" >"$WORK/fonts.pipe" &
until_true "no message box was drawn ($CASE)" shown_or_gone
BOX=$(box_window)
[ -n "$BOX" ] || fail "no box after the executable was replaced"
owned_by_program
end_box close

# What the Japanese says of memory, as the catalogue has it, for Kestrel.
ADVICE="Not enough memory: close other programs and start %1 again."
SHORT_OF_MEMORY=$(sed -n "/^msgid \"$ADVICE\"\$/{n;s/^msgstr \"\\(.*\\)\"\$/\\1/p}" "$(dirname "$0")/../po/ja.po" |
    sed 's/%1/Kestrel/')
[ -n "$SHORT_OF_MEMORY" ] || fail "the catalogue has no Japanese for \"$ADVICE\""

# start_limited KB: kestrel under an address-space limit of KB, in Japanese,
# until its box is drawn, its first screen shown or it ends.
start_limited() {
    : >"$WORK/$PROG.keys"
    (
        ulimit -v "$1"
        exec env LANG=ja_JP.UTF-8 LESSON_KEY_LOG="$WORK/$PROG.keys" LESSON_MESSAGE_BOX_SECONDS=3600 "$BIN/$PROG" \
            >"$WORK/$PROG.log" 2>&1
    ) &
    KPID=$!
    until_true "$PROG neither ran nor drew a box under $1 KB" shown_ran_or_gone
}
shown_ran_or_gone() {
    grep -qx "box shown\|idle 0" "$WORK/$PROG.keys" || program_gone || { faces_short && [ -n "$(box_window)" ]; }
}
faces_short() { grep -q "while opening the font file" "$WORK/$PROG.log"; }

# short_of_memory_box: the box of a start that ran out of memory is the
# program's own, its Japanese the one sentence of what to do, its English
# what could not be had; each line drawn right.
short_of_memory_box() {
    grep -qx "box shown" "$WORK/$PROG.keys" || fail "$PROG ended without its own box ($CASE)"
    BOX=$(box_window)
    [ -n "$BOX" ] || fail "the box said it was shown, and no Kestrel window is there ($CASE)"
    sed -n 's/^box: //p' "$WORK/$PROG.keys" >"$WORK/lines"
    [ "$(said 1)" = "$SHORT_OF_MEMORY" ] || fail "the Japanese is not the sentence of what to do: $(said 1) ($CASE)"
    said 2 | grep -q "^Not enough memory: close other programs and start Kestrel again\. Out of memory: ." ||
        fail "the English does not say what to do, then what could not be had: $(said 2) ($CASE)"
    the_box_says "$(said 1)" "$(said 2)"
    # Short of memory for the first screen's drawing once a frame of it
    # showed, the program had to stop.
    case $(xprop -id "$BOX" _NET_WM_NAME) in
    *'"Kestrel を起動できませんでした"') ;;
    *'"Kestrel を続けられなくなりました"') grep -q "while drawing" "$WORK/$PROG.log" || titled "Kestrel を起動できませんでした" ;;
    *) titled "Kestrel を起動できませんでした" ;;
    esac
    read_box "$GOTHIC"
}

# Short of memory at 1366x768, from a limit where the program barely loads
# its libraries to one where it runs: every start that fails past its faces
# shows the program's own box. (With too little even to open its faces the
# box's process, which needs one of them, may have too little too.)
read=0
for kb in 36000 42000 48000 54000 60000 66000 72000 78000 84000 90000 96000 102000 108000; do
    CASE="out of memory, 1366x768, $kb KB"
    start_limited $kb
    if grep -qx "idle 0" "$WORK/$PROG.keys"; then
        kill "$KPID"
        wait "$KPID"
        KPID=
        echo "$kb KB: runs"
        break
    fi
    if faces_short; then
        kill "$KPID"
        wait "$KPID"
        KPID=
        echo "$kb KB: no memory to open its faces"
        continue
    fi
    short_of_memory_box
    cp "$WORK/box.png" "$WORK/box-$kb.png"
    end_box Escape
    read=$((read + 1))
done
[ "$read" -ge 3 ] || fail "only $read starts short of memory were read, not 3 or more"

# Out of memory at start on a 4K screen, the box twice the size.
kill "$XPID"
wait "$XPID" 2>/dev/null
XPID=
XVFB_SCREEN=3840x2160 start_xvfb 120 24
CASE="out of memory, 4K"
start_limited 100000
short_of_memory_box
end_box click
echo "PASS"
