// Reading the type library from arvel.ini and writing it back.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "area/library/obj_type_library.h"
#include "area/records/flag_text.h"
#include "framework/core/profile.h"
#include "framework/core/transfer_data.h"
#include "tests/support/test_support.h"

namespace {

using arvel::test::ReadFile;
using arvel::test::WriteFile;

// Types in order with every field; lists and flag sets by name, each with its
// entries in order.
void ExpectSameContents(const TObjTypeLibrary& a, const TObjTypeLibrary& b) {
  // Types are compared pairwise in the order each library iterates them, so both must hold the
  // same names in the same order. Lists and flag sets are matched by name instead, with their
  // entries compared in order. Each size assertion comes first so that the walk over b never runs
  // past its end.
  ASSERT_EQ(a.Types().size(), b.Types().size());
  auto at = b.Types().begin();
  for (const auto& [name, data] : a.Types()) {
    SCOPED_TRACE("type " + name);
    EXPECT_EQ(at->first, name);
    EXPECT_EQ(at->second->nMercType, data->nMercType);
    for (int slot = 0; slot < TTypeData::NumSlots; ++slot) {
      EXPECT_EQ(at->second->Prompt(slot), data->Prompt(slot)) << slot;
      EXPECT_EQ(at->second->Kind(slot), data->Kind(slot)) << slot;
    }
    ++at;
  }
  ASSERT_EQ(a.Lists().size(), b.Lists().size());
  for (const auto& [name, set] : a.Lists()) {
    SCOPED_TRACE("list " + name);
    const TListSet* other = b.Lists().Find(name);
    ASSERT_NE(other, nullptr);
    ASSERT_EQ(other->size(), set->size());
    for (size_t i = 0; i < set->size(); ++i) {
      EXPECT_EQ((*other)[i].strRom, (*set)[i].strRom);
      EXPECT_EQ((*other)[i].nMerc, (*set)[i].nMerc);
    }
  }
  ASSERT_EQ(a.Flags().size(), b.Flags().size());
  for (const auto& [name, set] : a.Flags()) {
    SCOPED_TRACE("flag set " + name);
    const TFlagSet* other = b.Flags().Find(name);
    ASSERT_NE(other, nullptr);
    ASSERT_EQ(other->size(), set->size());
    for (size_t i = 0; i < set->size(); ++i) {
      EXPECT_EQ((*other)[i].nFlag, (*set)[i].nFlag);
      EXPECT_EQ((*other)[i].strName, (*set)[i].strName);
    }
  }
}

// Reads every key=value line of one section of arvel.ini, with room for 1 << 20 characters so that
// no test section is cut. The long-index test below relies on the library itself reading its index
// with a much smaller limit.
std::vector<std::string> Section(const char* name) {
  return arvel::GetPrivateProfileSection(name, 1 << 20, "arvel.ini");
}

// Each test gets its own scoped config directory, so arvel.ini starts absent or as WriteIni leaves
// it. The libraries built in the test read and write that file.
class TypeLibraryProfile : public ::testing::Test {
 protected:
  std::string IniPath() const { return config_.File("arvel.ini"); }
  void WriteIni(const std::string& text) const { WriteFile(IniPath(), text); }

  arvel::test::ScopedConfigDir config_;
};

TEST_F(TypeLibraryProfile, DefaultsOfEachModeComeBackEqualAfterSaveAndReload) {
  for (auto mode : {TAreaApp::MercMode, TAreaApp::QXMode}) {
    SCOPED_TRACE(TAreaApp::szModesShort[mode]);
    // No arvel.ini exists yet, so the library is built from the mode's defaults and starts changed
    // (IsDirty 1).
    TObjTypeLibrary defaults(TAreaApp::szModesShort[mode], mode);
    ASSERT_EQ(defaults.IsDirty(), 1);
    EXPECT_EQ(defaults.Save(), 1);
    // Save returns 1 for a write but does not mark the library unchanged. Only a library read from
    // the file starts clean, as reloaded shows.
    EXPECT_EQ(defaults.IsDirty(), 1);

    TObjTypeLibrary reloaded(TAreaApp::szModesShort[mode], mode);
    EXPECT_EQ(reloaded.IsDirty(), 0);
    ExpectSameContents(defaults, reloaded);
    // Reading again finds the library in the file and adds nothing.
    EXPECT_EQ(reloaded.Reload(), 1);
    ExpectSameContents(defaults, reloaded);
    EXPECT_EQ(reloaded.IsDirty(), 0);
  }
  // Both modes share the file without touching each other.
  TObjTypeLibrary merc("Merc2", TAreaApp::MercMode);
  TObjTypeLibrary qx("QX", TAreaApp::QXMode);
  // Merc2 defaults hold 19 types and QX 20. The QX weapon's first slot prompts "spells" while
  // Merc2's is empty, so each library read only its own sections of the shared file.
  EXPECT_EQ(merc.Types().size(), 19u);
  EXPECT_EQ(qx.Types().size(), 20u);
  EXPECT_STREQ(merc.GetPromptText("weapon", 0), "");
  EXPECT_STREQ(qx.GetPromptText("weapon", 0), "spells");
}

TEST_F(TypeLibraryProfile, SavedDefaultsHoldTheDocumentedLines) {
  TObjTypeLibrary("Merc2", TAreaApp::MercMode).Save();
  // Index keys run type1, type2, … in order and each value is name:number, so index[10] is the
  // eleventh type, container with number 15.
  std::vector<std::string> index = Section("Merc2");
  ASSERT_EQ(index.size(), 19u);
  EXPECT_EQ(index[0], "type1=light:1");
  EXPECT_EQ(index[10], "type11=container:15");
  EXPECT_EQ(index[18], "type19=pill:26");
  // A type section always gets five lines, v0 to v4: prompt:kind where a kind is set, the bare
  // prompt where only a prompt is ("v0=gold"), and "vN=" for an empty slot.
  EXPECT_EQ(Section("Merc2-container"), (std::vector<std::string>{"v0=weight-ttl:word", "v1=cont-flags:flag",
                                                                  "v2=key-vnum:word", "v3=", "v4="}));
  EXPECT_EQ(Section("Merc2-money"), (std::vector<std::string>{"v0=gold", "v1=", "v2=", "v3=", "v4="}));

  std::vector<std::string> attacks = Section("Merc2-weapon-type");
  // List keys are positions counted from 1 and the values are name:number, so the 13 attacks run
  // from "1=hit:0" to "13=suction:12".
  ASSERT_EQ(attacks.size(), 13u);
  EXPECT_EQ(attacks.front(), "1=hit:0");
  EXPECT_EQ(attacks.back(), "13=suction:12");
  std::vector<std::string> spells = Section("Merc2-spell");
  ASSERT_EQ(spells.size(), 78u);
  // identify and shocking grasp share number 53 and are kept as two lines.
  EXPECT_EQ(spells[47], "48=identify:53");
  EXPECT_EQ(spells[62], "63=shocking grasp:53");
  // The last spell is the name '' with number 0. Here a zero number is still written, unlike a
  // zero type number in the index (see "type2=arrow" below).
  EXPECT_EQ(spells[77], "78='':0");
  // Flag sets are keyed by the flag value itself rather than by a position, and each value holds
  // only the name.
  EXPECT_EQ(Section("Merc2-cont-flags"),
            (std::vector<std::string>{"1=closeable", "2=pickproof", "4=closed", "8=locked"}));
  EXPECT_EQ(Section("Merc2-drink-flags"), (std::vector<std::string>{"1=poisoned"}));
}

TEST_F(TypeLibraryProfile, SavingWritesTheSameFileEveryTime) {
  // The output depends only on the library's contents. The same library saved twice, one read back
  // and saved again, and one built from the defaults in another directory all give the same bytes.
  TObjTypeLibrary lib("QX", TAreaApp::QXMode);
  lib.Save();
  std::string first = ReadFile(IniPath());
  lib.Save();
  EXPECT_EQ(ReadFile(IniPath()), first);

  // A library read back and saved again writes the same file.
  TObjTypeLibrary reloaded("QX", TAreaApp::QXMode);
  // water is already in the liquid list, so its entry stays as it is, but the library is marked
  // changed and Save writes instead of returning 0.
  reloaded.AddListItem("liquid", "water", 0);  // changes nothing but the state
  ASSERT_EQ(reloaded.Save(), 1);
  EXPECT_EQ(ReadFile(IniPath()), first);

  // So does a second library built from the defaults elsewhere.
  {
    // While other lives, the library writes into other's directory, as the read through other.File
    // shows.
    arvel::test::ScopedConfigDir other;
    TObjTypeLibrary("QX", TAreaApp::QXMode).Save();
    EXPECT_EQ(ReadFile(other.File("arvel.ini")), first);
  }
}

TEST_F(TypeLibraryProfile, UnchangedLibraryWritesNothing) {
  // The first save writes the defaults, so lib is read from the file and starts unchanged.
  TObjTypeLibrary("Merc2", TAreaApp::MercMode).Save();
  TObjTypeLibrary lib("Merc2", TAreaApp::MercMode);
  ASSERT_TRUE(std::remove(IniPath().c_str()) == 0);
  // With nothing changed, Save returns 0 and writes nothing, so the deleted file is not made
  // again.
  EXPECT_EQ(lib.Save(), 0);
  EXPECT_FALSE(arvel::test::FileExists(IniPath()));
}

TEST_F(TypeLibraryProfile, TypeIndexNamesAndNumbers) {
  // Each index line tests one rule. The key name is ignored, and a line without '=' is skipped. A
  // missing or non-numeric number reads as 0, and digits are read after blanks up to the first
  // non-digit. A later type with a name already read is dropped, only the text before the first
  // ':' names the type, and an empty name makes no type.
  WriteIni(
      "[Merc2]\n"
      "type1=bow\n"
      "anykey=sling:-3\n"
      "junk without equals\n"
      "type3=bolt:  12x\n"
      "type4=huge:70000\n"
      "type5=bow:99\n"
      "type6=odd:\n"
      "type7=a:b:c\n"
      "type8=:10\n"  // no name: "" names no type
      "type9=\n");
  TObjTypeLibrary lib("Merc2", TAreaApp::MercMode);
  EXPECT_EQ(lib.IsDirty(), 0);
  std::vector<std::pair<std::string, int>> types;
  for (const auto& [name, data] : lib.Types()) types.emplace_back(name, data->nMercType);
  // 70000 comes back as 4464, which is 70000 − 65536, so the number wraps as a 16-bit value while
  // -3 keeps its sign. "bow:99" is gone because bow was already read with 0.
  EXPECT_EQ(types, (std::vector<std::pair<std::string, int>>{
                       {"bow", 0}, {"sling", -3}, {"bolt", 12}, {"huge", 4464}, {"odd", 0}, {"a", 0}}));
  EXPECT_TRUE(lib.Lists().empty());
  EXPECT_TRUE(lib.Flags().empty());
}

TEST_F(TypeLibraryProfile, NegativeTypeNumberIsWrittenBack) {
  WriteIni("[Merc2]\ntype5=bow:-3\ntype6=arrow\n");
  TObjTypeLibrary lib("Merc2", TAreaApp::MercMode);
  EXPECT_EQ(lib.GetTypeFromString("bow"), -3);
  // Changing a slot marks the library changed so that Save writes.
  lib.SetTypeInfo("bow", 0, "range", WORD_TYPE);
  ASSERT_EQ(lib.Save(), 1);
  // Save numbers the index again from type1 in the library's order. bow lands on type1, and arrow,
  // whose number is 0, is written with no ':'.
  EXPECT_EQ(arvel::GetPrivateProfileString("Merc2", "type1", "", 64, "arvel.ini"), "bow:-3");
  EXPECT_EQ(arvel::GetPrivateProfileString("Merc2", "type2", "", 64, "arvel.ini"), "arrow");
  // The rewrite does not remove the old type5 line, which still reads bow:-3.
  EXPECT_EQ(arvel::GetPrivateProfileString("Merc2", "type5", "", 64, "arvel.ini"), "bow:-3");
  EXPECT_EQ(Section("Merc2-bow"), (std::vector<std::string>{"v0=range:word", "v1=", "v2=", "v3=", "v4="}));
}

TEST_F(TypeLibraryProfile, SlotKindsAndTheListsTheyName) {
  // Kind words match in any case ("Word", "LIST") but only as whole words, so "words" and "lists"
  // give no kind. A value without ':' is a prompt only, and ":word" is a kind with an empty
  // prompt. A type without a section, or a slot without a line, reads as "" with kind -1.
  WriteIni(
      "[QX]\n"
      "type1=wand\n"
      "type2=rod\n"
      "type3=bare\n"
      "[QX-wand]\n"
      "v0=level:Word\n"
      "v1=spell:LIST\n"
      "v2=charges:flag\n"
      "v3=plain\n"
      "v4=odd:words\n"
      "[QX-rod]\n"
      "v1=colour:lists\n"
      "v2=spell:list\n"
      "v3=:word\n"
      "[QX-spell]\n"
      "1=armor:1\n"
      "[QX-charges]\n"
      "1=one\n"
      "[QX-colour]\n"
      "1=red:1\n"
      "[QX-unnamed]\n"
      "1=never:1\n");
  TObjTypeLibrary lib("QX", TAreaApp::QXMode);
  EXPECT_EQ(lib.IsDirty(), 0);
  struct Case {
    const char* type;
    int slot;
    const char* prompt;
    int kind;
  } cases[] = {
      {"wand", 0, "level", WORD_TYPE},
      {"wand", 1, "spell", LIST_TYPE},
      {"wand", 2, "charges", FLAG_TYPE},
      {"wand", 3, "plain", -1},
      {"wand", 4, "odd", -1},
      {"rod", 0, "", -1},
      {"rod", 1, "colour", -1},
      {"rod", 2, "spell", LIST_TYPE},
      {"rod", 3, "", WORD_TYPE},
      {"bare", 0, "", -1},
      {"bare", 4, "", -1},
  };
  for (const Case& c : cases) {
    EXPECT_STREQ(lib.GetPromptText(c.type, c.slot), c.prompt) << c.type << " " << c.slot;
    EXPECT_EQ(lib.GetTypeInfo(c.type, c.slot), c.kind) << c.type << " " << c.slot;
  }
  // Read: the list and flag set some slot names with the matching kind.
  EXPECT_EQ(lib.IsListItem("spell", "armor"), 1);
  // Both wand and rod name spell, yet its one line is read once.
  EXPECT_EQ(lib.Lists().Find("spell")->size(), 1u);
  ASSERT_NE(lib.Flags().Find("charges"), nullptr);
  // charges is named with the flag kind, so it becomes a flag set and not a list.
  EXPECT_EQ(lib.Lists().Find("charges"), nullptr);
  // Not read: a list named with an unknown kind, and a section nobody names.
  EXPECT_EQ(lib.Lists().Find("colour"), nullptr);
  EXPECT_EQ(lib.Lists().Find("unnamed"), nullptr);
  // Of the four sections that are not type sections, only spell and charges are read.
  EXPECT_EQ(lib.Lists().size(), 1u);
  EXPECT_EQ(lib.Flags().size(), 1u);
}

TEST_F(TypeLibraryProfile, SlotValueIsReadUpTo63Characters) {
  // The 70 'p's plus ":word" are read only up to 63 characters. The prompt is 63 'p's, and the ':'
  // with its kind is lost, giving kind -1.
  std::string prompt(70, 'p');
  WriteIni("[Merc2]\ntype1=long\n[Merc2-long]\nv0=" + prompt + ":word\n");
  TObjTypeLibrary lib("Merc2", TAreaApp::MercMode);
  EXPECT_EQ(std::string(lib.GetPromptText("long", 0)), std::string(63, 'p'));
  EXPECT_EQ(lib.GetTypeInfo("long", 0), -1);
}

TEST_F(TypeLibraryProfile, ListLines) {
  // List keys are ignored, so 7 to 14 become positions. A line without '=' is skipped, a missing
  // or non-numeric number is 0, and a negative one is kept. Text after a second ':' is dropped,
  // and a later entry with a name already read is dropped, so ale keeps 3. Unlike the type index,
  // an empty name makes an entry.
  WriteIni(
      "[Merc2]\n"
      "type1=drink\n"
      "[Merc2-drink]\n"
      "v2=liquid:list\n"
      "[Merc2-liquid]\n"
      "7=milk\n"
      "8=red wine:2\n"
      "no equals here\n"
      "9=ale:3\n"
      "10=ale:4\n"
      "11=odd:abc\n"
      "12=neg:-5\n"
      "13=colon:7:8\n"
      "14=:6\n");
  TObjTypeLibrary lib("Merc2", TAreaApp::MercMode);
  const TListSet* list = lib.Lists().Find("liquid");
  ASSERT_NE(list, nullptr);
  std::vector<std::pair<std::string, int32_t>> entries;
  for (const TListItem& item : *list) entries.emplace_back(item.strRom, item.nMerc);
  EXPECT_EQ(entries,
            (std::vector<std::pair<std::string, int32_t>>{
                {"milk", 0}, {"red wine", 2}, {"ale", 3}, {"odd", 0}, {"neg", -5}, {"colon", 7}, {"", 6}}));
}

TEST_F(TypeLibraryProfile, FlagLines) {
  // Flag keys are the value. "abc" reads as 0, and 3 is kept although it holds two bits, so
  // reading takes values that AddFlag refuses. The second 4 is dropped, and 2147483648 is bit 31,
  // read as INT32_MIN.
  WriteIni(
      "[Merc2]\n"
      "type1=chest\n"
      "[Merc2-chest]\n"
      "v1=locks:flag\n"
      "[Merc2-locks]\n"
      "abc=foo\n"
      "3=both\n"
      "4=four\n"
      "4=again\n"
      "2147483648=high\n"
      "no equals here\n");
  TObjTypeLibrary lib("Merc2", TAreaApp::MercMode);
  const TFlagSet* set = lib.Flags().Find("locks");
  ASSERT_NE(set, nullptr);
  std::vector<std::pair<int32_t, std::string>> flags;
  for (const TMudFlag& flag : *set) flags.emplace_back(flag.nFlag, flag.strName);
  EXPECT_EQ(flags, (std::vector<std::pair<int32_t, std::string>>{
                       {0, "foo"}, {3, "both"}, {4, "four"}, {INT32_MIN, "high"}}));
  // Bit 31 from the file is the bit 31 of a flag text.
  EXPECT_EQ(set->Find(TMudFlag(Str2Flag("2147483648"), "")), &(*set)[3]);
  // The value is already in the set, so AddFlag returns 0 and leaves the library unchanged.
  EXPECT_EQ(lib.AddFlag("locks", Str2Flag("2147483648"), "again"), 0);
  EXPECT_EQ(lib.IsDirty(), 0);
}

TEST_F(TypeLibraryProfile, SeveralBitFlagIsWrittenUnderItsBitsAndReadsBackAsTheLowest) {
  WriteIni("[Merc2]\ntype1=chest\n[Merc2-chest]\nv1=locks:flag\n[Merc2-locks]\n3=both\n");
  {
    TObjTypeLibrary lib("Merc2", TAreaApp::MercMode);
    lib.AddFlag("locks", 8, "eight");
    ASSERT_EQ(lib.Save(), 1);
  }
  // Save writes the two-bit value 3 under its bits joined by '|', as "1|2". The "3=both" line from
  // the file is left in place, ahead of the new lines.
  EXPECT_EQ(Section("Merc2-locks"), (std::vector<std::string>{"3=both", "1|2=both", "8=eight"}));
  // The old key stays: both lines are read.
  WriteIni("[Merc2]\ntype1=chest\n[Merc2-chest]\nv1=locks:flag\n[Merc2-locks]\n1|2=both\n");
  TObjTypeLibrary lib("Merc2", TAreaApp::MercMode);
  ASSERT_EQ(lib.Flags().Find("locks")->size(), 1u);
  // Read alone, "1|2=both" gives 1, the lowest of its bits, so the two-bit value does not come
  // back from that key.
  EXPECT_EQ((*lib.Flags().Find("locks"))[0].nFlag, 1);
}

TEST_F(TypeLibraryProfile, BitThirtyOneFlagSurvivesSaveAndReload) {
  {
    TObjTypeLibrary lib("Merc2", TAreaApp::MercMode);
    // Bit 31 is a single bit, so AddFlag takes it.
    ASSERT_EQ(lib.AddFlag("cont-flags", INT32_MIN, "sealed"), 1);
    lib.Save();
  }
  // Bit 31 is written as the unsigned number 2147483648, not as a negative one.
  EXPECT_EQ(Section("Merc2-cont-flags").back(), "2147483648=sealed");
  TObjTypeLibrary lib("Merc2", TAreaApp::MercMode);
  EXPECT_EQ(lib.IsFlagItem("cont-flags", INT32_MIN), 1);
  TListBoxData box;
  // The four default flags come first, and 2147483648 matches only bit 31, so the fifth line,
  // sealed, is the only one selected.
  lib.LoadListBoxFromFlags("cont-flags", &box, Str2Flag("2147483648"));
  EXPECT_EQ(box.SelIndices, (std::vector<int>{4}));
}

TEST_F(TypeLibraryProfile, PurgedFlagStaysInTheFile) {
  TObjTypeLibrary("Merc2", TAreaApp::MercMode).Save();
  {
    TObjTypeLibrary lib("Merc2", TAreaApp::MercMode);
    ASSERT_EQ(lib.RemoveFlag("cont-flags", 2), 1);
    ASSERT_EQ(lib.Save(), 1);
  }
  TObjTypeLibrary lib("Merc2", TAreaApp::MercMode);
  // Save wrote the set without removing the pickproof line already in the file, so reading the
  // file brings the flag back.
  EXPECT_EQ(lib.IsFlagItem("cont-flags", 2), 1);
}

TEST_F(TypeLibraryProfile, MissingOrEmptySectionsAddNothing) {
  // locks and names have no section, and empty holds only a comment and a line without '=', so
  // neither a flag set nor a list is made. The slot kinds are still read.
  WriteIni(
      "[Merc2]\n"
      "type1=chest\n"
      "[Merc2-chest]\n"
      "v1=locks:flag\n"
      "v2=names:list\n"
      "v3=empty:list\n"
      "[Merc2-empty]\n"
      "; a comment\n"
      "no equals\n");
  TObjTypeLibrary lib("Merc2", TAreaApp::MercMode);
  EXPECT_EQ(lib.GetTypeInfo("chest", 1), FLAG_TYPE);
  EXPECT_TRUE(lib.Flags().empty());
  EXPECT_TRUE(lib.Lists().empty());
  TListBoxData box;
  // A missing set adds no line and leaves the caret where it was (-1), unlike a set that exists
  // but is empty.
  lib.LoadListBoxFromFlags("locks", &box, -1);
  EXPECT_EQ(box.CaretIndex, -1);
}

TEST_F(TypeLibraryProfile, IndexWithoutAnyEntryGivesAnEmptyUnchangedLibrary) {
  // The index exists and holds a line, "junk", so the library is taken from the file even though
  // no type comes of it: it is empty and unchanged, and Reload finds the same.
  WriteIni("[Merc2]\njunk\n[Merc2-light]\nv0=hours:word\n");
  TObjTypeLibrary lib("Merc2", TAreaApp::MercMode);
  EXPECT_TRUE(lib.Types().empty());
  EXPECT_TRUE(lib.Lists().empty());
  EXPECT_EQ(lib.IsDirty(), 0);
  EXPECT_EQ(lib.Reload(), 1);
  EXPECT_TRUE(lib.Types().empty());
}

TEST_F(TypeLibraryProfile, EmptyOrMissingIndexBuildsTheDefaults) {
  // An empty file, an empty index, and an index holding only a blank line and a comment all give
  // the 19 defaults, marked changed. Another mode's section does not count as an index.
  for (const char* text : {"", "[Merc2]\n", "[Merc2]\n\n; only a comment\n[QX]\ntype1=portal:27\n"}) {
    SCOPED_TRACE(text);
    WriteIni(text);
    TObjTypeLibrary lib("Merc2", TAreaApp::MercMode);
    EXPECT_EQ(lib.Types().size(), 19u);
    EXPECT_EQ(lib.IsDirty(), 1);
  }
}

TEST_F(TypeLibraryProfile, FirstTypeOfANameWins) {
  // bow:2 is dropped, so two types remain and bow keeps 1.
  WriteIni("[Merc2]\ntype1=bow:1\ntype2=bow:2\ntype3=arrow:3\n");
  TObjTypeLibrary lib("Merc2", TAreaApp::MercMode);
  ASSERT_EQ(lib.Types().size(), 2u);
  EXPECT_EQ(lib.GetTypeFromString("bow"), 1);
}

TEST_F(TypeLibraryProfile, LongTypeIndexIsCutAndItsTailKeptOnSave) {
  // 60 lines of about 25 bytes: 1024 bytes hold only the first ones.
  std::string text = "[Merc2]\n";
  // used starts at 1 for the byte that ends the section, and each line takes its length plus one.
  // type1 to type9 are 21 characters (22 with the separator) and type10 on are 23 (24): 1 + 9·22 +
  // 34·24 = 1015, and a 44th line would reach 1039, so fit is 43.
  size_t used = 1;
  size_t fit = 0;
  for (int i = 1; i <= 60; ++i) {
    std::string line = "type" + std::to_string(i) + "=type_number_" + std::to_string(i) + ":7";
    if (used + line.size() + 1 <= 1024) {
      used += line.size() + 1;
      ++fit;
    }
    text += line + "\n";
  }
  WriteIni(text);
  TObjTypeLibrary lib("Merc2", TAreaApp::MercMode);
  // The library reads the index with a 1024-byte limit and keeps only the lines that fit whole.
  ASSERT_EQ(lib.Types().size(), fit);
  ASSERT_LT(fit, 60u);
  EXPECT_NE(lib.GetTypeEntry("type_number_" + std::to_string(fit)), nullptr);
  EXPECT_EQ(lib.GetTypeEntry("type_number_" + std::to_string(fit + 1)), nullptr);

  lib.SetTypeInfo("type_number_1", 0, "p", WORD_TYPE);
  ASSERT_EQ(lib.Save(), 1);
  std::vector<std::string> index = Section("Merc2");
  // Save rewrites the keys of the 43 types it holds. The lines from type44 on stay in the file, so
  // all 60 are still there in order.
  ASSERT_EQ(index.size(), 60u);
  EXPECT_EQ(index[59], "type60=type_number_60:7");
  EXPECT_EQ(index[0], "type1=type_number_1:7");
}

TEST_F(TypeLibraryProfile, ForeignLinesAndSectionsSurviveASave) {
  // The comment, the [Other] section and the stale type9 line must survive, and the file must
  // still begin with exactly the text written.
  WriteIni("; my notes\n[Other]\nkeep=me\n[Merc2]\ntype1=bow\ntype9=stale:4\n");
  TObjTypeLibrary lib("Merc2", TAreaApp::MercMode);
  // AddListItem creates the new list, and Save writes it as a new section with keys counted from
  // 1.
  lib.AddListItem("arrows", "broadhead", 1);
  ASSERT_EQ(lib.Save(), 1);
  std::string file = ReadFile(IniPath());
  EXPECT_EQ(file.rfind("; my notes\n[Other]\nkeep=me\n[Merc2]\ntype1=bow\ntype9=stale:4\n", 0), 0u) << file;
  EXPECT_EQ(Section("Merc2-arrows"), (std::vector<std::string>{"1=broadhead:1"}));
}

TEST_F(TypeLibraryProfile, LibraryOfAnyOtherModeIsTheDefaultModes) {
  // Any mode that is not Merc, including values outside the enum, gives a QX library. QX has
  // portal at 27, while Merc2 has no type there.
  for (int mode : {-1, 2, 5}) {
    SCOPED_TRACE(mode);
    std::unique_ptr<TLibrary> lib = CreateLibrary(static_cast<TAreaApp::currMode>(mode));
    ASSERT_NE(lib, nullptr);
    EXPECT_STREQ(lib->m_szMode, "QX");
    EXPECT_EQ(lib->CurrentMode, TAreaApp::QXMode);
    EXPECT_EQ(lib->GetStringFromType(27), "portal");
  }
  std::unique_ptr<TLibrary> merc = CreateLibrary(TAreaApp::MercMode);
  EXPECT_STREQ(merc->m_szMode, "Merc2");
  EXPECT_EQ(merc->CurrentMode, TAreaApp::MercMode);
  EXPECT_EQ(merc->GetStringFromType(27), "");
}

TEST_F(TypeLibraryProfile, LibraryNameKeepsAtMost31Characters) {
  std::string name(40, 'L');
  // A 40-character name is kept as its first 31 characters, and Save writes its sections under
  // that cut name.
  TObjTypeLibrary lib(name.c_str(), TAreaApp::MercMode);
  EXPECT_EQ(std::string(lib.m_szMode), std::string(31, 'L'));
  lib.Save();
  EXPECT_EQ(Section(std::string(31, 'L').c_str()).size(), 19u);
}

}  // namespace
