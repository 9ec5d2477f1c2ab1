# The dialogs of the window's commands: options, jump, count-down, about and
# memo, driven with the mouse and keys and read through e2e-probe's
# "controls" answer.

# ---- Helpers ----

# Waits up to 20 s for a dialog to open (the one with this caption when given).
dlg_wait() {
  for _ in $(seq 100); do
    e2e_probe controls "$@" >/dev/null && { sleep 0.5; return 0; }
    sleep 0.2
  done
  e2e_screen_shot "$E2E_WORK/no-dialog.png"
  e2e_fail "no dialog opened${1:+ ($1)}; top-level dialogs: $(e2e_probe dialogs | grep '^dialog=' | tr '\n' ' ')"
}
# Waits up to 10 s for the topmost dialog to be another than the one with this caption.
dlg_wait_other() {
  for _ in $(seq 50); do
    local caption
    caption=$(e2e_probe controls | sed -n 's/^dialog=//p')
    [ -n "$caption" ] && [ "$caption" != "$1" ] && { sleep 0.5; return 0; }
    sleep 0.2
  done
  e2e_fail "no dialog opened over $1"
}
# Answers a message box that reports the holiday script could not load.
dlg_dismiss_script_message() {
  sleep 1
  if e2e_probe dialogs | grep -q 'holiday script'; then
    xdotool key Return
    sleep 0.5
  fi
}
# Waits up to 10 s until no dialog is open.
dlg_wait_closed() {
  for _ in $(seq 50); do
    e2e_probe controls >/dev/null || return 0
    sleep 0.2
  done
  e2e_fail "the dialog did not close"
}
# dlg_field ID FIELD: a field of the topmost dialog's control with this id.
dlg_field() {
  e2e_probe controls | awk -v id="id=$1" -v field="$2" '$1 == id {
    for (i = 2; i <= NF; i++) if (index($i, field "=") == 1) { sub(field "=", "", $i); print $i; exit } }'
}
# The text of a control (the rest of its line; further lines of a multi-line text follow).
dlg_text() { e2e_probe controls | awk -v id="id=$1" '$1 == id {sub(/.* text=/, ""); print; exit}'; }
# dlg_click ID: a click on the middle of a control of the topmost dialog.
dlg_click() {
  local cx cy rect l t r b
  IFS=, read -r cx cy <<<"$(e2e_probe controls | sed -n 's/^client=//p')"
  rect=$(dlg_field "$1" rect)
  [ -n "$rect" ] || { e2e_fail "no control $1"; return 1; }
  IFS=, read -r l t r b <<<"$rect"
  xdotool mousemove $((cx + (l + r) / 2)) $((cy + (t + b) / 2)) click 1
  sleep 0.5
}
# dlg_type ID TEXT: replaces the text of an edit as a user would.
dlg_type() {
  dlg_click "$1" || return 1
  xdotool key End shift+Home BackSpace
  [ -n "$2" ] && xdotool type --delay 30 -- "$2"
  sleep 0.3
}
# dlg_choose ID STEPS: opens a drop-down list and moves its selection down (or up).
dlg_choose() {
  dlg_click "$1" || return 1
  local key=Down n=$2
  [ "$n" -lt 0 ] && { key=Up; n=$((-n)); }
  [ "$n" -gt 0 ] && xdotool key --delay 80 --repeat "$n" "$key"
  xdotool key Return
  sleep 0.4
}
# Picks a tab of the options dialog: a click on the leftmost tab shown gives
# the strip the focus, the left arrow goes back to the first page (the strip
# may have scrolled), then the right arrow.
dlg_tab() {
  local cx cy
  IFS=, read -r cx cy <<<"$(e2e_probe controls | sed -n 's/^client=//p')"
  xdotool mousemove $((cx + 20)) $((cy + 12)) click 1
  sleep 0.3
  xdotool key --delay 150 --repeat 7 Left
  sleep 0.3
  local i
  for ((i = 0; i < $1; i++)); do
    xdotool key Right
    sleep 0.3
  done
  sleep 0.3
  e2e_expect "options page" "$1" "$(dlg_field 1 sel)"
}
# Ids of the visible page controls (ids above 4), space-separated.
dlg_visible_ids() { e2e_probe controls | awk '$1 ~ /^id=/ && $3 == "visible=1" {sub("id=", "", $1); if ($1 + 0 > 4) printf "%s ", $1}'; }
# dlg_open KEY...: opens a dialog with a command of the window's menu by its
# access keys (k then KEY: the span submenu) and waits for it.
dlg_open() {
  e2e_menu || return 1
  xdotool key --delay 150 "$@"
  dlg_wait
}
# Whether the program saved its settings at its exit (it writes its
# position then); until it does, the checks of saved values are skipped.
dlg_saves_settings() {
  [ -n "$(dlg_setting Position)" ] && return 0
  e2e_log "skipped: the program saved no settings at its exit"
  return 1
}
# A registry value of the calendar after it saved its settings.
dlg_setting() {
  wine reg query 'HKCU\Software\Orvath\RuvaneCalendar' /v "$1" 2>/dev/null | tr -d '\r' |
    sed -n "s/^ *$1 *REG_[A-Z_]* *//p"
}
# The control id of a row of the options dialog's layout (rows from 0 in
# creation order; every second id, the arrows of a spin box take the next).
dlg_row() { echo $((5 + 2 * $1)); }

# ---- Options ----

# Seven tabs; each tab shows exactly its page's controls, at their places;
# Cancel changes nothing.
test_dialogs_options_pages() {
  local lang page ids expected
  # Visible page controls per page (a spin box counts its arrows too).
  local counts=(3 14 6 30 14 10 3)
  for lang in ja en; do
    e2e_stop_all
    e2e_start $lang || return 1
    e2e_park_pointer
    e2e_client_shot "$E2E_WORK/before-cancel-$lang.png"
    dlg_open o || return 1
    e2e_expect "tabs ($lang)" 7 "$(dlg_field 1 count)"
    e2e_screen_shot "$E2E_WORK/options-$lang.png"
    dlg_tab 0
    for page in 0 1 2 3 4 5 6; do
      # The arrow keys move along the tabs (a click could hit a scrolled strip).
      [ $page -gt 0 ] && { xdotool key Right; sleep 0.6; }
      e2e_expect "selected tab ($lang)" $page "$(dlg_field 1 sel)"
      ids=($(dlg_visible_ids))
      e2e_expect "controls of page $page ($lang)" "${counts[$page]}" "${#ids[@]}"
      e2e_screen_shot "$E2E_WORK/options-$lang-page$page.png"
    done
    # A few rectangles of the layout, one or more per page.
    e2e_expect "tab control" 2,2,380,190 "$(dlg_field 1 rect)"
    e2e_expect "Help" 206,196,288,220 "$(dlg_field 4 rect)"
    e2e_expect "monochrome box" 20,70,240,90 "$(dlg_field "$(dlg_row 0)" rect)"
    e2e_expect "first-day list" 150,100,300 "$(dlg_field "$(dlg_row 2)" rect | cut -d, -f1-3)"
    e2e_expect "width label" 20,40,100,60 "$(dlg_field "$(dlg_row 3)" rect)"
    e2e_expect "era edit" 120,100,360,120 "$(dlg_field "$(dlg_row 20)" rect)"
    e2e_expect "first swatch" 75,36,99,60 "$(dlg_field "$(dlg_row 22)" rect)"
    e2e_expect "last colour button" 285,156,360,180 "$(dlg_field "$(dlg_row 50)" rect)"
    e2e_expect "Change background" 200,86,300,110 "$(dlg_field "$(dlg_row 64)" rect)"
    e2e_expect "backup button" 20,100,240,126 "$(dlg_field "$(dlg_row 71)" rect)"
    # The script buttons are enabled only when their file exists.
    local all=0
    [ -f "$E2E_BIN/holidays.txt" ] && all=1
    e2e_expect "all-users script button" $all "$(dlg_field "$(dlg_row 69)" enabled)"
    e2e_expect "per-user script button" 0 "$(dlg_field "$(dlg_row 70)" enabled)"
    xdotool key --delay 300 Left Left Left Left Left
    sleep 0.5
    dlg_type "$(dlg_row 4)" 60
    dlg_click 3  # Cancel
    dlg_wait_closed
    e2e_park_pointer
    e2e_client_shot "$E2E_WORK/after-cancel-$lang.png"
    e2e_same_picture "$E2E_WORK/before-cancel-$lang.png" "$E2E_WORK/after-cancel-$lang.png" "Cancel ($lang)"
    e2e_key Escape
    e2e_wait_exit >/dev/null
    if dlg_saves_settings; then
      e2e_expect "cell size after Cancel ($lang)" "(32,24)" "$(dlg_setting CellSize)"
    fi
  done
}

# Cell size, a design, a colour through the colour chooser, a font size and
# the first day of the week: OK changes the window at once and the registry
# at the next hide.
test_dialogs_options_apply() {
  e2e_start en || return 1
  dlg_open o || return 1
  dlg_choose "$(dlg_row 2)" 1          # Monday first
  dlg_tab 1
  dlg_type "$(dlg_row 4)" 40           # cell width
  dlg_choose "$(dlg_row 14)" 1         # footer design: Bottom-3-lines
  dlg_tab 3
  dlg_click "$(dlg_row 47)"            # Today's colour: Change(T)...
  dlg_wait "Change(&T)..." || return 1
  local cx cy
  IFS=, read -r cx cy <<<"$(e2e_probe controls | sed -n 's/^client=//p')"
  xdotool mousemove $((cx + 15)) $((cy + 50)) click 1   # the basic colour red
  sleep 0.4
  dlg_click 1                          # the chooser's OK
  sleep 0.5
  e2e_expect "caption of the options again" Options "$(e2e_probe controls | sed -n 's/^dialog=//p')"
  dlg_click 2                          # OK
  dlg_dismiss_script_message
  dlg_wait_closed
  sleep 1
  e2e_park_pointer
  e2e_screen_shot "$E2E_WORK/options-applied.png"
  e2e_expect "client width with 40-pixel cells" 288 "$(e2e_window_value client | cut -d, -f3)"
  e2e_client_shot "$E2E_WORK/options-applied-client.png"
  # Today's cell is red now (a pixel in its corner).
  local today=$((10#$(date +%d))) first column row
  first=$(( ($(date -d "$(date +%Y-%m-01)" +%w) + 6) % 7 ))   # Monday first
  column=$(( (first + today - 1) % 7 )); row=$(( (first + today - 1) / 7 + 2 ))
  e2e_expect "today's colour" "srgb(255,0,0)" \
    "$(convert "$E2E_WORK/options-applied-client.png" -format "%[pixel:p{$((4 + column * 40 + 2)),$((4 + row * 24 + 2))}]" info:)"
  # A smaller medium font (the day numbers) redraws the same window at once.
  dlg_open o || return 1
  dlg_tab 4
  dlg_type "$(dlg_row 56)" 12          # Size of medium font
  dlg_click 2
  dlg_wait_closed
  sleep 1
  e2e_park_pointer
  e2e_client_shot "$E2E_WORK/options-font-client.png"
  e2e_expect "client width after the font change" 288 "$(e2e_window_value client | cut -d, -f3)"
  [ "$(compare -metric AE "$E2E_WORK/options-applied-client.png" "$E2E_WORK/options-font-client.png" null: 2>&1)" != 0 ] ||
    e2e_fail "the medium font size changed nothing on the screen"
  e2e_key Escape
  e2e_wait_exit >/dev/null
  dlg_saves_settings || return 0
  e2e_expect "CellSize" "(40,24)" "$(dlg_setting CellSize)"
  e2e_expect "FirstDayOfWeek" 1 "$(dlg_setting FirstDayOfWeek)"
  e2e_expect "ColorToday" "(255,0,0)" "$(dlg_setting ColorToday)"
  e2e_expect "Design" T1W1D5B3 "$(dlg_setting Design)"
  e2e_expect "FontSize" "40,12,12,8" "$(dlg_setting FontSize)"
}

# "Backup memo" saves the memos in the memo file's format under the name
# chosen in the save dialog; the background image's Change button puts the
# file chosen in the open dialog into the edit. With no holiday script the
# script buttons are disabled and OK says the script did not load.
test_dialogs_options_file_buttons() {
  local E2E_EXE=$E2E_EXE user backup picture today
  settings_program_folder bare
  user=$(SETTINGS_USER_DIR)
  today=$(date +%Y/%m/%d)
  mkdir -p "$user"
  printf '%s=%s\r\n' "$today" "歯医者" | iconv -f UTF-8 -t CP932 >"$user/memo.txt"
  backup="$E2E_WORK/backup.txt"
  picture="$E2E_WORK/picture.bmp"
  convert -size 40x40 xc:'#c0d0f0' "BMP3:$picture"
  rm -f "$backup"
  settings_start_to_box en "$E2E_WORK/box.txt" || return 1
  settings_dismiss_box || return 1
  dlg_open o || return 1
  dlg_tab 6
  e2e_expect "script buttons without scripts" "0 0" \
    "$(dlg_field "$(dlg_row 69)" enabled) $(dlg_field "$(dlg_row 70)" enabled)"
  dlg_click "$(dlg_row 71)"            # Backup memo(M)...
  dlg_wait "Backup Memo" || return 1
  e2e_probe settext 1148 "$(winepath -w "$backup" 2>/dev/null)"   # the file name box
  e2e_probe press 1
  dlg_wait_other "Backup Memo" || return 1
  [ -f "$backup" ] || { e2e_fail "no backup file"; return 1; }
  head -c 22 "$backup" | grep -q '^;Ruvane Calendar Memo' || e2e_fail "the backup has no comment line"
  e2e_expect "the memo in the backup" "$today=歯医者" \
    "$(iconv -f CP932 -t UTF-8 "$backup" | tr -d '\r' | grep '^[0-9]')"
  dlg_tab 5
  dlg_click "$(dlg_row 64)"            # Change(W)...
  dlg_wait_other Options || return 1
  e2e_probe settext 1148 "$(winepath -w "$picture" 2>/dev/null)"
  e2e_probe press 1
  dlg_wait Options || return 1
  e2e_expect "the chosen picture in the edit" "$(winepath -w "$picture" 2>/dev/null)" "$(dlg_text "$(dlg_row 62)")"
  dlg_click 2                          # OK
  dlg_wait_other Options || return 1
  e2e_probe dialogs >"$E2E_WORK/box.txt"
  settings_expect_text "failure message on OK" "Failed to load holiday script." "$E2E_WORK/box.txt"
  e2e_probe press 1
  dlg_wait_closed
  settings_close
}

# ---- Jump, count-down, about, memo ----

dlg_jump() {
  e2e_key ctrl+j
  dlg_wait || return 1
  dlg_type 10 "$1"
  dlg_type 14 "$2"
  xdotool key Return
  dlg_wait_closed
  e2e_park_pointer
}

test_dialogs_jump_to_the_ends() {
  e2e_start ja || return 1
  dlg_jump 3999 12 || return 1
  e2e_shows 3999/12 "jump to 3999/12"
  dlg_jump 1 1 || return 1
  e2e_shows 0001/01 "jump to 0001/01"
  # The year's arrows stop at 3999.
  e2e_key ctrl+j
  dlg_wait || return 1
  dlg_type 10 3999
  xdotool key Up Up
  e2e_expect "year after two Up arrows" 3999 "$(dlg_text 10)"
  dlg_click 2
  dlg_wait_closed
}

# dlg_countdown YEAR MONTH DAY BEFORE INTERVAL: fills the count-down dialog.
dlg_countdown() {
  dlg_open k n || return 1
  e2e_expect "Show counter ticked on opening" 1 "$(dlg_field 30 checked)"
  dlg_type 10 "$1"
  dlg_type 14 "$2"
  dlg_type 18 "$3"
  dlg_type 22 "$4"
  dlg_type 26 "$5"
  dlg_click 1
  dlg_wait_closed
  e2e_park_pointer
}

test_dialogs_countdown() {
  e2e_start en || return 1
  dlg_jump 2007 12 || return 1
  dlg_countdown 2007 12 25 10 5 || return 1
  e2e_shows 2007/12 "count-down 10 days before, every 5" --countdown 1,2007/12/25,-10,5
  # The cells of 12-15, 12-16, 12-20, 12-25 and 12-26 (for a look).
  e2e_client_shot "$E2E_WORK/countdown-10.png"
  dlg_countdown 2007 12 25 -3 1 || return 1
  e2e_shows 2007/12 "count-up 3 days after" --countdown 1,2007/12/25,3,1
  e2e_client_shot "$E2E_WORK/countdown-3.png"
  # Cleared, the box is ticked again at the next opening.
  dlg_open k n || return 1
  dlg_click 30
  e2e_expect "Show counter cleared" 0 "$(dlg_field 30 checked)"
  dlg_click 1
  dlg_wait_closed
  dlg_open k n || return 1
  e2e_expect "Show counter ticked again" 1 "$(dlg_field 30 checked)"
  e2e_expect "days before shown as the negated range" -3 "$(dlg_text 22)"
  dlg_click 2
  dlg_wait_closed
}

test_dialogs_about() {
  local lang version text
  version=$(e2e_probe version "$(winepath -w "$E2E_EXE" 2>/dev/null)" | sed -n 's/^FileVersion=//p')
  [ -n "$version" ] || e2e_fail "the program has no FileVersion"
  for lang in en ja; do
    e2e_start $lang || return 1
    dlg_open a || return 1
    text=$(e2e_probe controls | sed -n '/^id=10 /,/^id=1 /p')
    e2e_expect "about title ($lang)" "$(e2e_window_value title)" "$(echo "$text" | head -1 | sed 's/.* text=//')"
    e2e_expect "about version ($lang)" "ver.$version" "$(echo "$text" | sed -n 2p)"
    e2e_screen_shot "$E2E_WORK/about-$lang.png"
    dlg_click 1
    dlg_wait_closed
    e2e_key Escape
    e2e_wait_exit >/dev/null
  done
}

# The memo dialog by Enter and by a double click edits the selected date's
# memo; the memo shows in the cell and the footer; a long memo is cut to 255
# bytes.
test_dialogs_memo() {
  local month=$(date +%Y/%m) memo="$E2E_WORK/memo-expected.txt"
  e2e_start en || return 1
  e2e_point_at_day 5
  e2e_key Return
  dlg_wait || return 1
  e2e_expect "memo caption" "$(e2e_window_value title)" "$(e2e_probe controls | sed -n 's/^dialog=//p')"
  e2e_expect "memo prompt" "Memo - $(date +%Y)/$((10#$(date +%m)))/5" "$(dlg_text 10)"
  xdotool type --delay 30 "Dentist at ten"
  xdotool key Return
  dlg_wait_closed
  printf '%s/05=Dentist at ten\r\n' "$month" >"$memo"
  e2e_shows "$month" "memo on the 5th" --memo "$(winepath -w "$memo" 2>/dev/null)" --select "$month/05"
  # A double click on the 6th, a memo of 300 bytes.
  local cx cy first cell
  IFS=, read -r cx cy _ _ <<<"$(e2e_window_value client)"
  first=$(date -d "$(date +%Y-%m-01)" +%w)
  cell=$((first + 5))
  xdotool mousemove $((cx + 4 + cell % 7 * 32 + 16)) $((cy + 4 + (2 + cell / 7) * 24 + 12)) click --repeat 2 --delay 80 1
  dlg_wait || return 1
  e2e_expect "prompt of the 6th" "Memo - $(date +%Y)/$((10#$(date +%m)))/6" "$(dlg_text 10)"
  xdotool type --delay 5 "$(printf 'x%.0s' $(seq 300))"
  xdotool key Return
  dlg_wait_closed
  e2e_key Escape
  e2e_wait_exit >/dev/null
  dlg_saves_settings || return 0
  local line
  line=$(grep -a "^$month/06=" "$E2E_USERDIR/Ruvane/memo.txt" | tr -d '\r')
  e2e_expect "memo of the 6th cut to 255 bytes" 255 "$(( ${#line} - 11 ))"
  e2e_expect "memo of the 5th" "$month/05=Dentist at ten" "$(grep -a "^$month/05=" "$E2E_USERDIR/Ruvane/memo.txt" | tr -d '\r')"
}
