/*
 * Holds the codec to file bytes spelled out by hand, so that an error made alike in writing and
 * reading cannot cancel itself out. A file is a 12-byte date field, then two strings, name and
 * notes, and nothing after them. The cases put such files together from the shared fixtures and
 * check decoding, encoding or both. A refused file decodes to an empty optional.
 */
#include "personal/hdate_codec.h"

#include <gtest/gtest.h>

#include <cstring>

#include "personal/hdate_fixtures.h"

namespace orelin {
namespace {

const CivilDateTime kOctober20 = CivilDateTime::FromParts(2023, 10, 20);

TEST(HdateCodec, ShortFileAgreesByteForByte) {
  const HdateContent content{kOctober20, "Mom", ""};
  EXPECT_EQ(EncodeHdate(content), kShortFile);
  EXPECT_EQ(DecodeHdate(kShortFile), content);
}

// Lengths count UTF-16 code units, not characters: the cake takes two (D83C DF82) and the line
// break two more, so the length byte of the notes is 4. Each unit is stored low byte first.
TEST(HdateCodec, NonLatinTextIsUtf16) {
  // "שלום", and a birthday cake (U+1F382) written as a surrogate pair, then a line break.
  const std::string file = kValidOctober20 + kMark +
                           Bytes({0x04, 0xE9, 0x05, 0xDC, 0x05, 0xD5, 0x05, 0xDD, 0x05}) + kMark +
                           Bytes({0x04, 0x3C, 0xD8, 0x82, 0xDF, 0x0D, 0x00, 0x0A, 0x00});
  const HdateContent content{kOctober20, "שלום", "\U0001F382\r\n"};
  EXPECT_EQ(EncodeHdate(content), file);
  EXPECT_EQ(DecodeHdate(file), content);
}

TEST(HdateCodec, LengthTakesOneThreeOrSevenBytes) {
  struct Case {
    std::size_t length;
    std::string prefix;  // after the mark
  };
  // Up to 254, one byte is enough. FF announces a 16-bit length, low byte first: 300 is 0x012C, so
  // FF 2C 01. FFFF in that place announces a 32-bit one: 70000 is 0x00011170, so 70 11 01 00.
  // 0xFFFE needs the long form too, since FF FE FF would be the same bytes as the mark.
  const Case cases[] = {
      {0, Bytes({0x00})},
      {1, Bytes({0x01})},
      {254, Bytes({0xFE})},
      {255, Bytes({0xFF, 0xFF, 0x00})},
      {300, Bytes({0xFF, 0x2C, 0x01})},
      {0xFFFD, Bytes({0xFF, 0xFD, 0xFF})},
      {0xFFFE, Bytes({0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00})},
      {70000, Bytes({0xFF, 0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00})},
  };
  for (const Case& c : cases) {
    std::string body;
    for (std::size_t i = 0; i < c.length; ++i)
      body += Bytes({'a' + static_cast<int>(i % 26), 0x00});
    std::string name;
    for (std::size_t i = 0; i < c.length; ++i)
      name.push_back(static_cast<char>('a' + i % 26));
    const std::string file = kValidOctober20 + kMark + c.prefix + body + kEmptyString;
    const HdateContent content{kOctober20, name, ""};
    EXPECT_EQ(EncodeHdate(content), file) << c.length;
    EXPECT_EQ(DecodeHdate(file), content) << c.length;
  }
}

TEST(HdateCodec, StringsWithoutTheMarkAreEightBit) {
  // "Dad" in one byte per character, notes "café" in ISO 8859-1, and a long 8-bit string.
  const std::string file =
      kValidOctober20 + Bytes({0x03, 'D', 'a', 'd', 0x04, 'c', 'a', 'f', 0xE9});
  EXPECT_EQ(DecodeHdate(file), (HdateContent{kOctober20, "Dad", "café"}));

  const std::string longName(300, 'z');
  // The mark belongs to a single string: here an 8-bit name is followed by UTF-16 notes.
  const std::string longFile =
      kValidOctober20 + Bytes({0xFF, 0x2C, 0x01}) + longName + kMark + Bytes({0x00});
  EXPECT_EQ(DecodeHdate(longFile), (HdateContent{kOctober20, longName, ""}));
}

TEST(HdateCodec, LongerLengthFormsAreRead) {
  // A length written in more bytes than it needs still reads.
  const std::string file = kValidOctober20 + kMark +
                           Bytes({0xFF, 0x03, 0x00, 'M', 0, 'o', 0, 'm', 0}) + kMark +
                           Bytes({0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00});
  // Encoding is not compared, because it would give the shortest lengths, 03 and 00, and so other
  // bytes.
  EXPECT_EQ(DecodeHdate(file), (HdateContent{kOctober20, "Mom", ""}));
}

TEST(HdateCodec, DaysBeforeTheEpochKeepTheirTimeOfDayPositive) {
  // The .hdate form holds 29 December 1899, 06:00 as -1.25.
  const std::string file = Bytes({0, 0, 0, 0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF4, 0xBF}) +
                           kEmptyString + kEmptyString;
  const std::optional<HdateContent> content = DecodeHdate(file);
  ASSERT_TRUE(content);
  EXPECT_EQ(content->date, CivilDateTime::FromParts(1899, 12, 29, 6));
  EXPECT_EQ(EncodeHdate(*content), file);

  struct Case {
    CivilDateTime date;
    double stored;
  };
  // The whole part counts days from 30 December 1899, and the fraction moves forward from midnight
  // whatever the sign. So -1.75 is day -1, 29 December, plus 0.75 of a day, 18:00; taken as a
  // plain number it would be 28 December, 06:00.
  const Case cases[] = {
      {CivilDateTime::FromParts(1899, 12, 29, 18), -1.75},
      {CivilDateTime::FromParts(1899, 12, 29), -1.0},
      {CivilDateTime::FromParts(1899, 12, 30, 12), 0.5},
      {CivilDateTime::FromParts(1800, 1, 1, 12), -36522.5},
      {CivilDateTime::FromParts(100, 1, 1, 12), -657434.5},
  };
  for (const Case& c : cases) {
    const std::string bytes = EncodeHdate({c.date, "", ""});
    double stored;
    // The number follows the four status bytes, where it need not be aligned for a double, hence
    // the copy.
    std::memcpy(&stored, bytes.data() + 4, sizeof stored);
    EXPECT_EQ(stored, c.stored) << c.date.ShortDateText();
    EXPECT_EQ(DecodeHdate(bytes)->date, c.date) << c.date.ShortDateText();
  }
}

TEST(HdateCodec, InvalidStatusIsKept) {
  // Status 1 makes the date invalid, yet its day count has to survive, or writing the content back
  // would change the file.
  const std::string file = Bytes({0x01, 0x00, 0x00, 0x00}) + kValidOctober20.substr(4) +
                           kEmptyString + kMark + Bytes({0x00});
  const std::optional<HdateContent> content = DecodeHdate(file);
  ASSERT_TRUE(content);
  EXPECT_FALSE(content->date.IsValid());
  EXPECT_EQ(EncodeHdate(*content), file);
}

TEST(HdateCodec, EveryCutShortFileIsRefused) {
  // The 26-byte file is cut to each length from 0 to 25. At 22 bytes the name is whole and the
  // notes are absent, which is refused as well.
  for (std::size_t size = 0; size < kShortFile.size(); ++size)
    EXPECT_FALSE(DecodeHdate(kShortFile.substr(0, size))) << size;
}

TEST(HdateCodec, CorruptFilesAreRefused) {
  const std::string strings = kEmptyString + kEmptyString;
  const std::string dateBytes = kValidOctober20.substr(4);
  struct Case {
    const char* what;
    std::string bytes;
  };
  // A length has to be held against the bytes left before it is used: a UTF-16 string needs twice
  // its length in bytes, and 0xFFFFFFFF doubled no longer fits in 32 bits. With two marks, the
  // second one reads as the length FF FE FF, 65534 units, far past the end.
  const Case cases[] = {
      {"empty", ""},
      {"trailing byte", kShortFile + Bytes({0x00})},
      {"a third string", kShortFile + kEmptyString},
      {"status 2", Bytes({0x02, 0, 0, 0}) + dateBytes + strings},
      {"status in the high byte", Bytes({0, 0, 0, 0x01}) + dateBytes + strings},
      {"not a number",
       Bytes({0, 0, 0, 0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF8, 0x7F}) + strings},
      {"infinite", Bytes({0, 0, 0, 0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF0, 0x7F}) + strings},
      {"31 December 99",  // -657435.0
       Bytes({0, 0, 0, 0, 0x00, 0x00, 0x00, 0x00, 0x36, 0x10, 0x24, 0xC1}) + strings},
      {"1 January 10000",  // 2958466.0
       Bytes({0, 0, 0, 0, 0x00, 0x00, 0x00, 0x00, 0x41, 0x92, 0x46, 0x41}) + strings},
      {"1e300 days", Bytes({0, 0, 0, 0, 0x9C, 0x75, 0x00, 0x88, 0x3C, 0xE4, 0x37, 0x7E}) + strings},
      {"name longer than the file", kValidOctober20 + kMark + Bytes({0x04, 'M', 0, 'o', 0})},
      {"odd bytes for a UTF-16 name", kValidOctober20 + kMark + Bytes({0x02, 'M', 0, 'o'})},
      {"a 16-bit length past the end",
       kValidOctober20 + kMark + Bytes({0xFF, 0xFD, 0xFF, 'M', 0}) + kEmptyString},
      {"a 32-bit length of 2 GiB",
       kValidOctober20 + kMark + Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}) + strings},
      {"the largest 32-bit length",
       kValidOctober20 + kMark + Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}) + strings},
      {"two marks", kValidOctober20 + kMark + kEmptyString + kEmptyString},
      {"a mark and nothing else", kValidOctober20 + kMark},
  };
  for (const Case& c : cases)
    EXPECT_FALSE(DecodeHdate(c.bytes)) << c.what;
}

TEST(HdateCodec, IllFormedTextIsWrittenAsReplacementCharacters) {
  // A lone high surrogate in a file reads as U+FFFD; ill-formed UTF-8 is written as U+FFFD.
  const std::string file =
      kValidOctober20 + kMark + Bytes({0x02, 'A', 0, 0x00, 0xD8}) + kMark + Bytes({0x00});
  EXPECT_EQ(DecodeHdate(file), (HdateContent{kOctober20, "A\uFFFD", ""}));
  EXPECT_EQ(EncodeHdate({kOctober20, "A\xFF", ""}), EncodeHdate({kOctober20, "A\uFFFD", ""}));
}

}  // namespace
}  // namespace orelin
