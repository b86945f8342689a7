// The texts of durations, times of day and dates, the shell helpers and keep-awake.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "lib/SysUtils.h"
#include "lib/uTypes.h"

// Duration and date texts. Durations and times of day read H:MM:SS (the hours are not
// zero-filled and may exceed 24: 100:00:00), dates YYYY-MM-DD. All of them are pure functions
// that any thread may call; none raises.
// A negative duration gives each part that is not zero its sign (-3661 reads -1:-01:-01, -1
// 0:00:-01), which DurationTextToSeconds reads back as the same value.
std::string SecondsToDurationText(int64_t seconds);
// The whole days and the time of day of Value as hours, minutes and seconds (7:05:09; one day
// and two hours read 26:00:00). Values outside the calendar's range read 0:00:00.
std::string DateTimeToDurationText(TDateTime value);
// H:MM:SS with exactly two colons; a part that is not an integer counts as 0 and negative parts
// count as they are. Default for any other form, and when hours or minutes are too large for
// their seconds to fit in 32 bits.
int64_t DurationTextToSeconds(std::string_view text, int64_t fallback);
// A time of day from H:MM:SS (a part that is not an integer counts as 0); Default unless there
// are exactly two colons, the hour is 0 to 23 and the minute and second 0 to 59.
TDateTime TextToTimeDef(std::string_view text, TDateTime fallback);
std::string DateToText(TDateTime value);
// YYYY-MM-DD with decimal parts (leading zeros not needed) forming a date from year 1 to 9999;
// Date is that day at midnight.
bool TryTextToDate(std::string_view text, TDateTime& date);
TDateTime TextToDateDef(std::string_view text, TDateTime fallback);
// H × 3600 + M × 60 + S; 0 when that does not fit in 32 bits.
int32_t HMSToSeconds(int32_t hours, int32_t minutes, int32_t seconds);
// The hours, minutes and seconds of the absolute value of Seconds.
void SecondsToHMS(int32_t seconds, int32_t& hours, int32_t& minutes, int32_t& secs);

// Shell helpers and keep-awake (Windows only; called from the GUI thread).

// A failed call of an automation object; the message is the object's or the system's text.
class EOleError : public Exception {
public:
  using Exception::Exception;
};

// True while a request made by RequestKeepAwake is in force.
bool KeepAwakeActive();
// Keeps the computer, and with KeepDisplayOn the display too, from going to sleep until
// ReleaseKeepAwake; true when the request was accepted. A second request replaces the first.
bool RequestKeepAwake(bool keepDisplayOn);
// Withdraws the active request; without one it does nothing.
void ReleaseKeepAwake();
// SetThreadExecutionState for the calling thread; true when it returned nonzero.
bool CallSetThreadExecutionState(uint32_t flags);
// Minimises every window on the desktop through the shell; raises EOleError when that fails.
void MinimizeAllWindows();
// Opens a file, folder or address with its associated program; true when the shell opened it.
bool ShellOpenFile(const std::string& target);
// Shows a folder in the file manager; true when the shell opened it.
bool ShellOpenFolder(const std::string& folder);
// As ShellOpenFile, and on failure a warning names the target and the shell's error.
bool ShellOpenWithErrorMessage(const std::string& target);
// Writes (or overwrites) a shell link; the icon is set only when IconFile is not empty and
// IconIndex is 0 or more. True when the link file was saved.
bool CreateShortcut(const std::string& linkFile, const std::string& target, const std::string& description,
                    const std::string& workingDirectory, const std::string& arguments, const std::string& iconFile,
                    int32_t iconIndex);
