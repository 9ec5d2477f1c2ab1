# The copy and span commands, read from the clipboard and the message box.

# Ctrl+C puts the displayed month on the clipboard as the Japanese text, in
# both locales (the English system pastes it from the Unicode text).
test_commands_copy_to_clipboard() {
  local lang expected
  for lang in ja en; do
    e2e_start $lang || return 1
    e2e_key ctrl+Left
    expected=$(LANG=ja_JP.UTF-8 wine "$E2E_BIN/rcal.exe" month "$(e2e_month_after -1)" --lang ja 2>/dev/null | tr -d '\r')
    [ -n "$expected" ] || e2e_fail "rcal month printed nothing"
    e2e_key ctrl+c
    e2e_expect "clipboard ($lang)" "$expected" "$(e2e_clipboard | tr -d '\r')"
    e2e_key Escape
    e2e_wait_exit >/dev/null
  done
}

# Chooses a command of the span submenu by its mnemonic on a day of this month.
e2e_span_command() {
  e2e_point_at_day "$1"
  local cx cy first cell
  IFS=, read -r cx cy _ _ <<<"$(e2e_window_value client)"
  first=$(date -d "$(date +%Y-%m-01)" +%w)
  cell=$((first + $1 - 1))
  xdotool mousemove $((cx + 4 + cell % 7 * 32 + 16)) $((cy + 4 + (2 + cell / 7) * 24 + 12)) click 3
  sleep 0.7
  e2e_key k "$2"
  sleep 0.5
}

# "memorize" on one day, "calculate" on another: the span message in both
# languages, with the signed number of days.
test_commands_span_message() {
  local month=$(date +%Y/%m) m=$((10#$(date +%m))) y=$(date +%Y) text
  e2e_start en || return 1
  e2e_span_command 5 m
  e2e_span_command 1 c
  text=$(e2e_probe dialogs)
  case $text in
    *"begins:$y/$m/5"*"ends:$y/$m/1"*"Span:-4days"*) ;;
    *) e2e_fail "English span message: [$text]" ;;
  esac
  e2e_probe press 1 >/dev/null
  sleep 0.5
  e2e_key Escape
  e2e_wait_exit >/dev/null
  e2e_start ja || return 1
  e2e_span_command 2 m
  e2e_span_command 9 c
  text=$(e2e_probe dialogs)
  local wd2 wd9
  wd2=$(LANG=ja_JP.UTF-8 date -d "$y-$m-02" +%a)
  wd9=$(LANG=ja_JP.UTF-8 date -d "$y-$m-09" +%a)
  case $text in
    *"開始日：${y}年${m}月2日($wd2)"*"終了日：${y}年${m}月9日($wd9)"*"期間：7日"*) ;;
    *) e2e_fail "Japanese span message: [$text]" ;;
  esac
  e2e_probe press 1 >/dev/null
}
