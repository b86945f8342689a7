#include "items/events/uEventFileSize.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "lib/Files.h"
#include "services/uEnvironmentVariableExpander.h"
#include "support/SimulatedLoop.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

class FileSizeTest : public testing::Test {
protected:
  // The path goes in through the configuration because the settings string is percent-encoded,
  // which would alter a path holding % or a backslash. Any FILE in rest is overwritten. No check
  // has run on return, so the caller can still change the file or attach OnChange.
  std::unique_ptr<TZeEventFileSize> Started(const std::string& file, const std::string& rest) {
    auto event = TZeEventObject::Create<TZeEventFileSize>();
    event->SetSettingsString(rest);
    TFileSizeConfig config = event->Config();
    config.File = file;
    event->SetConfig(config);
    event->Start();
    return event;
  }
  // A file of that many bytes (sparse where the system allows), or none for -1.
  void SetFile(const std::string& path, int64_t size) {
    // Removing a file that is not there is no error, so a test may ask for -1 repeatedly.
    if (size < 0) {
      fs::remove(fs::u8path(path));
      return;
    }
    // Opening for append creates a missing file and keeps an existing one; resize_file needs the
    // file to exist.
    std::ofstream(fs::u8path(path), std::ios::binary | std::ios::app).close();
    fs::resize_file(fs::u8path(path), static_cast<uintmax_t>(size));
  }

  TSimulatedLoop Loop;
  TTempFolder Folder;
};

TEST_F(FileSizeTest, NewEventLooksAtAnEmptyPathThatIsNeverFound) {
  auto event = TZeEventObject::Create<TZeEventFileSize>();
  EXPECT_EQ(event->ID(), "FileSizeLimit");
  EXPECT_EQ(event->Name(), "File Size");
  EXPECT_EQ(event->GetSettingsString(), "FILE=;WHEN=3;SIZE=0;SIZETYPE=0;");
  EXPECT_EQ(event->GetDescription(), "File \"\" above size 0 Bytes");
  event->Start();
  EXPECT_EQ(event->GetStatusText(), "");  // before the first check
  // -2 stands for not checked yet and -1 for not found, which is why the status is empty now and
  // "File not found" after the first check.
  EXPECT_EQ(event->CurrentSize(), -2);
  Loop.RunFor(1000);
  EXPECT_EQ(event->CurrentSize(), -1);
  EXPECT_EQ(event->GetStatusText(), "File not found");
  EXPECT_FALSE(event->Triggered());
}

// WHEN=0 means at least the limit, 3 above it and 4 below it; 1 and 2 ask whether the file exists
// or not. A missing file counts as size -1, so it is below 0 but does not reach it. Exact bytes
// are compared, not the rounded text: 10 MB are 10,485,760 bytes, and one byte more is above the
// limit though the status still says 10 MB. For 259, the low 8 bits give 259 - 256 = 3.
TEST_F(FileSizeTest, EachCheckSetsTheFlagToTheConditionForTheSizeFound) {
  const struct {
    const char* Settings;
    int64_t Size;  // -1: no file
    bool Triggered;
    const char* Status;
  } cases[] = {
      {"WHEN=3;SIZE=10;SIZETYPE=2;", 10'485'760, false, "File size: 10 MB"},
      {"WHEN=3;SIZE=10;SIZETYPE=2;", 10'485'761, true, "File size: 10 MB"},
      {"WHEN=0;SIZE=10;SIZETYPE=2;", 10'485'760, true, "File size: 10 MB"},
      {"WHEN=0;SIZE=10;SIZETYPE=2;", 10'485'759, false, "File size: 10 MB"},
      {"WHEN=0;SIZE=0;", -1, false, "File not found"},
      {"WHEN=3;SIZE=0;", 0, false, "File size: 0 Bytes"},
      {"WHEN=3;SIZE=0;", 1, true, "File size: 1 Bytes"},
      {"WHEN=4;SIZE=0;", 0, false, "File size: 0 Bytes"},
      {"WHEN=4;SIZE=0;", -1, true, "File not found"},
      {"WHEN=4;SIZE=2;SIZETYPE=1;", 2047, true, "File size: 2 KB"},
      {"WHEN=4;SIZE=2;SIZETYPE=1;", 1536, true, "File size: 1.5 KB"},
      {"WHEN=4;SIZE=1;SIZETYPE=3;", 1536, true, "File size: 0 GB"},
      {"WHEN=3;SIZE=-5;SIZETYPE=1;", 0, true, "File size: 0 KB"},
      {"WHEN=1;", 0, true, "File found"},
      {"WHEN=1;", -1, false, "File not found"},
      {"WHEN=2;", 0, false, "File found"},
      {"WHEN=2;", -1, true, "File not found"},
      {"WHEN=259;SIZE=0;", 1, true, "File size: 1 Bytes"},  // only the low 8 bits count
      {"WHEN=9;", 0, false, ""},
  };
  std::string path = Folder / "watched.bin";
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.Settings) + " " + std::to_string(c.Size));
    SetFile(path, c.Size);
    auto event = Started(path, c.Settings);
    Loop.RunFor(1000);
    EXPECT_EQ(event->Triggered(), c.Triggered);
    EXPECT_EQ(event->GetStatusText(), c.Status);
    // Each case starts without a file, so nothing of the previous size can carry over.
    SetFile(path, -1);
  }
}

TEST_F(FileSizeTest, TheFlagFollowsTheFileBothWays) {
  std::string path = Folder / "growing.log";
  auto event = Started(path, "WHEN=3;SIZE=100;");
  int changes = 0;
  event->OnChange = [&](TZeEventObject&) { ++changes; };
  const std::pair<int64_t, bool> steps[] = {{-1, false},  {50, false},  {101, true},
                                            {5000, true}, {100, false}, {-1, false}};
  for (const auto& [size, triggered] : steps) {
    SetFile(path, size);
    Loop.RunFor(1000);
    EXPECT_EQ(event->Triggered(), triggered) << size;
  }
  EXPECT_EQ(changes, 2);
  EXPECT_TRUE(event->Active());
  event->Stop();
  EXPECT_EQ(event->GetStatusText(), "");
}

// A folder is found with or without its closing delimiter and has size 0 when a size is asked for.
// A wildcard takes the size of the matching file, here 1536 bytes or 1.5 KB.
TEST_F(FileSizeTest, FoldersWildcardsAndVariablesInThePath) {
  fs::create_directory(fs::u8path(Folder / "sub"));
  SetFile(Folder / "sub" + "/b.log", 1536);
  // Folder.Path() ends in the system's own delimiter, so borrowing its last character keeps the
  // paths native on each platform.
  const std::string delimiter(1, Folder.Path().back());
  const struct {
    std::string File;
    const char* Settings;
    bool Triggered;
    const char* Status;
  } cases[] = {
      {Folder / "sub" + delimiter, "WHEN=1;", true, "File found"},
      {Folder / "sub" + delimiter, "WHEN=0;SIZE=0;", true, "File size: 0 Bytes"},
      {Folder / "missing" + delimiter, "WHEN=2;", true, "File not found"},
      {Folder / "sub", "WHEN=1;", true, "File found"},  // a folder named without the delimiter
      {Folder / "sub" + delimiter + "*.log", "WHEN=3;SIZE=1;SIZETYPE=1;", true, "File size: 1.5 KB"},
      {Folder / "sub" + delimiter + "*.txt", "WHEN=2;", true, "File not found"},
      {"", "WHEN=2;", true, "File not found"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.File + " " + c.Settings);
    auto event = Started(c.File, c.Settings);
    Loop.RunFor(1000);
    EXPECT_EQ(event->Triggered(), c.Triggered);
    EXPECT_EQ(event->GetStatusText(), c.Status);
  }

#ifdef _WIN32
  _putenv_s("ZENTRIO_FILESIZE_DIR", Folder.Path().c_str());
#else
  setenv("ZENTRIO_FILESIZE_DIR", Folder.Path().c_str(), 1);
#endif
  // The expander is shared beyond this test, so its setting has to be switched back on at the end.
  TEnvironmentVariableExpander& expander = GetEnvironmentVariableExpander();
  for (bool enabled : {true, false}) {
    expander.SetEnabled(enabled);
    auto event = Started("%ZENTRIO_FILESIZE_DIR%sub" + delimiter + "b.log", "WHEN=1;");
    // Flipping the setting between start and check tells the two apart: the outcome must follow
    // the value at the start. With expansion off, the event looks for a path containing the
    // literal variable name and finds nothing.
    expander.SetEnabled(!enabled);  // the path was expanded at the start, once
    Loop.RunFor(1000);
    EXPECT_EQ(event->Triggered(), enabled) << enabled;
    EXPECT_EQ(event->GetDescription(), "File \"%ZENTRIO_FILESIZE_DIR%sub" + delimiter + "b.log\" created");
  }
  expander.SetEnabled(true);
}

// The path is decoded from the settings, so %25TEMP%25%5Ca.log becomes %TEMP%\a.log, but variables
// stay unexpanded. An unknown unit reads as Bytes here, although converting with it throws, and an
// unknown WHEN gives an empty text.
TEST_F(FileSizeTest, DescriptionsNameThePathAsEnteredAndTheLimit) {
  const std::pair<const char*, const char*> cases[] = {
      {"FILE=x;WHEN=3;SIZE=10;SIZETYPE=2;", "File \"x\" above size 10 MB"},
      {"FILE=x;WHEN=0;SIZE=1;SIZETYPE=3;", "File \"x\" reaches size 1 GB"},
      {"FILE=x;WHEN=4;SIZE=512;SIZETYPE=1;", "File \"x\" below size 512 KB"},
      {"FILE=x;WHEN=4;SIZE=512;SIZETYPE=9;", "File \"x\" below size 512 Bytes"},
      {"FILE=%25TEMP%25%5Ca.log;WHEN=1;", "File \"%TEMP%\\a.log\" created"},
      {"FILE=x;WHEN=2;", "File \"x\" no longer exists"},
      {"FILE=x;WHEN=5;", ""},
  };
  for (const auto& [settings, description] : cases) {
    auto event = TZeEventObject::Create<TZeEventFileSize>();
    event->SetSettingsString(settings);
    EXPECT_EQ(event->GetDescription(), description) << settings;
  }
}

TEST(FileSizeUnits, ConversionsAndTexts) {
  const struct {
    TFileSizeUnit Unit;
    int64_t Value, Bytes;
  } sizes[] = {{fsuBytes, 7, 7},          {fsuKB, 3, 3072}, {fsuMB, 10, 10'485'760},
               {fsuGB, 2, 2'147'483'648}, {fsuGB, 0, 0},    {fsuMB, -4, -4}};
  for (const auto& s : sizes) {
    EXPECT_EQ(SizeToBytes(s.Unit, s.Value), s.Bytes) << int(s.Unit) << " " << s.Value;
    EXPECT_DOUBLE_EQ(BytesToSizeUnit(s.Unit, s.Bytes), static_cast<double>(s.Value));
  }
  EXPECT_DOUBLE_EQ(BytesToSizeUnit(fsuKB, 1536), 1.5);
  for (int unit : {4, 255}) {
    try {
      SizeToBytes(static_cast<TFileSizeUnit>(unit), 1);
      ADD_FAILURE() << unit;
    } catch (const Exception& e) { EXPECT_EQ(e.Message(), "Unknown file size type: " + std::to_string(unit)); }
    EXPECT_THROW(BytesToSizeUnit(static_cast<TFileSizeUnit>(unit), 1), Exception);
  }

  const struct {
    TFileSizeUnit Unit;
    double Value;
    const char* Text;
  } texts[] = {
      {fsuBytes, 1536, "1536 Bytes"}, {fsuBytes, 2.5, "2 Bytes"},
      {fsuBytes, 3.5, "4 Bytes"},     {fsuKB, 1.5, "1.5 KB"},
      {fsuKB, 1.25, "1.25 KB"},       {fsuMB, 10, "10 MB"},
      {fsuGB, 1.999, "2 GB"},         {fsuGB, 0.004, "0 GB"},
      {fsuKB, 0.1, "0.1 KB"},         {static_cast<TFileSizeUnit>(7), 3, "3 Bytes"},
      {fsuKB, -5, "-5 KB"},
  };
  for (const auto& t : texts) EXPECT_EQ(FormatSizeWithUnit(t.Unit, t.Value), t.Text) << t.Value;
}

TEST_F(FileSizeTest, AnUnknownUnitLeavesTheFlagAndShowsItsErrorInTheStatus) {
  std::string path = Folder / "a.bin";
  SetFile(path, 10);
  // Both events have the same unknown unit, but only the size condition needs to convert with it.
  // The existence condition ignores the unit and works as usual.
  auto sized = Started(path, "WHEN=3;SIZE=1;SIZETYPE=7;");
  auto created = Started(path, "WHEN=1;SIZETYPE=7;");
  Loop.RunFor(1000);
  EXPECT_FALSE(sized->Triggered());
  EXPECT_EQ(sized->GetStatusText(), "Unknown file size type: 7");
  // The conversion error is caught within the check and turned into the status text, so it does
  // not reach the message loop.
  EXPECT_TRUE(Loop.EscapedExceptions.empty());
  EXPECT_TRUE(created->Triggered());
  EXPECT_EQ(created->GetStatusText(), "File found");
}

}  // namespace
