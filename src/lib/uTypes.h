// Value types shared across the program.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

using TStringArray = std::vector<std::string>;
using TIntegerArray = std::vector<int32_t>;

// A local date and time: whole days since 30 December 1899, the fraction is the time of day.
// Negative values count days before that date; their fraction is still the time of day
// (-1.25 is 29 December 1899 at 6:00).
using TDateTime = double;

// The traffic a network usage event measures; any other value measures the total.
enum class TNetworkTraffic : uint8_t { ntTotal = 0, ntDownload = 1, ntUpload = 2 };
// The transfers a hard-disk usage event measures; any other value measures the total.
enum class TDiskDirection : uint8_t { ddTotal = 0, ddRead = 1, ddWrite = 2 };
