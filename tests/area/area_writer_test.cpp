// The area-file writer: the exact bytes of every section and record, the flag
// and lock encoders, trimming and re-wrapping, and the comment tab rule.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "area/area_app.h"
#include "area/area_document.h"
#include "area/library/library.h"
#include "area/records/help_data.h"
#include "area/records/mob_reset.h"
#include "area/records/mobile.h"
#include "area/records/object.h"
#include "area/records/room.h"
#include "area/records/shop_data.h"
#include "tests/area/record_builders.h"
#include "tests/support/test_support.h"

namespace {

using arvel::test::ScriptedServices;

class AreaWriter : public arvel::test::RecordArea {
 protected:
  // The document points at the fixture's own app in QXMode, so changes a test makes to the app,
  // such as fMOBprograms or its library, reach what the document writes.
  AreaWriter() : app(TAreaApp::QXMode) { doc.LoomworkApp = &app; }

  template <class Fn>
  std::string Written(Fn fn) {
    // Each write goes into a fresh string stream, so an expectation compares exactly the bytes of
    // that one call.
    TStringOutStream os;
    fn(os);
    return os.str();
  }

  // Line `index` (from 0) of a text whose lines end with CR LF.
  static std::string Line(const std::string& text, int index) {
    // Line expects at least index CR LF pairs before the wanted line; e.g. Line("a\r\nb\r\n", 1)
    // skips "a\r\n" and returns "b".
    size_t start = 0;
    for (int i = 0; i < index; ++i) start = text.find("\r\n", start) + 2;
    return text.substr(start, text.find("\r\n", start) - start);
  }

  TAreaApp app;
};

// --- Encoders -----------------------------------------------------------------

TEST(AreaWriterEncoders, FlagSetsWriteBitsZeroToThirty) {
  // WriteFlags writes the set bits among 0 to 30 as decimals joined by '|' and writes "0" for
  // none; bit 31 is left out, so -1 gives 31 terms, 187 characters.
  struct Case {
    int32_t flags;
    const char* text;
  } cases[] = {
      {0, "0"},
      {0x41, "1|64"},
      {1, "1"},
      {0x40000000, "1073741824"},
      {INT32_MIN, "0"},          // bit 31 alone
      {INT32_MIN | 0x5, "1|4"},  // bit 31 dropped
  };
  for (const Case& c : cases) {
    TStringOutStream os;
    TAreaDocument::WriteFlags(os, c.flags);
    EXPECT_EQ(os.str(), c.text) << c.flags;
  }
  TStringOutStream all;
  TAreaDocument::WriteFlags(all, -1);
  std::string expected;
  for (int bit = 0; bit < 31; ++bit) expected += (bit ? "|" : "") + std::to_string(1u << bit);
  EXPECT_EQ(all.str(), expected);
  EXPECT_EQ(all.str().size(), 187u);
}

TEST(AreaWriterEncoders, ExitDoorBitsGiveLockCodes) {
  // The 0x01 bit is the door; without it the code is 0 whatever else is set, and with it the code
  // is 1, plus 1 for 0x20, 2 for 0x10 and 4 for 0x40, so 0x31 gives 1 + 1 + 2 = 4 and 0x71 gives
  // 8; other bits such as 0x02 do not change it.
  struct Case {
    int exit_info;
    int lock;
  } cases[] = {
      {0x00, 0}, {0x01, 1}, {0x21, 2}, {0x11, 3}, {0x31, 4}, {0x41, 5}, {0x61, 6}, {0x51, 7}, {0x71, 8},
      {0x70, 0},  // proof bits without a door
      {0x03, 1},  // other bits are not written
      {0x0F, 1},  {0xFF, 8},
  };
  for (const Case& c : cases) EXPECT_EQ(TAreaDocument::exitinfo2locktype(c.exit_info), c.lock) << c.exit_info;
}

// --- trim and break_up ----------------------------------------------------

TEST(AreaWriterText, TrimDropsBlanksAndControlsButKeepsHighBytes) {
  // trim removes trailing blanks, line ends and low control bytes such as 0x01, but keeps bytes
  // above 127 and 0x7F, and never touches leading blanks.
  struct Case {
    std::string in, out;
  } cases[] = {
      {"abc", "abc"},
      {"abc  \r\n", "abc"},
      {"abc\t\r\n\r\n \x01", "abc"},
      {"  \t\r\n ", ""},
      {"", ""},
      {"caf\xE9", "caf\xE9"},
      {"caf\xE9 \r\n", "caf\xE9"},
      {"na\xEFve\xFF", "na\xEFve\xFF"},
      {"x\x7F", "x\x7F"},
      {"  lead", "  lead"},
  };
  for (const Case& c : cases) {
    std::string text = c.in;
    TAreaDocument::trim(text);
    EXPECT_EQ(text, c.out) << c.in;
  }
}

TEST(AreaWriterText, BreakUpKeepsShortTextsAndEndsThemWithCrLf) {
  // A text of at most 80 characters only gets a closing CR LF, an empty one gets nothing, and a
  // run with no blank to break at goes out whole, even at 200 characters.
  struct Case {
    std::string in, out;
  } cases[] = {
      {"", ""},
      {"short", "short\r\n"},
      {"line one\nline two", "line one\nline two\r\n"},
      {"line one\r\nline two", "line one\r\nline two\r\n"},
      {std::string(80, 'a'), std::string(80, 'a') + "\r\n"},
      // No blank before the break point: the rest goes out unbroken.
      {std::string(81, 'a'), std::string(81, 'a') + "\r\n"},
      {std::string(200, 'a'), std::string(200, 'a') + "\r\n"},
  };
  for (const Case& c : cases) {
    std::string text = c.in;
    TAreaDocument::break_up(text);
    EXPECT_EQ(text, c.out) << c.in;
  }
}

TEST(AreaWriterText, BreakUpWrapsAtTheLastBlankBeforeTheEightiethCharacter) {
  std::string words;
  // 200 five-character words with single blanks make 1199 characters; rejoining the lines with one
  // blank must give the original, so each break replaces exactly one blank with CR LF and no line
  // exceeds 79.
  for (int i = 0; i < 200; ++i) words += (i ? " " : "") + std::string("word") + std::to_string(i % 10);
  std::string text = words;
  TAreaDocument::break_up(text);
  ASSERT_GE(text.size(), 2u);
  EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
  std::string joined;
  size_t start = 0;
  int lines = 0;
  while (start < text.size()) {
    size_t end = text.find("\r\n", start);
    ASSERT_NE(end, std::string::npos);
    std::string line = text.substr(start, end - start);
    EXPECT_LE(line.size(), 79u) << line;
    EXPECT_NE(line.front(), ' ');
    EXPECT_NE(line.back(), ' ');
    joined += (lines ? " " : "") + line;
    ++lines;
    start = end + 2;
  }
  EXPECT_EQ(joined, words);
  EXPECT_GT(lines, 10);
}

TEST(AreaWriterText, BreakUpLineLayouts) {
  // a70 + " " + b20 is 91 characters whose last blank before the break point is at index 70, so
  // the first line is the 70 a's; when 79 a's are followed by three blanks, the first blank
  // becomes the break and the other two start the next line.
  std::string a70(70, 'a');
  std::string b20(20, 'b');
  struct Case {
    const char* what;
    std::string in, out;
  } cases[] = {
      {"wrap at a single blank", a70 + " " + b20, a70 + "\r\n" + b20 + "\r\n"},
      {"a run of blanks before the break is dropped", a70 + "     " + b20, a70 + "\r\n" + b20 + "\r\n"},
      {"blanks at the break point itself", std::string(79, 'a') + "   " + b20,
       std::string(79, 'a') + "\r\n" + "  " + b20 + "\r\n"},
      {"only blanks before the breaking blank give an empty line", "one\n   " + std::string(90, 'c'),
       "one\n\r\n" + std::string(90, 'c') + "\r\n"},
      // The reader drops blanks and empty lines before a text: none is written.
      {"no empty first line", "\x01" + std::string(79, ' ') + std::string(90, 'c'), std::string(90, 'c') + "\r\n"},
      {"no empty first lines", "\x02" + std::string(160, ' ') + "  d e", "d e\r\n"},
      {"no blank first", "  d e", "d e\r\n"},
      {"a line end in the window is kept", "one\n" + a70 + " " + b20, "one\n" + a70 + "\r\n" + b20 + "\r\n"},
      {"the last line end of the window is taken", "one\ntwo\n" + std::string(100, 'x'),
       "one\ntwo\n" + std::string(100, 'x') + "\r\n"},
      // A CR at the break point with its LF after it is a line end.
      {"CR LF at the break point", std::string(79, 'a') + "\r\n" + "bbbbbbbbbb",
       std::string(79, 'a') + "\r\n" + "bbbbbbbbbb\r\n"},
      {"tab breaks like a space", a70 + "\t" + b20, a70 + "\r\n" + b20 + "\r\n"},
  };
  for (const Case& c : cases) {
    std::string text = c.in;
    TAreaDocument::break_up(text);
    EXPECT_EQ(text, c.out) << c.what;
  }
}

TEST(AreaWriterText, AccentedLettersNeitherBreakNorTrim) {
  // 50 bytes above 127, a blank and 49 more make 100 characters; the text breaks only at that
  // blank, so the high bytes count as letters.
  std::string e50(50, '\xE9');
  std::string e49(49, '\xE9');
  std::string text = e50 + " " + e49;
  TAreaDocument::break_up(text);
  EXPECT_EQ(text, e50 + "\r\n" + e49 + "\r\n");

  // An accented word at the end of a wrapped line and at the end of the text.
  std::string words = std::string(72, 'a') + " caf\xE9 na\xEFve " + std::string(20, 'b') + " r\xE9sum\xE9";
  // 72 a's, a blank and the four-byte word make 77 characters, and the next five-byte word would
  // pass 79, so the line ends after the first accented word and the accented last word keeps its
  // final byte.
  text = words;
  TAreaDocument::trim(text);
  TAreaDocument::break_up(text);
  EXPECT_EQ(text, std::string(72, 'a') + " caf\xE9\r\nna\xEFve " + std::string(20, 'b') + " r\xE9sum\xE9\r\n");
}

// A wrapped text read back (it ends with its CR LF) and written again is the
// same text: saving twice gives the same file.
TEST(AreaWriterText, RewrappingAWrappedTextChangesNothing) {
  // The fixed seed repeats the same 3000 texts on each run; the pieces mix words, high bytes,
  // blanks, tabs, both line ends, control bytes and an 85-character unbroken run, so every layout
  // rule is reached.
  std::mt19937 random(12345);
  const std::string pieces[] = {"a",   "bb",   "word", "longerword", "\xE9t\xE9", " ",
                                "  ",  "\t",   "\n",   "\r\n",       std::string(85, 'x'), "     ",
                                "\x01", "\x1F", std::string(40, ' ')};
  for (int round = 0; round < 3000; ++round) {
    std::string text;
    int count = static_cast<int>(random() % 80);
    for (int i = 0; i < count; ++i) text += pieces[random() % std::size(pieces)];
    // The reader skips the blanks before a text.
    text.erase(0, text.find_first_not_of(" \t\n\v\f\r"));
    std::string once = text;
    TAreaDocument::trim(once);
    TAreaDocument::break_up(once);
    std::string reread = once;
    // reread must equal once, so a wrapped text never starts with a blank the reader would drop;
    // twice then checks that trimming and wrapping a wrapped text again change nothing.
    reread.erase(0, reread.find_first_not_of(" \t\n\v\f\r"));
    ASSERT_EQ(reread, once) << "input: " << text;
    std::string twice = reread;
    TAreaDocument::trim(twice);
    TAreaDocument::break_up(twice);
    ASSERT_EQ(twice, once) << "input: " << text;
  }
}

// --- Comment tab rule -------------------------------------------------------

TEST_F(AreaWriter, CommentsFollowTheTabRule) {
  // An empty comment adds nothing; one that starts with a tab is written as it stands; one that
  // starts with a blank gets one space back ("   " becomes four); any other start, a high byte
  // included, gets three tabs first.
  struct Case {
    std::string comment, line;
  } cases[] = {
      {"", "O 1 3005 0 3001\r\n"},
      {"; the sword", "O 1 3005 0 3001\t\t\t; the sword\r\n"},
      // Reading the last number ate one space: it comes back.
      {" ; the sword", "O 1 3005 0 3001  ; the sword\r\n"},
      {"   ", "O 1 3005 0 3001    \r\n"},
      {"\t; the sword", "O 1 3005 0 3001\t; the sword\r\n"},
      {"\t\t\t; the sword", "O 1 3005 0 3001\t\t\t; the sword\r\n"},
      {"\xE9p\xE9\x65", "O 1 3005 0 3001\t\t\t\xE9p\xE9\x65\r\n"},
  };
  for (const Case& c : cases) {
    TReset reset(&doc);
    reset.command = 'O';
    reset.arg1 = 3005;
    reset.arg3 = 3001;
    reset.comment = c.comment;
    EXPECT_EQ(Written([&](TByteOutStream& os) { doc.WriteReset(&reset, os, 0); }), c.line) << c.comment;

    TShopData shop(&doc);
    shop.keeper = 3000;
    shop.comment = c.comment;
    // A shop with only its keeper set writes five buy types of 0, profits 100 and 100 and hours 0
    // and 23; its comment follows the same rule, checked by putting the reset line's tail after
    // this prefix.
    std::string prefix = "3000 0 0 0 0 0 100 100 0 23";
    EXPECT_EQ(Written([&](TByteOutStream& os) { doc.WriteShop(&shop, os); }),
              prefix + c.line.substr(std::string("O 1 3005 0 3001").size()))
        << c.comment;
  }
}

// --- Sections -----------------------------------------------------------------

TEST_F(AreaWriter, HeaderIsAlwaysWritten) {
  doc.name = "{ 5 35} Arvel  Test";
  // The header is written even for an area with no records, keeping double blanks in the name,
  // while every other section writes nothing when its list is empty.
  EXPECT_EQ(Written([&](TByteOutStream& os) { doc.WriteAreaData(os); }), "#AREA\t{ 5 35} Arvel  Test~\r\n\r\n\r\n");
  EXPECT_EQ(Written([&](TByteOutStream& os) {
              doc.WriteHelps(os);
              doc.WriteMobs(os);
              doc.WriteMobProgs(os);
              doc.WriteObjects(os);
              doc.WriteRooms(os);
              doc.WriteResets(os);
              doc.WriteShops(os);
              doc.WriteSpecials(os);
            }),
            "");
}

TEST_F(AreaWriter, Helps) {
  // A help text that ends with CR LF gets its tilde on a line of its own, one without gets the
  // tilde right after it; the section ends with the "0 $~" entry.
  auto* help = new THelpData(&doc);
  help->level = -1;
  help->keyword = "SUMMARY";
  help->text = "Line one.\r\nLine two.\r\n";
  doc.TheHelps.push_back(help);
  help = new THelpData(&doc);
  help->level = 5;
  help->keyword = "'A B' C";
  help->text = "No line end";
  doc.TheHelps.push_back(help);
  EXPECT_EQ(Written([&](TByteOutStream& os) { doc.WriteHelps(os); }),
            "#HELPS\r\n"
            "-1 SUMMARY~\r\n"
            "Line one.\r\nLine two.\r\n~\r\n\r\n"
            "5 'A B' C~\r\n"
            "No line end~\r\n\r\n"
            "0 $~\r\n\r\n\r\n");
}

TEST_F(AreaWriter, NewMobileDefaults) {
  // A long description without a line end gets CR LF before its tilde, and the full description is
  // followed by CR LF before its tilde, so its own CR LF leaves an empty line; unset numbers write
  // as 0 or 0d0+0, and the last line ends with 1, the sex this mobile holds.
  TMobile* mobile = AddMobile(3000);
  mobile->player_name = "mob";
  mobile->short_descr = "the mob";
  mobile->long_descr = "The mob stands here, completely clueless.";
  mobile->description = "The mob looks back at you!\r\n";
  mobile->act = 64;
  mobile->level = 1;
  EXPECT_EQ(Written([&](TByteOutStream& os) { doc.WriteMobs(os); }),
            "#MOBILES\r\n"
            "#3000\r\n"
            "mob~\r\n"
            "the mob~\r\n"
            "The mob stands here, completely clueless.\r\n~\r\n"
            "The mob looks back at you!\r\n\r\n~\r\n"
            "64 0 0 S\r\n"
            "1 0 0 0d0+0 0d0+0\r\n"
            "0 0\r\n"
            "8 8 1\r\n"
            "#0\r\n\r\n\r\n");
}

TEST_F(AreaWriter, ComplexMobileWithEveryNumber) {
  // complex_mob 1 writes 'C' and puts spell_level right after level; bit 31 of act is left out, so
  // 0x41 | INT32_MIN writes "1|64", and a negative plus is written after the '+' as "+-5".
  TMobile* mobile = AddMobile(-3);
  mobile->player_name = "guard";
  mobile->short_descr = "a guard";
  mobile->long_descr = "A guard is here.";
  mobile->complex_mob = 1;
  mobile->spell_level = 12;
  mobile->act = 0x41 | INT32_MIN;
  mobile->affected_by = 0x20;
  mobile->alignment = -350;
  mobile->level = 20;
  mobile->hitroll = -2;
  mobile->ac = -5;
  mobile->hitnodice = 2;
  mobile->hitsizedice = 8;
  mobile->hitplus = -5;
  mobile->damnodice = 1;
  mobile->damsizedice = 6;
  mobile->damplus = 3;
  mobile->gold = 1000;
  mobile->sex = 2;
  EXPECT_EQ(Written([&](TByteOutStream& os) { doc.WriteMobile(mobile, os); }),
            "#-3\r\n"
            "guard~\r\n"
            "a guard~\r\n"
            "A guard is here.\r\n~\r\n"
            "\r\n~\r\n"
            "1|64 32 -350 C\r\n"
            "20 12 -2 -5 2d8+-5 1d6+3\r\n"
            "1000 0\r\n"
            "8 8 2\r\n");
  // Any other value than 1 is the plain structure.
  mobile->complex_mob = 2;
  // complex_mob 2 goes back to 'S' and drops the spell level from the second line.
  std::string plain = Written([&](TByteOutStream& os) { doc.WriteMobile(mobile, os); });
  EXPECT_NE(plain.find("1|64 32 -350 S\r\n20 -2 -5 2d8+-5 1d6+3\r\n"), std::string::npos) << plain;
}

TEST_F(AreaWriter, MobileDescriptionIsRewrappedInTheRecord) {
  // Writing stores the trimmed and wrapped description back into the mobile, first letter
  // capitalised ('s' to 'S' here), yet leaves the document clean, so a save alone marks nothing as
  // changed.
  TMobile* mobile = AddMobile(1);
  std::string words;
  for (int i = 0; i < 30; ++i) words += "several words ";
  mobile->description = words + "\r\n\r\n";
  doc.SetDirty(false);
  std::string text = Written([&](TByteOutStream& os) { doc.WriteMobile(mobile, os); });
  std::string wrapped = words;
  TAreaDocument::trim(wrapped);
  TAreaDocument::break_up(wrapped);
  wrapped[0] = 'S';  // as the reader will have it
  EXPECT_EQ(mobile->description, wrapped);
  EXPECT_NE(text.find("~\r\n" + wrapped + "\r\n~\r\n"), std::string::npos);
  EXPECT_FALSE(doc.IsDirty());
}

TEST_F(AreaWriter, MobProgramsAreWrittenInline) {
  // The scripted services answer the message box each write raises; the inlined program keeps its
  // indented lines as they are, a program with MobFile set is written inline too, and the list
  // closes with a "|" line.
  ScriptedServices services;
  TMobile* mobile = AddMobile(10);
  auto* inlined = new TMobProgData(&doc);
  inlined->type = "greet_prog";
  inlined->arglist = "100";
  inlined->comlist = "say hi\r\n  smile\r\n";
  mobile->mobprogs.push_back(inlined);
  auto* fromFile = new TMobProgData(&doc);
  fromFile->type = "rand_prog";
  fromFile->arglist = "5";
  fromFile->comlist = "dance";
  fromFile->MobFile = "dance.prg";
  mobile->mobprogs.push_back(fromFile);

  const std::string programs =
      "8 8 1\r\n"
      ">greet_prog 100~\r\n"
      "say hi\r\n  smile\r\n~\r\n"
      ">rand_prog 5~\r\n"
      "dance~\r\n"
      "|\r\n";
  // The program from a file warns on every write.
  for (int round = 0; round < 2; ++round) {
    services.AnswerBox(IDOK, "Warning: mprog file being inlined", "Arvel");
    std::string text = Written([&](TByteOutStream& os) { doc.WriteMobile(mobile, os); });
    ASSERT_GE(text.size(), programs.size());
    EXPECT_EQ(text.substr(text.size() - programs.size()), programs);
  }
  auto boxes = services.CallsOf(TScriptedServices::Kind::MessageBox);
  ASSERT_EQ(boxes.size(), 2u);
  // No section of their own.
  EXPECT_EQ(Written([&](TByteOutStream& os) { doc.WriteMobProgs(os); }), "");
  EXPECT_EQ(boxes[0].flags, MB_OK | MB_ICONINFORMATION);

  // Without MOBprogram support the programs are left out, silently.
  app.fMOBprograms = 0;
  std::string text = Written([&](TByteOutStream& os) { doc.WriteMobile(mobile, os); });
  EXPECT_EQ(text.substr(text.size() - 7), "8 8 1\r\n");
  EXPECT_EQ(mobile->mobprogs.size(), 2u);
}

TEST_F(AreaWriter, ObjectLayout) {
  // Only value[0] to value[3] are written, the flag fields as '|' sets, each affect as an "A" line
  // and each extra description as an "E" block; the extra description is stored back trimmed, with
  // its trailing blanks gone.
  TObject* object = AddObject(3005);
  object->name = "sword long";
  object->short_descr = "a long sword";
  object->description = "A long sword lies here.";
  object->item_type = 0;
  object->extra_flags = 0x41;
  object->wear_flags = 0x2001;
  object->value[0] = "1";
  object->value[1] = "2";
  object->value[2] = "3";
  object->value[3] = "-4";
  object->value[4] = "99";  // never written
  object->weight = 12;
  object->cost = -1;
  auto* affect = new TAffect;
  affect->location = 18;
  affect->modifier = -2;
  object->affected.push_back(affect);
  auto* extra = new TExtraDescr;
  extra->keyword = "sword";
  extra->description = "It is sharp.   \r\n";
  object->extra_descr.push_back(extra);
  EXPECT_EQ(Written([&](TByteOutStream& os) { doc.WriteObjects(os); }),
            "#OBJECTS\r\n"
            "#3005\r\n"
            "sword long~\r\n"
            "a long sword~\r\n"
            "A long sword lies here.~\r\n"
            "~\r\n"
            "12 1|64 1|8192\r\n"
            "1 2 3 -4\r\n"
            "12 -1 0\r\n"
            "A\r\n18 -2\r\n"
            "E\r\nsword~\r\nIt is sharp.\r\n~\r\n"
            "#0\r\n\r\n\r\n");
  EXPECT_EQ(extra->description, "It is sharp.\r\n");
}

TEST_F(AreaWriter, ObjectValuesFollowTheSlotKinds) {
  // The type from the library decides each slot: a number slot takes the leading decimal (" 10x"
  // gives 10, "abc" gives 0), a list slot looks up a name ("water" 0, "beer" 1, unknown 0) but
  // keeps a number, and a flag slot reads '|' sets, written in bit order ("8|1" gives "1|8"), with
  // bit 31 kept; an unknown type writes leading numbers.
  struct Case {
    const char* type;
    std::string values[4];
    const char* line;
  } cases[] = {
      // drink: number, number, list "liquid", flags "drink-flags".
      {"drink", {"10", "5", "water", "8|1"}, "10 5 0 1|8\r\n"},
      {"drink", {" 10x", "+5", "beer", "1||2"}, "10 5 1 1|2\r\n"},
      // A name the list lacks gives 0; a number it lacks stays that number.
      {"drink", {"abc", "", "nosuch", "0"}, "0 0 0 0\r\n"},
      // A negative number in a flag slot (as reading gives bit 31) keeps its bits.
      {"drink", {"1", "2", "42", "-2147483648"}, "1 2 42 2147483648\r\n"},
      {"drink", {"1", "2", "-7", "2147483648"}, "1 2 -7 2147483648\r\n"},
      // container: the flag slot writes all 32 bits.
      {"container", {"100", "5", "3001", "0"}, "100 1|4 3001 0\r\n"},
      {"container", {"1", "2147483649", "1", "0"}, "1 1|2147483648 1 0\r\n"},
      {"scroll", {"12", "armor", "bless", "identify"}, "12 1 3 53\r\n"},
      {"weapon", {"0", "0", "0", "slash"}, "0 0 0 3\r\n"},
      // Unknown types write the leading numbers.
      {"nosuch", {"7 up", "water", "-3", "1|2"}, "7 0 -3 1\r\n"},
      {"", {"7", "8", "9", "10"}, "7 8 9 10\r\n"},
  };
  for (const Case& c : cases) {
    TObject object(&doc);
    object.vnum = 1;
    object.strType = c.type;
    object.item_type = app.m_Library->GetTypeFromString(c.type);
    for (int i = 0; i < 4; ++i) object.value[i] = c.values[i];
    std::string text = Written([&](TByteOutStream& os) { doc.WriteObject(&object, os); });
    EXPECT_EQ(Line(text, 6) + "\r\n", c.line) << c.type << " " << c.values[2];
  }
}

TEST_F(AreaWriter, ObjectValuesUseTheLibraryInUseWhenWriting) {
  // The list is looked up at write time: adding "nectar" as 99 changes the next write without
  // touching the object.
  TObject* object = AddObject(1);
  object->strType = "drink";
  object->value[2] = "nectar";
  auto valuesLine = [&] { return Line(Written([&](TByteOutStream& os) { doc.WriteObject(object, os); }), 6); };
  EXPECT_EQ(valuesLine(), "0 0 0 0");
  app.m_Library->AddListItem("liquid", "nectar", 99);
  EXPECT_EQ(valuesLine(), "0 0 99 0");
}

TEST_F(AreaWriter, RoomLayout) {
  // Room flags lose bit 31; each exit in use writes its lock code, key and target, so 0x31 gives 4
  // as in the lock table, and exit 0 shows the key -1 that writes for an exit whose key was not
  // set; textflags go out after "T" as they stand, and the descriptions are stored back trimmed
  // and wrapped.
  TRoom* room = AddRoom(3001);
  room->name = "The Temple";
  room->description = "You are in the temple.\r\n\r\n";
  room->room_flags = 0x8 | INT32_MIN;
  room->sector_type = 1;
  room->is_exit[0] = 1;
  room->exit[0].description = "";
  room->exit[0].keyword = "";
  room->exit[0].vnum = 3005;
  room->is_exit[2] = 1;
  room->exit[2].description = "A door.  ";
  room->exit[2].keyword = "door gate";
  room->exit[2].exit_info = 0x31;
  room->exit[2].key = 3100;
  room->exit[2].vnum = -1;
  // Not in use: never written, whatever it holds.
  room->exit[5].vnum = 4000;
  room->exit[5].keyword = "hidden";
  auto* extra = new TExtraDescr;
  extra->keyword = "altar";
  extra->description = "A stone altar.";
  room->extra_descr.push_back(extra);
  room->textflags = " 1 2 3\r\nsecond line\n";
  EXPECT_EQ(Written([&](TByteOutStream& os) { doc.WriteRooms(os); }),
            "#ROOMS\r\n"
            "#3001\r\n"
            "The Temple~\r\n"
            "You are in the temple.\r\n~\r\n"
            "30 8 1\r\n"
            "D0\r\n~\r\n~\r\n0 -1 3005\r\n"
            "D2\r\nA door.\r\n~\r\ndoor gate~\r\n4 3100 -1\r\n"
            "E\r\naltar~\r\nA stone altar.\r\n~\r\n"
            "T 1 2 3\r\nsecond line\n"
            "S\r\n"
            "#0\r\n\r\n\r\n");
  EXPECT_EQ(room->description, "You are in the temple.\r\n");
  EXPECT_EQ(room->exit[2].description, "A door.\r\n");
}

TEST_F(AreaWriter, RoomAreaNumberTruncatesTowardZero) {
  // (The rooms have no exits: their flags are written as 4.)
  struct Case {
    int16_t vnum;
    const char* line;
  } cases[] = {{3001, "30 4 0\r\n"}, {99, "0 4 0\r\n"}, {-150, "-1 4 0\r\n"}, {32767, "327 4 0\r\n"}};
  for (const Case& c : cases) {
    TRoom room(&doc);
    room.vnum = c.vnum;
    std::string text = Written([&](TByteOutStream& os) { doc.WriteRoom(&room, os); });
    EXPECT_EQ(text, "#" + std::to_string(c.vnum) + "\r\n~\r\n~\r\n" + c.line + "S\r\n");
  }
}

TEST_F(AreaWriter, ResetsEveryLetter) {
  // '*' lines keep their text and orphan lines are written alone at the top level; a mobile reset
  // writes its M line, then its E lines, then its other lines in list order, wherever they stand
  // in the reset list; G and R write two arguments, M, E, O, P, D and unknown letters three.
  AddReset('*', 0, 0, 0, " Midgaard resets");
  AddReset('*', 0, 0, 0);  // the separator of a new mobile reset
  TReset* orphan = AddReset('G', 3010, 5, 0, " ; carried by nobody");
  orphan->orphan = true;
  AddReset('E', 3011, 100, 16)->orphan = true;
  TMobReset* wizard = AddMobReset(3000, 1, 3001, "; the wizard");
  AddEquipment(wizard, 'E', 3020, 100, 16);
  AddEquipment(wizard, 'G', 3021, 100);
  AddReset('O', 3005, 0, 3001, " ; a sword");
  AddEquipment(wizard, 'C', 2, 7);  // stands after the O line, written under the M line
  AddEquipment(wizard, 'F', 3, 1);
  AddEquipment(wizard, 'E', 3022, 50, 17);
  AddReset('P', 3006, 0, 3005);
  AddReset('D', 3001, 2, 1);
  AddReset('R', 3001, 6, 0, "\trandom");
  AddReset('X', 1, 2, 3);
  AddMobReset(3002, 2, 3003);
  // An equipment line that belongs to a mobile reset but not its list is
  // not written (the mobile reset was edited or its 'M' line deleted).
  AddReset('G', 3999, 1, 0);
  EXPECT_EQ(Written([&](TByteOutStream& os) { doc.WriteResets(os); }),
            "#RESETS\r\n"
            "* Midgaard resets\r\n"
            "*\r\n"
            "G 1 3010 5  ; carried by nobody\r\n"
            "E 1 3011 100 16\r\n"
            "M 1 3000 1 3001\t\t\t; the wizard\r\n"
            "E 1 3020 100 16\r\n"
            "E 1 3022 50 17\r\n"
            "G 1 3021 100\r\n"
            "C 1 2 7\r\n"
            "F 1 3 1\r\n"
            "O 1 3005 0 3001  ; a sword\r\n"
            "P 1 3006 0 3005\r\n"
            "D 1 3001 2 1\r\n"
            "R 1 3001 6\trandom\r\n"
            "X 1 1 2 3\r\n"
            "M 1 3002 2 3003\r\n"
            "S\r\n\r\n\r\n");
}

TEST_F(AreaWriter, MobileResetAlone) {
  // E lines come before G whatever the list order, and an equipment line passed to WriteReset
  // alone writes nothing, while a plain TReset with the letter M writes its four numbers as usual.
  TMobReset* reset = AddMobReset(3000, 1, 3001);
  AddEquipment(reset, 'G', 3021, 100);
  AddEquipment(reset, 'E', 3020, 100, 5);
  EXPECT_EQ(Written([&](TByteOutStream& os) { doc.WriteMobReset(reset, os); }),
            "M 1 3000 1 3001\r\nE 1 3020 100 5\r\nG 1 3021 100\r\n");
  // An equipment line on its own, at the top level, writes nothing.
  EXPECT_EQ(Written([&](TByteOutStream& os) { doc.WriteReset(reset->Inventory[0], os, 0); }), "");
  // A plain line with the letter M is written as one.
  TReset plain(&doc);
  plain.command = 'M';
  plain.arg1 = 1;
  EXPECT_EQ(Written([&](TByteOutStream& os) { doc.WriteReset(&plain, os, 0); }), "M 1 1 0 0\r\n");
}

TEST_F(AreaWriter, MobileResetsWithoutResetLinesWriteAnEmptySection) {
  auto* reset = new TMobReset(&doc);
  // A mobile reset in TheMobResets with no line in the reset list adds nothing, so only the header
  // and "S" are written.
  doc.TheMobResets.push_back(reset);
  EXPECT_EQ(Written([&](TByteOutStream& os) { doc.WriteResets(os); }), "#RESETS\r\nS\r\n\r\n\r\n");
  // Clearing the list before deleting leaves the document holding no pointer to the freed reset.
  doc.TheMobResets.clear();
  delete reset;
}

TEST_F(AreaWriter, Shops) {
  // Buy types unset stay 0 and negatives are written as they are; the comment takes three tabs by
  // the tab rule, and the section ends with "0".
  auto* shop = new TShopData(&doc);
  shop->keeper = 3000;
  shop->buy_type[0] = 5;
  shop->buy_type[1] = 9;
  shop->buy_type[4] = -1;
  shop->profit_buy = 120;
  shop->profit_sell = 80;
  shop->open_hour = 6;
  shop->close_hour = 22;
  shop->comment = "; the armourer";
  doc.TheShops.push_back(shop);
  EXPECT_EQ(Written([&](TByteOutStream& os) { doc.WriteShops(os); }),
            "#SHOPS\r\n"
            "3000 5 9 0 0 -1 120 80 6 22\t\t\t; the armourer\r\n"
            "0\r\n\r\n\r\n");
}

TEST_F(AreaWriter, SpecialsInEveryForm) {
  // Only mobiles with a special function are written, as "M", two blanks and the vnum; the comment
  // is spec_comment when set (kept as it stands when it starts with a blank, else after three
  // tabs) and otherwise the short description, and a mobile with neither writes no comment.
  AddMobile(3000)->spec_fun = "spec_cast_mage";
  doc.TheMobiles.back()->spec_comment = "  ; keeps its blanks";
  AddMobile(3001)->short_descr = "no function";
  AddMobile(3002)->spec_fun = "spec_fido";
  doc.TheMobiles.back()->short_descr = "the dog";
  AddMobile(3003)->spec_fun = "spec_thief";
  AddMobile(3004)->spec_fun = "spec_guard";
  doc.TheMobiles.back()->spec_comment = "\xE9l\xE8ve";
  doc.TheMobiles.back()->short_descr = "not written";
  EXPECT_EQ(Written([&](TByteOutStream& os) { doc.WriteSpecials(os); }),
            "#SPECIALS\r\n"
            "M  3000 spec_cast_mage  ; keeps its blanks\r\n"
            "M  3002 spec_fido\t\t\tthe dog\r\n"
            "M  3003 spec_thief\r\n"
            "M  3004 spec_guard\t\t\t\xE9l\xE8ve\r\n"
            "S\r\n\r\n\r\n");
}

TEST_F(AreaWriter, NoSpecialsWithoutSpecialFunctions) {
  // A comment without a function is not a special, and with no specials the whole section, header
  // included, is left out.
  AddMobile(3000)->spec_comment = "a comment without a function";
  EXPECT_EQ(Written([&](TByteOutStream& os) { doc.WriteSpecials(os); }), "");
}

}  // namespace
