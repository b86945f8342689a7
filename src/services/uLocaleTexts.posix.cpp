#include <cmath>

#include "services/uLocaleTexts.h"
#include "services/uWinUtils.h"

std::string ShortDateText(TDateTime value) { return DateToText(value); }

std::string LongTimeText(TDateTime value) { return DateTimeToDurationText(value - std::floor(value)); }

std::string DecimalSeparator() { return "."; }

std::string ThousandSeparator() { return ","; }
