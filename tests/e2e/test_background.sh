# The background image whose name carries the month, and transparency, both
# from the settings key as the options would leave them.

BACKGROUND_KEY='HKCU\Software\Orvath\RuvaneCalendar'

# "m??.bmp" names a picture per month: the window shows this month's and, a
# month on, the next one's, each as rcal draws it over that picture.
test_background_image_follows_the_month() {
  local this next folder
  this=$(date +%m)
  next=$(date -d "$(date +%Y-%m-15) 1 month" +%m)
  folder=$E2E_WORK/pictures
  rm -rf "$folder" && mkdir -p "$folder"
  convert -size 240x240 xc:'#f0e0c0' -fill '#c0d0f0' -draw 'circle 120,120 120,40' "BMP3:$folder/m$this.bmp"
  convert -size 250x236 xc:'#d0f0d0' -fill '#f0c0c0' -draw 'rectangle 20,20 200,200' "BMP3:$folder/m$next.bmp"
  wine reg add "$BACKGROUND_KEY" /v BackgroundImage /d "$(winepath -w "$folder")\\m??.bmp" /f >/dev/null 2>&1
  e2e_start ja || return 1
  e2e_shows "$(date +%Y/%m)" "this month's picture" --background "$(winepath -w "$folder/m$this.bmp")"
  e2e_key ctrl+Right
  e2e_shows "$(e2e_month_after 1)" "next month's picture" --background "$(winepath -w "$folder/m$next.bmp")"
  e2e_expect "client size with the next picture" 250x236 \
    "$(e2e_window_value client | awk -F, '{print $3 "x" $4}')"
}

# Transparency t makes a layered window with alpha 255 - t; none leaves it plain.
test_background_transparency() {
  e2e_start en || return 1
  e2e_expect "layered without transparency" 0 "$(e2e_probe layered | sed -n 's/^layered=//p')"
  e2e_key Escape
  e2e_wait_exit >/dev/null
  wine reg add "$BACKGROUND_KEY" /v Transparance /d 100 /f >/dev/null 2>&1
  e2e_start en || return 1
  e2e_expect "layered attributes" "layered=1 alpha=155 flags=2" "$(e2e_probe layered | tr '\n' ' ' | sed 's/ $//')"
}
