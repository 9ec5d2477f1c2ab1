// The text form of a date ("2010/04/01"), built on the number fields.
#pragma once

#include "dates/date.h"
#include "slib/string.h"

namespace slib {

// The text form of a date: year in 4 digits, month and day in 2, joined by
// "/" (a longer year keeps its last 4 digits).
SString DateToText(SDate date);
// Up to three numbers of a text as year, month and day (missing ones are 0),
// so a text without numbers gives the null date.
SDate DateFromText(SStringUnion text);

}  // namespace slib
