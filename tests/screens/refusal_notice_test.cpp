/*
 * Checks how a start that fails is explained to the player. An exception goes into RefusalNotice
 * together with a language and comes out as a notice and a button label, which BuildRefusalBox
 * lays out in a panel. The language normally comes from the settings in the data folder, so an
 * OptionError carries the folder it found on the refused command line. The tests follow that path:
 * the words first, then the folder and the unknown word, and last the box itself.
 */
#include "app/refusal_notice.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "app/options.h"
#include "app/refusal_box.h"
#include "engine/world.h"
#include "model/text/languages.h"
#include "support/temp_folder.h"

namespace zorvas {
namespace {

using platform::DataFolderError;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using enum DataFolderError::Reason;

// Takes the words by value because argv needs writable characters that live until the parser
// returns. Whatever the parser throws passes through to the caller.
void Refuse(std::vector<std::string> words) {
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  ParseOptions(static_cast<int>(argv.size()), argv.data(), Program::kGame);
}

// One failed start: refuse gets the data folder and must throw, and each phrase in says must turn
// up in the resulting notice or on its button.
struct Case {
  const char* settings;  // of the data folder; null for none
  std::function<void(const std::string& folder)> refuse;
  std::vector<std::string> says;
};

TEST(RefusalNotice, TellsThePlayerWhatHappenedAndWhatToDoInTheirLanguage) {
  const TempFolder data;
  const platform::HostOptions options{.dataDir = data.Path(), .contentDir = ZORVAS_BUILD_DIR "/content"};
  // A pattern's place holder in a path stays as it is.
  const std::string odd = data / "{1}.json";
  // Missing settings, a language that does not exist and damaged JSON all end in English, so a bad
  // settings file cannot keep the player from being told.
  const Case cases[] = {
      {nullptr,
       [](const std::string& folder) {
         throw DataFolderError(kInUse, folder, "the game is already running");
       },
       {"already open", data.Path(), "Close the other game window", "--data-dir"}},
      {R"({"lang": "Germany"})",
       [](const std::string& folder) {
         throw DataFolderError(kInUse, folder, "the game is already running");
       },
       {"schon geöffnet", "Schließe das andere Spielfenster", data.Path()}},
      {R"({"lang": "Bhasha"})",
       [](const std::string&) { throw DataFolderError(kNoHome, "", "no home"); },
       {"folder pribadimu", "--data-dir"}},
      {R"({"lang": "Russian"})",
       [](const std::string& folder) { throw DataFolderError(kUnwritable, folder, "cannot write"); },
       {"не удаётся сохранить", data.Path()}},
      // The last run ended in an area shown in English.
      {R"({"lang": "English", "langBackUp": "Russian"})",
       [](const std::string& folder) { throw DataFolderError(kUnwritable, folder, "cannot write"); },
       {"не удаётся сохранить"}},
      {R"({"lang": "Hindi"})",
       [](const std::string& folder) {
         // EACCES means that the file exists but may not be read, and the expected Hindi words say
         // so and name the file.
         throw platform::UnreadableFile(folder + "/dorvanaZorvas.json", EACCES);
       },
       {"पढ़ने की अनुमति नहीं", "dorvanaZorvas.json", "आख़िरी सही कॉपी", "ठीक है"}},
      {R"({"lang": "French"})",
       [&odd](const std::string&) {
         // The position is line, then column. The Spanish case has no position, and its notice
         // gives the reason in brackets instead.
         throw platform::ConfigurationError(odd, "not JSON", platform::TextPosition{3, 10});
       },
       {odd, "ligne 3, colonne 10", "--config"}},
      {R"({"lang": "Spanish"})",
       [](const std::string&) { throw platform::ConfigurationError("c.json", "unknown key /server", {}); },
       {"c.json", "(unknown key /server)", "sin él"}},
      {R"({"lang": "Portuguese"})",
       [](const std::string&) { throw OptionError("--colour"); },
       {"não pode iniciar assim", "--colour", "--help"}},
      {nullptr,
       [](const std::string& folder) { throw DataFolderError(kUnwritable, folder, "cannot write"); },
       {"Make sure that you can write to it"}},
      // Named in the player's words, and not in the parser's English.
      {R"({"lang": "Russian"})",
       [](const std::string&) {
         // Of these words --offline is a known flag, so --bogus=1 is the first that is not. It is
         // named whole, with its value, and the later word does not take its place.
         Refuse({"zorvas", "--offline", "--bogus=1", "stray"});
       },
       {"параметр --bogus=1 ей неизвестен", "--help"}},
      {R"({"lang": "Klingon"})",
       [](const std::string&) { throw std::runtime_error("no pictures"); },
       {"could not start", "no pictures"}},
      {"{ damaged", [](const std::string&) { throw OptionError("--colour"); }, {"cannot start like this"}},
  };
  for (const auto& [settings, refuse, says] : cases) {
    // The folder is shared by all cases, so the file is removed first; a case without settings
    // would otherwise speak the language of the case before it.
    platform::DeleteFile(data / "settings.json");
    if (settings) {
      ASSERT_TRUE(platform::ReplaceFile(data / "settings.json", settings));
    }
    try {
      refuse(data.Path());
      ADD_FAILURE() << settings;
    } catch (const std::exception& error) {
      // The language is looked up only now, after the case has written its settings, since it is
      // read from that folder.
      const RefusalWords words = RefusalNotice(error, options, RefusalLanguage(options));
      // Joined, so that a case can ask for a phrase without saying whether it stands in the notice
      // or on the button.
      const std::string notice = words.notice + "\n" + words.button;
      for (const std::string& words : says) EXPECT_THAT(notice, HasSubstr(words)) << settings;
      // A place holder that was not filled or a raw line break mark would show up here. {1} is not
      // looked for, because the French case has it in its path on purpose.
      EXPECT_THAT(notice, AllOf(Not(HasSubstr("{0}")), Not(HasSubstr("[Newline]")))) << notice;
    }
  }
}

// A line that is refused still names the folder whose settings hold the player's language.
TEST(RefusalNotice, FindsTheFolderOfALineThatIsRefused) {
  // The folder is found even behind the word that is refused, as in the first line, where 5x5
  // comes before /a. When the flag is repeated the last folder wins, so /a and then /c gives /c. A
  // longer flag that merely begins with the same letters does not count.
  const std::pair<std::vector<std::string>, std::string> lines[] = {
      {{"zorvas", "--size", "5x5", "--data-dir", "/a"}, "/a"},
      {{"zorvas", "--data-dir=/b", "--bogus"}, "/b"},
      {{"zorvas", "--data-dir", "/a", "--data-dir", "/c"}, "/c"},
      {{"zorvas", "--config", "", "--data-dir", "/e"}, "/e"},
      {{"zorvas", "--bogus", "--data-dir"}, ""},
      // The last that names a folder, though a later one names none.
      {{"zorvas", "--data-dir", "/a", "--data-dir"}, "/a"},
      {{"zorvas", "--data-dir=/f", "--data-dir="}, "/f"},
      {{"zorvas", "--data-directory", "/d"}, ""},
  };
  for (const auto& [words, folder] : lines) {
    try {
      Refuse(words);
      ADD_FAILURE() << words.back();
    } catch (const OptionError& error) {
      EXPECT_EQ(error.dataDir, folder) << error.what();
    }
  }
}

// "--" only ends the flags: a launcher may pass it before nothing at all.
TEST(RefusalNotice, NamesTheWordAfterTheEndOfTheFlagsAndNotTheEnd) {
  // An empty second value means that there is no word to blame.
  const std::pair<std::vector<std::string>, std::string> lines[] = {
      {{"zorvas", "--"}, ""},
      {{"zorvas", "--offline", "--"}, ""},
      {{"zorvas", "--", "x"}, "x"},
      {{"zorvas", "--offline", "--", "--bogus"}, "--bogus"},
  };
  for (const auto& [words, unknown] : lines) {
    try {
      Refuse(words);
      // Reached only if the line was accepted, which is right just for the lines without an
      // unknown word.
      EXPECT_EQ(unknown, "") << words.back();
    } catch (const OptionError& error) {
      EXPECT_EQ(error.unknownWord, unknown) << error.what();
    }
  }
}

// Drawn by the game, so that every language reads in its own script, with the longest values a player meets.
TEST(RefusalBox, EveryNoticeFitsItsPanelInEveryLanguage) {
  World world(ZORVAS_BUILD_DIR "/content");
  const platform::HostOptions options{.contentDir = ZORVAS_BUILD_DIR "/content"};
  const std::string folder = "/home/a-player-with-a-long-name/.local/share/dorvana-zorvas";
  // Longer than a line, with and without a place to break it.
  const std::string deep =
      "/media/a-player/an-external-disk-with-a-long-label/games/saved/dorvana-zorvas/"
      "second-player/evening";
  const std::string unbroken(250, 'n');
  const std::string config = "/home/a-player-with-a-long-name/games/dorvana-zorvas.json";
  // An exception_ptr keeps the real type of what it holds, so one array can mix these classes.
  // Rethrowing restores that type, which RefusalNotice needs to choose its words.
  const std::exception_ptr errors[] = {
      std::make_exception_ptr(DataFolderError(kInUse, folder, "in use")),
      std::make_exception_ptr(DataFolderError(kUnwritable, folder, "cannot write")),
      std::make_exception_ptr(DataFolderError(kUnwritable, deep, "cannot write")),
      std::make_exception_ptr(DataFolderError(kInUse, "/tmp/" + unbroken, "in use")),
      std::make_exception_ptr(DataFolderError(kNoHome, "", "no home")),
      std::make_exception_ptr(platform::UnreadableFile(folder + "/dorvanaZorvas.json.last-good", EACCES)),
      std::make_exception_ptr(platform::ConfigurationError(config, "", platform::TextPosition{1234, 567})),
      std::make_exception_ptr(platform::ConfigurationError(config, "unknown key /server/analytics/key", {})),
      std::make_exception_ptr(OptionError("--data-dir: the folder name is empty")),
      std::make_exception_ptr(OptionError("unknown", "--a-flag-that-no-one-has-ever-heard-of-before")),
      std::make_exception_ptr(std::runtime_error("Cannot draw in the window (no driver)")),
  };
  for (const LanguageName& language : kLanguages) {
    for (const std::exception_ptr& error : errors) {
      try {
        std::rethrow_exception(error);
      } catch (const std::exception& refusal) {
        // The language is passed in directly, so no settings file is needed to go through them
        // all.
        const RefusalWords words = RefusalNotice(refusal, options, language.column);
        // Each pair of language and error gets a box of its own, which is hidden once measured so
        // that it does not lie under the next.
        Node& canvas = world.Canvas().AddChild("box");
        EXPECT_TRUE(BuildRefusalBox(canvas, "Dorvana Zorvas", words, [] {}).Fits())
            << language.column << ": " << words.notice;
        canvas.SetActive(false);
      }
    }
  }
}

// Without its frame the words would lie on the busy backdrop: the box gives way to the plain one instead.
TEST(RefusalBox, GivesWayWhenAPictureCannotBeDrawn) {
  // The test spoils a picture, so it works on a copy and leaves the built content whole for the
  // other tests.
  const TempFolder content;
  std::filesystem::copy(ZORVAS_BUILD_DIR "/content", content.Path(),
                        std::filesystem::copy_options::recursive);
  // These four bytes are the mark that opens a QOI file. The file therefore looks like a picture
  // at first, but ends before its header does.
  ASSERT_TRUE(platform::ReplaceFile(content / "art/ui/panels/frame.qoi", "qoif"));
  // The exception is how the caller learns that the drawn box is not available. A box without its
  // frame must not count as shown.
  EXPECT_THROW(
      RunRefusalBox({.width = 640, .height = 400, .offscreen = true}, {"A notice", "Ok"}, content.Path()),
      std::runtime_error);
}

}  // namespace
}  // namespace zorvas
