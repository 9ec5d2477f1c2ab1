# Shared helpers of the end-to-end tests, sourced by tests/e2e/run.
#
# The tests run the real RuvaneCalendar.exe under Wine in one virtual desktop
# with a task bar ("shell", 1024x768) on an Xvfb display of their own, in a
# Wine prefix made for the run. They act as a user would (xdotool keys,
# clicks and wheel) and read what a user would see: screenshots, the
# clipboard, window titles, files, exit codes, and the answers of e2e-probe.exe
# for what only the Win32 API can tell.
#
# A test file tests/e2e/test_NAME.sh defines functions test_NAME_...; run
# calls each with a clean state (no calendar running, no registry key, no
# per-user folder) and counts it as failed when it returns non-zero. Helpers
# report a failed check with e2e_fail, which also makes the test fail.

E2E_ROOT=$(pwd)
E2E_BIN=$E2E_ROOT/build/win32/bin
E2E_EXE=$E2E_BIN/RuvaneCalendar.exe
E2E_WORK=$E2E_ROOT/build/e2e
E2E_FAILED=0
E2E_PIDS=()

e2e_log() { echo "  $*"; }
# Marks the running test failed with a message.
e2e_fail() {
  echo "  FAIL: $*"
  E2E_FAILED=1
  return 1
}
# e2e_expect DESCRIPTION EXPECTED ACTUAL
e2e_expect() {
  if [ "$2" != "$3" ]; then
    e2e_fail "$1: expected [$2], got [$3]"
  fi
}

# ---- Display, prefix, desktop ----

e2e_setup() {
  mkdir -p "$E2E_WORK"
  export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
  export WINEPREFIX=$E2E_WORK/prefix
  local n=${E2E_DISPLAY_NUMBER:-}
  if [ -z "$n" ]; then
    n=90
    while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
  fi
  Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
  E2E_XVFB=$!
  export DISPLAY=:$n
  for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
  # A fresh prefix for every run; every Wine program runs in the virtual
  # desktop "shell", which has a task bar with a notification area.
  wineserver -k >/dev/null 2>&1
  rm -rf "$WINEPREFIX"
  LANG=en_US.UTF-8 wineboot -i >/dev/null 2>&1
  wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d shell /f >/dev/null 2>&1
  wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v shell /d 1024x768 /f >/dev/null 2>&1
  E2E_USERDIR=$WINEPREFIX/drive_c/users/$(whoami)/AppData/Roaming/Orvath
}

e2e_teardown() {
  e2e_stop_all
  wineserver -k >/dev/null 2>&1
  [ -n "${E2E_XVFB:-}" ] && kill "$E2E_XVFB" 2>/dev/null
  wait 2>/dev/null
}

# Ends every calendar a test started and removes its settings and files.
e2e_clean() {
  e2e_stop_all
  wine reg delete 'HKCU\Software\Orvath' /f >/dev/null 2>&1
  rm -rf "$E2E_USERDIR"
  xdotool mousemove 1000 10 2>/dev/null
}

e2e_stop_all() {
  local p
  for p in "${E2E_PIDS[@]}"; do kill "$p" 2>/dev/null; done
  for p in "${E2E_PIDS[@]}"; do wait "$p" 2>/dev/null; done
  E2E_PIDS=()
}

# ---- The calendar ----

e2e_locale() { case $1 in ja) echo ja_JP.UTF-8 ;; *) echo en_US.UTF-8 ;; esac; }

# e2e_start ja|en [ARGUMENTS...]: starts the calendar in a locale and waits
# until its window exists (visible unless "/j" is given). E2E_PID is its process.
e2e_start() {
  local loc
  loc=$(e2e_locale "$1")
  shift
  E2E_LANG=$loc
  env LANG="$loc" LC_ALL="$loc" ${E2E_TZ:+TZ="$E2E_TZ"} wine "$E2E_EXE" "$@" >/dev/null 2>&1 &
  E2E_PID=$!
  E2E_PIDS+=("$E2E_PID")
  local hidden=0 a
  for a in "$@"; do case $a in /j | /J) hidden=1 ;; esac; done
  for _ in $(seq 100); do
    if [ $hidden -eq 1 ]; then
      e2e_probe window >/dev/null && { sleep 0.5; return 0; }
    else
      [ "$(e2e_window_value visible)" = 1 ] && { e2e_park_pointer; sleep 0.5; return 0; }
    fi
    sleep 0.2
  done
  e2e_fail "the calendar did not open its window"
}

# Waits up to 10 s for the started calendar to end; prints its exit code.
e2e_wait_exit() {
  local pid=${1:-$E2E_PID}
  for _ in $(seq 50); do
    if ! kill -0 "$pid" 2>/dev/null; then
      wait "$pid"
      echo $?
      return 0
    fi
    sleep 0.2
  done
  echo running
}

# Runs e2e-probe.exe with arguments; its answer with CR removed.
e2e_probe() {
  env LANG="${E2E_LANG:-en_US.UTF-8}" wine "$E2E_BIN/e2e-probe.exe" "$@" 2>/dev/null | tr -d '\r'
  return "${PIPESTATUS[0]}"
}
# One value of `e2e-probe window`.
e2e_window_value() { e2e_probe window | sed -n "s/^$1=//p"; }

# ---- Input ----

# Gives the calendar window the keyboard focus, as clicking it would: in the
# virtual desktop each top-level window has an X window of its own. The
# pointer stays in a corner, off the calendar.
e2e_focus_calendar() {
  local w
  w=$(xwininfo -root -tree 2>/dev/null | awk '/"ruvanecalendar.exe"/ && !/Default IME/ && !/ 1x1\+/ {print $1; exit}')
  [ -n "$w" ] && xdotool windowfocus "$w" 2>/dev/null
}

# Keys to the calendar (the desktop forwards them to the foreground window).
e2e_key() {
  e2e_focus_calendar
  xdotool key --delay 80 "$@"
  sleep 0.5
}
# The bottom right corner of the client area selects no cell: the pointer
# passes there (clearing what the window took from where the pointer was) and
# rests off the window.
e2e_park_pointer() {
  local cx cy cw ch
  IFS=, read -r cx cy cw ch <<<"$(e2e_window_value client)"
  # (A window placed partly off the screen by its settings has no such corner.)
  if [ $((cx + cw)) -ge 2 ] && [ $((cy + ch)) -ge 2 ]; then
    xdotool mousemove $((cx + cw - 2)) $((cy + ch - 2))
    sleep 0.3
  fi
  xdotool mousemove 1000 10
}
# Moves the pointer onto the centre of day DAY of this month's grid (the
# default design: margin 4, cells of 32 x 24, two header rows, Sunday first).
e2e_move_onto_day() {
  local cx cy first cell
  IFS=, read -r cx cy _ _ <<<"$(e2e_window_value client)"
  first=$(date -d "$(date +%Y-%m-01)" +%w)
  cell=$((first + $1 - 1))
  xdotool mousemove $((cx + 4 + cell % 7 * 32 + 16)) $((cy + 4 + (2 + cell / 7) * 24 + 12))
}
# Moves the pointer onto a day of this month's grid and then straight off the
# window, so that the day stays selected.
e2e_point_at_day() {
  e2e_move_onto_day "$1"
  sleep 0.4
  xdotool mousemove 1000 10
  sleep 0.3
}
# A right click where no cell is selected: the window's menu.
e2e_menu() {
  local cx cy cw ch attempt
  IFS=, read -r cx cy cw ch <<<"$(e2e_window_value client)"
  # Under load the menu can take a while to open, or the click can land
  # before the window takes input: wait for it, and click again if none came.
  # Keys go to the X window with the focus, which a calendar that ended
  # before may have left elsewhere: the open menu's process takes it.
  for attempt in 1 2 3; do
    xdotool mousemove $((cx + cw - 2)) $((cy + ch - 2)) click 3
    for _ in $(seq 25); do
      e2e_menu_geometry >/dev/null && { e2e_focus_calendar; sleep 0.3; return 0; }
      sleep 0.2
    done
    e2e_close_menu
  done
  e2e_fail "the window's menu did not open"
}

# e2e_click X Y [BUTTON]: a click at a point of the calendar's client area.
e2e_click() {
  local cx cy
  IFS=, read -r cx cy _ _ <<<"$(e2e_window_value client)"
  xdotool mousemove $((cx + $1)) $((cy + $2)) click "${3:-1}"
  sleep 0.5
}
# e2e_wheel up|down [COUNT] over the client area.
e2e_wheel() {
  local button=4
  [ "$1" = down ] && button=5
  local cx cy cw ch
  IFS=, read -r cx cy cw ch <<<"$(e2e_window_value client)"
  xdotool mousemove $((cx + cw - 2)) $((cy + ch - 2)) click --repeat "${2:-1}" --delay 100 $button
  sleep 0.5
  xdotool mousemove 1000 10
  sleep 0.3
}

# ---- Pictures ----

# The month as YYYY/MM, n months after this one.
e2e_month_after() { date -d "$(date +%Y-%m-15) $1 months" +%Y/%m; }

# The client area of the calendar window as a PNG file.
e2e_client_shot() {
  local x y w h
  IFS=, read -r x y w h <<<"$(e2e_window_value client)"
  import -window root -crop "${w}x${h}+${x}+${y}" +repage "$1"
}
e2e_screen_shot() { import -window root "$1"; }

# e2e_render FILE.png MONTH [rcal options]: what rcal.exe draws for the
# month in the calendar's locale; both read the holidays.txt beside them
# unless a --script option names another.
e2e_render() {
  local out=$1 month=$2
  shift 2
  local lang=en
  [ "${E2E_LANG:-}" = ja_JP.UTF-8 ] && lang=ja
  env LANG="${E2E_LANG:-en_US.UTF-8}" LC_ALL="${E2E_LANG:-en_US.UTF-8}" ${E2E_TZ:+TZ="$E2E_TZ"} \
    wine "$E2E_BIN/rcal.exe" render "$month" -o "$(winepath -w "$out.bmp" 2>/dev/null)" --lang "$lang" "$@" \
    >/dev/null 2>&1 || return 1
  convert "$out.bmp" "$out" && rm -f "$out.bmp"
}

# e2e_shows MONTH DESCRIPTION [rcal options]: the client area is what rcal
# draws for the month.
e2e_shows() {
  local month=$1 what=$2 name
  shift 2
  name=$(echo "$what" | tr -c 'A-Za-z0-9\n' '-')
  e2e_client_shot "$E2E_WORK/$name-window.png"
  e2e_render "$E2E_WORK/$name-rcal.png" "$month" "$@" || { e2e_fail "$what: rcal.exe render failed"; return 1; }
  e2e_same_picture "$E2E_WORK/$name-window.png" "$E2E_WORK/$name-rcal.png" "$what"
}

# Whether two pictures are equal pixel for pixel; says how they differ.
e2e_same_picture() {
  local diff
  diff=$(compare -metric AE "$1" "$2" null: 2>&1)
  [ "$diff" = 0 ] && return 0
  e2e_fail "$3: $1 and $2 differ in $diff pixels"
}

# The clipboard as UTF-8 text.
e2e_clipboard() { xclip -o -selection clipboard 2>/dev/null; }

# ---- Menus ----

# The main menu from the top (i an item, s a separator): Memo Copy Span | Today
# Prev Next PrevYear NextYear Jump | ShowNext | Options | Help About | Exit.
E2E_MAIN_MENU=iiisiiiiiisisisiisi

# Waits until the client area stops changing (a long run of keys is behind).
e2e_settle() {
  local previous="" now
  for _ in $(seq 60); do
    e2e_client_shot "$E2E_WORK/settle.png"
    now=$(md5sum <"$E2E_WORK/settle.png")
    [ "$now" = "$previous" ] && return 0
    previous=$now
    sleep 1
  done
}

# Activates the calendar as a user would: a click on its caption.
e2e_activate() {
  local l t r b
  IFS=, read -r l t r b <<<"$(e2e_window_value window)"
  xdotool mousemove $(((l + r) / 2 - 30)) $((t + 10)) click 1 mousemove 1000 10
  sleep 0.4
}

# Closes an open menu by a click on the desktop beside it.
e2e_close_menu() {
  xdotool mousemove 60 60 click 1 mousemove 1000 10
  sleep 0.4
}

# The X geometry (WxH+X+Y) of the calendar's open popup menu: its only
# unnamed window larger than a pixel.
e2e_menu_geometry() {
  xwininfo -root -tree | awk '/\(has no name\): \("ruvanecalendar.exe"/ && !/ 1x1\+/ {print $(NF-1); found = 1; exit}
    END {exit !found}'
}

# e2e_menu_items LAYOUT: reads the open popup menu of the calendar from the
# screen (Wine keeps menus in their process, so the probe cannot ask) and
# prints one letter per item: e enabled (its text has black pixels), g greyed.
# Items are 16 pixels high and separators 9, below a 3-pixel border.
e2e_menu_items() {
  local geometry
  geometry=$(e2e_menu_geometry) || { echo none; return 1; }
  import -window root -crop "${geometry%%+*}+${geometry#*+}" +repage -depth 8 txt:- 2>/dev/null |
    awk -F'[,: ]+' -v layout="$1" '/#000000/ {n[$2]++}
      END {
        y = 3
        for (i = 1; i <= length(layout); i++) {
          kind = substr(layout, i, 1)
          if (kind == "s") { y += 9; continue }
          black = 0
          for (r = y; r < y + 16; r++) black += n[r]
          printf "%s", (black > 0 ? "e" : "g")
          y += 16
        }
        print ""
      }'
}
