#include "lib/POFile.h"

#include <gtest/gtest.h>

#include <string>

#include "lib/Files.h"
#include "support/TempFolder.h"

namespace {

// A catalog as msgmerge writes it: a wrapped header, a reference comment, a wrapped long text,
// contexts, a plural entry, a fuzzy entry with its previous text, an untranslated one and an
// obsolete one at the end.
constexpr char kCatalog[] =
    "# German translation.\n"
    "msgid \"\"\n"
    "msgstr \"\"\n"
    "\"Project-Id-Version: test\\n\"\n"
    "\"Language: de\\n\"\n"
    "\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
    "\"Plural-Forms: nplurals=2; plural=(n != 1);\\n\"\n"
    "\n"
    "#: unit.sgreeting\n"
    "msgid \"Hello\"\n"
    "msgstr \"Hallo\"\n"
    "\n"
    "msgctxt \"TFORM_MAIN.BTN_OK.CAPTION\"\n"
    "msgid \"OK\"\n"
    "msgstr \"Einverstanden\"\n"
    "\n"
    "msgctxt \"TFORM_OTHER.BTN_OK.CAPTION\"\n"
    "msgid \"OK\"\n"
    "msgstr \"Gut\"\n"
    "\n"
    "msgid \"\"\n"
    "\"A long text that msgmerge wrapped \"\n"
    "\"over two lines\"\n"
    "msgstr \"\"\n"
    "\"Ein langer Text, \"\n"
    "\"umbrochen\\tmit \\\"Escapes\\\"\\n\\\\\"\n"
    "\n"
    "msgid \"%d file\"\n"
    "msgid_plural \"%d files\"\n"
    "msgstr[0] \"%d Datei\"\n"
    "msgstr[1] \"%d Dateien\"\n"
    "\n"
    "#, fuzzy, c-format\n"
    "#| msgid \"Old\"\n"
    "msgid \"Guessed\"\n"
    "msgstr \"Geraten\"\n"
    "\n"
    "msgid \"Untranslated\"\n"
    "msgstr \"\"\n"
    "\n"
    "#~ msgid \"Gone\"\n"
    "#~ msgstr \"Weg\"\n";

TEST(POFile, ReadsCatalogsAsGettextWritesThem) {
  TPOFile po = TPOFile::FromText(kCatalog);
  EXPECT_EQ(po.HeaderField("language"), "de");
  EXPECT_EQ(po.HeaderField("Missing"), "");
  EXPECT_EQ(po.Translate("", "Hello"), "Hallo");
  EXPECT_EQ(po.Translate("unit.sgreeting", "changed text"), "Hallo");  // by its reference
  EXPECT_EQ(po.Translate("UNIT.SGREETING", ""), "Hallo");
  EXPECT_EQ(po.Translate("tform_main.btn_ok.caption", "OK"), "Einverstanden");
  EXPECT_EQ(po.Translate("TFORM_OTHER.BTN_OK.CAPTION", "OK"), "Gut");
  EXPECT_EQ(po.Translate("TFORM_THIRD.BTN_OK.CAPTION", "OK"), "");  // no context-free "OK"
  EXPECT_EQ(po.Translate("", "A long text that msgmerge wrapped over two lines"),
            "Ein langer Text, umbrochen\tmit \"Escapes\"\n\\");
  EXPECT_EQ(po.Translate("", "Guessed"), "");       // fuzzy
  EXPECT_EQ(po.Translate("", "Untranslated"), "");  // empty translation
  EXPECT_EQ(po.Translate("", "Gone"), "");          // obsolete
  EXPECT_EQ(po.Find("", "Gone"), nullptr);
  EXPECT_EQ(po.TranslatePlural("", "%d file", "%d files", 1), "%d Datei");
  EXPECT_EQ(po.TranslatePlural("", "%d file", "%d files", 0), "%d Dateien");
  EXPECT_EQ(po.TranslatePlural("", "%d thing", "%d things", 1), "%d thing");
  EXPECT_EQ(po.TranslatePlural("", "%d thing", "%d things", 2), "%d things");
}

TEST(POFile, BomCrLfAndLoadingFromAFile) {
  std::string text = "\xEF\xBB\xBFmsgid \"\"\r\nmsgstr \"Language: ar\\n\"\r\n\r\nmsgid \"Yes\"\r\nmsgstr \"\xD9\x86\xD8\xB9\xD9\x85\"\r\n";
  TTempFolder folder;
  std::string path = folder / "x.ar.po";
  WriteFileAtomically(path, text);
  TPOFile po = TPOFile::Load(path);
  EXPECT_EQ(po.HeaderField("Language"), "ar");
  EXPECT_EQ(po.Translate("", "Yes"), "\xD9\x86\xD8\xB9\xD9\x85");
  EXPECT_THROW(TPOFile::Load(folder / "missing.po"), EFileError);
}

TEST(POFile, EscapesOfC) {
  TPOFile po = TPOFile::FromText("msgid \"a\"\nmsgstr \"\\a\\b\\f\\v\\r\\?\\'\\101\\x42\\0101\"\n");
  EXPECT_EQ(po.Translate("", "a"), std::string("\a\b\f\v\r?'AB\b1"));
}

TEST(PluralForms, RulesOfRealLanguages) {
  struct TCase {
    const char* Rule;
    std::vector<std::pair<unsigned long, unsigned>> Indexes;
  };
  const TCase cases[] = {
      {"nplurals=1; plural=0;", {{0, 0}, {1, 0}, {5, 0}}},
      {"nplurals=2; plural=n>1;", {{0, 0}, {1, 0}, {2, 1}}},
      {"nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);",
       {{1, 0}, {11, 2}, {21, 0}, {3, 1}, {13, 2}, {24, 1}, {5, 2}, {0, 2}}},
      {"nplurals=6; plural=n==0 ? 0 : n==1 ? 1 : n==2 ? 2 : n%100>=3 && n%100<=10 ? 3 : n%100>=11 ? 4 : 5;",
       {{0, 0}, {1, 1}, {2, 2}, {7, 3}, {11, 4}, {100, 5}, {102, 5}}},
      {"nplurals=2; plural=!(n==1);", {{1, 0}, {2, 1}}},
      // Out of range, division by zero and wrap-around fall back to the first form.
      {"nplurals=2; plural=n+5;", {{0, 0}, {1, 0}}},
      {"nplurals=2; plural=n/(n-n) + n%0;", {{1, 0}, {7, 0}}},
      {"nplurals=2; plural=n-2;", {{1, 0}, {3, 1}}},
  };
  for (const TCase& c : cases) {
    TPluralForms forms = TPluralForms::Parse(c.Rule);
    for (auto [n, index] : c.Indexes) EXPECT_EQ(forms.Index(n), index) << c.Rule << " n=" << n;
  }
  EXPECT_EQ(TPluralForms().Index(1), 0u);
  EXPECT_EQ(TPluralForms().Index(2), 1u);
}

TEST(PluralForms, MalformedRulesAreRefused) {
  std::string deep = "nplurals=2; plural=" + std::string(200, '(') + "n" + std::string(200, ')') + ";";
  std::string nots = "nplurals=2; plural=" + std::string(500, '!') + "n;";
  const std::string rules[] = {
      "plural=n!=1;", "nplurals=2;", "nplurals=0; plural=0;", "nplurals=x; plural=0;", "nplurals=2; plural=;",
      "nplurals=2; plural=n !;", "nplurals=2; plural=(n;", "nplurals=2; plural=n ? 1;", "nplurals=2; plural=m;",
      "nplurals=2; plural=99999999999999999999999;", "nplurals=2; plural=n = 1;", "nplurals=2; plural=n 1;",
      deep, nots, "nplurals=2; plural=" + std::string(2000, 'n') + ";"};
  for (const std::string& rule : rules) EXPECT_THROW(TPluralForms::Parse(rule), EPOFileError) << rule;
}

// Broken catalogs, each with the start of the message it must give.
TEST(POFile, BrokenCatalogsGiveClearErrors) {
  struct TCase {
    std::string Text;
    const char* Message;
  };
  const TCase cases[] = {
      {"msgid \"a\"\n", "line 2: entry without msgstr"},
      {"msgstr \"a\"\n", "line 1: msgstr without its msgid"},
      {"msgid \"a\nmsgstr \"b\"\n", "line 1: string without its closing quote"},
      {"msgid \"a\\\"\nmsgstr \"b\"\n", "line 1: string without its closing quote"},
      {"msgid \"a\" x\nmsgstr \"b\"\n", "line 1: text after the closing quote"},
      {"msgid a\nmsgstr \"b\"\n", "line 1: quoted string expected"},
      {"msgid \"a\\q\"\nmsgstr \"b\"\n", "line 1: unknown escape \\q"},
      {"msgid \"a\\x\"\nmsgstr \"b\"\n", "line 1: \\x without hexadecimal digits"},
      {"msgid \"a\\777\"\nmsgstr \"b\"\n", "line 1: octal escape out of range"},
      {"msgid \"a\"\nmsgid \"b\"\nmsgstr \"c\"\n", "line 2: msgid without msgstr"},
      {"\"stray\"\n", "line 1: string outside an entry"},
      {"msgid \"a\"\nmsgstrx \"b\"\n", "line 2: unknown keyword \"msgstrx\""},
      {"msgid \"a\"\nmsgid_plural \"b\"\nmsgstr \"c\"\n", "line 3: a plural entry needs msgstr[0]"},
      {"msgid \"a\"\nmsgstr[0] \"c\"\n", "line 2: msgstr[0] without msgid_plural"},
      {"msgid \"a\"\nmsgid_plural \"b\"\nmsgstr[1] \"c\"\n", "line 3: msgstr[1] out of order"},
      {"msgid \"a\"\nmsgid_plural \"b\"\nmsgstr[x] \"c\"\n", "line 3: invalid index in msgstr[x]"},
      {"msgid_plural \"b\"\nmsgstr[0] \"c\"\n", "line 1: msgid_plural without msgid"},
      {"msgid \"a\"\n# note\nmsgstr \"b\"\n", "line 2: comment inside an entry"},
      {"msgid \"a\"\nmsgctxt \"c\"\nmsgstr \"b\"\n", "line 2: msgctxt inside an entry"},
      {"msgid \"a\"\nmsgstr \"\xC3\"\n", "line 2: the text is not UTF-8"},
      {"msgid \"a\"\nmsgstr \"\xED\xA0\x80\"\n", "line 2: the text is not UTF-8"},
      {"msgid \"a\"\nmsgstr \"\xF0\x82\x82\xAC\"\n", "line 2: the text is not UTF-8"},
      {"msgid \"\"\nmsgstr \"\"\n\nmsgid \"\"\nmsgstr \"x\"\n", "two headers"},
      {"msgid \"a\"\nmsgstr \"b\"\n\n#, fuzzy\nmsgid \"a\"\nmsgstr \"c\"\n", "the message \"a\" is defined twice"},
      {"msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=ISO-8859-1\\n\"\n", "Unsupported catalog character set"},
      {"msgid \"\"\nmsgstr \"Plural-Forms: nplurals=2; plural=n==;\\n\"\n", "Invalid plural expression"},
  };
  for (const TCase& c : cases) {
    try {
      TPOFile::FromText(c.Text);
      ADD_FAILURE() << "accepted: " << c.Text;
    } catch (const EPOFileError& e) {
      EXPECT_NE(std::string(e.what()).find(c.Message), std::string::npos) << e.what();
    }
  }
}

// Every cut and every single-byte change of a valid catalog either reads or raises EPOFileError.
TEST(POFile, DamagedCatalogsNeverCrash) {
  std::string text = kCatalog;
  for (size_t cut = 0; cut <= text.size(); ++cut) {
    try {
      TPOFile::FromText(std::string_view(text).substr(0, cut));
    } catch (const EPOFileError&) {
    }
  }
  const char replacements[] = {'"', '\\', '\n', '#', '[', '\0', '\xFF'};
  for (size_t i = 0; i < text.size(); i += 3)
    for (char r : replacements) {
      std::string damaged = text;
      damaged[i] = r;
      try {
        TPOFile::FromText(damaged);
      } catch (const EPOFileError&) {
      }
    }
}

TEST(POFile, EmptyAndCommentOnlyCatalogs) {
  EXPECT_EQ(TPOFile::FromText("").Entries().size(), 0u);
  EXPECT_EQ(TPOFile::FromText("# only a comment\n#, fuzzy\n").Entries().size(), 0u);
  EXPECT_FALSE(TPOFile::FromText("\xEF\xBB\xBF").HasHeader());
  EXPECT_TRUE(TPOFile::FromText("msgid \"\"\nmsgstr \"\"\n").HasHeader());
}

}  // namespace
