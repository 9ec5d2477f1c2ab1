# The day's roll-over while the window is shown.
#
# The clock is faked with the time zone: Wine computes a program's local time
# from the TZ of its process, in whole minutes, so a zone such as
# "RCT-05:17" (UTC+05:17) chosen to make the local time 23:59 puts midnight
# less than a minute ahead. rcal.exe renders under the same zone.

# Sets E2E_TZ so that the local time is 23:59 now, at least 15 s before midnight.
e2e_zone_before_midnight() {
  local s=$((10#$(date -u +%S)))
  [ "$s" -gt 45 ] && sleep $((61 - s))
  local secs=$(($(date -u +%s) % 86400))
  local offset=$(((23 * 3600 + 59 * 60 + secs % 60 - secs + 86400) % 86400))
  [ $offset -gt 43200 ] && offset=$((offset - 86400))
  local sign=- minutes=$((offset / 60))
  [ $minutes -lt 0 ] && { sign=+; minutes=$((-minutes)); }
  E2E_TZ=$(printf 'RCT%s%02d:%02d' $sign $((minutes / 60)) $((minutes % 60)))
}

test_rollover_midnight_shows_the_new_month() {
  e2e_zone_before_midnight
  e2e_log "zone $E2E_TZ, local time $(TZ=$E2E_TZ date +%H:%M:%S)"
  e2e_start en || return 1
  local before after
  before=$(TZ=$E2E_TZ date +%Y/%m/%d)
  e2e_key ctrl+Right
  e2e_shows "$(TZ=$E2E_TZ date -d "$(TZ=$E2E_TZ date +%Y-%m-15) 1 month" +%Y/%m)" "next month before midnight" \
    --today "$before"
  while [ "$(TZ=$E2E_TZ date +%H)" = 23 ]; do sleep 0.2; done
  sleep 1.5
  after=$(TZ=$E2E_TZ date +%Y/%m/%d)
  e2e_shows "${after%/*}" "a second after midnight" --today "$after"
}
