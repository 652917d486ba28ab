// The list views: their lines in document order, the item commands by the
// selected line, the search, and the change notices of every record kind.
#include <gtest/gtest.h>

#include <QListWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/list_views/help_list_view.h"
#include "app/list_views/mob_reset_list_view.h"
#include "app/list_views/mobile_list_view.h"
#include "app/list_views/object_list_view.h"
#include "app/list_views/reset_list_view.h"
#include "app/list_views/room_list_view.h"
#include "app/list_views/shop_list_view.h"
#include "area/items/editor_registry.h"
#include "area/records/reset.h"
#include "framework/core/doc_manager.h"
#include "framework/core/txowl.h"
#include "framework/gui/command_enabler.h"
#include "framework/gui/commands.h"
#include "framework/gui/error_report.h"
#include "framework/gui/input_dialog.h"
#include "framework/gui/window_view.h"
#include "tests/area/item_test_support.h"
#include "tests/support/gui_test_support.h"

namespace arvel::test {
namespace {

using Kind = TScriptedServices::Kind;

// Maps a record kind to its list view class. Any number not matched, MobResets included, falls
// through to the mobile-reset list.
std::unique_ptr<TAreaListView> MakeView(TAreaDocument& doc, int nWhich) {
  switch (nWhich) {
    case RecordKind::Mobiles: return std::make_unique<TMobileListView>(doc);
    case RecordKind::Objects: return std::make_unique<TObjectListView>(doc);
    case RecordKind::Rooms: return std::make_unique<TRoomListView>(doc);
    case RecordKind::Helps: return std::make_unique<THelpListView>(doc);
    case RecordKind::Shops: return std::make_unique<TShopListView>(doc);
    case RecordKind::Resets: return std::make_unique<TResetListView>(doc);
    default: return std::make_unique<TMobResetListView>(doc);
  }
}

// The view's strings, read by index from 0 to GetCount() - 1, so the result has the list's display
// order.
std::vector<std::string> Lines(const TAreaListView& view) {
  std::vector<std::string> lines;
  for (int i = 0; i < view.GetCount(); ++i) lines.push_back(view.GetString(i));
  return lines;
}

// The lines a list of that kind must show: the document's, in its order.
std::vector<std::string> DocLines(TAreaDocument& doc, int nWhich) {
  // GetItem is asked for indexes 0, 1, 2 and so on, and the loop stops at the first one it
  // refuses. The expected lines are therefore exactly the document's records of that kind, from
  // the first on.
  std::vector<std::string> lines;
  char buffer[512];
  for (int i = 0; doc.GetItem(nWhich, i, buffer, sizeof buffer); ++i) lines.push_back(buffer);
  return lines;
}

// Builds an enabler for one command id and lets the view answer it. If the view does not handle
// the id, the EXPECT records a failure, but the enabler's state is still returned.
bool Enabled(TAreaListView& view, int id) {
  TCommandEnabler ce(id);
  EXPECT_TRUE(view.EvCommandEnable(ce)) << "the view answers for " << id;
  return ce.IsEnabled();
}

// The search prompt, answered with `text` (OK) and checked for the text it offers.
TScriptedDialogs::Script Search(const std::string& text, const std::string& offered = {}, int button = IDOK) {
  // The closure captures by copy, because the script runs later, when the view opens its input
  // dialog, and not inside Search. It checks the caption, the prompt and the text already in the
  // input box (`offered`) before typing and clicking.
  return [=](TDialogUser& user) {
    EXPECT_EQ(user.Dialog().GetCaption(), "ARVEL");
    EXPECT_EQ(user.Text(TInputDialog::ID_PROMPT), "Search string:");
    EXPECT_EQ(user.Text(TInputDialog::ID_INPUT), offered);
    user.Type(TInputDialog::ID_INPUT, text);
    user.Click(button);
  };
}

// Each test starts with kItemArea loaded into doc. `views` owns every view a test makes through
// View().
class ListViewTest : public ::testing::Test {
 protected:
  ListViewTest() : area(TAreaApp::QXMode) {}
  void SetUp() override { Load(kItemArea); }
  // The views were built on *doc, so they are destroyed before the document they were made for.
  void TearDown() override {
    views.clear();
    doc.reset();
  }
  void Load(const std::string& text) {
    // Clears the old views for the same reason, before `doc` is replaced. ASSERT_TRUE only returns
    // from Load itself, so a test that must stop on a failed open still runs on after the call.
    views.clear();
    bool opened = false;
    doc = area.Open(text, &opened);
    ASSERT_TRUE(opened);
  }
  TAreaListView& View(int nWhich) {
    // The vector holds unique_ptrs, so the returned reference stays valid when later views are
    // pushed.
    views.push_back(MakeView(*doc, nWhich));
    EXPECT_TRUE(views.back()->Create());
    return *views.back();
  }
  // Both counts run over every call recorded since the fixture began, so tests compare them with
  // running totals.
  size_t Beeps() const { return area.services.CallsOf(Kind::Beep).size(); }
  size_t Boxes() const { return area.services.CallsOf(Kind::MessageBox).size(); }

  ReaderFixture area;
  ScriptedDialogs dialogs;
  std::unique_ptr<TAreaDocument> doc;
  std::vector<std::unique_ptr<TAreaListView>> views;
};

TEST_F(ListViewTest, EachKindShowsItsRecordsInDocumentOrderWithTheFirstLineSelected) {
  const struct {
    int nWhich;
    const char* name;
  } kinds[] = {{RecordKind::Mobiles, "Mobiles"}, {RecordKind::Objects, "Objects"},
               {RecordKind::Rooms, "Rooms"},     {RecordKind::Helps, "Helps"},
               {RecordKind::Shops, "Shops"},     {RecordKind::Resets, "Resets"},
               {RecordKind::MobResets, "Mob Resets"}};
  // The views are made in the order of kinds[], so views[i] belongs to kinds[i]: views[2] is
  // Rooms, views[3] Helps and views[4] Shops.
  for (const auto& kind : kinds) {
    TAreaListView& view = View(kind.nWhich);
    EXPECT_EQ(view.GetWhich(), kind.nWhich);
    EXPECT_STREQ(view.GetViewName(), kind.name);
    EXPECT_EQ(Lines(view), DocLines(*doc, kind.nWhich)) << kind.name;
    EXPECT_FALSE(Lines(view).empty()) << kind.name;
    EXPECT_EQ(view.GetSelIndex(), 0) << kind.name;
    EXPECT_STREQ(view.GetFindText(), "");
  }
  // A few lines as the user reads them.
  EXPECT_EQ(views[2]->GetString(0), "#3001: The Hall");
  EXPECT_EQ(views[3]->GetString(1), "5: GUARD");
  EXPECT_EQ(views[4]->GetString(0), "#3001: the merchant");
  // The list keeps the document's order: no sorting, a horizontal scroll
  // bar, tab stops, and no integral height.
  const uint32_t style = views[0]->Attr.Style;
  EXPECT_EQ(style & LBS_SORT, 0u);
  EXPECT_EQ(style & (WS_HSCROLL | LBS_NOINTEGRALHEIGHT | LBS_USETABSTOPS | LBS_NOTIFY | WS_VSCROLL | WS_BORDER),
            WS_HSCROLL | LBS_NOINTEGRALHEIGHT | LBS_USETABSTOPS | LBS_NOTIFY | WS_VSCROLL | WS_BORDER);
  // Every view's window has an id of its own.
  EXPECT_NE(views[0]->GetId(), views[1]->GetId());
  // With DLGC_WANTCHARS the list asks for typed characters instead of leaving them to dialog
  // navigation.
  EXPECT_EQ(views[0]->EvGetDlgCode() & TAreaListView::DLGC_WANTCHARS, TAreaListView::DLGC_WANTCHARS);
}

TEST_F(ListViewTest, AnEmptyListSelectsNothingDisablesItsItemCommandsAndBeepsOnSearches) {
  // A default document with no records, not the one the fixture loaded.
  TAreaDocument empty;
  THelpListView view(empty);
  ASSERT_TRUE(view.Create());
  EXPECT_EQ(view.GetCount(), 0);
  EXPECT_EQ(view.GetSelIndex(), -1);
  for (int id : std::initializer_list<int>{CM_EDITITEM, CM_EDITCOPY, CM_EDITCUT, CM_EDITDELETE}) EXPECT_FALSE(Enabled(view, id)) << id;
  for (int id : std::initializer_list<int>{CM_EDITADD, CM_EDITFIND, CM_EDITFINDNEXT}) EXPECT_TRUE(Enabled(view, id)) << id;

  // Delete, Copy and Cut without a line do nothing.
  for (int id : std::initializer_list<int>{CM_EDITDELETE, CM_EDITCOPY, CM_EDITCUT}) EXPECT_TRUE(view.EvCommand(id, BN_CLICKED));
  EXPECT_TRUE(area.services.Calls().empty());

  // Find on an empty list still prompts, then beeps, because there is no line to search. FindNext
  // with the kept text "keep" beeps again, and no "Not found" box is shown.
  dialogs.Expect(TInputDialog::ResourceId, Search("keep"));
  view.EvCommand(CM_EDITFIND, BN_CLICKED);
  EXPECT_EQ(Beeps(), 1u);
  view.EvCommand(CM_EDITFINDNEXT, BN_CLICKED);
  EXPECT_EQ(Beeps(), 2u);
  EXPECT_EQ(Boxes(), 0u);
}

TEST_F(ListViewTest, TheItemCommandsFollowTheSelection) {
  TAreaListView& view = View(RecordKind::Rooms);
  EXPECT_TRUE(Enabled(view, CM_EDITITEM));
  EXPECT_TRUE(Enabled(view, CM_EDITCOPY));
  EXPECT_TRUE(Enabled(view, CM_EDITCUT));
  EXPECT_TRUE(Enabled(view, CM_EDITDELETE));
  // An index of -1 clears the selection.
  view.SetSelIndex(-1);
  EXPECT_FALSE(Enabled(view, CM_EDITITEM));
  EXPECT_FALSE(Enabled(view, CM_EDITCOPY));
  EXPECT_FALSE(Enabled(view, CM_EDITCUT));
  EXPECT_FALSE(Enabled(view, CM_EDITDELETE));
  EXPECT_TRUE(Enabled(view, CM_EDITADD));
}

TEST_F(ListViewTest, EditItemEditsTheSelectedRecordAndAddOrNoSelectionANewOne) {
  std::vector<std::pair<int, int>> edits;
  TEditorRegistration editor(RecordKind::Mobiles, [&](TAreaDocument&, int index, TMercObj*) {
    edits.push_back({RecordKind::Mobiles, index});
    return IDCANCEL;
  });
  TAreaListView& view = View(RecordKind::Mobiles);
  view.SetSelIndex(1);
  view.EvCommand(CM_EDITITEM, BN_CLICKED);
  view.EvCommand(CM_EDITADD, BN_CLICKED);
  view.SetSelIndex(-1);
  view.EvCommand(CM_EDITITEM, BN_CLICKED);
  EXPECT_EQ(edits, (std::vector<std::pair<int, int>>{
                       {RecordKind::Mobiles, 1}, {RecordKind::Mobiles, -1}, {RecordKind::Mobiles, -1}}));
  // A double click on a line edits it, as Enter does.
  view.SetSelIndex(0);
  EXPECT_TRUE(view.EvNotifyAtChild(LBN_DBLCLK));
  EXPECT_EQ(edits.back(), (std::pair<int, int>{RecordKind::Mobiles, 0}));

  // Reset lines have no editor.
  TAreaListView& resets = View(RecordKind::Resets);
  // Each queued answer matches one expected box: one for Edit and one for Add on the reset list.
  area.services.AnswerBox(IDOK, "Sorry, Reset editing is not ready.", "Arvel");
  resets.EvCommand(CM_EDITITEM, BN_CLICKED);
  area.services.AnswerBox(IDOK, "Sorry, Reset editing is not ready.", "Arvel");
  resets.EvCommand(CM_EDITADD, BN_CLICKED);
}

TEST_F(ListViewTest, DeleteTakesTheSelectedRecordAtOnceAndTheSelectionMovesToANeighbour) {
  TAreaListView& view = View(RecordKind::Helps);
  view.SetSelIndex(0);
  view.EvCommand(CM_EDITDELETE, BN_CLICKED);
  ASSERT_EQ(doc->TheHelps.size(), 1u);
  EXPECT_EQ(doc->TheHelps[0]->keyword, "GUARD");
  EXPECT_EQ(Lines(view), DocLines(*doc, RecordKind::Helps));
  EXPECT_EQ(view.GetSelIndex(), 0);
  EXPECT_TRUE(area.services.Calls().empty()) << "no question of the view's own";
}

TEST_F(ListViewTest, CopyPutsTheSelectedRecordOnTheClipboard) {
  TAreaListView& view = View(RecordKind::Rooms);
  view.SetSelIndex(1);
  view.EvCommand(CM_EDITCOPY, BN_CLICKED);
  // rfind(text, 0) == 0 is a prefix test: the clipboard starts with the room's area-file text,
  // with CRLF line ends.
  EXPECT_EQ(area.services.clipboard.rfind("#3002\r\nThe Yard~\r\n", 0), 0u) << area.services.clipboard;
  // Copying leaves the room count and the dirty flag as they were.
  EXPECT_EQ(doc->TheRooms.size(), 3u);
  EXPECT_FALSE(doc->IsDirty());
}

TEST_F(ListViewTest, CutDeletesOnlyARecordWhoseTextReachedTheClipboard) {
  // A room: copied, then deleted (the document asks about the mobile reset into it).
  TAreaListView& rooms = View(RecordKind::Rooms);
  rooms.SetSelIndex(2);
  // The answer to the document's own warning before a room is deleted. IDYES lets the delete go
  // on.
  area.services.AnswerBox(IDYES, "Warning:  Editor will not automatically delete mobiles reset to this room.  Continue?");
  rooms.EvCommand(CM_EDITCUT, BN_CLICKED);
  EXPECT_EQ(area.services.clipboard.rfind("#3003\r\nThe Cellar~", 0), 0u) << area.services.clipboard;
  EXPECT_EQ(doc->TheRooms.size(), 2u);
  EXPECT_EQ(Lines(rooms), DocLines(*doc, RecordKind::Rooms));

  // A help has no area-file text of its own: it stays, and so does the clipboard.
  area.services.clipboard = "before";
  TAreaListView& helps = View(RecordKind::Helps);
  helps.EvCommand(CM_EDITCUT, BN_CLICKED);
  EXPECT_EQ(doc->TheHelps.size(), 2u);
  EXPECT_EQ(area.services.clipboard, "before");

  // An equipment line copies as an empty text: it stays too.
  TAreaListView& resets = View(RecordKind::Resets);
  // kGuardSword is the index of an equipment reset in kItemArea's reset list.
  resets.SetSelIndex(kGuardSword);
  size_t count = doc->TheResets.size();
  resets.EvCommand(CM_EDITCUT, BN_CLICKED);
  EXPECT_EQ(doc->TheResets.size(), count);

  // A clipboard that refuses the text keeps the record in the area.
  area.services.clipboardFails = true;
  rooms.SetSelIndex(0);
  rooms.EvCommand(CM_EDITCUT, BN_CLICKED);
  EXPECT_EQ(doc->TheRooms.size(), 2u);
}

// Helps reading "1: ab", "1: AB" and "1: xab".
const char* const kSearchArea =
    "#AREA\t{ 1 50} Search~\n"
    "#HELPS\n1 ab~\none\n~\n1 AB~\ntwo\n~\n1 xab~\nthree\n~\n0 $~\n"
    "#$\n";

TEST_F(ListViewTest, FindIsCaseSensitiveStartsAtTheTopAndFindNextGoesOnWithoutWrapping) {
  Load(kSearchArea);
  TAreaListView& view = View(RecordKind::Helps);
  ASSERT_EQ(Lines(view), (std::vector<std::string>{"1: ab", "1: AB", "1: xab"}));

  view.SetSelIndex(2);
  dialogs.Expect(TInputDialog::ResourceId, Search("ab"));
  view.EvCommand(CM_EDITFIND, BN_CLICKED);
  EXPECT_EQ(view.GetSelIndex(), 0);
  EXPECT_STREQ(view.GetFindText(), "ab");
  view.EvCommand(CM_EDITFINDNEXT, BN_CLICKED);
  EXPECT_EQ(view.GetSelIndex(), 2);
  EXPECT_EQ(Beeps(), 0u);
  view.EvCommand(CM_EDITFINDNEXT, BN_CLICKED);
  EXPECT_EQ(view.GetSelIndex(), 2);
  EXPECT_EQ(Beeps(), 1u);
  EXPECT_EQ(Boxes(), 0u);

  // The prompt offers the last search text; upper case finds only itself.
  dialogs.Expect(TInputDialog::ResourceId, Search("AB", "ab"));
  view.EvCommand(CM_EDITFIND, BN_CLICKED);
  EXPECT_EQ(view.GetSelIndex(), 1);
  area.services.AnswerBox(IDOK, "Not found", "ARVEL");
  view.EvCommand(CM_EDITFINDNEXT, BN_CLICKED);
  ASSERT_EQ(Boxes(), 1u);
  EXPECT_EQ(area.services.CallsOf(Kind::MessageBox)[0].flags, MB_OK | MB_ICONINFORMATION);
  EXPECT_EQ(view.GetSelIndex(), 2) << "the last line stays selected";
  view.EvCommand(CM_EDITFINDNEXT, BN_CLICKED);
  EXPECT_EQ(Beeps(), 2u);

  // Cancel changes nothing, not even the search text.
  view.SetSelIndex(1);
  dialogs.Expect(TInputDialog::ResourceId, Search("xab", "AB", IDCANCEL));
  view.EvCommand(CM_EDITFIND, BN_CLICKED);
  EXPECT_EQ(view.GetSelIndex(), 1);
  EXPECT_STREQ(view.GetFindText(), "AB");

  // An empty text matches the first line it looks at.
  dialogs.Expect(TInputDialog::ResourceId, Search("", "AB"));
  view.EvCommand(CM_EDITFIND, BN_CLICKED);
  EXPECT_EQ(view.GetSelIndex(), 0);
  view.EvCommand(CM_EDITFINDNEXT, BN_CLICKED);
  EXPECT_EQ(view.GetSelIndex(), 1);

  // A text the list lacks: searched to the end, where the selection stays.
  dialogs.Expect(TInputDialog::ResourceId, Search("zz"));
  area.services.AnswerBox(IDOK, "Not found", "ARVEL");
  view.EvCommand(CM_EDITFIND, BN_CLICKED);
  EXPECT_EQ(view.GetSelIndex(), 2);
}

TEST_F(ListViewTest, TheSearchTextTakesAtMost255Characters) {
  TAreaListView& view = View(RecordKind::Rooms);
  dialogs.Expect(TInputDialog::ResourceId, [](TDialogUser& user) {
    // 300 characters are typed, but only the first 255 are kept as the search text. No room holds
    // them, so the "Not found" box is answered.
    user.Type(TInputDialog::ID_INPUT, std::string(300, 'h'));
    user.Click(IDOK);
  });
  area.services.AnswerBox(IDOK, "Not found", "ARVEL");
  view.EvCommand(CM_EDITFIND, BN_CLICKED);
  EXPECT_EQ(std::string(view.GetFindText()), std::string(255, 'h'));
}

// A store, as an editor does it, of one record of a kind: a copy of record
// `from` appended (index -1) or stored over record `index`, with a change
// that shows in its line.
void StoreOf(TAreaDocument& doc, int nWhich, int from, int index) {
  switch (nWhich) {
    case RecordKind::Mobiles: {
      TMobile m(*doc.TheMobiles[static_cast<size_t>(from)]);
      m.short_descr = "the changed mob";
      if (index < 0) m.vnum = 3050;
      doc.MobileSave(m, index);
      break;
    }
    case RecordKind::Objects: {
      TObject o(*doc.TheObjects[static_cast<size_t>(from)]);
      o.short_descr = "a changed thing";
      if (index < 0) o.vnum = 3050;
      doc.ObjectSave(o, index);
      break;
    }
    case RecordKind::Rooms: {
      TRoom r(*doc.TheRooms[static_cast<size_t>(from)]);
      r.name = "The Changed Room";
      if (index < 0) r.vnum = 3050;
      doc.RoomSave(r, index);
      break;
    }
    case RecordKind::Helps: {
      THelpData h(*doc.TheHelps[static_cast<size_t>(from)]);
      h.keyword = "CHANGED";
      doc.HelpSave(h, index);
      break;
    }
    case RecordKind::Shops: {
      TShopData s(*doc.TheShops[static_cast<size_t>(from)]);
      s.keeper = 3000;
      doc.ShopSave(s, index);
      break;
    }
    case RecordKind::Resets: {
      TReset r(*doc.TheResets[static_cast<size_t>(from)]);
      r.comment = " changed";
      doc.SaveReset(r, index);
      break;
    }
    case RecordKind::MobResets: {
      WorkMobReset r(*doc.TheMobResets[static_cast<size_t>(from)]);
      r.reset.arg2 = 7;
      doc.SaveMobReset(r.reset, index);
      break;
    }
  }
}

TEST_F(ListViewTest, AnAppendOrAModificationReplacesItsLineAndSelectsIt) {
  // The area and all seven views are rebuilt for each kind, so one kind's stores cannot affect the
  // next pass. The all[k] lookups rely on kEveryKind listing the kinds from 0 upward.
  for (int nWhich : kEveryKind) {
    SCOPED_TRACE("kind " + std::to_string(nWhich));
    Load(kItemArea);
    std::vector<TAreaListView*> all;
    for (int k : kEveryKind) all.push_back(&View(k));
    // Every other list keeps its selection and its lines, but for the lines
    // that name the changed record, which follow it.
    for (TAreaListView* v : all) v->SetSelIndex(v->GetCount() - 1);
    std::vector<std::vector<std::string>> before;
    for (TAreaListView* v : all) before.push_back(Lines(*v));
    auto untouched = [&](int changed) {
      for (int k : kEveryKind) {
        // A new or changed mobile reset brings reset lines along.
        if (k == changed || (changed == RecordKind::MobResets && k == RecordKind::Resets)) continue;
        EXPECT_EQ(all[static_cast<size_t>(k)]->GetSelIndex(), all[static_cast<size_t>(k)]->GetCount() - 1) << k;
        // Kinds 0 to 3 (mobiles, objects, rooms, helps) must keep their exact lines. Shops, resets
        // and mobile resets name other records, so they are compared with the document instead.
        EXPECT_EQ(Lines(*all[static_cast<size_t>(k)]), k <= 3 ? before[static_cast<size_t>(k)] : DocLines(*doc, k)) << k;
      }
    };
    TAreaListView& view = *all[static_cast<size_t>(nWhich)];
    size_t count = static_cast<size_t>(view.GetCount());

    // A modification: record 0 is stored over itself with a changed field.
    StoreOf(*doc, nWhich, 0, 0);
    EXPECT_EQ(Lines(view), DocLines(*doc, nWhich));
    EXPECT_EQ(view.GetSelIndex(), 0) << "the changed line is selected";
    untouched(nWhich);

    view.SetSelIndex(1);
    StoreOf(*doc, nWhich, 0, -1);
    EXPECT_EQ(Lines(view), DocLines(*doc, nWhich));
    EXPECT_GT(static_cast<size_t>(view.GetCount()), count);
    EXPECT_EQ(view.GetSelIndex(), view.GetCount() - 1) << "the appended line is selected";
    untouched(nWhich);
  }
}

TEST_F(ListViewTest, TheFirstLineOneActionAddsOrChangesTakesTheSelectionUnlessTheListOpenedTheEditor) {
  TAreaListView& view = View(RecordKind::Rooms);
  ASSERT_GE(view.GetCount(), 3);
  // An editor's OK: the room it edits, then a neighbour's reverse exit.
  view.SetSelIndex(0);
  // Both stores fall in one guarded command. Only the first, room 1, takes the selection; the
  // later store to room 2 does not.
  arvel::GuardedCommand([&] {
    StoreOf(*doc, RecordKind::Rooms, 1, 1);
    StoreOf(*doc, RecordKind::Rooms, 2, 2);
  });
  EXPECT_EQ(view.GetSelIndex(), 1);
  // The next action's change takes it again, also from a command given
  // inside another handler (a button of a modal editor).
  arvel::GuardedCall([&] { arvel::GuardedCommand([&] { StoreOf(*doc, RecordKind::Rooms, 2, 2); }); });
  EXPECT_EQ(view.GetSelIndex(), 2);
  // A new room, then a neighbour: the new one stays selected.
  arvel::GuardedCommand([&] {
    StoreOf(*doc, RecordKind::Rooms, 0, -1);
    StoreOf(*doc, RecordKind::Rooms, 0, 0);
  });
  EXPECT_EQ(view.GetSelIndex(), view.GetCount() - 1);
  EXPECT_EQ(Lines(view), DocLines(*doc, RecordKind::Rooms));

  // An editor opened from this list: whatever its OK stores, the selection
  // stays on the line it was opened from, and a new record's line takes it.
  TEditorRegistration editor(RecordKind::Rooms, [&](TAreaDocument& d, int index, TMercObj*) {
    arvel::GuardedCommand([&] {
      StoreOf(d, RecordKind::Rooms, 2, 2);  // a neighbour first
      if (index < 0) StoreOf(d, RecordKind::Rooms, 0, -1);
      if (index >= 0) StoreOf(d, RecordKind::Rooms, index, index);
    });
    return IDOK;
  });
  view.SetSelIndex(1);
  arvel::GuardedCommand([&] { view.EvCommand(CM_EDITITEM, BN_CLICKED); });
  EXPECT_EQ(view.GetSelIndex(), 1);
  arvel::GuardedCommand([&] { view.EvCommand(CM_EDITADD, BN_CLICKED); });
  EXPECT_EQ(view.GetSelIndex(), view.GetCount() - 1);
}

TEST_F(ListViewTest, ChangesOfAnotherKindRefreshTheListsThatNameTheirRecords) {
  std::vector<TAreaListView*> all;
  for (int k = 0; k <= 6; ++k) all.push_back(&View(k));
  std::vector<int> selected;
  for (TAreaListView* v : all) {
    v->SetSelIndex(v->GetCount() - 1);
    selected.push_back(v->GetSelIndex());
  }
  // A keeper renamed, a mobile appended, a room renamed: the shops, resets
  // and mobile resets show their names at once, the other lists keep
  // their lines, and only the selections of the changed kinds move.
  TMobile merchant(*doc->TheMobiles[1]);
  merchant.short_descr = "the grocer";
  doc->MobileSave(merchant, 1);
  EXPECT_EQ(all[4]->GetString(0), "#3001: the grocer");
  TMobile newcomer(*doc->TheMobiles[0]);
  newcomer.vnum = 3050;
  doc->MobileSave(newcomer, -1);
  TRoom hall(*doc->TheRooms[0]);
  hall.name = "The Great Hall";
  doc->RoomSave(hall, 0);
  for (int k = 0; k <= 6; ++k) {
    EXPECT_EQ(Lines(*all[static_cast<size_t>(k)]), DocLines(*doc, k)) << k;
    // The appended mobile, and the renamed room.
    int expected = k == 0 ? all[0]->GetCount() - 1 : k == 2 ? 0 : selected[static_cast<size_t>(k)];
    EXPECT_EQ(all[static_cast<size_t>(k)]->GetSelIndex(), expected) << k;
  }
}

TEST_F(ListViewTest, DeletingAMobileMovesItsListsSelectionAndReloadsTheListsThatNameIt) {
  std::vector<TAreaListView*> all;
  for (int k : kEveryKind) all.push_back(&View(k));
  // Selections are set in the lists that name mobiles, to check that the reload keeps them.
  all[RecordKind::Resets]->SetSelIndex(kMerchantKey);
  all[RecordKind::MobResets]->SetSelIndex(1);
  all[RecordKind::Mobiles]->SetSelIndex(0);
  ASSERT_TRUE(doc->DeleteItem(RecordKind::Mobiles, 0));
  for (int k : kEveryKind) EXPECT_EQ(Lines(*all[static_cast<size_t>(k)]), DocLines(*doc, k)) << k;
  EXPECT_EQ(all[RecordKind::Mobiles]->GetSelIndex(), 0) << "the neighbour took the deleted line's place";
  EXPECT_EQ(all[RecordKind::Shops]->GetSelIndex(), 0);
  EXPECT_EQ(all[RecordKind::Resets]->GetSelIndex(), kMerchantKey);
  EXPECT_EQ(all[RecordKind::MobResets]->GetSelIndex(), 1);
  // The resets name the deleted mobile by its vnum now.
  EXPECT_EQ(all[RecordKind::Resets]->GetString(kGuardM).rfind("#3000: ??? to ", 0), 0u)
      << all[RecordKind::Resets]->GetString(kGuardM);
}

TEST_F(ListViewTest, DeletingTheLastLineSelectsTheLineBeforeIt) {
  TAreaListView& rooms = View(RecordKind::Rooms);
  rooms.SetSelIndex(2);
  // The answer for the document's question before a room is deleted. No text is given, so any
  // message is accepted.
  area.services.AnswerBox(IDYES);
  ASSERT_TRUE(doc->DeleteItem(RecordKind::Rooms, 2));
  EXPECT_EQ(Lines(rooms), DocLines(*doc, RecordKind::Rooms));
  EXPECT_EQ(rooms.GetSelIndex(), 1);
  // A line deleted elsewhere than at the selection: the selection moves on by one.
  TAreaListView& objects = View(RecordKind::Objects);
  objects.SetSelIndex(0);
  ASSERT_TRUE(doc->DeleteItem(RecordKind::Objects, 3));
  EXPECT_EQ(Lines(objects), DocLines(*doc, RecordKind::Objects));
  EXPECT_EQ(objects.GetSelIndex(), 1);
}

TEST_F(ListViewTest, DeletingTheSelectedLineSelectsOneOfItsNeighbours) {
  const char* const fourHelps =
      "#AREA\t{ 1 50} Four~\n#HELPS\n1 a~\none\n~\n1 b~\ntwo\n~\n1 c~\nthree\n~\n1 d~\nfour\n~\n0 $~\n#$\n";
  const std::vector<std::string> names = {"1: a", "1: b", "1: c", "1: d"};
  // Each pass loads four helps afresh and deletes the selected one. The new selection must read as
  // the line just above or just below it.
  for (int selected = 0; selected < 4; ++selected) {
    Load(fourHelps);
    TAreaListView& helps = View(RecordKind::Helps);
    helps.SetSelIndex(selected);
    ASSERT_TRUE(doc->DeleteItem(RecordKind::Helps, selected));
    ASSERT_EQ(helps.GetCount(), 3);
    std::string now = helps.GetSelString();
    bool neighbour = (selected > 0 && now == names[static_cast<size_t>(selected - 1)]) ||
                     (selected < 3 && now == names[static_cast<size_t>(selected + 1)]);
    EXPECT_TRUE(neighbour) << "deleted " << names[static_cast<size_t>(selected)] << ", selected " << now;
  }
}

TEST_F(ListViewTest, LinesKeepTheirBytes) {
  // The room name holds bytes outside ASCII, and its line must show them unchanged.
  Load("#AREA\t{ 1 50} Bytes~\n#ROOMS\n#1\nCaf\xE9 \x80 \x81 \x9F~\n~\n0 0 0\nS\n#0\n#$\n");
  TAreaListView& rooms = View(RecordKind::Rooms);
  ASSERT_EQ(rooms.GetCount(), 1);
  EXPECT_EQ(rooms.GetString(0), "#1: Caf\xE9 \x80 \x81 \x9F");
  EXPECT_EQ(rooms.GetItemData(0), 0u);
  dialogs.Expect(TInputDialog::ResourceId, Search("\xE9 \x80"));
  rooms.SetSelIndex(-1);
  rooms.EvCommand(CM_EDITFIND, BN_CLICKED);
  EXPECT_EQ(rooms.GetSelIndex(), 0);
}

TEST_F(ListViewTest, DeletingAMobileResetReloadsTheResetListsAndTheShopsOnly) {
  std::vector<TAreaListView*> all;
  for (int k : kEveryKind) all.push_back(&View(k));
  const int kept[] = {RecordKind::Mobiles, RecordKind::Objects, RecordKind::Rooms, RecordKind::Helps};
  const int reloaded[] = {RecordKind::Shops, RecordKind::Resets, RecordKind::MobResets};
  for (int k : kept) all[static_cast<size_t>(k)]->SetSelIndex(1);
  // A changed keeper, whose line the shops show.
  TMobile merchant(*doc->TheMobiles[1]);
  merchant.short_descr = "the grocer";
  doc->MobileSave(merchant, 1);
  // The save selected its changed line, so the mobiles selection is set to 1 again before the
  // lines are recorded.
  all[RecordKind::Mobiles]->SetSelIndex(1);
  // Sized by kind count and indexed by kind. Only the kept kinds are filled.
  std::vector<std::vector<std::string>> before(kKindCount);
  for (int k : kept) before[static_cast<size_t>(k)] = Lines(*all[static_cast<size_t>(k)]);
  all[RecordKind::MobResets]->SetSelIndex(1);
  all[RecordKind::Resets]->SetSelIndex(2);

  ASSERT_TRUE(doc->DeleteItem(RecordKind::MobResets, 0));
  for (int k : kept) {
    EXPECT_EQ(Lines(*all[static_cast<size_t>(k)]), before[static_cast<size_t>(k)]) << k;
    EXPECT_EQ(all[static_cast<size_t>(k)]->GetSelIndex(), 1) << k;
  }
  for (int k : reloaded) EXPECT_EQ(Lines(*all[static_cast<size_t>(k)]), DocLines(*doc, k)) << k;
  EXPECT_EQ(all[RecordKind::Shops]->GetString(0), "#3001: the grocer");
  EXPECT_EQ(all[RecordKind::MobResets]->GetSelIndex(), 1);
  EXPECT_EQ(all[RecordKind::Resets]->GetSelIndex(), 2);
}

TEST_F(ListViewTest, AReloadOnADeleteKeepsTheTopLineInView) {
  // Enough resets to scroll.
  std::string text = kItemArea;
  std::string many;
  // Sixty object resets are inserted before the "S" that ends the reset section, giving enough
  // lines to scroll.
  for (int i = 0; i < 60; ++i) many += "O 0 3010 100 3001\n";
  text.insert(text.find("S\n\n#SHOPS"), many);
  Load(text);
  TAreaListView& resets = View(RecordKind::Resets);
  // The widget is given a small size and shown, so that it really scrolls and SetTopIndex has an
  // effect.
  resets.GetHandle()->resize(300, 120);
  resets.GetHandle()->show();
  resets.SetTopIndex(30);
  resets.SetSelIndex(35);
  ASSERT_EQ(resets.GetTopIndex(), 30);
  // Deleting a help reloads the reset list. Both the selection, 35, and the top line, 30, come
  // back as they were.
  ASSERT_TRUE(doc->DeleteItem(RecordKind::Helps, 0));
  EXPECT_EQ(resets.GetSelIndex(), 35);
  EXPECT_EQ(resets.GetTopIndex(), 30);
  // With nothing selected, nothing is selected after the reload either.
  resets.SetSelIndex(-1);
  ASSERT_TRUE(doc->DeleteItem(RecordKind::Helps, 0));
  EXPECT_EQ(resets.GetSelIndex(), -1);
}

// Marks every line of a list; a line the list builds again has no mark.
constexpr int kMark = Qt::UserRole + 40;
void MarkLines(TAreaListView& view) {
  // The view's handle must be a QListWidget for the marks to be set and read.
  auto* list = dynamic_cast<QListWidget*>(view.GetHandle());
  for (int i = 0; i < list->count(); ++i) list->item(i)->setData(kMark, true);
}
int MarkedLines(TAreaListView& view) {
  auto* list = dynamic_cast<QListWidget*>(view.GetHandle());
  int marked = 0;
  for (int i = 0; i < list->count(); ++i) marked += list->item(i)->data(kMark).toBool();
  return marked;
}

TEST_F(ListViewTest, ANoticeChangesOnlyTheLineItNamesWhateverTheListsLength) {
  std::vector<TAreaListView*> all;
  for (int k : kEveryKind) all.push_back(&View(k));
  for (TAreaListView* v : all) MarkLines(*v);
  // A modification and an append touch their own line; every other stays.
  TMobile guard(*doc->TheMobiles[0]);
  guard.short_descr = "the old guard";
  doc->MobileSave(guard, 0);
  guard.vnum = 3050;
  doc->MobileSave(guard, -1);
  EXPECT_EQ(all[RecordKind::Mobiles]->GetString(0), "#3000: the old guard");
  EXPECT_EQ(MarkedLines(*all[RecordKind::Mobiles]), all[RecordKind::Mobiles]->GetCount() - 1)
      << "only the new line is new";
  // A delete refreshes the lists that name other records in place: their
  // lines read as a reload gives them, without being built again.
  ASSERT_TRUE(doc->DeleteItem(RecordKind::Mobiles, 0));
  for (int k : kEveryKind) {
    SCOPED_TRACE(k);
    EXPECT_EQ(Lines(*all[static_cast<size_t>(k)]), DocLines(*doc, k));
    int untouched =
        k == RecordKind::Mobiles ? all[RecordKind::Mobiles]->GetCount() - 1 : all[static_cast<size_t>(k)]->GetCount();
    EXPECT_EQ(MarkedLines(*all[static_cast<size_t>(k)]), untouched);
  }
}

TEST_F(ListViewTest, RenumberingRebuildsEveryListWithTheFirstLineSelected) {
  std::vector<TAreaListView*> all;
  for (int k : kEveryKind) all.push_back(&View(k));
  for (TAreaListView* v : all) v->SetSelIndex(1);
  ASSERT_TRUE(doc->Renumber(100));
  for (int k : kEveryKind) {
    EXPECT_EQ(Lines(*all[static_cast<size_t>(k)]), DocLines(*doc, k)) << k;
    EXPECT_EQ(all[static_cast<size_t>(k)]->GetSelIndex(), 0) << k;
  }
  EXPECT_EQ(all[RecordKind::Rooms]->GetString(0), "#100: The Hall");
}

TEST_F(ListViewTest, TheViewKnowsItsOwnWindow) {
  TAreaListView& rooms = View(RecordKind::Rooms);
  TAreaListView& helps = View(RecordKind::Helps);
  // A notice naming the rooms view. Only that view answers yes to vnIsWindow.
  TWindowNotice mine(&rooms);
  EXPECT_TRUE(rooms.Notify(vnIsWindow, &mine));
  EXPECT_FALSE(helps.Notify(vnIsWindow, &mine));
}

// A list whose window cannot be set up.
class TBrokenListView : public TRoomListView {
 public:
  using TRoomListView::TRoomListView;
  // Throws during window setup. The test expects Create to report success, leave the list empty
  // and show one OK box.
  void SetupWindow() override { throw TXOwl("no window"); }
};

TEST_F(ListViewTest, AViewWhoseWindowCannotBeMadeSaysSoAndStaysEmpty) {
  TBrokenListView view(*doc);
  area.services.AnswerBox(IDOK, "Insufficient memory for view.");
  EXPECT_TRUE(view.Create());
  EXPECT_EQ(view.GetCount(), 0);
  auto boxes = area.services.CallsOf(Kind::MessageBox);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].flags & MB_TYPEMASK, MB_OK);
}

TEST_F(ListViewTest, AViewClosesFreelyBesideAnotherButTheLastAsksToSaveAChangedArea) {
  TDocManager manager(dmMDI);
  // The manager is local to the test and destroyed before the fixture resets doc, so the last line
  // detaches it from the document.
  doc->SetDocManager(&manager);
  TAreaListView& rooms = View(RecordKind::Rooms);
  doc->SetDirty();
  {
    THelpListView helps(*doc);
    ASSERT_TRUE(helps.Create());
    EXPECT_TRUE(rooms.CanClose());
    EXPECT_TRUE(area.services.Calls().empty());
  }
  // Now rooms is the last view of a dirty area. Cancel keeps it open, and No lets it close without
  // saving.
  area.services.AnswerBox(IDCANCEL, "The document has been changed.\n\nDo you want to save the changes?");
  EXPECT_FALSE(rooms.CanClose());
  area.services.AnswerBox(IDNO);
  EXPECT_TRUE(rooms.CanClose());
  doc->SetDocManager(nullptr);
}

TEST_F(ListViewTest, AnAreaOfThirtyTwoThousandRoomsFillsItsList) {
  std::string text = "#AREA\t{ 1 50} Big~\n#ROOMS\n";
  // vnums 1 to 32767 give 32767 rooms. The last one sits at index 32766.
  for (int vnum = 1; vnum <= 32767; ++vnum) text += "#" + std::to_string(vnum) + "\nA room~\n~\n0 0 0\nS\n";
  text += "#0\n#$\n";
  Load(text);
  TAreaListView& rooms = View(RecordKind::Rooms);
  ASSERT_EQ(rooms.GetCount(), 32767);
  EXPECT_EQ(rooms.GetString(32766), "#32767: A room");
  EXPECT_EQ(rooms.GetSelIndex(), 0);
}

}  // namespace
}  // namespace arvel::test
