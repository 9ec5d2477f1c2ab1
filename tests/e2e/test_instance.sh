# One calendar at a time, and living in the task tray.

# The tray icon: the only one, at the right end of the virtual desktop's task bar.
E2E_TRAY_X=1012
E2E_TRAY_Y=757

# A second start ends at once with 0 and brings the first window forward.
test_instance_second_start_activates_the_first() {
  e2e_start en || return 1
  xdotool mousemove 30 757 click 1  # the Start button takes the foreground
  sleep 0.5
  xdotool key Escape
  local t0=$SECONDS rc
  LANG=en_US.UTF-8 timeout 20 wine "$E2E_EXE" >/dev/null 2>&1
  rc=$?
  e2e_expect "second start's exit code" 0 "$rc"
  [ $((SECONDS - t0)) -le 5 ] || e2e_fail "the second start took $((SECONDS - t0)) s"
  sleep 0.5
  e2e_expect "first window visible" 1 "$(e2e_window_value visible)"
  e2e_expect "first window in the foreground" 1 "$(e2e_window_value foreground)"
}

# "/j": no window, the icon in the tray; a second start shows the hidden window.
test_instance_second_start_shows_the_tray_window() {
  e2e_start en /j || return 1
  e2e_expect "visible after /j" 0 "$(e2e_window_value visible)"
  LANG=en_US.UTF-8 timeout 20 wine "$E2E_EXE" >/dev/null 2>&1
  e2e_expect "second start's exit code" 0 "$?"
  sleep 0.5
  e2e_expect "visible after the second start" 1 "$(e2e_window_value visible)"
}

# The tray icon's double click shows the window; closing it only hides it
# while resident; the tray menu's Exit ends the program.
test_instance_tray_icon() {
  e2e_start ja /J || return 1
  e2e_expect "visible after /J" 0 "$(e2e_window_value visible)"
  e2e_screen_shot "$E2E_WORK/tray.png"
  xdotool mousemove $E2E_TRAY_X $E2E_TRAY_Y click --repeat 2 --delay 80 1
  sleep 1
  e2e_expect "visible after the double click" 1 "$(e2e_window_value visible)"
  e2e_shows "$(date +%Y/%m)" "window from the tray"
  e2e_key Escape
  sleep 0.5
  e2e_expect "visible after Escape" 0 "$(e2e_window_value visible)"
  kill -0 "$E2E_PID" 2>/dev/null || e2e_fail "Escape ended the resident program"
  # The tray menu: Display | Help About | Exit; Exit is its last item.
  xdotool mousemove $E2E_TRAY_X $E2E_TRAY_Y click 3
  sleep 0.8
  local geometry w h x y
  geometry=$(xwininfo -root -tree | awk '/\(has no name\): \("ruvanecalendar.exe"/ && !/ 1x1\+/ {print $(NF-1); exit}')
  [ -n "$geometry" ] || { e2e_fail "no tray menu"; return 1; }
  IFS='x+' read -r w h x y <<<"$geometry"
  e2e_expect "tray menu items" eeee "$(e2e_menu_items isiisi)"
  xdotool mousemove $((x + 20)) $((y + h - 11)) click 1
  e2e_expect "exit code after the tray menu's Exit" 0 "$(e2e_wait_exit)"
}
