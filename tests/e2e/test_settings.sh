# The settings key and the data files as the real program reads and writes
# them: the registry seen from outside with `wine reg query`, the per-user
# folder's files, message boxes through e2e-probe.exe, and screenshots.

SETTINGS_KEY='HKCU\Software\Orvath\RuvaneCalendar'

# The text of one value of the settings key ("" the unnamed one), in UTF-8
# (reg.exe writes the console code page, 932 under Japanese).
settings_value() {
  local which=(/v "$1")
  [ -z "$1" ] && which=(/ve)
  LANG=ja_JP.UTF-8 wine reg query "$SETTINGS_KEY" "${which[@]}" 2>/dev/null | iconv -f CP932 -t UTF-8 |
    tr -d '\r' | sed -n 's/^    .*    REG_[A-Z_]*    \{0,1\}//p'
}
# settings_add NAME TEXT [TYPE]: stores a value before the calendar starts.
settings_add() { wine reg add "$SETTINGS_KEY" /v "$1" /t "${3:-REG_SZ}" /d "$2" /f >/dev/null 2>&1; }

# A program folder of its own (the program, and holidays.txt unless "bare"),
# so that a test decides which data files lie beside the program.
settings_program_folder() {
  E2E_PROGRAM_DIR=$E2E_WORK/program
  rm -rf "$E2E_PROGRAM_DIR"
  mkdir -p "$E2E_PROGRAM_DIR"
  cp "$E2E_BIN/RuvaneCalendar.exe" "$E2E_PROGRAM_DIR/"
  [ "${1:-}" = bare ] || cp "$E2E_BIN/holidays.txt" "$E2E_PROGRAM_DIR/"
  E2E_EXE=$E2E_PROGRAM_DIR/RuvaneCalendar.exe
}

SETTINGS_USER_DIR() { echo "$E2E_USERDIR/Ruvane"; }

# settings_start_to_box ja|en FILE: starts the calendar and waits until it
# shows a message box (the show handler shows it before the window
# appears); writes the box's texts to FILE.
settings_start_to_box() {
  local loc
  loc=$(e2e_locale "$1")
  E2E_LANG=$loc
  env LANG="$loc" LC_ALL="$loc" wine "$E2E_EXE" >/dev/null 2>&1 &
  E2E_PID=$!
  E2E_PIDS+=("$E2E_PID")
  for _ in $(seq 100); do
    if e2e_probe dialogs >"$2" 2>/dev/null; then
      sleep 0.5
      e2e_probe dialogs >"$2"
      return 0
    fi
    sleep 0.2
  done
  e2e_fail "no message box appeared"
}
# Answers the open message box with OK and waits for the window.
settings_dismiss_box() {
  e2e_probe press 1 >/dev/null
  for _ in $(seq 50); do
    [ "$(e2e_window_value visible)" = 1 ] && { sleep 0.7; return 0; }
    sleep 0.2
  done
  e2e_fail "the window did not appear after the message box"
}
# settings_expect_text DESCRIPTION TEXT FILE: the file holds the text.
settings_expect_text() {
  grep -qF -- "$2" "$3" || e2e_fail "$1: [$2] not in [$(tr '\n' '|' <"$3")]"
}

# Closes the calendar (WM_CLOSE, as the close box sends it, through taskkill
# without /f: it also reaches a window out of every screen), which hides the
# window, saves and ends the program; checks the exit code.
settings_close() {
  wine taskkill /im RuvaneCalendar.exe >/dev/null 2>&1
  # Waited for in this shell: a command substitution is not the program's
  # parent and cannot see its exit code.
  e2e_wait_exit >"$E2E_WORK/exit-code"
  e2e_expect "exit code" 0 "$(cat "$E2E_WORK/exit-code")"
}

test_settings_first_run_writes_every_default() {
  e2e_start ja || return 1
  settings_close
  local today
  today=$(date +%Y/%m/%d)
  local expected=(
    "Design=T1W1D5B2" "Color01=(64,64,64)" "Color02=(96,96,255)" "Color03=(224,32,32)" "Color04=(224,128,0)"
    "Color05=(160,160,160)" "ColorHeader=(64,128,32)" "ColorFooter=(64,160,32)" "ColorSelection=(160,160,224)"
    "ColorToday=(208,192,128)" "CellSize=(32,24)" "Margin=4,4,4,4" "FontSize=40,18,12,8" "Flags=pn" "WindowShape=0"
    "CountDown=0,$today,0,1" "Transparance=0" "FirstDayOfWeek=0" "Position=420,300" "BackgroundImage="
    "FontFace=" "FormatWeekdayName=日 月 火 水 木 金 土" "=るばねカレンダー"
    "InstallDirectory=$(winepath -w "$E2E_BIN" 2>/dev/null)\\" "WebSite=https://orvath.example/ruvane/"
  )
  local pair
  for pair in "${expected[@]}"; do
    e2e_expect "value ${pair%%=*}" "${pair#*=}" "$(settings_value "${pair%%=*}")"
  done
  local count
  count=$(wine reg query "$SETTINGS_KEY" | tr -d '\r' | grep -c '    REG_SZ')
  e2e_expect "values in the key" 28 "$count"
  e2e_expect "no memo file without a memo" "" "$(ls "$(SETTINGS_USER_DIR)" 2>/dev/null)"
}

# Stored edge values are applied at the next show and written back in their
# normal form.
test_settings_edge_values_applied_and_normalised() {
  settings_add Transparance 300
  settings_add Position "-3000,-3000"
  e2e_start en || return 1
  e2e_expect "layered at 300 (alpha 255-240)" "15" "$(e2e_probe layered | sed -n 's/^alpha=//p')"
  e2e_expect "window outside every screen" "-3000,-3000" "$(e2e_window_value window | cut -d, -f1,2)"
  settings_close
  e2e_expect "Transparance written" 240 "$(settings_value Transparance)"

  wine reg delete "$SETTINGS_KEY" /f >/dev/null 2>&1
  settings_add Transparance -5
  settings_add Position "100,80"
  settings_add CellSize "(40,30)"
  settings_add FontSize "50,4,12"
  settings_add Design t1w0
  settings_add Flags pN
  settings_add Color01 "(300,-1,7)"
  settings_add Color02 "(1,2,3,128)"
  settings_add CountDown "1,2010/4/1,-3,1"
  settings_add FormatMonthName " "
  settings_add margin "20,20,20,20"
  e2e_start en || return 1
  e2e_expect "not layered at -5" "" "$(e2e_probe layered | sed -n 's/^alpha=//p')"
  e2e_expect "window at the position" "100,80" "$(e2e_window_value window | cut -d, -f1,2)"
  # t1w0: header row, 5 weeks, 2 footer rows of 40x30 cells; the margin named
  # in the wrong case is not found, so 4 pixels all round.
  e2e_expect "client size" "288,248" "$(e2e_window_value client | cut -d, -f3,4)"
  e2e_client_shot "$E2E_WORK/settings-edge.png"
  local red
  red=$(convert "$E2E_WORK/settings-edge.png" -fill black +opaque 'rgb(255,0,7)' -fill white -opaque 'rgb(255,0,7)' \
    -format '%[fx:mean*w*h]' info:)
  [ "${red%.*}" -gt 20 ] || e2e_fail "normal days are not drawn in (255,0,7): $red pixels"
  settings_close
  local pair
  for pair in "Transparance=0" "Position=100,80" "CellSize=(40,30)" "FontSize=50,18,12,8" "Design=T1W0D5B2" \
    "Flags=pN" "Color01=(255,0,7)" "Color02=(1,2,3,128)" "CountDown=1,2010/04/01,-3,1" "FormatMonthName= " \
    "Margin=4,4,4,4"; do
    e2e_expect "value ${pair%%=*} written back" "${pair#*=}" "$(settings_value "${pair%%=*}")"
  done
}

# Binary values, over-long texts and garbage never stop the program; each
# value falls back to its default.
test_settings_bad_registry_data_falls_back() {
  local names=(BackgroundImage FontFace FirstDayOfWeek Position Transparance CellSize Margin FormatWeekdayName
    FormatMonthName FormatEra FontSize ColorHeader ColorFooter ColorSelection ColorToday ColorBackground Color01
    Color02 Color03 Color04 Color05 CountDown Design Flags WindowShape)
  local long
  long=$(printf 'x%.0s' $(seq 300))
  local round name
  for round in binary long garbage; do
    wine reg delete "$SETTINGS_KEY" /f >/dev/null 2>&1
    for name in "${names[@]}"; do
      case $round in
        binary) settings_add "$name" 0102ff REG_BINARY ;;
        long) settings_add "$name" "$long" ;;
        garbage) settings_add "$name" '-2147483648,99999999999,#zz,(((' ;;
      esac
    done
    e2e_start ja || return 1
    e2e_expect "$round: still running" 1 "$(e2e_window_value visible)"
    settings_close
    e2e_expect "$round: Design" "T1W1D5B2" "$(settings_value Design)"
    e2e_expect "$round: Transparance" 0 "$(settings_value Transparance)"
    [ $round = garbage ] && continue
    e2e_expect "$round: CellSize" "(32,24)" "$(settings_value CellSize)"
    e2e_expect "$round: Color01" "(64,64,64)" "$(settings_value Color01)"
  done
}

# The per-user holidays.txt is loaded in preference to the program folder's;
# with neither the show says so and the calendar runs without holidays.
test_settings_holiday_scripts_per_user_first() {
  local E2E_EXE=$E2E_EXE
  settings_program_folder
  local user
  user=$(SETTINGS_USER_DIR)
  mkdir -p "$user"
  printf '; mine\r\n#weekday 0 (3)\r\nm1 d1 (4) "unclosed\r\n' >"$user/holidays.txt"
  settings_start_to_box ja "$E2E_WORK/box.txt" || return 1
  settings_expect_text "failure message (ja)" "休日設定スクリプトを正常にロードできませんでした。" "$E2E_WORK/box.txt"
  settings_expect_text "the script's error line" "Line 3:" "$E2E_WORK/box.txt"
  settings_dismiss_box || return 1
  settings_close

  # Without the per-user script the program folder's is loaded, silently.
  rm "$user/holidays.txt"
  e2e_start ja || return 1
  e2e_probe dialogs >/dev/null && e2e_fail "a message box with the program folder's script"
  settings_close

  # With neither: the message alone, then the month without holidays (in
  # English: the Japanese run left its Japanese name lists in the key).
  wine reg delete "$SETTINGS_KEY" /f >/dev/null 2>&1
  settings_program_folder bare
  settings_start_to_box en "$E2E_WORK/box.txt" || return 1
  settings_expect_text "failure message (en)" "Failed to load holiday script." "$E2E_WORK/box.txt"
  grep -q "Line " "$E2E_WORK/box.txt" && e2e_fail "error lines without a script"
  settings_dismiss_box || return 1
  e2e_client_shot "$E2E_WORK/no-script.png"
  : >"$E2E_WORK/empty.txt"
  e2e_render "$E2E_WORK/no-script-render.png" "$(date +%Y/%m)" --script "$(winepath -w "$E2E_WORK/empty.txt" 2>/dev/null)"
  e2e_same_picture "$E2E_WORK/no-script.png" "$E2E_WORK/no-script-render.png" "month without holidays"
  settings_close
}

# format.txt beside the program replaces the footer formats (lines 5-8).
test_settings_format_file_replaces_the_footer() {
  local E2E_EXE=$E2E_EXE
  settings_program_folder
  printf '\r\n\r\n\r\n\r\nF0 %%Y-%%M-%%D\r\nF1\r\nF2\r\nFOOTER %%D.%%M.%%Y\r\n' >"$E2E_PROGRAM_DIR/format.txt"
  e2e_start en || return 1
  # The pointer on the Wednesday of the third week selects it, and the footer
  # shows it.
  local first selected cx cy
  first=$(date +%Y-%m-01)
  selected=$(date -d "$first + $((14 + 3 - $(date -d "$first" +%w))) days" +%Y/%m/%d)
  IFS=, read -r cx cy _ _ <<<"$(e2e_window_value client)"
  xdotool mousemove $((cx + 4 + 3 * 32 + 16)) $((cy + 4 + 4 * 24 + 12))
  sleep 0.7
  e2e_client_shot "$E2E_WORK/format.png"
  e2e_render "$E2E_WORK/format-render.png" "$(date +%Y/%m)" --select "$selected" \
    --format "$(winepath -w "$E2E_PROGRAM_DIR/format.txt" 2>/dev/null)"
  e2e_same_picture "$E2E_WORK/format.png" "$E2E_WORK/format-render.png" "footer from format.txt"
  e2e_render "$E2E_WORK/default-render.png" "$(date +%Y/%m)" --select "$selected"
  compare -metric AE "$E2E_WORK/format.png" "$E2E_WORK/default-render.png" null: >/dev/null 2>&1 &&
    e2e_fail "the footer did not change"
  settings_close
}

# memo.txt is shown; a hide without a memo edit touches neither memo file.
test_settings_memo_file_untouched_without_an_edit() {
  local user
  user=$(SETTINGS_USER_DIR)
  mkdir -p "$user"
  local today
  today=$(date +%Y/%m/%d)
  printf ';kept as it is\r\n%s=dentist\r\n' "$today" >"$user/memo.txt"
  touch -d '2020-01-01 00:00' "$user/memo.txt"
  local before
  before=$(stat -c '%Y %s' "$user/memo.txt")
  e2e_start en || return 1
  e2e_client_shot "$E2E_WORK/memo.png"
  e2e_render "$E2E_WORK/memo-render.png" "$(date +%Y/%m)" --memo "$(winepath -w "$user/memo.txt" 2>/dev/null)"
  e2e_same_picture "$E2E_WORK/memo.png" "$E2E_WORK/memo-render.png" "today's memo in the footer"
  settings_close
  e2e_expect "memo.txt untouched" "$before" "$(stat -c '%Y %s' "$user/memo.txt")"
  [ -e "$user/memo.bak" ] && e2e_fail "memo.bak made without an edit"
  return 0
}

# settings_type_memo DAY TEXT: double-clicks the day of this month (default
# design), pastes TEXT (UTF-8, through the clipboard as a user without an
# input method would) into the memo dialog and confirms it.
settings_type_memo() {
  e2e_move_onto_day "$1"
  sleep 0.3
  xdotool click --repeat 2 --delay 80 1
  for _ in $(seq 25); do e2e_probe dialogs >/dev/null && break; sleep 0.2; done
  e2e_probe dialogs >/dev/null || { e2e_fail "no memo dialog"; return 1; }
  printf '%s' "$2" | xclip -selection clipboard
  sleep 0.3
  xdotool key --delay 80 ctrl+a ctrl+v Return
  sleep 0.7
  xdotool mousemove 1000 10
}
# The memo file's line for a day of this month, in UTF-8.
settings_memo_line() {
  iconv -f CP932 -t UTF-8 "$(SETTINGS_USER_DIR)/memo.txt" | tr -d '\r' | grep "^$(date +%Y/%m)/$(printf %02d "$1")="
}

# A memo typed in the dialog is in memo.txt (code page 932) after the hide,
# and the file before it is memo.bak.
test_settings_memo_saved_with_its_backup() {
  e2e_start ja || return 1
  settings_type_memo 10 "歯医者" || return 1
  settings_close
  local user
  user=$(SETTINGS_USER_DIR)
  e2e_expect "memo line" "$(date +%Y/%m)/10=歯医者" "$(settings_memo_line 10)"
  grep -q "$(printf '\x8e\x95\x88\xe3\x8e\xd2')" "$user/memo.txt" || e2e_fail "memo.txt is not in code page 932"
  head -c 24 "$user/memo.txt" | grep -q '^;Ruvane Calendar Memo ' || e2e_fail "no comment line"
  [ -e "$user/memo.bak" ] && e2e_fail "memo.bak without an earlier memo.txt"
  cp "$user/memo.txt" "$E2E_WORK/memo-first.txt"

  e2e_start ja || return 1
  settings_type_memo 11 "会議" || return 1
  settings_close
  e2e_expect "both memos" "2" "$(iconv -f CP932 -t UTF-8 "$user/memo.txt" | grep -c '^[0-9]')"
  cmp -s "$user/memo.bak" "$E2E_WORK/memo-first.txt" || e2e_fail "memo.bak is not the previous memo.txt"
}

# With memo.txt not writable (its temporary file memo.txt~ held by a folder of
# that name: the tests run as root, so permissions would not stop a write),
# a hide says so, keeps memo.txt, and the memo stays for the next show and is
# saved at the first hide after the folder is writable again. The program
# stays in the tray between hides (started with /j, shown by a second start).
test_settings_memo_kept_when_it_cannot_be_saved() {
  local user
  user=$(SETTINGS_USER_DIR)
  mkdir -p "$user/memo.txt~"
  printf ';old\r\n%s=old\r\n' "$(date +%Y/%m)/03" >"$user/memo.txt"
  cp "$user/memo.txt" "$E2E_WORK/memo-old.txt"
  e2e_start ja /j || return 1
  LANG=ja_JP.UTF-8 timeout 20 wine "$E2E_EXE" >/dev/null 2>&1
  sleep 1
  settings_type_memo 12 "締切" || return 1
  wine taskkill /im RuvaneCalendar.exe >/dev/null 2>&1
  for _ in $(seq 25); do e2e_probe dialogs >"$E2E_WORK/box.txt" 2>/dev/null && break; sleep 0.2; done
  settings_expect_text "save failure message" "メモをセーブできませんでした。" "$E2E_WORK/box.txt"
  e2e_probe press 1 >/dev/null
  sleep 0.7
  e2e_expect "hidden in the tray" 0 "$(e2e_window_value visible)"
  cmp -s "$user/memo.txt" "$E2E_WORK/memo-old.txt" || e2e_fail "memo.txt changed by the failed save"

  # The next show has the unsaved memo (and the old ones) on screen.
  LANG=ja_JP.UTF-8 timeout 20 wine "$E2E_EXE" >/dev/null 2>&1
  sleep 1
  xdotool mousemove 1000 10
  printf ';old\r\n%s=old\r\n%s=%s\r\n' "$(date +%Y/%m)/03" "$(date +%Y/%m)/12" \
    "$(printf '締切' | iconv -f UTF-8 -t CP932)" >"$E2E_WORK/memo-expected.txt"
  e2e_shows "$(date +%Y/%m)" "unsaved memo shown" --memo "$(winepath -w "$E2E_WORK/memo-expected.txt" 2>/dev/null)"

  rmdir "$user/memo.txt~"
  wine taskkill /im RuvaneCalendar.exe >/dev/null 2>&1
  sleep 1.5
  e2e_probe dialogs >/dev/null && e2e_fail "a message box at the good save"
  e2e_expect "saved at the next hide" "$(date +%Y/%m)/12=締切" "$(settings_memo_line 12)"
  cmp -s "$user/memo.bak" "$E2E_WORK/memo-old.txt" || e2e_fail "memo.bak is not the old memo.txt"
  wine taskkill /f /im RuvaneCalendar.exe >/dev/null 2>&1
  return 0
}
