// Every reader of a text from outside counts its nesting as it parses, so that no text can hide depth from
// the count and overflow the stack; each refuses a text nested too deep as it refuses any other it cannot
// read.

#include <gmock/gmock.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/animation/rig.h"
#include "engine/content/content.h"
#include "model/tables/table.h"
#include "platform/bounded_json.h"
#include "platform/config.h"
#include "platform/files.h"
#include "platform/stored_json.h"
#include "platform/xml.h"
#include "services/wire/reply.h"
#include "support/temp_folder.h"

namespace zorvas {
namespace {

using testing::HasSubstr;

constexpr int kFarTooDeep = 200'000;

std::string Arrays(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

std::string Objects(int depth) {
  std::string text;
  for (int level = 0; level < depth; ++level) text += R"({"a":)";
  return text + "1" + std::string(depth, '}');
}

// Content from memory, as a package would give it.
class Files : public ContentSource {
 public:
  explicit Files(std::map<std::string, std::string> files) : files_(std::move(files)) {}
  std::optional<std::string> Read(const std::string& path) const override {
    const auto found = files_.find(path);
    return found == files_.end() ? std::nullopt : std::optional(found->second);
  }
  std::vector<std::string> List(const std::string& folder) const override {
    std::vector<std::string> paths;
    for (const auto& [path, bytes] : files_)
      if (path.starts_with(folder + "/")) paths.push_back(path);
    return paths;
  }

 private:
  std::map<std::string, std::string> files_;
};

// Why `read` refuses, or nothing when it reads.
std::optional<std::string> Refusal(const std::function<void()>& read) {
  try {
    read();
    return std::nullopt;
  } catch (const std::exception& error) {
    return error.what();
  }
}

struct Reader {
  const char* name;
  // How many levels the reader's frame adds around the value under test.
  int frameDepth;
  bool allowsComments;
  // Its words for a text nested too deep; none where it refuses every text alike.
  const char* saysTooDeep;
  std::function<std::optional<std::string>(const std::string& value)> read;
};

std::optional<std::string> ReadContent(const std::string& path, const std::string& text,
                                       const std::function<void(Content&)>& read) {
  Content content(std::make_shared<Files>(std::map<std::string, std::string>{{path, text}}));
  return Refusal([&] { read(content); });
}

const Reader kReaders[] = {
    {"a file of the data folder", 1, false, nullptr,
     [](const std::string& value) -> std::optional<std::string> {
       if (platform::ParseStoredJson(R"({"a":)" + value + "}", "").is_object()) return std::nullopt;
       return "unusable";
     }},
    {"a server's reply", 1, false, nullptr,
     [](const std::string& value) -> std::optional<std::string> {
       if (Reply::Parse(R"({"a":)" + value + "}").IsObject()) return std::nullopt;
       return "not understood";
     }},
    {"a value stored in the settings", 0, false, nullptr,
     [](const std::string& value) -> std::optional<std::string> {
       if (!platform::ParseJson<nlohmann::ordered_json>(value).is_discarded()) return std::nullopt;
       return "discarded";
     }},
    {"the configuration", 1, false, "nested deeper than any configuration could be",
     [](const std::string& value) {
       const TempFolder folder;
       platform::ReplaceFile(folder / "config.json", R"({"a":)" + value + "}");
       return Refusal([&] {
         platform::Configuration(ZORVAS_SOURCE_DIR "/config/default.json", folder / "config.json");
       });
     }},
    {"a table", 0, false, "t.json: nested deeper than any table",
     [](const std::string& value) { return Refusal([&] { Table::Parse(value, "t.json"); }); }},
    {"a content file", 0, true, "c.json: nested deeper than any content",
     [](const std::string& value) {
       return ReadContent("c.json", value, [](Content& content) { content.ReadJson("c.json"); });
     }},
    {"an atlas", 1, true, "nested deeper than any content",
     [](const std::string& value) {
       return ReadContent("art/kitchen/atlas.json",
                          R"({"sprites": {"kitchen/pan": {"box": [0, 0, 1, 1]}}, "a":)" + value + "}",
                          [](Content& content) { content.GetSprite("kitchen/pan"); });
     }},
    {"a rig", 1, true, "nested deeper than any content",
     [](const std::string& value) {
       return ReadContent("animation/kitchen/rigs.json", R"({"pan": {"parts": []}, "a":)" + value + "}",
                          [](Content& content) { content.GetRig("kitchen/pan"); });
     }},
};

struct DeepText {
  const char* name;
  std::string text;
  bool hidesInComment;
};

const DeepText kDeepTexts[] = {
    {"a quote in a block comment", "/* \" */" + Arrays(kFarTooDeep), true},
    {"a quote in a line comment", "// \"\n" + Arrays(kFarTooDeep), true},
    {"an escaped quote in a comment", "/* \\\" */" + Arrays(kFarTooDeep), true},
    {"an escaped quote in a string, then a comment", "[\"\\\"\", /* \" */" + Arrays(kFarTooDeep) + "]", true},
    {"arrays", Arrays(kFarTooDeep), false},
    // Within the size of any file that the configuration reads.
    {"objects", Objects(kFarTooDeep / 2), false},
};

TEST(DeepTexts, EveryReaderRefusesATextNestedTooDeepHoweverItHidesTheDepth) {
  for (const Reader& reader : kReaders) {
    for (const DeepText& deep : kDeepTexts) {
      const std::optional<std::string> refusal = reader.read(deep.text);
      ASSERT_TRUE(refusal) << reader.name << " reads " << deep.name;
      if (reader.saysTooDeep && (reader.allowsComments || !deep.hidesInComment)) {
        EXPECT_THAT(*refusal, HasSubstr(reader.saysTooDeep)) << reader.name << ", " << deep.name;
      }
    }
  }
}

// The limit is exact: a text as deep as the deepest of the game's reads, one more level does not.
TEST(DeepTexts, EveryReaderReadsTextsAsDeepAsTheLimitAndNoDeeper) {
  for (const Reader& reader : kReaders) {
    const int deepest = platform::kDeepestJson - reader.frameDepth;
    std::vector<std::string> prefixes = {""};
    if (reader.allowsComments) prefixes.push_back("/* \" */ // \"\n");
    for (const std::string& prefix : prefixes) {
      for (const std::string& value : {prefix + Arrays(deepest), prefix + Objects(deepest)}) {
        // The configuration refuses a key it does not know, and only that.
        if (const std::optional<std::string> refusal = reader.read(value)) {
          EXPECT_THAT(*refusal, HasSubstr("unknown key /a")) << reader.name;
        }
      }
      const std::optional<std::string> tooDeep = reader.read(prefix + Arrays(deepest + 1));
      ASSERT_TRUE(tooDeep) << reader.name;
      if (reader.saysTooDeep) {
        EXPECT_THAT(*tooDeep, HasSubstr(reader.saysTooDeep)) << reader.name;
      }
    }
  }
}

// Unfolding a rig recurses once for each level of its parts: the deepest rig that the limit lets through
// unfolds, and one level more is refused as it is read.
TEST(DeepTexts, ARigAsDeepAsTheLimitUnfolds) {
  const auto read = [](int levels) {
    std::string rig = "{}";
    for (int level = 0; level < levels; ++level) rig = R"({"parts": [)" + rig + "]}";
    return ReadContent("animation/kitchen/rigs.json", R"({"pan": )" + rig + "}", [levels](Content& content) {
      EXPECT_EQ(content.GetRig("kitchen/pan")->parts.size(), static_cast<std::size_t>(levels));
    });
  };
  const int deepest = (platform::kDeepestJson - 2) / 2;  // below the file's object and the rig's
  EXPECT_EQ(read(deepest), std::nullopt);
  EXPECT_THAT(read(deepest + 1).value_or(""), HasSubstr("nested deeper"));
}

// The house ads' XML is a server's text too: elements nested too deep are refused, however they hide among
// comments, and declarations nested deep are skipped without following them down.
TEST(DeepTexts, XmlNestedTooDeepIsRefusedAndDeepDeclarationsAreSkipped) {
  const auto elements = [](int depth, const std::string& inside) {
    std::string text;
    for (int level = 0; level < depth; ++level) text += "<a x=\"&quot;\">" + inside;
    for (int level = 0; level < depth; ++level) text += "</a>";
    return text;
  };
  for (const char* inside : {"", "<!-- \" -->", "<![CDATA[ \" ]]>"}) {
    EXPECT_FALSE(platform::ParseXml(elements(kFarTooDeep, inside))) << inside;
    EXPECT_FALSE(platform::ParseXml(elements(65, inside))) << inside;
    EXPECT_TRUE(platform::ParseXml(elements(64, inside))) << inside;
  }
  std::string declarations = "<!DOCTYPE a [";
  for (int level = 0; level < kFarTooDeep; ++level) declarations += "<![ ";
  for (int level = 0; level < kFarTooDeep; ++level) declarations += "]]>";
  const std::optional<platform::XmlElement> skipped = platform::ParseXml(declarations + "]><a/>");
  ASSERT_TRUE(skipped);
  EXPECT_TRUE(skipped->Find("a"));
}

}  // namespace
}  // namespace zorvas
