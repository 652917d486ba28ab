// Reading the #AREA, #HELPS, #MOBILES and #MOBPROGS sections and the
// MOBprogram files, in both format modes.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "area/area_app.h"
#include "area/area_document.h"
#include "area/records/help_data.h"
#include "area/records/mob_prog_data.h"
#include "area/records/mobile.h"
#include "tests/area/reader_test_support.h"

namespace {

using namespace arvel::test;

const char kArea[] = "#AREA Zone~\n";

// Builds one mobile record as pieces. Each Num or Txt piece carries the operation text that a load
// error should name when the text breaks at that piece; Fixed pieces are only separators. With
// structure 'C', a spell level is read between the level and the hit roll, so a C record has two
// more pieces than an S record. The flags "1|64" come out as 65 in MobileFields.
std::vector<Piece> MobileRecord(const std::string& vnum, char structure) {
  std::vector<Piece> record = {
      Fixed("#"), Num(vnum, "Reading mobile vnum"), Fixed("\n"),
      Txt("guard", "Reading mobile name"), Fixed("~\n"),
      Txt("the guard", "Reading mobile short descr"), Fixed("~\n"),
      Txt("a guard stands here.\r\n", "Reading mobile long descr"), Fixed("~\n"),
      Txt("he looks tough.\r\nReally.\r\n", "Reading mobile LOOK descr"), Fixed("~\n"),
      Num("1|64", "Reading mobile ACT_xxx bit flags"), Fixed(" "),
      Num("2", "Reading mobile AFF_xxx bit flags"), Fixed(" "),
      Num("-350", "Reading mobile alignment"), Fixed(std::string(" ") + structure + "\n"),
      Num("12", "Reading mobile level"), Fixed(" ")};
  // Only the C structure has the extra spell level field; every other letter, including the ones
  // the reader refuses, gets the S layout.
  if (structure == 'C') {
    record.push_back(Num("30", "Reading spell level"));
    record.push_back(Fixed(" "));
  }
  std::vector<Piece> rest = {
      Num("2", "Reading mobile hit roll"), Fixed(" "),
      Num("-3", "Reading mobile armor class"), Fixed(" "),
      Num("3", "Reading mobile hit dice"), Fixed("d"),
      Num("8", "Reading mobile hit dice size"), Fixed("+"),
      Num("100", "Reading mobile hit point bonus"), Fixed(" "),
      Num("1", "Reading mobile damage dice"), Fixed("d"),
      Num("6", "Reading mobile damage dice size"), Fixed("+"),
      Num("2", "Reading mobile damage bonus"), Fixed("\n"),
      Num("500", "Skipping mobile gold amount"), Fixed(" "),
      Num("1200", "Skipping mobile XP"), Fixed("\n"),
      Num("8", "Skipping mobile position"), Fixed(" "),
      Num("8", "Skipping mobile start position"), Fixed(" "),
      Num("2", "Reading mobile sex"), Fixed("\n")};
  // The shared tail goes after the optional spell level, so both layouts keep the field order the
  // reader walks through.
  record.insert(record.end(), rest.begin(), rest.end());
  return record;
}

// Joins the pieces into plain text. The structure defaults to S, the only letter that Merc mode
// accepts.
std::string Mobile(int vnum, char structure = 'S') { return Join(MobileRecord(std::to_string(vnum), structure)); }

std::string Mobiles(const std::string& body) { return std::string(kArea) + "#MOBILES\n" + body + "#0\n#$\n"; }

class Loading : public BothModesLoading {};

// Each Loading test runs once per mode, named by ModeTestName, unless it checks GetParam itself.
INSTANTIATE_TEST_SUITE_P(BothModes, Loading, ::testing::Values(TAreaApp::MercMode, TAreaApp::QXMode), ModeTestName);

TEST_P(Loading, AreaNameIsTheZoneText) {
  auto doc = Read("#AREA\t{ 1 50} Builder  Name with ~ \n#$\n");
  EXPECT_EQ(doc->name, "{ 1 50} Builder  Name with ");
  area.ExpectLoadError("#AREA no end", Report("AREA", "<none>", "Reading zone name", 1, "Unexpected End of File"));
}

TEST_P(Loading, HelpsUpToAKeywordBeginningWithDollar) {
  // A help whose keyword begins with "$" ends the section and is not stored, so this text leaves
  // no helps.
  auto doc = Read(std::string(kArea) + "#HELPS\n0 $~\n#$\n");
  EXPECT_TRUE(doc->TheHelps.empty());
  // "$END" ends the list after two helps. The first help's text keeps its CRLFs and the
  // indentation of its second line. A level of -32768 is held as is, and the second help's empty
  // text stays empty.
  doc = Read(std::string(kArea) +
             "#HELPS\n-1 'A B' SECOND~\n  Help text\r\n  line two\r\n~\n-32768 K2~\n~\n5 $END~\n#$\n");
  ASSERT_EQ(doc->TheHelps.size(), 2u);
  EXPECT_EQ(doc->TheHelps[0]->level, -1);
  EXPECT_EQ(doc->TheHelps[0]->keyword, "'A B' SECOND");
  EXPECT_EQ(doc->TheHelps[0]->text, "Help text\r\n  line two\r\n");
  EXPECT_EQ(doc->TheHelps[0]->AreaDoc, doc.get());
  EXPECT_EQ(doc->TheHelps[1]->level, -32768);
  EXPECT_EQ(doc->TheHelps[1]->text, "");

  std::vector<Piece> help = {Num("1", "Reading help level"), Fixed(" "), Txt("KEY", "Reading help keyword"),
                             Fixed("~\n"), Txt("text", "Reading help text"), Fixed("~\n")};
  // Breaking the help at each Num or Txt piece must report that piece's operation. When a help
  // keyworded "FIRST" has already been read, the last success names it.
  ExpectEveryOperation(area, std::string(kArea) + "#HELPS\n", help, "HELPS", "<none>");
  ExpectEveryOperation(area, std::string(kArea) + "#HELPS\n1 FIRST~\ntext~\n", help, "HELPS", "FIRST");
}

TEST_P(Loading, MobileFields) {
  // One S mobile whose fields all come from MobileRecord.
  auto doc = Read(Mobiles(Mobile(3000)));
  ASSERT_EQ(doc->TheMobiles.size(), 1u);
  const TMobile& m = *doc->TheMobiles[0];
  EXPECT_EQ(m.AreaDoc, doc.get());
  EXPECT_EQ(m.vnum, 3000);
  EXPECT_EQ(m.player_name, "guard");
  EXPECT_EQ(m.short_descr, "the guard");
  EXPECT_EQ(m.long_descr, "A guard stands here.");  // first letter up, line end gone
  EXPECT_EQ(m.description, "He looks tough.\r\nReally.\r\n");
  // 65 is the bitwise OR of 1 and 64 from "1|64".
  EXPECT_EQ(m.act, 65);
  EXPECT_EQ(m.affected_by, 2);
  EXPECT_EQ(m.alignment, -350);
  // The S structure leaves complex_mob and spell_level at zero, and level 12 is read straight
  // after the alignment line.
  EXPECT_EQ(m.complex_mob, 0);
  EXPECT_EQ(m.spell_level, 0);
  EXPECT_EQ(m.level, 12);
  EXPECT_EQ(m.hitroll, 2);
  EXPECT_EQ(m.ac, -3);
  EXPECT_EQ(m.hitnodice, 3);
  EXPECT_EQ(m.hitsizedice, 8);
  EXPECT_EQ(m.hitplus, 100);
  EXPECT_EQ(m.damnodice, 1);
  EXPECT_EQ(m.damsizedice, 6);
  EXPECT_EQ(m.damplus, 2);
  // The gold amount is stored even though its piece is labelled as skipped.
  EXPECT_EQ(m.gold, 500);
  EXPECT_EQ(m.sex, 2);
  // A mobile read from #MOBILES alone has no shop, no programs and no special function.
  EXPECT_EQ(static_cast<TShopData*>(m.pShop), nullptr);
  EXPECT_TRUE(m.mobprogs.empty());
  EXPECT_TRUE(m.spec_fun.empty());
}

TEST_P(Loading, MobileTextsKeepAllButTheirEnds) {
  // Long texts lose their line end and any trailing control bytes: "\x01x\x1f\r\n" becomes
  // "\x01x". A trailing blank is kept. Look texts lose their leading blanks but keep their line
  // ends. Both texts get their first letter raised, but a byte from 0x80 up or a digit stays as it
  // is.
  struct Case {
    std::string longIn, longOut, lookIn, lookOut;
  } cases[] = {
      {"a sentence.\r\n", "A sentence.", "look\r\n", "Look\r\n"},
      {"trailing blank \r\n", "Trailing blank ", "", ""},
      {"accent \xE9\r\n", "Accent \xE9", "\xE9t\xE9", "\xE9t\xE9"},  // a letter from 0x80 up stays
      {"\x01x\x1f\r\n", "\x01x", "1 x", "1 x"},
      {"", "", "  indented\n", "Indented\n"},
  };
  for (const Case& c : cases) {
    // A minimal record around the two texts, with one-die dice, so only the texts vary between
    // cases.
    std::string text = "#1\nn~\ns~\n" + c.longIn + "~\n" + c.lookIn + "~\n0 0 0 S\n1 0 0 1d1+1 1d1+1\n0 0\n8 8 1\n";
    auto doc = Read(Mobiles(text));
    ASSERT_EQ(doc->TheMobiles.size(), 1u);
    EXPECT_EQ(doc->TheMobiles[0]->long_descr, c.longOut) << c.longIn;
    EXPECT_EQ(doc->TheMobiles[0]->description, c.lookOut) << c.lookIn;
  }
}

// The byte between the dice count, the size and the bonus is not checked, so "2x8y10" reads like
// "2d8+10". A "-" in the "+" place is just a separator, so "2d8-5" gives a bonus of 5, while
// "2d8+-5" gives -5. Blanks around the separators are allowed. "1|1" before the "d" reads as 2
// dice.
TEST_P(Loading, DiceSeparatorsAreAnyByteAndABonusCarriesItsOwnSign) {
  struct Case {
    const char* dice;
    int32_t no, size, plus;
  } cases[] = {{"2d8+10", 2, 8, 10}, {"2x8y10", 2, 8, 10}, {"2d8+-5", 2, 8, -5}, {"2d8-5", 2, 8, 5},
               {"2 d 8 + 10", 2, 8, 10}, {"1|1d4+0", 2, 4, 0}};
  for (const Case& c : cases) {
    // The same dice text is used for hit and damage, so each case checks both triples.
    std::string text = std::string("#1\nn~\ns~\nl~\nd~\n0 0 0 S\n1 0 0 ") + c.dice + " " + c.dice + "\n0 0\n8 8 1\n";
    auto doc = Read(Mobiles(text));
    ASSERT_EQ(doc->TheMobiles.size(), 1u) << c.dice;
    const TMobile& m = *doc->TheMobiles[0];
    EXPECT_EQ(m.hitnodice, c.no) << c.dice;
    EXPECT_EQ(m.hitsizedice, c.size) << c.dice;
    EXPECT_EQ(m.hitplus, c.plus) << c.dice;
    EXPECT_EQ(m.damnodice, c.no) << c.dice;
    EXPECT_EQ(m.damsizedice, c.size) << c.dice;
    EXPECT_EQ(m.damplus, c.plus) << c.dice;
  }
}

TEST_P(Loading, SixteenBitFieldsHoldTheirWholeRange) {
  // The vnum and level of 32767, the alignment of -32768 and the sex of -1 are each read exactly,
  // at the ends of the 16-bit range.
  auto doc = Read(Mobiles("#32767\nn~\ns~\nl~\nd~\n0 0 -32768 S\n32767 0 0 1d1+1 1d1+1\n0 0\n8 8 -1\n"));
  ASSERT_EQ(doc->TheMobiles.size(), 1u);
  EXPECT_EQ(doc->TheMobiles[0]->vnum, 32767);
  EXPECT_EQ(doc->TheMobiles[0]->alignment, -32768);
  EXPECT_EQ(doc->TheMobiles[0]->level, 32767);
  EXPECT_EQ(doc->TheMobiles[0]->sex, -1);
}

TEST_P(Loading, StructureLetters) {
  // In QX mode a C mobile sets complex_mob and reads spell level 30 between level 12 and hit roll
  // 2. Breaking any piece of that longer record must name that piece's operation.
  if (GetParam() == TAreaApp::QXMode) {
    auto doc = Read(Mobiles(Mobile(10, 'C')));
    ASSERT_EQ(doc->TheMobiles.size(), 1u);
    EXPECT_EQ(doc->TheMobiles[0]->complex_mob, 1);
    EXPECT_EQ(doc->TheMobiles[0]->spell_level, 30);
    EXPECT_EQ(doc->TheMobiles[0]->level, 12);
    EXPECT_EQ(doc->TheMobiles[0]->hitroll, 2);
    ExpectEveryOperation(area, std::string(kArea) + "#MOBILES\n", MobileRecord("10", 'C'), "MOBILES", "<none>");
  } else {
    // In Merc mode the C structure is refused. The report falls on the line just past the level
    // "12 ", which is where reading has got to.
    std::string text = Mobiles(Mobile(10, 'C'));
    area.ExpectLoadError(text, Report("MOBILES", "<none>", "Loading mobile", LineAt(text, text.find("12 ") + 3),
                                      "C structure in mobile vnum #10, but not in QX Mode"));
  }
  // A lower-case "s" or "c" and any other letter are refused in both modes. The bad mobile is the
  // second one, so the last success is the first mobile's short description, and rfind finds the
  // second mobile's level.
  for (char letter : {'s', 'c', 'X'}) {
    std::string text = Mobiles(Mobile(10, 'S') + Mobile(11, letter));
    area.ExpectLoadError(text, Report("MOBILES", "the guard", "Loading mobile",
                                      LineAt(text, text.rfind("12 ") + 3),
                                      arvel::StrFormat("Expected S in mobile vnum #11 structure, got %c", letter)));
  }
}

TEST_P(Loading, MobileErrors) {
  // Breaks the record at each piece, first as the only mobile and then after mobile 9, where the
  // last success becomes "the guard".
  ExpectEveryOperation(area, std::string(kArea) + "#MOBILES\n", MobileRecord("10", 'S'), "MOBILES", "<none>");
  ExpectEveryOperation(area, std::string(kArea) + "#MOBILES\n" + Mobile(9), MobileRecord("10", 'S'), "MOBILES",
                       "the guard");
  area.ExpectLoadError(std::string(kArea) + "#MOBILES\n10\n",
                       Report("MOBILES", "<none>", "Looking for a mobile", 3, "Did not find leading # symbol"));
  // Vnum 10 repeated after 11 is reported on the line of the third record's "#10".
  std::string twice = Mobiles(Mobile(10) + Mobile(11) + Mobile(10));
  area.ExpectLoadError(twice, Report("MOBILES", "the guard", "Loading mobile", LineAt(twice, twice.rfind("#10") + 3),
                                     "Two mobiles both using VNUM #10"));
}

// --- MOBprograms ------------------------------------------------------------

std::string WithPrograms(const std::string& programs) { return Mobiles(Mobile(10) + programs); }

TEST_P(Loading, InlinePrograms) {
  // A program is ">" followed by the trigger type, the argument list up to "~" and the commands up
  // to "~"; "|" ends the mobile's list. Inline programs keep an empty MobFile, and fFoundMOBprog
  // becomes 1.
  auto doc = Read(WithPrograms(">greet_prog 100~\nsay hi~\n|\n"));
  ASSERT_EQ(doc->TheMobiles.size(), 1u);
  ASSERT_EQ(doc->TheMobiles[0]->mobprogs.size(), 1u);
  const TMobProgData& p = *doc->TheMobiles[0]->mobprogs[0];
  EXPECT_EQ(p.type, "greet_prog");
  EXPECT_EQ(p.arglist, "100");
  EXPECT_EQ(p.comlist, "say hi");
  EXPECT_EQ(p.MobFile, "");
  EXPECT_EQ(p.AreaDoc, doc.get());
  EXPECT_EQ(fFoundMOBprog, 1);

  // Blanks before ">" are skipped, text after a closing "~" or after "|" on its line is dropped,
  // and the trigger type may be any word.
  doc = Read(WithPrograms(
      "  >act_prog p pokes you~ dropped\r\n  first\r\n  second\r\n~ dropped\r\n>Any_Word 1~\nx~\n|  dropped\n"));
  ASSERT_EQ(doc->TheMobiles[0]->mobprogs.size(), 2u);
  EXPECT_EQ(doc->TheMobiles[0]->mobprogs[0]->arglist, "p pokes you");
  // The first command line loses its indentation, the others keep theirs.
  EXPECT_EQ(doc->TheMobiles[0]->mobprogs[0]->comlist, "first\r\n  second\r\n");
  EXPECT_EQ(doc->TheMobiles[0]->mobprogs[1]->type, "Any_Word");

  // Programs are kept whatever the MOBprogram switch says.
  area.app.fMOBprograms = 0;
  // The scripted services get an IDOK answer ready in case a box is shown while programs are
  // switched off.
  area.services.AnswerBox(IDOK, {}, "Arvel");
  doc = Read(WithPrograms(">greet_prog 100~\nsay hi~\n|\n"));
  EXPECT_EQ(doc->TheMobiles[0]->mobprogs.size(), 1u);
}

TEST_P(Loading, InlineProgramErrors) {
  // After a program's commands only ">" or "|" may follow. "X" is reported on its own line,
  // together with the mobile's vnum.
  std::string text = WithPrograms(">greet_prog 100~\nsay hi~\nX\n");
  area.ExpectLoadError(text, Report("MOBILES", "<none>", "Reading MOBprogram", LineAt(text, text.find("X\n") + 1),
                                    "Mobile vnum #10 expected > or |, got 'X'"));
  std::vector<Piece> program = {Fixed(">"), Txt("greet_prog", "Reading MOBprogram trigger type"), Fixed(" "),
                                Txt("100", "Reading MOBprogram trigger argument"), Fixed("~\n"),
                                Txt("say hi", "Reading MOBprogram commands"), Fixed("~\n|\n")};
  // i picks the argument piece (3) and the commands piece (5). Joining the pieces before it and
  // then "open" leaves that text without its "~", so the file ends inside it. The error must name
  // that piece's operation at the last line.
  for (size_t i : {3u, 5u}) {  // a text left open
    std::string open = Mobiles(Mobile(10)).substr(0, Mobiles(Mobile(10)).find("#0\n#$")) +
                       Join(std::vector<Piece>(program.begin(), program.begin() + static_cast<long>(i))) + "open";
    area.ExpectLoadError(open, Report("MOBILES", "<none>", program[i].op, LineAt(open, open.size()),
                                      "Unexpected End of File"));
  }
  // A 160-byte trigger word is too long. The error points at the line where the word ends.
  std::string longTrigger = WithPrograms(">" + std::string(160, 't') + " 1~\nx~\n|\n");
  area.ExpectLoadError(longTrigger, Report("MOBILES", "<none>", "Reading MOBprogram trigger type",
                                           LineAt(longTrigger, longTrigger.find(std::string(160, 't')) + 160),
                                           "Word too long"));
  // Called on anything but ">".
  TAreaDocument doc;
  TMobile mobile(&doc);
  mobile.vnum = 77;
  TByteInStream in(std::string("  x"));
  try {
    doc.mprog_read_programs(in, &mobile);
    ADD_FAILURE() << "no error";
  } catch (const TXOwl& error) {
    EXPECT_EQ(error.why(), Report("", "", "Reading MOBprogram", 1, "Missing > in MOBprogram for mobile vnum 77"));
  }
}

// Fixture for tests that write program files. here keeps the area directory as the current
// directory while a test runs, so file names given in an area resolve there. Write puts a file
// into that directory.
class ProgramFiles : public Loading {
 protected:
  ProgramFiles() : here(area.dir.path()) {}
  void Write(const std::string& name, const std::string& text) { WriteFile(area.dir.File(name), text); }
  ScopedCurrentDir here;
};

INSTANTIATE_TEST_SUITE_P(BothModes, ProgramFiles, ::testing::Values(TAreaApp::MercMode, TAreaApp::QXMode), ModeTestName);

// Three programs, with a blank line between the second and third, ending at "|" with no newline
// after it.
const char kThreePrograms[] = ">greet_prog 100~\nsay hi~\n>fight_prog 50~\nkick~\n\n>death_prog 100~\nsay bye~\n|";

// Text after the entry's "~" is ignored. The file's three programs take the entry's place, each
// with the entry's name in MobFile. An inline program after the entry follows them with an empty
// MobFile.
TEST_P(ProgramFiles, AnInFileEntryAddsEveryProgramOfTheFile) {
  Write("guard.prg", kThreePrograms);
  for (const char* after : {"|\n", ">speech_prog hello~\nwave~\n|\n"}) {
    auto doc = Read(WithPrograms(std::string(">in_file_prog guard.prg~ comment\n") + after));
    ASSERT_EQ(doc->TheMobiles.size(), 1u);
    const auto& progs = doc->TheMobiles[0]->mobprogs;
    ASSERT_EQ(progs.size(), after[0] == '|' ? 3u : 4u) << after;
    EXPECT_EQ(progs[0]->type, "greet_prog");
    EXPECT_EQ(progs[0]->arglist, "100");
    EXPECT_EQ(progs[0]->comlist, "say hi");
    EXPECT_EQ(progs[1]->type, "fight_prog");
    EXPECT_EQ(progs[2]->type, "death_prog");
    EXPECT_EQ(progs[2]->comlist, "say bye");
    for (int i = 0; i < 3; ++i) EXPECT_EQ(progs[i]->MobFile, "guard.prg");
    if (progs.size() == 4) {
      EXPECT_EQ(progs[3]->type, "speech_prog");
      EXPECT_EQ(progs[3]->MobFile, "");
    }
    EXPECT_EQ(fFoundMOBprog, 1);
  }
}

// "progs\\GUARD.PRG" must find Progs/Guard.prg: the backslash works as a separator and letter case
// is not matched. MobFile still keeps the name as written.
TEST_P(ProgramFiles, FileNamesResolveAgainstTheCurrentDirectoryAsWindowsWould) {
  ASSERT_EQ(::mkdir(area.dir.File("Progs").c_str(), 0755), 0);
  Write("Progs/Guard.prg", ">greet_prog 100~\nsay hi~\n|");
  auto doc = Read(WithPrograms(">in_file_prog progs\\GUARD.PRG~\n|\n"));
  ASSERT_EQ(doc->TheMobiles[0]->mobprogs.size(), 1u);
  EXPECT_EQ(doc->TheMobiles[0]->mobprogs[0]->MobFile, "progs\\GUARD.PRG");  // as written
}

TEST_P(ProgramFiles, ProgramFileErrorsCountLinesOfThatFile) {
  std::string area10 = WithPrograms(">in_file_prog p.prg~\n|\n");
  struct Case {
    const char* file;
    const char* op;
    int line;
    const char* bug;
  } cases[] = {
      {"\n|", "Reading MOBprogram", 2, "Empty MOBprogram file"},
      {"x", "Reading MOBprogram", 1, "Expected > or | in MOBprogram, got x"},
      {"", "Reading MOBprogram", 0, "Expected > or | in MOBprogram, got \xFF"},
      {">greet_prog 1~\nx~\n>in_file_prog other~\n", "Loading MOBprogram file", 3,
       "MOBprogram file contains another in_file_prog"},
      {">greet_prog 1~\nx~\n\n  junk", "Reading MOBprograms", 4, "Expecting > or |, got 'j'"},
      {">greet_prog 1~\nx~\n", "Reading MOBprograms", 2, "Expecting > or |, got '\xFF'"},
      {">greet_prog 1", "Reading MOBprogram trigger argument", 1, "Unexpected End of File"},
      {">greet_prog 1~\nsay", "Reading MOBprogram command list", 2, "Unexpected End of File"},
  };
  // Each case rewrites p.prg; the area text stays the same.
  for (const Case& c : cases) {
    Write("p.prg", c.file);
    area.ExpectLoadError(area10, Report("MOBILES", "<none>", c.op, c.line, c.bug));
  }
  // Last success and section stay the area file's.
  Write("p.prg", "x");
  std::string second = Mobiles(Mobile(9) + Mobile(10) + ">in_file_prog p.prg~\n|\n");
  area.ExpectLoadError(second, Report("MOBILES", "the guard", "Reading MOBprogram", 1,
                                      "Expected > or | in MOBprogram, got x"));
  // After the entry: neither ">" nor "|".
  Write("p.prg", kThreePrograms);
  // After the entry, "Q" is reported on its area-file line. The message differs from the one given
  // after an inline program.
  std::string after = WithPrograms(">in_file_prog p.prg~\nQ\n");
  area.ExpectLoadError(after, Report("MOBILES", "<none>", "Reading MOBprogram", LineAt(after, after.find("Q\n") + 1),
                                     "Mobile vnum #10 expected > or | in MOBprogram, got Q"));
  // Without a "~", reading the file name runs to the end of the area text.
  std::string unnamed = WithPrograms(">in_file_prog p.prg");
  area.ExpectLoadError(unnamed, Report("MOBILES", "<none>", "Reading MOBprogram filename",
                                       LineAt(unnamed, unnamed.size()), "Unexpected End of File"));
}

TEST_P(ProgramFiles, AFileThatCannotBeOpenedReportsLineZero) {
  ASSERT_EQ(::mkdir(area.dir.File("folder.prg").c_str(), 0755), 0);
  ASSERT_EQ(::mkfifo(area.dir.File("pipe.prg").c_str(), 0644), 0);
  for (const char* name : {"missing.prg", "folder.prg", "pipe.prg", ""}) {
    std::string text = WithPrograms(std::string(">in_file_prog ") + name + "~\n|\n");
    area.ExpectLoadError(text, Report("MOBILES", "<none>", "Opening MOBprogram file", 0,
                                      "Couldn't open MOBprogram for Mobile #10"));
  }
}

TEST_P(ProgramFiles, AFileOverTheSizeLimitIsRefusedBeforeItIsRead) {
  // Nothing after the final "|" is read: the rest of the file is zeros.
  Write("huge.prg", ">greet_prog 100~\nsay hi~\n|");
  // Resizing to exactly kProgramFileLimit adds zeros after the "|". A file of that size is still
  // read, and reading stops at the "|".
  std::filesystem::resize_file(area.dir.File("huge.prg"), TAreaDocument::kProgramFileLimit);  // sparse
  auto doc = Read(WithPrograms(">in_file_prog huge.prg~\n|\n"));
  ASSERT_EQ(doc->TheMobiles[0]->mobprogs.size(), 1u);
  // One byte more is refused before the file is read. The message gives the size,
  // kProgramFileLimit plus one, which is 16777217.
  std::filesystem::resize_file(area.dir.File("huge.prg"), TAreaDocument::kProgramFileLimit + 1);
  std::string text = WithPrograms(">in_file_prog huge.prg~\n|\n");
  area.ExpectLoadError(text, Report("MOBILES", "<none>", "Opening MOBprogram file", 0,
                                    "MOBprogram file huge.prg is too large (16777217 bytes)"));
}

// A file is read again each time the area names it: every reading counts
// toward the limit of all program files together, which the area's save,
// holding their programs, must stay well within.
TEST_P(ProgramFiles, ProgramFilesCountTogetherEachTimeTheyAreNamed) {
  // The limit for all program files together is four full files, and four times that still fits
  // under the area file limit.
  static_assert(TAreaDocument::kProgramBytesLimit == 4 * TAreaDocument::kProgramFileLimit);
  static_assert(4 * TAreaDocument::kProgramBytesLimit < TAreaDocument::kAreaFileLimit);
  Write("big.prg", ">greet_prog 100~\nsay hi~\n|");
  std::filesystem::resize_file(area.dir.File("big.prg"), TAreaDocument::kProgramFileLimit);  // sparse
  // Three in_file_prog entries and one M line read big.prg four times: 4 × 16777216 = 67108864
  // bytes, exactly the limit, which is allowed. Each reading adds one program, so the mobile ends
  // with 4.
  std::string four = std::string(kArea) + "#MOBILES\n" + Mobile(10) +
                     ">in_file_prog big.prg~\n>in_file_prog big.prg~\n>in_file_prog big.prg~\n|\n#0\n"
                     "#MOBPROGS\nM 10 big.prg\n";
  auto doc = Read(four + "S\n#$\n");
  ASSERT_EQ(doc->TheMobiles[0]->mobprogs.size(), 4u);
  const std::string passed = "MOBprogram file big.prg brings the MOBprogram files read to 83886080 bytes, more than 67108864";
  // A second M line makes a fifth reading, 83886080 bytes, which is refused in the MOBPROGS
  // section.
  area.ExpectLoadError(four + "M 10 big.prg\nS\n#$\n",
                       Report("MOBPROGS", "<none>", "Opening MOBprogram file", 0, passed));
  // Five inline entries reach the same total within MOBILES, so one count covers both sections.
  std::string five = WithPrograms(std::string(">in_file_prog big.prg~\n") + ">in_file_prog big.prg~\n" +
                                  ">in_file_prog big.prg~\n>in_file_prog big.prg~\n>in_file_prog big.prg~\n|\n");
  area.ExpectLoadError(five, Report("MOBILES", "<none>", "Opening MOBprogram file", 0, passed));
}

TEST_P(ProgramFiles, MobprogsSectionAttachesFilesAfterTheProgramsAMobileHas) {
  Write("guard.prg", kThreePrograms);
  Write("one.prg", ">rand_prog 5~\nsmile~\n|");
  // "*" lines are comments. "M" or "m" takes a vnum and a file name, with any text after the name
  // ignored. "S" ends the section even with text after it. Mobile 10 gets its inline speech_prog,
  // then guard.prg's three programs, then one.prg's program: 5 in all.
  std::string text = std::string(kArea) + "#MOBILES\n" + Mobile(10) + ">speech_prog hi~\nwave~\n|\n" + Mobile(11) +
                     "#0\n#MOBPROGS\n* a comment line\nM 10 guard.prg  the guard's programs\nm 11 one.prg\n"
                     "M 10 one.prg\nS trailing\n#$\n";
  auto doc = Read(text);
  ASSERT_EQ(doc->TheMobiles.size(), 2u);
  const auto& guard = doc->TheMobiles[0]->mobprogs;
  ASSERT_EQ(guard.size(), 5u);
  EXPECT_EQ(guard[0]->type, "speech_prog");
  EXPECT_EQ(guard[0]->MobFile, "");
  EXPECT_EQ(guard[1]->type, "greet_prog");
  EXPECT_EQ(guard[3]->type, "death_prog");
  EXPECT_EQ(guard[3]->MobFile, "guard.prg");
  EXPECT_EQ(guard[4]->type, "rand_prog");
  EXPECT_EQ(guard[4]->MobFile, "one.prg");
  ASSERT_EQ(doc->TheMobiles[1]->mobprogs.size(), 1u);
  // A lower-case "s" ends the section too.
  doc = Read(std::string(kArea) + "#MOBILES\n" + Mobile(10) + "#0\n#MOBPROGS\nM 10 one.prg\ns\n#$\n");
  EXPECT_EQ(doc->TheMobiles[0]->mobprogs.size(), 1u);
  EXPECT_EQ(fFoundMOBprog, 1);
}

TEST_P(ProgramFiles, MobprogsSectionErrors) {
  Write("one.prg", ">rand_prog 5~\nsmile~\n|");
  area.ExpectLoadError(std::string(kArea) + "#MOBPROGS\nM 10 one.prg\nS\n#MOBILES\n" + Mobile(10) + "#0\n#$\n",
                       Report("MOBPROGS", "<none>", "Loading MOBprograms", 3, "MOBprogram for unknown mobile vnum #10"));
  std::string base = std::string(kArea) + "#MOBILES\n" + Mobile(10) + "#0\n#MOBPROGS\n";
  // "X" after a good M line is refused on its own line.
  std::string other = base + "M 10 one.prg\nX 10 one.prg\n";
  area.ExpectLoadError(other, Report("MOBPROGS", "<none>", "Reading a MOBprogram file name",
                                     LineAt(other, other.find("X ") + 1),
                                     "Expected one of these characters: S, M, or *.  Got X"));
  std::string noVnum = base + "M x\n";
  // "x" is not a number. The error falls on the M line, taken at its final newline.
  area.ExpectLoadError(noVnum, Report("MOBPROGS", "<none>", "Reading a VNUM to attach MOBprogram",
                                      LineAt(noVnum, noVnum.size() - 1), "Bad number format"));
  std::string longName = base + "M 10 " + std::string(200, 'n') + "\n";
  // A 200-byte name is too long. The position is taken 160 bytes into the name, which is still on
  // the M line.
  area.ExpectLoadError(longName, Report("MOBPROGS", "<none>", "Reading MOBprogram from file",
                                        LineAt(longName, longName.size() - 41), "Word too long"));
  std::string missing = base + "M 10 missing.prg\n";
  area.ExpectLoadError(missing, Report("MOBPROGS", "<none>", "Opening MOBprogram file", 0,
                                       "Couldn't open MOBprogram for Mobile #10"));
}

}  // namespace
