/*
 * Turns a number into fixed-point text and groups its integer digits by thousands.
 */
#include "items/events/uUsageEvent.h"

#include <cstdio>

std::string FormatGroupedNumber(double value, int decimals) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
  std::string plain = buffer;
  size_t begin = plain[0] == '-' ? 1 : 0;
  size_t end = plain.find('.');
  if (end == std::string::npos) end = plain.size();
  std::string grouped = plain.substr(0, begin);
  for (size_t i = begin; i < end; ++i) {
    grouped += plain[i];
    // Counts the integer digits still to come: in 1234567, commas follow where 6 and 3 are left,
    // giving 1,234,567.
    size_t left = end - i - 1;
    if (left > 0 && left % 3 == 0) grouped += ',';
  }
  return grouped + plain.substr(end);
}
