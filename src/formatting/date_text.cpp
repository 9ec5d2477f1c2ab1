/*
 * Converts dates to the fixed-width "YYYY/MM/DD" text and back, reading the first three numbers of
 * a text as year, month and day.
 */
#include "formatting/date_text.h"

#include "slib/number.h"

namespace slib {

SString DateToText(SDate date) {
  int year, month, day;
  date.Decompose(year, month, day);
  return FormatNumber(year, 4) + "/" + FormatNumber(month, 2) + "/" + FormatNumber(day, 2);
}

SDate DateFromText(SStringUnion text) {
  int32_t parts[3];
  ReadNumberList(text, parts, 3);
  return SDate(parts[0], parts[1], parts[2]);
}

}  // namespace slib
