#include "services/uLocaleTexts.h"
#include "services/uWinUtils.h"

std::string ShortDateText(TDateTime value) { return DateToText(value); }

std::string DecimalSeparator() { return "."; }
