#include "app/uStorage.h"

#include <gtest/gtest.h>

#include <map>

#include "core/uPresets.h"
#include "lib/Files.h"
#include "support/TempFolder.h"

namespace {

// A machine whose folders and variables each test chooses.
class TFakeStorageEnvironment : public IStorageEnvironment {
public:
  std::string Exe;
  std::string PublicDocuments = "C:\\Users\\Public\\Documents\\";
  std::string Documents = "C:\\Users\\me\\Documents\\";
  std::string Profile = "C:\\Users\\me#1\\";
  // Unlike the folders above it has no delimiter at the end, so "#WORKINGDIR#" shows that one is
  // added.
  std::string WorkingDir = "D:\\Work";
  std::map<std::string, std::string> Variables = {{"DATA", "E:\\Data"}, {"HASHED", "X#APPNAME#"}};

  std::string ExeFolder() const override { return Exe; }
  std::string PublicDocumentsFolder() const override { return PublicDocuments; }
  std::string DocumentsFolder() const override { return Documents; }
  std::string UserProfileFolder() const override { return Profile; }
  std::string WorkingDirectory() const override { return WorkingDir; }
  // An unknown name gives an empty string; the tests expect such a variable to stay in the text as
  // written.
  std::string EnvironmentVariable(const std::string& name) const override {
    auto found = Variables.find(name);
    return found == Variables.end() ? std::string() : found->second;
  }
};

class Storage : public testing::Test {
protected:
  // Folder is declared before Machine and both exist when this body runs, so the temporary folder
  // can become the program folder.
  Storage() { Machine.Exe = Folder.Path(); }
  // The storage folder that a redirect file with this content gives.
  std::string Resolve(const std::string& content) {
    WriteFileAtomically(Folder / "Storage.ini", content);
    // True means that a redirect file was found, not that it moved the folder: an empty file gives
    // true as well.
    EXPECT_TRUE(InitStorage("Storage.ini", "qalvo", "Zentrio", Machine)) << content;
    return GetStorageFolder();
  }

  TTempFolder Folder;
  TFakeStorageEnvironment Machine;
};

TEST_F(Storage, WithoutARedirectFileItIsTheProgramFolder) {
  EXPECT_FALSE(InitStorage("Storage.ini", "qalvo", "Zentrio", Machine));
  EXPECT_EQ(GetStorageFolder(), Folder.Path());
  // A lone line end or byte order mark counts as empty and leads to the program folder, too.
  for (const char* empty : {"", "\r\n", "\xEF\xBB\xBF"}) EXPECT_EQ(Resolve(empty), Folder.Path());
}

TEST_F(Storage, ThePresetsLiveInTheStorageFolder) {
  Resolve("#USER#");
  const std::string folder = "C:\\Users\\me\\Documents\\qalvo\\Zentrio\\Presets";
  EXPECT_EQ(GetPresetsFolder().substr(0, folder.size()), folder);
  EXPECT_EQ(GetPresetsFolder().size(), folder.size() + 1);  // and its delimiter
}

TEST_F(Storage, RedirectTextIsExpandedIntoAFolder) {
  struct TCase {
    std::string Content;
    std::string Expected;
  };
  const TCase cases[] = {
      {"#USER#", "C:\\Users\\me\\Documents\\qalvo\\Zentrio\\"},
      {"#ALL#", "C:\\Users\\Public\\Documents\\qalvo\\Zentrio\\"},
      {"#APPDIR#Data", Folder.Path() + "Data\\"},
      {"#WORKINGDIR#", "D:\\Work\\"},
      {"#PUBLICDOCUMENTS##APPVENDOR#\\#APPNAME#", "C:\\Users\\Public\\Documents\\qalvo\\Zentrio\\"},
      {"#USERDOCUMENTS#Z", "C:\\Users\\me\\Documents\\Z\\"},
      {"#USERPROFILE##APPNAME#", "C:\\Users\\me#1\\Zentrio\\"},  // an inserted "#" opens no token
      {"#user#", "#user#\\"},
      {"D:\\#1#\\#APPNAME#", "D:\\#1#\\Zentrio\\"},
      {"D:\\Folder #1 and #APPNAME#", "D:\\Folder #1 and #APPNAME#\\"},  // "#1 and #" pairs up
      {"%DATA%\\Zentrio", "E:\\Data\\Zentrio\\"},
      {"%UNDEFINED%\\Zentrio", "%UNDEFINED%\\Zentrio\\"},
      {"%HASHED%", "X#APPNAME#\\"},  // macros are expanded before variables, once
      {"100% sure\\%DATA%", "100% sure\\E:\\Data\\"},
      {"Data", "Data\\"},  // relative to the current directory whenever it is used
      {"D:\\Zentrio\\", "D:\\Zentrio\\"},
      {" D:\\Zentrio ", " D:\\Zentrio \\"},
      {"\xEF\xBB\xBF"
       "D:\\Zentrio\r\n",
       "D:\\Zentrio\\"},
      {"D:\\Zentrio\n\n", "D:\\Zentrio\\"},
      {"D:\\Z\xC3\xA4ntrio", "D:\\Z\xC3\xA4ntrio\\"},
  };
  for (const TCase& c : cases) EXPECT_EQ(Resolve(c.Content), c.Expected) << c.Content;
}

// A folder that comes back empty leaves its macro in the text. The rest is still expanded, so
// "#USER##APPNAME#" becomes "#USER#Zentrio\".
TEST_F(Storage, FolderMacrosThatWindowsDoesNotKnowStay) {
  Machine.PublicDocuments.clear();
  Machine.Documents.clear();
  EXPECT_EQ(Resolve("#ALL#"), "#ALL#\\");
  EXPECT_EQ(Resolve("#USERDOCUMENTS#Zentrio"), "#USERDOCUMENTS#Zentrio\\");
  EXPECT_EQ(Resolve("#USER##APPNAME#"), "#USER#Zentrio\\");
}

TEST_F(Storage, SingleMacros) {
  // An empty vendor or program name drops its whole folder level, so no double delimiter appears.
  EXPECT_EQ(ExpandStorageMacro("#USER#", "", "Zentrio", Machine), "C:\\Users\\me\\Documents\\Zentrio\\");
  EXPECT_EQ(ExpandStorageMacro("#ALL#", "qalvo", "", Machine), "C:\\Users\\Public\\Documents\\qalvo\\");
  EXPECT_EQ(ExpandStorageMacro("#APPVENDOR#", "qalvo", "Zentrio", Machine), "qalvo");
  // An empty result stands for "not a macro". That covers a token without its closing "#" and one
  // in the wrong case.
  EXPECT_EQ(ExpandStorageMacro("#APPDIR", "qalvo", "Zentrio", Machine), "");
  EXPECT_EQ(ExpandStorageMacro("#Appname#", "qalvo", "Zentrio", Machine), "");
}

}  // namespace
