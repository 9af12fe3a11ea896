#include <gmock/gmock.h>

#include "platform/clock.h"
#include "platform/files.h"
#include "platform/xml.h"
#include "platform/zip.h"
#include "support/temp_folder.h"

namespace zorvas::platform {
namespace {

using testing::ElementsAre;

TEST(Zip, ReadsAndUnpacksWhatItWrote) {
  const TempFolder folder;
  ASSERT_TRUE(WriteZip(folder / "a.zip", {{"top", "1"}, {"deep/er/file..txt", std::string(100'000, 'z')}}));
  const auto archive = ZipArchive::Open(folder / "a.zip");
  ASSERT_TRUE(archive);
  EXPECT_EQ(archive->Read("top"), "1");
  EXPECT_EQ(archive->Read("absent"), std::nullopt);

  EXPECT_FALSE(archive->ExtractTo(folder / "out", 100'000));
  EXPECT_FALSE(FolderExists(folder / "out"));
  EXPECT_TRUE(archive->ExtractTo(folder / "out"));
  EXPECT_THAT(ListFiles(folder / "out"), ElementsAre("deep/er/file..txt", "top"));
}

TEST(Zip, RefusesEntriesThatLeaveTheFolder) {
  const TempFolder folder;
  for (const std::string& name :
       {std::string("../evil"), std::string("a/../../evil"), std::string("..\\evil"), folder / "evil"}) {
    WriteZip(folder / "a.zip", {{"!fine", "1"}, {name, "2"}});
    EXPECT_FALSE(ZipArchive::Open(folder / "a.zip")->ExtractTo(folder / "out")) << name;
    EXPECT_THAT(ListFiles(folder.Path()), ElementsAre("a.zip"));
  }
}

TEST(Zip, RefusesLinks) {
  const TempFolder folder;
  WriteZip(folder / "a.zip", {{"link", "/etc"}});
  std::string bytes = ReadFile(folder / "a.zip").bytes;
  constexpr std::size_t kFileTypeOffset = 41;  // the top byte of a directory record's attributes
  bytes[bytes.find("PK\1\2") + kFileTypeOffset] = '\xa1';
  ReplaceFile(folder / "a.zip", bytes);
  EXPECT_FALSE(ZipArchive::Open(folder / "a.zip")->ExtractTo(folder / "out"));
}

TEST(Xml, FindsElementsByPathAndRefusesMalformedText) {
  const auto document =
      ParseXml(R"(<ad><r><e x="1">a &amp; b</e></r><r><e><![CDATA[<c>]]></e></r><e/></ad>)");
  ASSERT_TRUE(document);
  const auto found = document->Select("ad/r/e");
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0]->text, "a & b");
  EXPECT_EQ(found[0]->Attribute("x"), "1");
  EXPECT_EQ(found[1]->text, "<c>");
  EXPECT_EQ(document->Descendants("e").size(), 3u);
  EXPECT_EQ(document->Find("ad/none"), nullptr);

  std::string opening, closing;
  for (int depth = 0; depth < 100'000; ++depth) opening += "<a>", closing += "</a>";
  EXPECT_FALSE(ParseXml(opening + closing));
  EXPECT_FALSE(ParseXml("<a><b></a>"));
  EXPECT_FALSE(ParseXml(""));
}

TEST(Clock, APinnedClockMovesOnlyWhenAdvancedAndHonoursItsZone) {
  Clock clock;
  clock.Pin(CivilTime{2024, 2, 28, 18, 29, 59}.ToSeconds());
  clock.PinZone(19'800);
  EXPECT_EQ(clock.Local(), (CivilTime{2024, 2, 28, 23, 59, 59}));
  for (int step = 0; step < 60; ++step) clock.Advance(1 / 60.0);
  EXPECT_EQ(clock.Local(), (CivilTime{2024, 2, 29, 0, 0, 0}));
  EXPECT_EQ(clock.FromLocal(clock.Local()), clock.UnixSeconds());
}

}  // namespace
}  // namespace zorvas::platform
