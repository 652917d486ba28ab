// The exit editor: what it shows of an exit, the questions its OK asks about
// the other side, the reverse exit it queues, and the door position.
#include <gtest/gtest.h>

#include "dialogs/editor_app.h"
#include "tests/dialogs/room_editor_test_support.h"

namespace {

using namespace arvel::test;
using namespace arvel::test::exitdlg;

// The destination list as the dialog shows it: [none] first, then the area's rooms, so index 2 is
// room 3002.
const std::vector<std::string> kRooms = {"[none]", "#3001: The Hall", "#3002: The Yard", "#3003: The Cellar"};

class ExitDialog : public RoomEditor {
 protected:
  // The room editor's queue.
  struct Queue {
    // A non-null entry in rooms marks a slot as used; others at the same index holds the exit
    // queued with it.
    TRoom* rooms[6] = {};
    TExit others[6];
  };
  // Returns Execute's result, the id of the button that closed the dialog, which the tests compare
  // with IDOK and IDCANCEL.
  int Run(TExit& exit, int direction, int16_t roomVnum, TRoom* theRoom, Queue& queue,
          TScriptedDialogs::Script script) {
    dialogs.Expect(kExitDlg, std::move(script));
    TExitDialog dialog(nullptr, doc.get(), &exit, direction, roomVnum, queue.rooms, theRoom, queue.others);
    return dialog.Execute();
  }
  // True when no slot holds a room; others is not looked at.
  bool QueueEmpty(const Queue& queue) const {
    for (TRoom* room : queue.rooms)
      if (room) return false;
    return true;
  }
};

// Index 2 of the list is room 3002, the exit's destination. The keyword typed before Cancel is
// discarded, and Help asks for topic 23007 without closing the dialog.
TEST_F(ExitDialog, ShowsTheExitWithItsDoorReset) {
  TExit exit = Room(3001)->exit[0];
  Queue queue;
  int result = Run(exit, 0, 3001, Room(3001), queue, [](TDialogUser& user) {
    EXPECT_EQ(user.Dialog().GetCaption(), "Exit");
    EXPECT_EQ(user.Lines(kToRoom), kRooms);
    EXPECT_EQ(user.SelIndex(kToRoom), 2);
    EXPECT_EQ(user.Lines(kKey), (std::vector<std::string>{"[none]", "#3011: a brass key"}));
    EXPECT_EQ(user.SelIndex(kKey), 1);
    EXPECT_EQ(user.Text(kKeyword), "door");
    EXPECT_EQ(user.Text(kDescr), "North is the yard.\n");
    EXPECT_TRUE(user.IsChecked(kClosed));
    for (int id : {kOpen, kClosed, kLocked, kDontSet}) EXPECT_TRUE(user.IsEnabled(id)) << id;
    EXPECT_EQ(user.Dialog().ChildWithId(kDescr)->GetWindowFont(), TEditorApp::FixedFont().GetQFont());
    user.Click(kHelp);
    user.Type(kKeyword, "gate");
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(result, IDCANCEL);
  EXPECT_EQ(exit.keyword, "door");
  EXPECT_EQ(HelpTopics(), std::vector<uint32_t>{23007});
}

// The radios follow the door reset's arg3 when there is one, else Don't set; nInitialPosition is
// given a different value first to show it is not read.
TEST_F(ExitDialog, TheRadiosShowTheDoorResetNotTheDoorPosition) {
  struct Case {
    int16_t exitInfo;
    int16_t resetState;  // -1: no door reset
    int checked;         // 0: none
  };
  TReset* reset = doc->TheResets[kDoorD];
  // For example Case{1, 2, kLocked}: a door whose reset has arg3 2 opens with Locked checked and
  // stores 2; Case{0, 0, 0}: a non-door shows no radio checked and all of them disabled.
  for (const Case& c : {Case{1, 0, kOpen}, Case{1, 1, kClosed}, Case{1, 2, kLocked}, Case{1, -1, kDontSet},
                        Case{0, 0, 0}, Case{0, 2, kLocked}, Case{0, -1, kDontSet}}) {
    SCOPED_TRACE(std::to_string(c.exitInfo) + " " + std::to_string(c.resetState));
    TExit exit = Room(3001)->exit[0];
    exit.exit_info = c.exitInfo;
    exit.InitialPosition = c.resetState < 0 ? nullptr : reset;
    if (c.resetState >= 0) reset->arg3 = c.resetState;
    exit.nInitialPosition = 3 - c.exitInfo;  // changed since: the radios don't show it
    Queue queue;
    Run(exit, 0, 3001, Room(3001), queue, [&](TDialogUser& user) {
      for (int id : {kOpen, kClosed, kLocked, kDontSet}) {
        EXPECT_EQ(user.IsChecked(id), id == c.checked) << id;
        EXPECT_EQ(user.IsEnabled(id), c.exitInfo != 0) << id;
      }
      user.Click(IDOK);
    });
    // A door takes the radio checked; a non-door keeps its door position.
    int expected = 3 - c.exitInfo;
    // Trace: exitInfo 0 keeps 3 - 0 = 3; exitInfo 1 with kClosed stores 1, with kDontSet stores 3.
    if (c.exitInfo) expected = c.checked == kOpen ? 0 : c.checked == kClosed ? 1 : c.checked == kLocked ? 2 : 3;
    EXPECT_EQ(exit.nInitialPosition, expected);
  }
}

TEST_F(ExitDialog, TabIntoTheDoorPositionFocusesTheCheckedRadio) {
  struct Case {
    int16_t resetState;  // -1: no door reset
    int checked;
    int position;  // stored by OK
  };
  TReset* reset = doc->TheResets[kDoorD];
  // Tab from the description lands on the checked radio; Space there keeps the same choice, so OK
  // stores the position matching the reset.
  for (const Case& c : {Case{0, kOpen, 0}, Case{1, kClosed, 1}, Case{2, kLocked, 2}, Case{-1, kDontSet, 3}}) {
    SCOPED_TRACE(c.resetState);
    TExit exit = Room(3001)->exit[0];
    exit.exit_info = 1;
    exit.InitialPosition = c.resetState < 0 ? nullptr : reset;
    if (c.resetState >= 0) reset->arg3 = c.resetState;
    Queue queue;
    Run(exit, 0, 3001, Room(3001), queue, [&](TDialogUser& user) {
      user.Focus(kDescr);
      user.PressKey(Qt::Key_Tab);
      EXPECT_EQ(user.FocusId(), c.checked);
      user.PressKey(Qt::Key_Space);  // changes nothing
      user.PressKey(Qt::Key_Tab);
      EXPECT_EQ(user.FocusId(), IDOK);
      user.PressKey(Qt::Key_Backtab, Qt::ShiftModifier);
      EXPECT_EQ(user.FocusId(), c.checked);
      user.Click(IDOK);
    });
    EXPECT_EQ(exit.nInitialPosition, c.position);
  }
}

// [none] as key stores -1, the description's LF line ends come back as CR LF, and Locked stores 2;
// the room stays 3002, so no box appears and nothing is queued.
TEST_F(ExitDialog, OkStoresTheExitAsEditedWhenTheDestinationStays) {
  TExit exit = Room(3001)->exit[0];
  Queue queue;
  int result = Run(exit, 0, 3001, Room(3001), queue, [](TDialogUser& user) {
    user.Select(kKey, 0);
    user.Type(kKeyword, "gate");
    user.Type(kDescr, "The yard lies north.\nBeyond, the wall.");
    user.Click(kLocked);
    user.Click(IDOK);
  });
  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(exit.vnum, 3002);
  EXPECT_EQ(exit.to_room, Room(3002));
  EXPECT_EQ(exit.key, -1);
  EXPECT_EQ(exit.keyword, "gate");
  EXPECT_EQ(exit.description, "The yard lies north.\r\nBeyond, the wall.");
  EXPECT_EQ(exit.nInitialPosition, 2);
  EXPECT_TRUE(BoxTexts().empty());
  EXPECT_TRUE(QueueEmpty(queue));
}

// The other side leads back here, so choosing [none] asks one OK/Cancel question; Cancel keeps the
// dialog open with the exit unchanged, OK clears it.
TEST_F(ExitDialog, NoneForAnExitWhoseOtherSideLeadsBackAsksOnlyAboutThatSide) {
  TExit exit = Room(3001)->exit[0];
  Queue queue;
  Run(exit, 0, 3001, Room(3001), queue, [&](TDialogUser& user) {
    user.Select(kToRoom, 0);
    // Set before the click, since the box appears during it.
    Answer(IDCANCEL, "The other side of this exit will *NOT* be disconnected.");
    user.Click(IDOK);
    EXPECT_TRUE(user.IsOpen());
    EXPECT_EQ(exit.vnum, 3002);
    Answer(IDOK, "The other side of this exit will *NOT* be disconnected.");
    user.Click(IDOK);
  });
  EXPECT_EQ(exit.vnum, -1);
  EXPECT_EQ(exit.to_room, nullptr);
  EXPECT_TRUE(QueueEmpty(queue));
  EXPECT_EQ(boxes().CallsOf(TScriptedServices::Kind::MessageBox)[0].flags,
            static_cast<unsigned>(MB_OKCANCEL | MB_ICONQUESTION));
}

// For each answer to the reverse-exit question: Yes moves the exit and queues a way back in slot
// 0, No moves it without one, Cancel keeps the dialog open and the exit as it was.
TEST_F(ExitDialog, MovingAnExitAsksAboutBothSidesAndMayQueueAReverseExit) {
  struct Case {
    int answer;
    bool queued;
  };
  for (const Case& c : {Case{IDYES, true}, Case{IDNO, false}, Case{IDCANCEL, false}}) {
    SCOPED_TRACE(c.answer);
    TRoom* hall = Room(3001);
    TExit exit = hall->exit[0];
    Queue queue;
    int result = Run(exit, 0, 3001, hall, queue, [&](TDialogUser& user) {
      user.SelectString(kToRoom, "#3003: The Cellar");
      Answer(IDOK, "The other side of this exit will *NOT* be disconnected.");
      Answer(c.answer, "Create reverse Exit?");
      user.Click(IDOK);
      // The Cancel answer leaves the dialog open, so the script closes it itself.
      if (c.answer == IDCANCEL) {
        EXPECT_TRUE(user.IsOpen());
        user.Click(IDCANCEL);
      }
    });
    if (c.answer == IDCANCEL) {
      EXPECT_EQ(result, IDCANCEL);
      EXPECT_EQ(exit.vnum, 3002);
    } else {
      EXPECT_EQ(exit.vnum, 3003);
      EXPECT_EQ(exit.to_room, Room(3003));
    }
    EXPECT_EQ(queue.rooms[0] != nullptr, c.queued);
    if (c.queued) {
      EXPECT_EQ(queue.rooms[0], Room(3003));
      const TExit& back = queue.others[0];
      EXPECT_EQ(back.vnum, 3001);
      EXPECT_EQ(back.to_room, hall);
      EXPECT_EQ(back.exit_info, 0x1);
      EXPECT_EQ(back.key, 3011);
      EXPECT_EQ(back.keyword, "door");
      EXPECT_EQ(back.InitialPosition, nullptr);  // a door, but no door reset
      EXPECT_EQ(back.nInitialPosition, 3);
      EXPECT_EQ(exit.InitialPosition, doc->TheResets[kDoorD]);  // this side keeps its own
    }
    auto calls = boxes().CallsOf(TScriptedServices::Kind::MessageBox);
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back().flags, static_cast<unsigned>(MB_YESNOCANCEL | MB_ICONQUESTION));
    // Cleared so the next answer's check sees only its own boxes.
    boxes().ClearCalls();
  }
}

TEST_F(ExitDialog, ANewDestinationWithAnExitBackWarnsOrAsks) {
  // The yard's south exit leads to the hall: for the hall a warning, for the
  // cellar a question.
  {
    // A default TExit has no destination, so both lists open on [none]; choosing the yard from the
    // hall only warns, with an OK box, and queues nothing.
    TExit exit;
    Queue queue;
    Run(exit, 0, 3001, Room(3001), queue, [&](TDialogUser& user) {
      EXPECT_EQ(user.SelIndex(kToRoom), 0);
      EXPECT_EQ(user.SelIndex(kKey), 0);
      user.SelectString(kToRoom, "#3002: The Yard");
      Answer(IDOK,
             "Warning:  Changes to the exit will not propogate to the other side.  If you changed anything, change the "
             "other side.");
      user.Click(IDOK);
    });
    EXPECT_EQ(exit.vnum, 3002);
    EXPECT_TRUE(QueueEmpty(queue));
    EXPECT_EQ(boxes().CallsOf(TScriptedServices::Kind::MessageBox).back().flags,
              static_cast<unsigned>(MB_OK | MB_ICONINFORMATION));
  }
  {
    TExit exit;
    Queue queue;
    const std::string question =
        "The other side of this exit already has an exit coming back, and it doesn't come back here.";
    // From the cellar, the yard's exit back leads elsewhere, so OK asks; Cancel keeps the dialog
    // with vnum still -1, and OK then stores 3002.
    Run(exit, 0, 3003, Room(3003), queue, [&](TDialogUser& user) {
      user.SelectString(kToRoom, "#3002: The Yard");
      Answer(IDCANCEL, question);
      user.Click(IDOK);
      EXPECT_TRUE(user.IsOpen());
      EXPECT_EQ(exit.vnum, -1);
      Answer(IDOK, question);
      user.Click(IDOK);
    });
    EXPECT_EQ(exit.vnum, 3002);
    EXPECT_TRUE(QueueEmpty(queue));
  }
}

// exit[1] leads to room 9999, outside the area, so no line is selected, the door radios are
// disabled with Don't set checked, and OK is refused until a line is chosen.
TEST_F(ExitDialog, AnExitLeavingTheAreaNeedsARoomOfTheAreaOrNone) {
  TExit exit = Room(3001)->exit[1];  // east to 9999
  Queue queue;
  Run(exit, 1, 3001, Room(3001), queue, [&](TDialogUser& user) {
    EXPECT_EQ(user.SelIndex(kToRoom), -1);
    for (int id : {kOpen, kClosed, kLocked, kDontSet}) EXPECT_FALSE(user.IsEnabled(id)) << id;
    EXPECT_TRUE(user.IsChecked(kDontSet));
    user.Click(IDOK);  // nothing chosen: the dialog stays
    EXPECT_TRUE(user.IsOpen());
    EXPECT_EQ(exit.vnum, 9999);
    user.Select(kToRoom, 0);
    user.Click(IDOK);  // from no room of the area to none: nothing to ask
  });
  EXPECT_EQ(exit.vnum, -1);
  EXPECT_EQ(exit.to_room, nullptr);
  EXPECT_EQ(exit.nInitialPosition, 3);
  EXPECT_TRUE(BoxTexts().empty());
}

// A direction with a room already queued cannot get another destination; the key stays editable
// and the queue is left as it was.
TEST_F(ExitDialog, AQueuedDirectionKeepsItsDestination) {
  TExit exit = Room(3001)->exit[0];
  Queue queue;
  queue.rooms[0] = Room(3002);
  Run(exit, 0, 3001, Room(3001), queue, [](TDialogUser& user) {
    EXPECT_FALSE(user.IsEnabled(kToRoom));
    EXPECT_TRUE(user.IsEnabled(kKey));
    user.Click(IDOK);
  });
  EXPECT_EQ(exit.vnum, 3002);
  EXPECT_EQ(queue.rooms[0], Room(3002));
}

// Keys 3010 and 4000 have no line in the key list, so nothing is selected and OK keeps them; 0 and
// -1 select [none] and are stored as -1.
TEST_F(ExitDialog, AKeyOfAnotherKindShowsNoLineAndStays) {
  struct Case {
    int16_t key;
    int selected;
    int16_t stored;
  };
  for (const Case& c : {Case{3010, -1, 3010}, Case{4000, -1, 4000}, Case{0, 0, -1}, Case{-1, 0, -1}}) {
    SCOPED_TRACE(c.key);
    TExit exit = Room(3001)->exit[0];
    exit.key = c.key;
    Queue queue;
    Run(exit, 0, 3001, Room(3001), queue, [&](TDialogUser& user) {
      EXPECT_EQ(user.SelIndex(kKey), c.selected);
      user.Click(IDOK);
    });
    EXPECT_EQ(exit.key, c.stored);
  }
}

// Texts longer than the edits' limits are shown whole and stored unchanged when untouched. After
// one deletion, typing at the limit is refused, so only the deleted first byte is lost.
TEST_F(ExitDialog, LongKeywordsAndDescriptionsAreShownWholeAndLoseOnlyWhatTheUserDeletes) {
  TExit exit = Room(3001)->exit[0];
  exit.keyword = std::string(300, 'k');
  exit.description = LongText(4);  // 320 bytes
  const TExit stored = exit;
  Queue queue;
  Run(exit, 0, 3001, Room(3001), queue, [&](TDialogUser& user) {
    EXPECT_EQ(user.Text(kKeyword), stored.keyword);
    EXPECT_EQ(user.Text(kDescr), stored.description);
    user.Click(IDOK);
  });
  EXPECT_EQ(exit.keyword, stored.keyword);
  EXPECT_EQ(exit.description, stored.description);
  Run(exit, 0, 3001, Room(3001), queue, [&](TDialogUser& user) {
    for (int id : {int{kKeyword}, int{kDescr}}) {
      DeleteCharacter(user, id);
      user.TypeMore(id, "x");  // past the limit: refused
    }
    user.Click(IDOK);
  });
  // Each text loses only its first byte; the typed x never arrives.
  EXPECT_EQ(exit.keyword, stored.keyword.substr(1));
  EXPECT_EQ(exit.description, stored.description.substr(1));
}

}  // namespace
