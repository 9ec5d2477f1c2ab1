# What a Windows user downloads: the setup and the portable zip that
# scripts/package writes to dist/, installed, run and removed as a user would.

E2E_DIST=$E2E_ROOT/dist
E2E_APPS="C:\\Program Files (x86)\\Ruvane Calendar"
E2E_UNINSTALL_KEY='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\RuvaneCalendar'
E2E_RUN_KEY='HKLM\Software\Microsoft\Windows\CurrentVersion\Run'

# The package of this version whose name ends with $1.
e2e_package() {
  local file=$E2E_DIST/RuvaneCalendar-$(e2e_project_version)$1
  [ -f "$file" ] && echo "$file"
}
e2e_project_version() { sed -n 's/^project(RuvaneCalendar VERSION \([0-9.]*\).*/\1/p' "$E2E_ROOT/CMakeLists.txt"; }
e2e_unix_path() { winepath -u "$1" 2>/dev/null; }
# e2e_reg_value KEY NAME: the data of one registry value, empty when absent.
e2e_reg_value() {
  wine reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' | sed -n "s/^ *$2 *REG_[A-Z_]* *//p"
}
# Polls up to 20 s for a shell condition.
e2e_eventually() {
  for _ in $(seq 100); do eval "$1" && return 0; sleep 0.2; done
  return 1
}

# Silent install in two locales: the program, the help, the holiday script of
# the system's language, the shortcut, the log-on entry and the uninstall
# entry; the installed program opens its window; the silent uninstall removes
# all of it and keeps the memos written meanwhile.
test_package_setup_installs_runs_and_uninstalls() {
  local setup dir menu lang script
  setup=$(e2e_package -setup.exe) || { e2e_fail "no setup in dist/ (scripts/package makes it)"; return 1; }
  dir=$(e2e_unix_path "$E2E_APPS")
  menu=$(e2e_unix_path 'C:\ProgramData\Microsoft\Windows\Start Menu\Programs\Ruvane Calendar')
  for lang in ja en; do
    env LANG="$(e2e_locale $lang)" LC_ALL="$(e2e_locale $lang)" wine "$setup" /S /AllUsers /AUTOSTART \
      || e2e_fail "the setup failed ($lang)"
    local f
    for f in RuvaneCalendar.exe rcal.exe RuvaneCalendar.chm uninstall.exe sample/format.txt; do
      [ -f "$dir/$f" ] || e2e_fail "$f is not installed ($lang)"
    done
    script=holidays-$lang.txt
    cmp -s "$dir/holidays.txt" "$E2E_BIN/$script" || e2e_fail "holidays.txt is not $script ($lang)"
    [ -n "$(ls "$menu"/*.lnk 2>/dev/null)" ] || e2e_fail "no Start-menu shortcut ($lang)"
    e2e_expect "uninstall entry version ($lang)" "$(e2e_project_version)" \
      "$(e2e_reg_value "$E2E_UNINSTALL_KEY" DisplayVersion)"
    e2e_expect "uninstall entry publisher ($lang)" Orvath "$(e2e_reg_value "$E2E_UNINSTALL_KEY" Publisher)"
    e2e_expect "log-on entry ($lang)" "\"$E2E_APPS\\RuvaneCalendar.exe\" /j" \
      "$(e2e_reg_value "$E2E_RUN_KEY" RuvaneCalendar)"
  done

  E2E_EXE="$dir/RuvaneCalendar.exe" e2e_start ja || return 1
  mkdir -p "$E2E_USERDIR/Ruvane"
  printf '2026/12/24=kept\r\n' >"$E2E_USERDIR/Ruvane/memo.txt"
  e2e_key Escape
  e2e_expect "exit code of the installed program" 0 "$(e2e_wait_exit)"

  # The uninstaller runs a copy of itself from the temporary folder, so the
  # command returns before the files are gone; the uninstall entry goes last.
  LANG=ja_JP.UTF-8 wine "$E2E_APPS\\uninstall.exe" /S
  e2e_eventually "! wine reg query '$E2E_UNINSTALL_KEY' >/dev/null 2>&1" || e2e_fail "the uninstall entry is still there"
  [ ! -e "$dir" ] || e2e_fail "the program folder is still there: $(ls "$dir" 2>&1)"
  [ ! -e "$menu" ] || e2e_fail "the Start-menu folder is still there"
  e2e_expect "log-on entry after uninstalling" "" "$(e2e_reg_value "$E2E_RUN_KEY" RuvaneCalendar)"
  [ -f "$E2E_USERDIR/Ruvane/memo.txt" ] || e2e_fail "uninstalling removed memo.txt"
}

# The zip unpacked into a folder of its own runs from there and finds its
# holidays.txt beside the program: the window is what rcal draws with the
# Japanese script, and no message box complains.
test_package_zip_runs_from_any_folder() {
  local zip dir
  zip=$(e2e_package .zip) || { e2e_fail "no zip in dist/ (scripts/package makes it)"; return 1; }
  dir="$E2E_WORK/unpacked here"
  rm -rf "$dir" && mkdir -p "$dir"
  unzip -q "$zip" -d "$dir" || { e2e_fail "the zip does not unpack"; return 1; }
  dir=$(echo "$dir"/RuvaneCalendar-*)
  E2E_EXE="$dir/RuvaneCalendar.exe" e2e_start ja || return 1
  e2e_expect "message boxes" "" "$(e2e_probe dialogs)"
  e2e_client_shot "$E2E_WORK/zip-client.png"
  e2e_render "$E2E_WORK/zip-render.png" "$(date +%Y/%m)" --script "$(winepath -w "$dir/holidays.txt")"
  e2e_same_picture "$E2E_WORK/zip-client.png" "$E2E_WORK/zip-render.png" "window of the unpacked program"
  e2e_key Escape
}

# F1 opens the help in the system's HTML Help window.
test_package_f1_opens_the_help() {
  e2e_start ja || return 1
  e2e_key F1
  e2e_eventually "xdotool search --name 'Ruvane Calendar Help' >/dev/null 2>&1" \
    || e2e_fail "no help window after F1"
  e2e_screen_shot "$E2E_WORK/help.png"
  e2e_key Escape
}

# One version number everywhere: the packages' names, the programs' version
# resources, rcal --version and the about box.
test_package_versions_agree() {
  local version file
  version=$(e2e_project_version)
  for file in .zip -setup.exe; do
    e2e_package $file >/dev/null || e2e_fail "dist/ has no RuvaneCalendar-$version$file"
  done
  for file in "$E2E_BIN/RuvaneCalendar.exe" "$(e2e_package -setup.exe)"; do
    e2e_expect "versions of $(basename "$file")" "FileVersion=$version ProductVersion=$version" \
      "$(e2e_probe version "$(winepath -w "$file")" | tr '\n' ' ' | sed 's/ $//')"
  done
  e2e_expect "rcal.exe --version" "rcal $version" "$(wine "$E2E_BIN/rcal.exe" --version 2>&1 | tr -d '\r')"
  e2e_start en || return 1
  e2e_key Menu a
  e2e_eventually "e2e_probe dialogs | grep -q 'ver\.$version'" \
    || e2e_fail "the about box does not show ver.$version: $(e2e_probe dialogs)"
  e2e_key Return
  e2e_key Escape
}

# On an English system the setup lays down the English script, and the
# footer of a day with a named day shows its English name, as rcal draws it.
test_package_english_system_shows_english_names() {
  local setup dir script day
  setup=$(e2e_package -setup.exe) || { e2e_fail "no setup in dist/ (scripts/package makes it)"; return 1; }
  dir=$(e2e_unix_path "$E2E_APPS")
  LANG=en_US.UTF-8 LC_ALL=en_US.UTF-8 wine "$setup" /S /AllUsers || e2e_fail "the setup failed"
  script=$(winepath -w "$dir/holidays.txt")
  # The first day of this month with a name, in its first five weeks (the
  # default design splits the cells of a sixth week).
  day=$(LANG=en_US.UTF-8 wine "$E2E_BIN/rcal.exe" days "$script" "$(date +%Y/%m/01)" "$(date +%Y/%m/28)" --lang en \
    | tr -d '\r' | awk -F'\t' 'NF > 2 {print $1; exit}')
  [ -n "$day" ] || { e2e_fail "no named day this month in the English script"; return 1; }
  E2E_EXE="$dir/RuvaneCalendar.exe" e2e_start en || return 1
  e2e_point_at_day $((10#${day##*/}))
  e2e_client_shot "$E2E_WORK/english-client.png"
  e2e_render "$E2E_WORK/english-render.png" "$(date +%Y/%m)" --script "$script" --select "$day"
  e2e_same_picture "$E2E_WORK/english-client.png" "$E2E_WORK/english-render.png" "footer of $day"
  e2e_key Escape
  LANG=en_US.UTF-8 wine "$E2E_APPS\\uninstall.exe" /S
  e2e_eventually "[ ! -e \"$dir\" ]" || e2e_fail "the program folder is still there"
}
