# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the window measurements: a virtual X server of SCREEN's size on
# a free display, DISPLAY set to it, and on exit the server and the program
# whose process id the script puts in PID ended.
for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null 2>&1 || { echo "needs $tool"; exit 1; }
done

DISP=80
while [ -e "/tmp/.X11-unix/X$DISP" ] || [ -e "/tmp/.X$DISP-lock" ]; do DISP=$((DISP + 1)); done
Xvfb ":$DISP" -screen 0 "$SCREEN" -nolisten tcp >/dev/null 2>&1 &
XPID=$!
PID=
trap '[ -n "$PID" ] && kill "$PID" 2>/dev/null; kill "$XPID" 2>/dev/null' EXIT
export DISPLAY=":$DISP"
i=0
until xdotool getmouselocation >/dev/null 2>&1; do
    i=$((i + 1)); [ $i -gt 100 ] && { echo "Xvfb did not start"; exit 1; }; sleep 0.1
done
