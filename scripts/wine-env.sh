# Sourced: wine_env BUILD sets what the Windows build needs to run under Wine: a Wine prefix of
# its own beside the Qt cache (made on first use), Qt's and MinGW's DLLs on the path (Qt finds
# its plugins in its own prefix), and no Wine debugging chatter.
wine_env() {
    local build="$1" qt
    qt="$(sed -n 's/^QT6_INSTALL_PREFIX:PATH=//p' "$build/CMakeCache.txt")"
    [ -n "$qt" ] || qt="$(sed -n 's/^Qt6_DIR:PATH=\(.*\)\/lib\/cmake\/Qt6$/\1/p' "$build/CMakeCache.txt")"
    export WINEPREFIX="${WINEPREFIX:-$(dirname "$qt")/wine}"
    export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
    export WINEPATH="Z:$qt/bin;Z:/usr/lib/gcc/x86_64-w64-mingw32/12-posix;Z:/usr/x86_64-w64-mingw32/lib"
    # The server and Wine's own services started here, apart from any caller's pipes: started by
    # the first program under ctest, they would hold its output open, and ctest would wait for
    # them until its time-out.
    wineserver -p </dev/null >/dev/null 2>&1 || true
    wine wineboot --init </dev/null >/dev/null 2>&1 || true
    # Wine passes no QT_ variable on to Windows programs: the tests' offscreen platform is set
    # in the prefix's own environment instead (a program given -platform still has its way).
    wine reg add 'HKCU\Environment' /v QT_QPA_PLATFORM /t REG_SZ /d offscreen /f \
        </dev/null >/dev/null 2>&1
}

# Ends the server that wine_env started, and Wine's services with it.
wine_end() {
    wineserver -k </dev/null >/dev/null 2>&1 || true
}
