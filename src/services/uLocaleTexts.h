// Texts in the form the user's locale gives them.
#pragma once
#include <string>

#include "lib/uTypes.h"

// The date of Value in the system's short date format (Windows); YYYY-MM-DD elsewhere, and for
// a date the system cannot format.
std::string ShortDateText(TDateTime value);
// The time of Value in the system's long time format (Windows); H:MM:SS elsewhere.
std::string LongTimeText(TDateTime value);
// The user's decimal separator ("." or ","); "." where the locale gives none.
std::string DecimalSeparator();
// The user's separator of the thousands ("," "." or a space, maybe none); "," where the locale
// cannot be read.
std::string ThousandSeparator();
