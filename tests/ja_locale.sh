# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the tests that read the programs' Japanese: a ja_JP.UTF-8
# locale, the machine's or else one compiled into WORK/locale from the
# locales package's sources (LOCPATH, exported). WORK must be set.
#
# ja_locale: status 0 with the locale to hand; 1 without, the reason in NO_JA.
ja_locale() {
    locale -a 2>/dev/null | grep -qix 'ja_JP\.utf-\?8' && return 0
    command -v localedef >/dev/null 2>&1 || { NO_JA="no ja_JP.UTF-8 locale and no localedef"; return 1; }
    mkdir -p "$WORK/locale"
    localedef -i ja_JP -f UTF-8 "$WORK/locale/ja_JP.UTF-8" >/dev/null 2>&1
    [ -d "$WORK/locale/ja_JP.UTF-8" ] ||
        { NO_JA="no ja_JP.UTF-8 locale, and none can be compiled (the package locales?)"; return 1; }
    LOCPATH=$WORK/locale
    export LOCPATH
}
