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

# With the window shaped to its picture ("WindowShape" 1), a picture framed in
# pure green gives a window of the picture's size, without caption, cut to
# the pixels that are not green: the desktop shows through the frame.
test_background_shape_cuts_the_window() {
  local folder=$E2E_WORK/pictures x y
  rm -rf "$folder" && mkdir -p "$folder"
  convert -size 260x240 xc:'#00ff00' -fill '#f4ecd8' -draw 'roundrectangle 12,12 247,227 30,30' "BMP3:$folder/shape.bmp"
  wine reg add "$BACKGROUND_KEY" /v BackgroundImage /d "$(winepath -w "$folder/shape.bmp")" /f >/dev/null 2>&1
  wine reg add "$BACKGROUND_KEY" /v WindowShape /d 1 /f >/dev/null 2>&1
  e2e_start en || return 1
  local window
  window=$(e2e_window_value window)
  IFS=, read -r x y _ _ <<<"$window"
  e2e_expect "client area at the window's corner (no caption, no edge)" "$x,$y" \
    "$(e2e_window_value client | cut -d, -f1-2)"
  e2e_expect "window size" 260x240 "$(awk -F, '{print $3 - $1 "x" $4 - $2}' <<<"$window")"
  e2e_expect "region" "region bounds=12,12,248,228 inside 5,5=0 inside 130,120=1 inside 14,120=1 inside 2,120=0" \
    "$(e2e_probe region 5 5 130 120 14 120 2 120 | sed 's/^region=[0-9]*$/region/' | tr '\n' ' ' | sed 's/ $//')"
  e2e_screen_shot "$E2E_WORK/shape.png"
  local corner inside desktop
  corner=$(convert "$E2E_WORK/shape.png" -format "%[pixel:p{$((x + 3)),$((y + 3))}]" info:)
  desktop=$(convert "$E2E_WORK/shape.png" -format "%[pixel:p{1000,300}]" info:)
  inside=$(convert "$E2E_WORK/shape.png" -format "%[pixel:p{$((x + 130)),$((y + 200))}]" info:)
  e2e_expect "the desktop through the cut corner" "$desktop" "$corner"
  [ "$inside" != "$desktop" ] || e2e_fail "the inside of the shape shows the desktop"
}
