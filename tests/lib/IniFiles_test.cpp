/*
 * Exercises TMemIniFile on text in memory and on files in a TTempFolder: what LoadFromText keeps,
 * which names and values WriteString accepts, and which section a name finds after changes. Lookup
 * by name ignores letter case and takes the first match, so a later duplicate is reached by its
 * index. Several tests prove a rule by a round trip, loading the ToText of one object into a
 * second one and comparing.
 */
#include "lib/IniFiles.h"

#include <gtest/gtest.h>

#include "lib/Files.h"
#include "support/TempFolder.h"

namespace {

TEST(IniFiles, ReadsSectionsInFileOrderKeepingDuplicates) {
  TMemIniFile ini;
  // The byte order mark, the comment, the key before the first section, the blank lines, the mixed
  // line endings and the spaces around "id" and "Countdown" must neither add a section nor end up
  // in a value.
  ini.LoadFromText(
      "\xEF\xBB\xBF; comment\r\nstray=1\r\n[Action2]\r\nID=Message\r\n\r\n[event1]\nid = Countdown \n"
      "[Action1]\r\nID=Shutdown\r\n[EVENT1]\r\nID=Second\r\n");
  EXPECT_EQ(ini.ReadSections(), (std::vector<std::string>{"Action2", "event1", "Action1", "EVENT1"}));
  EXPECT_EQ(ini.ReadString("Event1", "ID", "?"), "Countdown");  // the first of the two
  EXPECT_EQ(ini.ReadString(3, "id", "?"), "Second");
  EXPECT_EQ(ini.ReadString("Nowhere", "ID", "?"), "?");
  EXPECT_FALSE(ini.SectionExists("stray"));
}

TEST(IniFiles, ValuesAreByteCleanAndRoundTrip) {
  TMemIniFile ini;
  // Adding '\0' as a char keeps it in the string, where a C string would end at it. The value also
  // holds "=", so the reader has to split the line at the first "=" and keep the rest.
  std::string value = std::string("A=%41;B=") + '\0' + "\xC3\xA4;";
  ini.WriteString("Event1", "Config", value);
  ini.WriteString("Event1", "Empty", "");
  TMemIniFile back;
  back.LoadFromText(ini.ToText());
  EXPECT_EQ(back.ReadString("event1", "config", ""), value);
  EXPECT_TRUE(back.ValueExists("Event1", "Empty"));
  EXPECT_EQ(back.ReadString("Event1", "Empty", "x"), "");
  EXPECT_EQ(ini.ToText(), back.ToText());
}

TEST(IniFiles, LineBreaksCannotBeWritten) {
  TMemIniFile ini;
  // Written out, this value would become the line "K=one" followed by a separate line "two".
  EXPECT_THROW(ini.WriteString("S", "K", "one\r\ntwo"), EIniFileError);
  EXPECT_THROW(ini.WriteString("S", "K\n", "x"), EIniFileError);
  // A refused write must fail before it creates its section.
  EXPECT_EQ(ini.SectionCount(), 0);
}

// Each of these would come back under another name, or not at all, and take its value with it.
TEST(IniFiles, NamesThatWouldNotReadBackCannotBeWritten) {
  // Key "k=x" with value "v", for example, would be written as "k=x=v" and read back as key "k"
  // with value "x=v".
  struct {
    const char* section;
    const char* key;
  } refused[] = {
      {"a]", "K"}, {"[a]", "K"}, {" a", "K"}, {"a\t", "K"}, {"S", "k=x"}, {"S", ";k"},
      {"S", "#k"}, {"S", "[k"},  {"S", " k"}, {"S", "k\t"}, {"S\r", "K"}, {"S", "="},
  };
  for (const auto& c : refused) {
    TMemIniFile ini;
    EXPECT_THROW(ini.WriteString(c.section, c.key, "v"), EIniFileError) << c.section << " " << c.key;
    EXPECT_EQ(ini.SectionCount(), 0) << c.section << " " << c.key;
  }
  // Inside a name these mean nothing to the reader.
  TMemIniFile ini;
  const char* section = "a [b; c=d #";
  // The empty key is allowed: its line begins with "=" and reads back under the empty name.
  const char* keys[] = {"k;x", "k#x", "k[x]", "k x", "", "\xE2\x80\x94"};
  for (const char* key : keys) ini.WriteString(section, key, key);
  TMemIniFile back;
  back.LoadFromText(ini.ToText());
  EXPECT_EQ(back.ReadSections(), (std::vector<std::string>{section}));
  for (const char* key : keys) EXPECT_EQ(back.ReadString(section, key, "?"), key);
}

TEST(IniFiles, SectionsAreFoundByNameAfterEveryChange) {
  TMemIniFile ini;
  ini.LoadFromText("[A]\nx=1\n[B]\ny=2\n[a]\nx=3\n[C]\nz=4\n");
  ini.WriteString("a", "x", "5");  // the first of the two
  EXPECT_EQ(ini.ReadString(0, "x", "?"), "5");
  EXPECT_EQ(ini.ReadString(2, "x", "?"), "3");
  ini.EraseSection("B");
  // Erasing B moved C from index 3 to 2, so a position remembered from before the erase would miss
  // it.
  EXPECT_EQ(ini.ReadString("c", "Z", "?"), "4");
  ini.WriteString("b", "y", "6");  // a new section at the end
  EXPECT_EQ(ini.ReadSections(), (std::vector<std::string>{"A", "a", "C", "b"}));
  EXPECT_EQ(ini.ReadString("B", "y", "?"), "6");
  // Erasing by name removes both "A" and "a", whereas WriteString above changed just the first.
  ini.EraseSection("A");
  EXPECT_EQ(ini.ReadSections(), (std::vector<std::string>{"C", "b"}));
  EXPECT_FALSE(ini.SectionExists("a"));
  ini.WriteString("A", "x", "7");
  EXPECT_EQ(ini.ReadSections(), (std::vector<std::string>{"C", "b", "A"}));
  ini.LoadFromText("[D]\n");
  EXPECT_FALSE(ini.SectionExists("C"));
  ini.WriteString("D", "k", "v");
  EXPECT_EQ(ini.ToText(), "[D]\r\nk=v\r\n");
}

TEST(IniFiles, TypedValues) {
  TMemIniFile ini;
  ini.LoadFromText("[General]\nOn=1\nOff=0\nWord=true\nEmpty=\nNumber=-12\nJunk=12x\n");
  EXPECT_TRUE(ini.ReadBool("General", "On", false));
  EXPECT_FALSE(ini.ReadBool("General", "Off", true));
  // "true" reads as false even against a default of true; the default steps in for the empty and
  // the missing value below.
  EXPECT_FALSE(ini.ReadBool("General", "Word", true));
  EXPECT_TRUE(ini.ReadBool("General", "Empty", true));
  EXPECT_TRUE(ini.ReadBool("General", "Missing", true));
  EXPECT_EQ(ini.ReadInteger("General", "Number", 5), -12);
  EXPECT_EQ(ini.ReadInteger("General", "Junk", 5), 5);
  ini.WriteBool("General", "On", false);
  ini.WriteInteger("General", "NUMBER", 7);
  EXPECT_EQ(ini.ReadString("General", "On", ""), "0");
  EXPECT_EQ(ini.ReadSection("General").at(4), "Number");  // the key keeps its place and spelling
  EXPECT_EQ(ini.ReadInteger("General", "Number", 0), 7);
}

TEST(IniFiles, EraseAndDelete) {
  TMemIniFile ini;
  ini.LoadFromText("[A]\nx=1\ny=2\n[B]\nz=3\n[a]\nw=4\n");
  // The key goes from the first of the two sections, and its name ignores letter case too.
  ini.DeleteKey("a", "X");
  EXPECT_EQ(ini.ReadSection("A"), (std::vector<std::string>{"y"}));
  ini.EraseSection("A");
  EXPECT_EQ(ini.ReadSections(), (std::vector<std::string>{"B"}));
  ini.Clear();
  EXPECT_EQ(ini.ToText(), "");
}

TEST(IniFiles, FileIsReplacedWholeThroughATemporaryFile) {
  TTempFolder folder;
  std::string path = folder / "Settings.ini";
  // A file that does not exist loads as an empty one; nothing is raised.
  TMemIniFile missing(path);
  EXPECT_EQ(missing.SectionCount(), 0);
  missing.WriteString("General", "Key", "first");
  missing.UpdateFile();
  TMemIniFile ini(path);
  EXPECT_EQ(ini.ReadString("General", "Key", ""), "first");
  ini.WriteString("General", "Key", "second");
  ini.UpdateFile();
  EXPECT_EQ(TMemIniFile(path).ReadString("General", "Key", ""), "second");
  EXPECT_EQ(FindFileNames(folder.Path(), "*"), (std::vector<std::string>{"Settings.ini"}));
}

TEST(IniFiles, WritingIntoAMissingFolderRaises) {
  TTempFolder folder;
  TMemIniFile ini(folder / "missing-folder/x.ini");
  ini.WriteString("S", "K", "V");
  // The constructor accepts the missing folder, and the error comes with the attempt to write.
  EXPECT_THROW(ini.UpdateFile(), EFileError);
}

}  // namespace
