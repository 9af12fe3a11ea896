/*
 * Checks the path of a text from CSV rows through the language table and the choice of language to
 * the strings, labels and fonts that show it. The table, the current language and the
 * StringConstant texts are static, so the fixture resets them around each test. Start() stands in
 * for a restart, which separates what is stored in the settings from what is merely held in
 * memory.
 */
#include <gmock/gmock.h>

#include "engine/world.h"
#include "model/text/kruti_dev.h"
#include "model/text/localise.h"
#include "model/text/localised_text.h"
#include "model/text/string_constant.h"
#include "platform/fonts.h"
#include "platform/host.h"
#include "support/temp_folder.h"

namespace zorvas {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;
using Table = LocalizationManager;

class Texts : public testing::Test {
 protected:
  // Members are built before this body runs, so a test begins with an empty table; the CSV test
  // compares whole columns and relies on that.
  Texts() { Table::localised.clear(); }
  ~Texts() override {
    Table::localised.clear();
    Table::AutoLanguage();
    StringConstant::reloadText();
  }

  // As far as the texts can tell, a new process.
  void Start() {
    Table::AutoLanguage();
    StringConstant::FontBackUp.clear();
    Localise::Instance().CustomAwake();
  }
  void Select(const char* language) { Localise::Instance().selectLanguage(language); }
  void ConfigureHindi(const std::string& font, const char* encoding) {
    Config().SetText("/hindi/font", font);
    Config().SetText("/hindi/encoding", encoding);
  }

  // The host keeps its data in this folder, so the folder must be declared first: it is then built
  // before the host and destroyed after it.
  TempFolder folder;
  platform::Host host{
      {.dataDir = folder.Path(), .contentDir = ZORVAS_BUILD_DIR "/content", .headless = true}};
  World world{ZORVAS_SOURCE_DIR "/content"};
};

TEST_F(Texts, EveryRowIsFilledAndCanBeDrawnInEveryLanguage) {
  Start();
  ASSERT_EQ(Table::localised.size(), std::size(kLanguages));
  platform::Fonts fonts;
  for (const LanguageName& language : kLanguages) {
    Select(language.column);
    ASSERT_EQ(Table::localised[language.column].size(), Table::localised[kEnglish].size());
    for (auto [key, text] : Table::localised[language.column]) {
      // The text is a copy, so the table keeps its line breaks.
      std::ranges::replace(text, '\n', ' ');
      EXPECT_FALSE(text.empty()) << language.column << " " << key;
      EXPECT_TRUE(fonts.Measure(text, 20).complete) << language.column << " " << key;
    }
  }
  for (const auto& [key, text] : Table::localised[kHindi]) {
    // In UTF-8, Devanagari letters begin with the bytes E0 A4 or E0 A5; finding either means that
    // a letter was left unconverted.
    const std::string glyphs = ToKrutiDev(text);
    EXPECT_FALSE(glyphs.find("\xe0\xa4") != glyphs.npos || glyphs.find("\xe0\xa5") != glyphs.npos) << key;
  }
}

TEST_F(Texts, QuotedCellsKeepCommasAndLineBreaks) {
  // [Newline] has two meanings: inside quotes it is a line break in the cell, outside them it ends
  // the row, so "q[Newline]c,r,s" gives q to b and starts row c. Blank lines are skipped and
  // spaces around a cell are trimmed.
  Table::AddRows("Key, English ,French\r\n\r\na,\"x, y\nz\",\"1[Newline]2\"\r\nb, p ,q[Newline]c,r,s\n",
                 "t.csv");
  using Rows = std::map<std::string, std::string>;
  EXPECT_EQ(Table::localised["English"], (Rows{{"a", "x, y\nz"}, {"b", "p"}, {"c", "r"}}));
  EXPECT_EQ(Table::localised["French"], (Rows{{"a", "1\n2"}, {"b", "q"}, {"c", "s"}}));
}

TEST_F(Texts, OnlyNumberedPlacesAreFilledAndStrayBracesAreKept) {
  Table::AddRows("Key,English\na,{1} of {0} {2} {0:999999999} }{", "t.csv");
  EXPECT_EQ(Tr("a", 3, "two"), "two of 3 {2} {0:999999999} }{");
}

TEST_F(Texts, FaultsNameWhatIsWrongAndKeepWhatCameBefore) {
  const auto fails = [](const char* message) { return ThrowsMessage<LocalizationError>(HasSubstr(message)); };
  // Reading stops at the fault: a keeps its first value, 1, and b, which comes after the repeat,
  // is not added.
  EXPECT_THAT([] { Table::AddRows("Key,English\na,1\na,2\nb,3", "t.csv"); }, fails("t.csv: row a repeats"));
  EXPECT_THAT([] { Table::AddRows("Key,English\nc", "u.csv"); }, fails("u.csv: row c has too few"));
  EXPECT_EQ(Tr("a"), "1");
  EXPECT_THAT([] { Tr("b"); }, fails("Translation not found: b"));

  StringConstant::LangChanged = false;
  EXPECT_THAT([this] { Select("French"); }, fails("Language not found: French"));
  EXPECT_FALSE(StringConstant::LangChanged);
}

TEST_F(Texts, AChosenLanguageIsStoredReportedAndShown) {
  Start();
  EXPECT_FALSE(Settings().HasKey("lang"));
  Node& label = world.Canvas().AddChild();
  const Text& text = label.Add<Text>();
  label.Add<LocalisedText>("Yes");
  label.Wake();
  std::vector<std::string> reported;
  Localise::languageSelected.Connect(label, [&](const std::string& name) { reported.push_back(name); });

  // "German" is not a column name, so English is chosen and reported instead; the column is
  // "Germany".
  Select("German");
  Select("Germany");
  EXPECT_THAT(reported, testing::ElementsAre("English", "Germany"));
  EXPECT_EQ(text.GetText(), "Ja");
  Start();
  EXPECT_EQ(StringConstant::LevelHelp, "Los geht's!");
  EXPECT_EQ(StringConstant::getAreaTittle(1), "Kovi's Cafe");

  // A stored name that matches no language must not stop the start; the texts fall back to
  // English.
  Settings().SetString("lang", "Klingon");
  Start();
  EXPECT_EQ(StringConstant::Yes, "Yes");
}

TEST_F(Texts, TheTemporaryEnglishNeverCostsThePlayerTheirLanguage) {
  Select("Russian");
  StringConstant::BackUpFont(0);
  EXPECT_EQ(StringConstant::Yes, "Да");

  StringConstant::BackUpFont(1);
  // The second call comes while English is already showing, and must not take English for the
  // language to go back to.
  StringConstant::BackUpFont(2);
  EXPECT_EQ(StringConstant::Yes, "Yes");
  EXPECT_EQ(Settings().GetString("lang"), "English");
  StringConstant::ResetFont();
  EXPECT_EQ(Settings().GetString("lang"), "Russian");

  StringConstant::BackUpFont(1);
  // Start() empties FontBackUp, so Russian has to come back without it.
  Start();
  EXPECT_EQ(StringConstant::Yes, "Да");
  // A choice made by the player replaces the language set aside, so the next start shows French,
  // not Russian.
  Select("French");
  Start();
  EXPECT_EQ(StringConstant::Yes, "Oui");
}

TEST_F(Texts, HindiIsConvertedForAKrutiDevFont) {
  platform::ReplaceFile(folder / "kruti.ttf", "font");
  ConfigureHindi(folder / "kruti.ttf", "krutidev");
  Select("Hindi");
  EXPECT_EQ(StringConstant::Tea, "pk;");
  EXPECT_EQ(Table::Localize("Tea", false), "चाय");
  EXPECT_EQ(StringConstant::getFont().file, folder / "kruti.ttf");

  // Conversion must leave the number's place intact. The vowel sign of दिन moves ahead of its
  // consonant, giving "fnu", and the question mark becomes a single backslash.
  Table::AddRows("Key,Hindi\nTest_Days,{0} दिन?", "t.csv");
  EXPECT_EQ(Tr("Test_Days", 3), "3 fnu\\");
}

TEST_F(Texts, HindiStaysDevanagariWithoutThatFont) {
  Select("Hindi");
  EXPECT_EQ(StringConstant::Tea, "चाय");
  ConfigureHindi(folder / "missing.ttf", "krutidev");
  Select("Hindi");
  EXPECT_EQ(StringConstant::Tea, "चाय");
}

}  // namespace
}  // namespace zorvas
