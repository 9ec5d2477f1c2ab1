# The calendar window as it opens, and closing it.

# The client area is what rcal draws for this month, in both languages;
# Escape ends the program with 0.
test_window_client_area_is_the_rendered_month() {
  local lang
  for lang in ja en; do
    # Each language from its defaults: a hide keeps the name lists in the key.
    wine reg delete 'HKCU\Software\Orvath' /f >/dev/null 2>&1
    e2e_start $lang || return 1
    e2e_shows "$(date +%Y/%m)" "client area ($lang)"
    e2e_expect "window style ($lang)" 0x94CA0000 "$(e2e_window_value style)"
    e2e_expect "client edge ($lang)" 512 "$(( $(e2e_window_value exstyle) & 0x200 ))"
    e2e_key Escape
    e2e_expect "exit code after Escape ($lang)" 0 "$(e2e_wait_exit)"
  done
}
