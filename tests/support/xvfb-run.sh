#!/usr/bin/env bash
# Runs a command on an X server of its own, as `xvfb-run -a -s ARGS COMMAND...` does, except that the
# server picks its display number itself (-displayfd): xvfb-run -a picks the first number without a
# lock file, so that two started at once may pick the same one, and the second server then fails at
# once ("Server is already active for display N") and with it the test. The command's status is the
# wrapper's; a server that does not start is told with its log and status 1.
set -u
server_args=""
while [ $# -gt 0 ]; do
    case "$1" in
    -a) shift ;;
    -s) server_args="$2"; shift 2 ;;
    --) shift; break ;;
    -*) echo "xvfb-run.sh: unknown option $1" >&2; exit 2 ;;
    *) break ;;
    esac
done
[ $# -gt 0 ] || { echo "usage: xvfb-run.sh [-a] [-s SERVER-ARGS] COMMAND [ARG...]" >&2; exit 2; }

work=$(mktemp -d "${TMPDIR:-/tmp}/xvfb-run.XXXXXX") || exit 1
server=""
finish() {
    [ -n "$server" ] && kill "$server" 2>/dev/null && wait "$server" 2>/dev/null
    rm -rf "$work"
}
trap finish EXIT
trap 'exit 143' TERM
trap 'exit 130' INT

# shellcheck disable=SC2086 # the server's arguments are words, as xvfb-run takes them
Xvfb -displayfd 3 $server_args 3>"$work/display" >"$work/log" 2>&1 &
server=$!
display=""
for _ in $(seq 1 1000); do
    read -r display <"$work/display" 2>/dev/null
    [ -n "$display" ] && break
    if ! kill -0 "$server" 2>/dev/null; then
        server=""
        echo "xvfb-run.sh: the X server did not start:" >&2
        cat "$work/log" >&2
        exit 1
    fi
    sleep 0.01
done
if [ -z "$display" ]; then
    echo "xvfb-run.sh: the X server gave no display within 10 s:" >&2
    cat "$work/log" >&2
    exit 1
fi
export DISPLAY=":$display"
unset XAUTHORITY
"$@"
