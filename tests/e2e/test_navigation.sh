# Stepping through the months with keys and the wheel, the selection keys,
# and the ends of the calendar with their greyed menu items.

test_navigation_keys_and_wheel() {
  e2e_start en || return 1
  # Ctrl with an arrow steps once, through the accelerator, and leaves the
  # selection alone (rcal draws no selection).
  e2e_key ctrl+Right
  e2e_shows "$(e2e_month_after 1)" "Ctrl+Right"
  e2e_key ctrl+Up
  e2e_shows "$(e2e_month_after 13)" "Ctrl+Up"
  e2e_key ctrl+Down ctrl+Left ctrl+Left
  e2e_shows "$(e2e_month_after -1)" "Ctrl+Down, Ctrl+Left twice"
  # A wheel notch towards the user shows the month before, away the next.
  e2e_wheel down 2
  e2e_shows "$(e2e_month_after -3)" "two wheel notches back"
  e2e_wheel up 1
  e2e_shows "$(e2e_month_after -2)" "one wheel notch on"
  # Space goes back to today's month.
  e2e_key space
  e2e_shows "$(date +%Y/%m)" "Space"
  e2e_key Escape
  e2e_expect "exit code" 0 "$(e2e_wait_exit)"
}

test_navigation_arrows_move_the_selection() {
  e2e_start ja || return 1
  local month=$(date +%Y/%m)
  # The pointer selects the first day; the arrows move the selection from there.
  e2e_point_at_day 1
  e2e_shows "$month" "pointer on the first" --select "$month/01"
  e2e_key Right
  e2e_shows "$month" "Right" --select "$month/02"
  e2e_key Down
  e2e_shows "$month" "Down" --select "$month/09"
  e2e_key Left Up
  e2e_shows "$month" "Left and Up" --select "$month/01"
}

test_navigation_ends_of_the_calendar() {
  e2e_start en || return 1
  # Far more year steps than there are years (some key repeats may be lost).
  e2e_focus_calendar
  xdotool key --delay 2 --repeat 2600 ctrl+Down
  xdotool key --delay 20 --repeat 14 ctrl+Left
  e2e_settle
  e2e_shows 0001/01 "clamped at January of year 1"
  e2e_menu
  e2e_expect "menu at January 1" "geeegegeeeeeee" "$(e2e_menu_items $E2E_MAIN_MENU)"
  e2e_close_menu
  e2e_key ctrl+Right
  e2e_menu
  e2e_expect "menu at February 1: Previous Year enabled" "geeeeeeeeeeeee" "$(e2e_menu_items $E2E_MAIN_MENU)"
  e2e_close_menu
  e2e_key ctrl+Right ctrl+Down
  e2e_shows 0001/01 "a year back from March 1"
  xdotool key --delay 2 --repeat 4600 ctrl+Up
  xdotool key --delay 20 --repeat 14 ctrl+Right
  e2e_settle
  e2e_wheel up 2
  e2e_shows 3999/12 "clamped at December 3999"
  e2e_menu
  e2e_expect "menu at December 3999" "geeeegegeeeeee" "$(e2e_menu_items $E2E_MAIN_MENU)"
  e2e_close_menu
}
