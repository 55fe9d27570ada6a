#!/usr/bin/env bash
# Runs one command on a virtual X display of its own with openbox managing its windows, as on a
# desktop: activation, focus and the first click then go through a window manager.
#   run_on_desktop.sh <command> [arguments...]
# The X server picks a free display number itself (-displayfd), so parallel runs never race for
# one; openbox and the server are stopped by their process ids.
set -u

work=$(mktemp -d)
xvfb=""
wm=""
stop() {
  [[ -n $wm ]] && kill "$wm" 2>/dev/null && wait "$wm" 2>/dev/null
  [[ -n $xvfb ]] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap stop EXIT

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 200); do
  [[ -s $work/display ]] && break
  kill -0 "$xvfb" 2>/dev/null || break
  sleep 0.05
done
if [[ ! -s $work/display ]]; then
  echo "run_on_desktop: the X server did not start" >&2
  cat "$work/xvfb.log" >&2
  exit 1
fi
export DISPLAY=":$(head -n1 "$work/display")"
unset WAYLAND_DISPLAY

openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm=$!
managed=0
for _ in $(seq 200); do
  if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
    managed=1
    break
  fi
  sleep 0.05
done
if ((!managed)); then
  echo "run_on_desktop: openbox did not start managing the display" >&2
  cat "$work/openbox.log" >&2
  exit 1
fi

QT_QPA_PLATFORM=xcb "$@"
exit $?
