# The calendar window as it opens, and closing it.

# The client area is what rcal draws for this month, in both languages.
test_window_client_area_is_the_rendered_month() {
  local lang
  for lang in ja en; do
    e2e_start $lang || return 1
    e2e_client_shot "$E2E_WORK/client-$lang.png"
    : >"$E2E_WORK/empty.txt"
    e2e_render "$E2E_WORK/render-$lang.png" "$(date +%Y/%m)" --script "$(winepath -w "$E2E_WORK/empty.txt" 2>/dev/null)"
    e2e_same_picture "$E2E_WORK/client-$lang.png" "$E2E_WORK/render-$lang.png" "client area ($lang)"
    e2e_expect "window style ($lang)" 0x94CA0000 "$(e2e_window_value style)"
    e2e_key Escape
    e2e_expect "exit code after Escape ($lang)" 0 "$(e2e_wait_exit)"
  done
}
