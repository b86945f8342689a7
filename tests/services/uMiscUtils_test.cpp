#include "services/uMiscUtils.h"

#include <gtest/gtest.h>

#include "lib/Files.h"
#include "services/uTimer.h"
#include "services/uWindowMessenger.h"
#include "support/SimulatedLoop.h"
#include "support/TempFolder.h"

namespace {

TEST(MiscUtils, PasswordHash) {
  EXPECT_EQ(GetMD5Hex(""), "D41D8CD98F00B204E9800998ECF8427E");
  EXPECT_EQ(GetMD5Hex("secret"), "5EBE2294ECD0E0F08EAB7690D2A6EE69");
  EXPECT_EQ(GetMD5Hex("Gr\xC3\xBC\xC3\x9F"
                      "e"),
            "49C5F675B49037B6044B803AC9D1A6D7");  // the UTF-8 bytes

  struct Case {
    const char* text;
    const char* stored;
    bool matches;
  };
  for (const Case& c : {Case{"", "", true},
                        {"secret", "", false},
                        {" ", "", false},
                        {"secret", "5EBE2294ECD0E0F08EAB7690D2A6EE69", true},
                        {"secret", "5ebe2294ecd0e0f08eab7690d2a6ee69", true},
                        {"Secret", "5EBE2294ECD0E0F08EAB7690D2A6EE69", false},
                        {"", "5EBE2294ECD0E0F08EAB7690D2A6EE69", false},
                        {"secret", "5EBE2294ECD0E0F08EAB7690D2A6EE6", false}}) {
    EXPECT_EQ(CheckPasswordHash(c.text, c.stored), c.matches) << '"' << c.text << "\" against " << c.stored;
  }
}

TEST(MiscUtils, IntegerListText) {
  EXPECT_EQ(IntegerArrayToText({10, 200, -5}), "10|200|-5|");
  EXPECT_EQ(IntegerArrayToText({}), "");
  EXPECT_EQ(IntegerArrayToText({INT32_MAX, INT32_MIN}), "2147483647|-2147483648|");

  struct Case {
    const char* text;
    TIntegerArray values;
  };
  for (const Case& c : {Case{"10|200|-5|", {10, 200, -5}},
                        {"10|x||-3", {10, -3}},
                        {"", {}},
                        {"|||", {}},
                        {"7", {7}},
                        {"2147483647|2147483648|-2147483648|-2147483647", {INT32_MAX, -INT32_MAX}},
                        {" 1|2 |0x10|3", {3}}}) {
    EXPECT_EQ(TextToIntegerArray(c.text), c.values) << c.text;
  }
}

TEST(MiscUtils, SplitText) {
  struct Case {
    const char* text;
    const char* separator;
    TStringArray parts;
  };
  for (const Case& c : {Case{"a|b|", "|", {"a", "b", ""}},
                        {"", "|", {""}},
                        {"abc", "|", {"abc"}},
                        {"a|b", "", {"a|b"}},
                        {"|a||b", "|", {"", "a", "", "b"}},
                        {"a::b:::c", "::", {"a", "b", ":c"}},
                        {"::", "::", {"", ""}}}) {
    EXPECT_EQ(SplitText(c.text, c.separator), c.parts) << c.text << " at " << c.separator;
  }
}

TEST(MiscUtils, Joining) {
  EXPECT_EQ(JoinNonEmpty("", ", ", "b"), "b");
  EXPECT_EQ(JoinNonEmpty("a", ", ", "b"), "a, b");
  EXPECT_EQ(JoinNonEmpty("a", ", ", ""), "a, ");

  TStringArray items = {" a", "", "b ", "\t"};
  struct Case {
    int options;
    const char* joined;
  };
  for (const Case& c : {Case{jsoTrimItems | jsoSkipEmpty, "a, b"},
                        {jsoTrimItems, "a, , b, "},
                        {jsoSkipEmpty, " a, b , \t"},
                        {0, " a, , b , \t"}}) {
    EXPECT_EQ(JoinStringList(items, ", ", c.options), c.joined) << c.options;
  }
  // The separator goes only behind a non-empty result, so leading empty items leave no trace.
  EXPECT_EQ(JoinStringList({"", "", "x", "", "y"}, ";", 0), "x;;y");
  EXPECT_EQ(JoinStringList({}, ";", 0), "");
}

TEST(MiscUtils, EllipsizeCountsCharactersNotBytes) {
  struct Case {
    const char* text;
    int maxChars;
    const char* result;
  };
  for (const Case& c : {Case{"Hello world", 8, "Hello..."},
                        {"Hello wo", 8, "Hello wo"},
                        {"", 0, ""},
                        {"\xC3\xA4\xC3\xB6\xC3\xBC\xC3\xA4\xC3\xB6", 5, "\xC3\xA4\xC3\xB6\xC3\xBC\xC3\xA4\xC3\xB6"},
                        {"\xC3\xA4\xC3\xB6\xC3\xBC\xC3\xA4\xC3\xB6x", 5, "\xC3\xA4\xC3\xB6..."},
                        {"abcd", 3, "..."},
                        {"abcd", 2, "..."},
                        {"abcd", -1, "..."}}) {
    EXPECT_EQ(EllipsizeText(c.text, c.maxChars), c.result) << c.text << " in " << c.maxChars;
  }
}

TEST(MiscUtils, Ampersands) {
  struct Case {
    const char* plain;
    const char* escaped;
  };
  for (const Case& c : {Case{"Save & Exit", "Save && Exit"}, {"&&", "&&&&"}, {"none", "none"}, {"", ""}}) {
    EXPECT_EQ(EscapeAmpersands(c.plain), c.escaped);
    EXPECT_EQ(StripAmpersands(c.escaped), c.plain);
  }
  struct Strip {
    const char* caption;
    const char* stripped;
  };
  for (const Strip& c :
       {Strip{"Save && &Exit", "Save & Exit"}, {"&File", "File"}, {"a&", "a"}, {"&&&x", "&x"}, {"&", ""}}) {
    EXPECT_EQ(StripAmpersands(c.caption), c.stripped) << c.caption;
  }
}

TEST(MiscUtils, TextStartsWith) {
  struct Case {
    const char* text;
    const char* prefix;
    bool result;
  };
  for (const Case& c : {Case{"EventABC", "event", true},
                        {"Ev", "Event", false},
                        {"abc", "", true},
                        {"", "", true},
                        {"", "a", false},
                        {"Event", "EVENT", true},
                        {"Events", "vent", false},
                        {"\xC3\xA4x", "\xC3\x84", false}}) {
    EXPECT_EQ(TextStartsWith(c.text, c.prefix), c.result) << c.text << " / " << c.prefix;
  }
}

TEST(MiscUtils, FileNameWithoutExtension) {
  struct Case {
    const char* path;
    const char* name;
  };
  for (const Case& c : {Case{"C:\\Presets\\Night.spr", "Night"},
                        {"Night.spr", "Night"},
                        {"a/b/c.tar.gz", "c.tar"},
                        {"C:Night.spr", "Night"},
                        {"C:\\dir.d\\file", "file"},
                        {"C:\\dir\\", ""},
                        {"[default].spr", "[default]"},
                        {"", ""}}) {
    EXPECT_EQ(GetFileNameWithoutExt(c.path), c.name) << c.path;
  }
}

TEST(MiscUtils, ClearIniFileEmptiesTheDocumentButNotTheFileUntilWritten) {
  TTempFolder folder;
  std::string path = folder / "Settings.ini";
  // The section General occurs twice, so clearing has to remove repeated sections too. The final
  // comparison of the whole file would show anything that was left.
  WriteFileAtomically(path, "[General]\r\nA=1\r\n[Event1]\r\nID=Countdown\r\n[General]\r\nB=2\r\n");
  TMemIniFile ini(path);
  ClearIniFile(ini);
  EXPECT_EQ(ini.SectionCount(), 0);
  EXPECT_NE(ReadFileToString(path), "");
  ini.WriteString("General", "C", "3");
  ini.UpdateFile();
  EXPECT_EQ(ReadFileToString(path), "[General]\r\nC=3\r\n");
}

// Counts the loop's rounds; a wait that spins gets the clock pushed on, so that it ends anyway
// and the count shows it.
class TCountingLoop : public TSimulatedLoop {
public:
  using TSimulatedLoop::TSimulatedLoop;
  void ProcessMessages() override {
    if (++Rounds > 1000) Advance(1000);
    TSimulatedLoop::ProcessMessages();
  }
  int Rounds = 0;
};

TEST(WaitWithMessages, HandlesTicksAndPostsUntilTheTimeHasPassed) {
  TCountingLoop loop;
  uint64_t start = loop.TickCount64();
  std::vector<uint64_t> handledAt;
  // The handler notes the time of handling, then returns true through the comma operator.
  TWindowMessenger messenger([&](TMessage&) { return handledAt.push_back(loop.TickCount64()), true; });
  TTimerEx timer;
  int ticks = 0;
  timer.SetInterval(100);
  timer.SetOnTimer([&] {
    if (++ticks == 3) messenger.PostMessage(WM_USER_BASE + 1, 0, 0);
  });
  timer.SetEnabled(true);

  WaitWithMessages(1000);
  EXPECT_EQ(loop.TickCount64(), start + 1000);
  // The tick due exactly at 1000 ms still counts. The third tick posts at 300 ms, and the message
  // must be handled at that same time, not at the next tick.
  EXPECT_EQ(ticks, 10);
  EXPECT_EQ(handledAt, std::vector<uint64_t>{start + 300});
  EXPECT_LE(loop.Rounds, 2 * ticks + 2);  // it slept between the events instead of spinning
}

TEST(WaitWithMessages, SleepsUntilTheDeadlineWhenNothingHappens) {
  TCountingLoop loop;
  uint64_t start = loop.TickCount64();
  WaitWithMessages(500);
  EXPECT_EQ(loop.TickCount64(), start + 500);
  EXPECT_LE(loop.Rounds, 2);
}

TEST(WaitWithMessages, ZeroReturnsAtOnce) {
  TCountingLoop loop;
  int handled = 0;
  TWindowMessenger messenger([&](TMessage&) { return ++handled, true; });
  // The message stays in the queue: a wait of zero doesn't run even one round of the loop.
  messenger.PostMessage(WM_USER_BASE + 1, 0, 0);
  uint64_t start = loop.TickCount64();
  WaitWithMessages(0);
  EXPECT_EQ(loop.TickCount64(), start);
  EXPECT_EQ(handled, 0);
  EXPECT_EQ(loop.Rounds, 0);
}

TEST(WaitWithMessages, AWaitAcrossTheWrapOfThe32BitTickEndsOnTime) {
  // The 32-bit tick wraps 201 ms into the wait; a deadline kept in 32 bits would be off by a whole
  // wrap.
  TCountingLoop loop(0xFFFFFFFFull - 200);
  uint64_t start = loop.TickCount64();
  WaitWithMessages(1000);
  EXPECT_EQ(loop.TickCount64(), start + 1000);
}

}  // namespace
