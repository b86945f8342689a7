// Small routines that several subsystems share: the password hash, integer lists as text, text
// joining, splitting and shortening, caption ampersands, INI clearing, a wait that keeps the
// message loop running and, on Windows, the busy cursor, the clipboard and system facts.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "lib/IniFiles.h"
#include "lib/uTypes.h"

// The password hash: the MD5 digest of the text's bytes as 32 upper-case hexadecimal digits.
std::string GetMD5Hex(std::string_view text);
// An empty stored hash means no password: only the empty text matches it. Otherwise the hash of
// Text must equal StoredHash, ignoring letter case.
bool CheckPasswordHash(std::string_view text, std::string_view storedHash);

// Each number followed by "|": 10, 200 and -5 read "10|200|-5|".
std::string IntegerArrayToText(const TIntegerArray& values);
// The numbers between the bars; empty parts, parts that are not 32-bit integers and
// -2147483648 (the rejection mark) are skipped.
TIntegerArray TextToIntegerArray(std::string_view text);

// The parts between the occurrences of Separator, left to right; never empty: the whole text
// when Separator is empty or absent, and an empty last part when Text ends with Separator.
TStringArray SplitText(std::string_view text, std::string_view separator);
// Second when First is empty, else First + Separator + Second.
std::string JoinNonEmpty(std::string_view first, std::string_view separator, std::string_view second);

// Options of JoinStringList.
constexpr int jsoTrimItems = 1;  // trim each item first (bytes up to the space at both ends)
constexpr int jsoSkipEmpty = 2;  // leave out items that are empty (after trimming)
// The items in order; Separator goes in front of an item only when the result is not empty.
std::string JoinStringList(const TStringArray& list, std::string_view separator, int options);

// Text when it has at most MaxChars characters (UTF-8 characters), else its first
// MaxChars - 3 characters and "..."; "..." alone for MaxChars below 3.
std::string EllipsizeText(std::string_view text, int maxChars);
// Every "&" doubled, so that a menu or button caption shows it literally.
std::string EscapeAmpersands(std::string_view text);
// Every "&" removed, keeping the character after it: "&&" becomes "&", "&Exit" "Exit".
std::string StripAmpersands(std::string_view text);
// Whether Text begins with Prefix, ignoring ASCII letter case; true for an empty Prefix.
bool TextStartsWith(std::string_view text, std::string_view prefix);
// The name after the last "\", "/" or ":", without its last extension.
std::string GetFileNameWithoutExt(std::string_view path);

// Removes every section; the file changes only when the document is written back.
void ClearIniFile(TMemIniFile& ini);

// Handles the GUI thread's messages until Milliseconds have passed (0: returns at once), so that
// windows keep responding during a short pause. It sleeps while nothing is pending.
void WaitWithMessages(uint32_t milliseconds);

#ifdef _WIN32
// Nested busy-cursor requests: the hourglass shows while BusyCount is above 0, and the program's
// windows keep it over them then, also those with a cursor of their own.
int BusyCount();
void BeginBusyCursor();
// Does nothing without a matching BeginBusyCursor.
void EndBusyCursor();

// Raises Exception when the clipboard cannot be opened or filled; it is closed in every case.
void CopyTextToClipboard(std::string_view text);
// The logged-in user's name; the empty text when Windows cannot tell.
std::string GetCurrentUserName();
int64_t GetSecondsSinceBoot();
bool IsWindowsVistaOrLater();

#endif
