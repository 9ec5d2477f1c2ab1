# A minute of random input must leave the calendar alive and able to close.
# The seed is printed, so a failing run can be repeated with E2E_SEED.

test_random_input_for_a_minute() {
  local seed=${E2E_SEED:-$$}
  RANDOM=$seed
  e2e_log "seed $seed"
  e2e_start ja || return 1
  local cx cy cw ch
  IFS=, read -r cx cy cw ch <<<"$(e2e_window_value client)"
  # Keys that neither close the window nor open a dialog.
  local keys=(Left Right Up Down ctrl+Left ctrl+Right ctrl+Up ctrl+Down space ctrl+c ctrl+k ctrl+m 1 Tab Home)
  # Menu mnemonics that run no dialog: copy, today, the steps, neighbours,
  # memorize and calculate (its message box is answered below).
  local mnemonics=(c t p q y z n "k m" "k c")
  local end=$((SECONDS + 60)) actions=0
  while [ $SECONDS -lt $end ]; do
    local x=$((cx + RANDOM % cw)) y=$((cy + RANDOM % ch))
    case $((RANDOM % 6)) in
      0) xdotool mousemove $x $y click $((RANDOM % 2 * 1 + 1)) ;;
      1) xdotool mousemove $x $y click --repeat $((RANDOM % 3 + 1)) $((RANDOM % 2 + 4)) ;;
      2) xdotool mousemove $x $y ;;
      3) e2e_focus_calendar; xdotool key "${keys[RANDOM % ${#keys[@]}]}" ;;
      4) xdotool mousemove $x $y click 3; sleep 0.3; e2e_focus_calendar
         xdotool key ${mnemonics[RANDOM % ${#mnemonics[@]}]}
         sleep 0.2
         e2e_close_menu ;;
      5) xdotool mousemove $x $y click 2 ;;
    esac
    actions=$((actions + 1))
    sleep 0.05
    # Answer a span message box.
    if [ $((actions % 8)) = 0 ]; then
      e2e_probe press 1 >/dev/null
      kill -0 "$E2E_PID" 2>/dev/null || break
    fi
  done
  e2e_log "$actions actions"
  kill -0 "$E2E_PID" 2>/dev/null || { e2e_fail "the calendar ended during random input (seed $seed)"; return 1; }
  e2e_probe press 1 >/dev/null
  e2e_close_menu
  # Shown again from the tray if an action hid or minimized it; then closed.
  e2e_expect "visible after random input" 1 "$(e2e_window_value visible)"
  e2e_screen_shot "$E2E_WORK/random-end.png"
  e2e_activate
  e2e_key Escape
  e2e_expect "exit code after random input (seed $seed)" 0 "$(e2e_wait_exit)"
}
