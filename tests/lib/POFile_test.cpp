/*
 * Tests the reader of gettext catalogs, from the text of a PO file to the translation a lookup
 * returns. TPOFile::FromText and TPOFile::Load parse a catalog, Translate and TranslatePlural look
 * messages up by context and source text, and TPluralForms evaluates the header's plural rule to
 * choose among the forms of an entry. Translate gives an empty string when there is no usable
 * translation, while TranslatePlural falls back to the source texts. Broken input has to end in
 * EPOFileError, which the tests provoke with handwritten errors, cut catalogs and changed bytes.
 */
#include "lib/POFile.h"

#include <gtest/gtest.h>

#include <cstdlib>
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
  // Header fields are found without regard to letter case, and a missing one reads as empty.
  EXPECT_EQ(po.HeaderField("language"), "de");
  EXPECT_EQ(po.HeaderField("Missing"), "");
  EXPECT_EQ(po.Translate("", "Hello"), "Hallo");
  // This entry has no msgctxt. Its "#:" comment serves as the name, so the source text passed
  // along does not matter, not even when it is empty as in the next line.
  EXPECT_EQ(po.Translate("unit.sgreeting", "changed text"), "Hallo");  // by its reference
  EXPECT_EQ(po.Translate("UNIT.SGREETING", ""), "Hallo");
  EXPECT_EQ(po.Translate("tform_main.btn_ok.caption", "OK"), "Einverstanden");
  EXPECT_EQ(po.Translate("TFORM_OTHER.BTN_OK.CAPTION", "OK"), "Gut");
  // Both "OK" entries carry a context of their own. A third context must not borrow either of
  // them, since the same word may need another translation there.
  EXPECT_EQ(po.Translate("TFORM_THIRD.BTN_OK.CAPTION", "OK"), "");  // no context-free "OK"
  // The quoted pieces are joined without a separator, so the space between "wrapped" and "over"
  // comes from the end of the first piece. Escapes are decoded into the characters they stand for.
  EXPECT_EQ(po.Translate("", "A long text that msgmerge wrapped over two lines"),
            "Ein langer Text, umbrochen\tmit \"Escapes\"\n\\");
  EXPECT_EQ(po.Translate("", "Guessed"), "");       // fuzzy
  EXPECT_EQ(po.Translate("", "Untranslated"), "");  // empty translation
  EXPECT_EQ(po.Translate("", "Gone"), "");          // obsolete
  EXPECT_EQ(po.Find("", "Gone"), nullptr);
  // The header's rule is n != 1, so a count of 1 gives index 0 and a count of 0 gives index 1.
  EXPECT_EQ(po.TranslatePlural("", "%d file", "%d files", 1), "%d Datei");
  EXPECT_EQ(po.TranslatePlural("", "%d file", "%d files", 0), "%d Dateien");
  // Without an entry the two source texts stand in: the singular for 1, the plural for 2.
  EXPECT_EQ(po.TranslatePlural("", "%d thing", "%d things", 1), "%d thing");
  EXPECT_EQ(po.TranslatePlural("", "%d thing", "%d things", 2), "%d things");
}

TEST(POFile, BomCrLfAndLoadingFromAFile) {
  // The byte order mark stands directly before the first keyword and would make it an unknown one
  // if it were not skipped; the same goes for "\r" as text after a closing quote.
  std::string text =
      "\xEF\xBB\xBFmsgid \"\"\r\nmsgstr \"Language: ar\\n\"\r\n\r\nmsgid \"Yes\"\r\nmsgstr \"\xD9\x86\xD8\xB9\xD9\x85\"\r\n";
  TTempFolder folder;
  std::string path = folder / "x.ar.po";
  WriteFileAtomically(path, text);
  TPOFile po = TPOFile::Load(path);
  EXPECT_EQ(po.HeaderField("Language"), "ar");
  EXPECT_EQ(po.Translate("", "Yes"), "\xD9\x86\xD8\xB9\xD9\x85");
  // A file that cannot be read raises the file error, not EPOFileError, which is kept for the
  // contents.
  EXPECT_THROW(TPOFile::Load(folder / "missing.po"), EFileError);
}

#ifndef _WIN32
// What gettext's msgmerge writes when the program's texts change under a translation (here a
// Hebrew one): long texts wrapped, a changed text fuzzy with its previous
// text, a removed one obsolete, a new one untranslated. The reader sees exactly the translations
// that gettext itself would use. (msgmerge refuses a byte order mark; the reader's handling of one
// is tested above.)
TEST(POFile, ReadsWhatMsgmergeWrites) {
  TTempFolder folder;
  // The text is far wider than the 40 columns given to msgmerge below, which forces it to be
  // wrapped.
  const std::string longText = "A long text that is certainly wider than the width msgmerge wraps its lines at";
  const std::string longHebrew =
      "\xD7\x98\xD7\xA7\xD7\xA1\xD7\x98 \xD7\x90\xD7\xA8\xD7\x95\xD7\x9A \xD7\x9E\xD7\x90\xD7\x95\xD7\x93 "
      "\xD7\xA9\xD7\x9E\xD7\xAA\xD7\xA4\xD7\xA8\xD7\xA1 \xD7\xA2\xD7\x9C \xD7\x9B\xD7\x9E\xD7\x94 "
      "\xD7\xA9\xD7\x95\xD7\xA8\xD7\x95\xD7\xAA \xD7\x91\xD7\xA7\xD7\x95\xD7\x91\xD7\xA5";
  const std::string shalom = "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D";
  const std::string header =
      "msgid \"\"\nmsgstr \"\"\n\"Language: he\\n\"\n\"MIME-Version: 1.0\\n\"\n"
      "\"Content-Type: text/plain; charset=UTF-8\\n\"\n\"Content-Transfer-Encoding: 8bit\\n\"\n"
      "\"Plural-Forms: nplurals=2; plural=(n != 1);\\n\"\n\n";
  // The old catalog holds translations for five messages: two stay as they are apart from
  // wrapping, one is a plural entry, one has its source text changed and one disappears from the
  // template.
  WriteFileAtomically(
      folder / "old.po",
      header + "msgctxt \"unit.sgreeting\"\nmsgid \"Hello\"\nmsgstr \"" + shalom +
          "\"\n\n"
          "msgctxt \"TFORM_MAIN.CAPTION\"\nmsgid \"Main window\"\nmsgstr \"\xD7\x97\xD7\x9C\xD7\x95\xD7\x9F\"\n\n"
          "msgctxt \"unit.slong\"\nmsgid \"" +
          longText + "\"\nmsgstr \"" + longHebrew +
          "\"\n\n"
          "msgctxt \"unit.sfiles\"\nmsgid \"%d file\"\nmsgid_plural \"%d files\"\n"
          "msgstr[0] \"%d \xD7\xA7\xD7\x95\xD7\x91\xD7\xA5\"\nmsgstr[1] \"%d \xD7\xA7\xD7\x91\xD7\xA6\xD7\x99\xD7\x9D\"\n\n"
          "msgctxt \"unit.sremoved\"\nmsgid \"Removed\"\nmsgstr \"\xD7\x94\xD7\x95\xD7\xA1\xD7\xA8\"\n");
  // Against the old catalog, "Main window" has become "Main windows" under the same context,
  // unit.sremoved is gone and unit.snew is added. These differences make msgmerge produce the
  // fuzzy, the obsolete and the untranslated entry.
  WriteFileAtomically(
      folder / "new.pot",
      header +
          "msgctxt \"unit.sgreeting\"\nmsgid \"Hello\"\nmsgstr \"\"\n\n"
          "msgctxt \"TFORM_MAIN.CAPTION\"\nmsgid \"Main windows\"\nmsgstr \"\"\n\n"
          "msgctxt \"unit.slong\"\nmsgid \"" +
          longText +
          "\"\nmsgstr \"\"\n\n"
          "msgctxt \"unit.sfiles\"\nmsgid \"%d file\"\nmsgid_plural \"%d files\"\nmsgstr[0] \"\"\nmsgstr[1] \"\"\n\n"
          "msgctxt \"unit.snew\"\nmsgid \"New\"\nmsgstr \"\"\n");
  // The "/" of the folder binds tighter than "+", so each path is complete before it is joined to
  // the command. The single quotes keep a path with spaces in one piece for the shell.
  std::string command = "msgmerge --quiet --previous --width=40 -o '" + folder / "merged.po" + "' '" +
                        folder / "old.po" + "' '" + folder / "new.pot" + "'";
  // ASSERT stops the test here, because without the merged file the later checks would fail for no
  // reason of the reader's. A machine without msgmerge fails at this line too.
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  std::string merged = ReadFileToString(folder / "merged.po");
  // What the cases below rest on: msgmerge wrote each of the forms.
  ASSERT_NE(merged.find("msgstr \"\"\n\""), std::string::npos) << merged;
  // The flag is what makes the reader drop the Hebrew text for "Main windows": it was made for the
  // older wording and nobody has confirmed it.
  ASSERT_NE(merged.find("#, fuzzy"), std::string::npos) << merged;
  ASSERT_NE(merged.find("#~ msgctxt \"unit.sremoved\""), std::string::npos) << merged;

  TPOFile po = TPOFile::Load(folder / "merged.po");
  EXPECT_EQ(po.HeaderField("Language"), "he");
  EXPECT_EQ(po.Translate("unit.sgreeting", "Hello"), shalom);
  // The wrapped pieces must join to exactly the original texts, both for finding the message and
  // for its translation.
  EXPECT_EQ(po.Translate("unit.slong", longText), longHebrew);
  EXPECT_EQ(po.TranslatePlural("unit.sfiles", "%d file", "%d files", 1), "%d \xD7\xA7\xD7\x95\xD7\x91\xD7\xA5");
  EXPECT_EQ(po.TranslatePlural("unit.sfiles", "%d file", "%d files", 3), "%d \xD7\xA7\xD7\x91\xD7\xA6\xD7\x99\xD7\x9D");
  EXPECT_EQ(po.Translate("TFORM_MAIN.CAPTION", "Main windows"), "");  // fuzzy
  EXPECT_EQ(po.Translate("unit.sremoved", "Removed"), "");            // obsolete
  EXPECT_EQ(po.Translate("unit.snew", "New"), "");                    // untranslated
}
#endif

TEST(POFile, EscapesOfC) {
  // The C++ literal doubles each backslash, so the catalog contains \101, \x42 and \0101. An octal
  // escape takes at most three digits: \0101 is \010, the backspace, followed by a plain "1". \101
  // is "A" and \x42 is "B".
  TPOFile po = TPOFile::FromText("msgid \"a\"\nmsgstr \"\\a\\b\\f\\v\\r\\?\\'\\101\\x42\\0101\"\n");
  EXPECT_EQ(po.Translate("", "a"), std::string("\a\b\f\v\r?'AB\b1"));
}

TEST(PluralForms, RulesOfRealLanguages) {
  // A rule as it stands in the header, with pairs of a count and the form index expected for it.
  struct TCase {
    const char* Rule;
    std::vector<std::pair<unsigned long, unsigned>> Indexes;
  };
  // In the rule with three forms, 11 misses the first test because 11 % 100 is 11, and the second
  // because 11 % 10 is below 2, so it gets form 2; 24 passes the second test and gets form 1. In
  // the one with six, 102 % 100 is 2, which is below both ranges and gives 5. For n-2 the
  // arithmetic is unsigned: a count of 1 wraps to a huge number and falls back to 0, while 3 gives
  // 1.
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
      {"nplurals=2; plural=n;", {{0, 0}, {1, 1}, {2, 0}, {3, 0}}},  // the index equal to nplurals
  };
  for (const TCase& c : cases) {
    TPluralForms forms = TPluralForms::Parse(c.Rule);
    for (auto [n, index] : c.Indexes) EXPECT_EQ(forms.Index(n), index) << c.Rule << " n=" << n;
  }
  // Without a parsed rule the forms are those of n != 1.
  EXPECT_EQ(TPluralForms().Index(1), 0u);
  EXPECT_EQ(TPluralForms().Index(2), 1u);
}

// A rule that names a form the catalog's entries do not have gives the first form, never a text
// beyond the entry's translations.
TEST(PluralForms, AnIndexAtTheCountGivesTheFirstForm) {
  TPOFile po = TPOFile::FromText(
      "msgid \"\"\nmsgstr \"Plural-Forms: nplurals=2; plural=n;\\n\"\n\n"
      "msgid \"%d file\"\nmsgid_plural \"%d files\"\nmsgstr[0] \"zero\"\nmsgstr[1] \"one\"\n");
  EXPECT_EQ(po.PluralForms().Count(), 2u);
  EXPECT_EQ(po.TranslatePlural("", "%d file", "%d files", 1), "one");
  // The rule yields 2 here, but the valid indexes are 0 and 1, so the first form is used. For a
  // count of 0 the same text is the regular result.
  EXPECT_EQ(po.TranslatePlural("", "%d file", "%d files", 2), "zero");
  EXPECT_EQ(po.TranslatePlural("", "%d file", "%d files", 0), "zero");
}

TEST(PluralForms, MalformedRulesAreRefused) {
  // Both long rules are well formed, with balanced parentheses or a plain chain of "!". They are
  // refused for their nesting, which would otherwise cost a recursive parser stack for each level.
  std::string deep = "nplurals=2; plural=" + std::string(200, '(') + "n" + std::string(200, ')') + ";";
  std::string nots = "nplurals=2; plural=" + std::string(500, '!') + "n;";
  // The list covers a missing or unusable count, a missing expression, an unclosed parenthesis, a
  // "?" without ":", an unknown variable, a number too large for 64 bits, a single "=" and text
  // left over after a complete expression.
  const std::string rules[] = {"plural=n!=1;",
                               "nplurals=2;",
                               "nplurals=0; plural=0;",
                               "nplurals=x; plural=0;",
                               "nplurals=2; plural=;",
                               "nplurals=2; plural=n !;",
                               "nplurals=2; plural=(n;",
                               "nplurals=2; plural=n ? 1;",
                               "nplurals=2; plural=m;",
                               "nplurals=2; plural=99999999999999999999999;",
                               "nplurals=2; plural=n = 1;",
                               "nplurals=2; plural=n 1;",
                               deep,
                               nots,
                               "nplurals=2; plural=" + std::string(2000, 'n') + ";"};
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
    // EXPECT_THROW would check the type alone; catching the exception gives access to its message.
    // The comparison is a search, so words before the expected part do not matter.
    try {
      TPOFile::FromText(c.Text);
      ADD_FAILURE() << "accepted: " << c.Text;
    } catch (const EPOFileError& e) { EXPECT_NE(std::string(e.what()).find(c.Message), std::string::npos) << e.what(); }
  }
}

// Every cut and every single-byte change of a valid catalog either reads or raises EPOFileError.
TEST(POFile, DamagedCatalogsNeverCrash) {
  std::string text = kCatalog;
  // The loop includes both ends: the empty text at 0 and the whole catalog at its size.
  for (size_t cut = 0; cut <= text.size(); ++cut) {
    try {
      TPOFile::FromText(std::string_view(text).substr(0, cut));
    } catch (const EPOFileError&) {}
  }
  // These are the characters that carry meaning in the format, plus a zero byte and 0xFF, which
  // cannot occur in UTF-8. Being an array and not a string, the list can hold the zero like the
  // others.
  const char replacements[] = {'"', '\\', '\n', '#', '[', '\0', '\xFF'};
  for (size_t i = 0; i < text.size(); i += 3)
    for (char r : replacements) {
      // Each change starts from a fresh copy, so damage does not add up. An exception of another
      // type would leave the loop and fail the test.
      std::string damaged = text;
      damaged[i] = r;
      try {
        TPOFile::FromText(damaged);
      } catch (const EPOFileError&) {}
    }
}

TEST(POFile, EmptyAndCommentOnlyCatalogs) {
  EXPECT_EQ(TPOFile::FromText("").Entries().size(), 0u);
  // A flag line with no entry after it is not an error and creates none.
  EXPECT_EQ(TPOFile::FromText("# only a comment\n#, fuzzy\n").Entries().size(), 0u);
  EXPECT_FALSE(TPOFile::FromText("\xEF\xBB\xBF").HasHeader());
  // An entry with an empty msgid is the header, even when it has no fields.
  EXPECT_TRUE(TPOFile::FromText("msgid \"\"\nmsgstr \"\"\n").HasHeader());
}

}  // namespace
