/*
 * Drives the editor through random sessions of user actions and checks the area after each one.
 * Session copies each area into its own folder and starts the program. The program's prompts go to
 * Respond, and its dialogs reach RunDialog through the scripted dialogs' AnyDialog hook. Each step
 * either opens the next area or picks a weighted action on a list view, the map, the control
 * panel, the views, the file format, a save or a close. CheckStep then checks the document against
 * KnownVnums and compares every list view with a shadow copy kept up from the area's change
 * notices. Every save is read back and written again; the first failure ends the run with a report
 * holding the seed, a replay command line and the last traced actions.
 */
#include "tests/session/random_session.h"

#include <QApplication>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <system_error>

#include "app/control_panel/pandel_dialog.h"
#include "app/file_format/file_format_dialog.h"
#include "app/list_views/area_list_view.h"
#include "app/map_view/map_view.h"
#include "app/shell/app_commands.h"
#include "app/shell/tallow_app.h"
#include "app/shell/tallow_mdi_client.h"
#include "area/area_document.h"
#include "area/items/change_notice.h"
#include "area/records/mob_prog_data.h"
#include "area/records/mobile.h"
#include "area/records/reset.h"
#include "area/records/room.h"
#include "area/records/shop_data.h"
#include "dialogs/mobile/mob_dialog.h"
#include "dialogs/object/obj_dialog.h"
#include "dialogs/room/room_dialog.h"
#include "framework/core/current_dir.h"
#include "framework/core/scripted_services.h"
#include "framework/core/text.h"
#include "framework/gui/commands.h"
#include "framework/gui/controls/list_box.h"
#include "framework/gui/error_report.h"
#include "framework/gui/frame/decorated_mdi_frame.h"
#include "framework/gui/frame/mdi_child.h"
#include "framework/gui/frame/mdi_doc_manager.h"
#include "framework/gui/input_dialog.h"
#include "framework/gui/menu.h"
#include "framework/gui/testing/scripted_dialogs.h"
#include "framework/gui/testing/scripted_printer_system.h"
#include "framework/gui/view_type_dialog.h"
#include "tests/session/area_checks.h"
#include "tests/support/gui_test_support.h"
#include "tests/support/qt_events.h"
#include "tests/support/test_support.h"

namespace arvel::session {
namespace {

using Kind = TScriptedServices::Kind;

// Respond recognises the save question by this exact text. It keeps the answer in saveAnswer_, so
// CloseView and CloseArea know whether a save followed the close.
constexpr const char* kSaveQuestion = "The document has been changed.\n\nDo you want to save the changes?";
// The end of the reader's question about an unknown reset line: No ends the open.
constexpr const char* kContinueQuestion = "Try to continue?";

// Compares only the last n bytes of the text with kContinueQuestion. A text shorter than the
// question never matches, so compare is never given a start past the end.
bool AsksToContinue(const TScriptedServices::Call& call) {
  const std::string& text = call.text;
  size_t n = std::char_traits<char>::length(kContinueQuestion);
  return text.size() >= n && text.compare(text.size() - n, n, kContinueQuestion) == 0;
}

// How a user answers the reader who wants the area as its file holds it:
// Yes to go on past a line it does not know (which keeps the line), No to
// every other question (each would change a record), OK to a report.
TScriptedServices::Response KeepingAnswer(const TScriptedServices::Call& call) {
  // Prompts other than message boxes get the default Response unchanged.
  TScriptedServices::Response r;
  if (call.kind != Kind::MessageBox) return r;
  // Only the button-set bits of the flags decide. Yes/No and Yes/No/Cancel boxes get Yes or No,
  // and every other type, OK/Cancel included, gets OK.
  unsigned type = call.flags & MB_TYPEMASK;
  if (type == MB_YESNO || type == MB_YESNOCANCEL)
    r.id = AsksToContinue(call) ? IDYES : IDNO;
  else
    r.id = IDOK;
  return r;
}
// AddView picks a random index below this. OpenNextArea adds the types from 1 up to 8 after each
// open.
constexpr int kViewTypes = 9;  // rooms, objects, mobiles, helps, shops, resets, mob resets, map, panel
// Note keeps this many trace lines for the failure report and drops the oldest beyond it.
constexpr int kTraceKept = 40;

// Dialogs the session knows by resource number.
constexpr TResId kRoomEditor = TRoomDialog::kResId;
constexpr TResId kMobEditor = TMobDialog::kResId;
constexpr TResId kObjEditor = TObjDialog::kResId;
// Dialogs without a class constant are known here only by their resource numbers, which
// WritesAtOnce switches on.
constexpr TResId kMobResetEditor = 23004;
constexpr TResId kContainerDialog = 2;
constexpr TResId kResetRooms = 23015;

// Controls whose use writes into the area at once, by design: browsing
// stores the record shown; the room editor's resets, Go and Make, the
// mobile editor's shop and reset rooms, the object editor's changes of the
// type library (which writes the values of every object), and everything in
// the container contents and reset rooms dialogs reach the area before any
// OK. A Cancel afterwards keeps what they wrote.
bool WritesAtOnce(TResId dialog, int control) {
  // Dialogs not listed write nothing before their OK, so a Cancel in them must leave the area
  // exactly as it was.
  switch (dialog) {
    case kRoomEditor:
      return control == 135 || control == 138 || control == 140 || control == 143 ||
             (control >= 145 && control <= 150 && control != 144);
    case kMobEditor:
      return control == TMobDialog::kShop || control == TMobDialog::kPrev || control == TMobDialog::kNext ||
             control == TMobDialog::kResets;
    // IDOK is listed because a refused OK may already have written. AfterAction ignores an OK that
    // closed its dialog.
    case kObjEditor:
      // The type library the values are written by changes at once too:
      // "Cust", "Flg", and the list words an OK adds before it fails.
      return control == 138 || control == 140 || control == TObjDialog::kCust || control == IDOK ||
             (control >= TObjDialog::kAddFlag0 && control < TObjDialog::kAddFlag0 + TObjDialog::kNumValues);
    case kMobResetEditor:
      return control == 138 || control == 140;
    case kContainerDialog:
    case kResetRooms:
      // In these two dialogs every control counts as a write, so each action refreshes the
      // snapshots.
      return true;
    default:
      return false;
  }
}

// Gives the resource number and quoted caption that trace lines and failure texts name dialogs by.
std::string DialogName(const TDialog& dialog) {
  return std::to_string(dialog.GetResId()) + " \"" + dialog.GetCaption() + "\"";
}


// What a session remembers of one open dialog.
struct DialogLevel {
  TResId resId = 0;
  // The area open when the dialog started. The Cancel checks are skipped once another area, or
  // none, is open.
  TAreaDocument* doc = nullptr;
  std::string bytes;  // the area as it stood when the dialog opened or last wrote at once
  // IsDirty taken with the same snapshot as bytes. A Cancel must leave the dirty state equal too,
  // not only the bytes.
  bool dirty = false;
  int newRoom = 0;  // a room editor showing a room not stored yet: its vnum
};

// One random run. It owns the program instance and the scripted services, dialogs and printers the
// program talks through, plus the bookkeeping the checks need; Run drives it one step at a time.
class Session {
 public:
  explicit Session(const SessionOptions& options);
  ~Session();
  SessionResult Run();

 private:
  // --- Randomness -------------------------------------------------------------
  int Pick(int count) { return count <= 0 ? 0 : std::uniform_int_distribution<int>(0, count - 1)(rng_); }
  // Pick(100) gives 0 to 99, so Chance(30) is true for 30 of the 100 outcomes.
  bool Chance(int percent) { return Pick(100) < percent; }
  int Weighted(std::initializer_list<int> weights);
  std::string Word();
  std::string Number();
  std::string RandomText(bool multiline);

  // --- Bookkeeping ------------------------------------------------------------
  void Note(const std::string& what);
  // The counts are keyed by text. CheckSelectionAfterEdit also reads the "writes at once" count,
  // to tell whether anything wrote during an edit.
  void Count(const std::string& what) { ++result_.counts[what]; }
  // Only the first failure is kept; later calls leave it as it is.
  void Fail(const std::string& what);
  bool Failed() const { return !failure_.empty(); }

  // --- The program ------------------------------------------------------------
  TDecoratedMDIFrame& Frame() { return *static_cast<TDecoratedMDIFrame*>(app_->GetMainWindow()); }
  TMDIDocManager& Manager() { return *static_cast<TMDIDocManager*>(app_->GetDocManager()); }
  std::vector<TMDIChild*> Children() { return app_->mdiClient->GetMDIChildren(); }
  TAreaDocument* OpenDoc();
  bool Choose(int id);
  void Activate(TWindow* view);
  template <class View>
  std::vector<View*> Views();
  static void Pump();

  // --- Steps ------------------------------------------------------------------
  void Step();
  void OpenNextArea();
  void AddView(int type);
  void ListAction();
  void MapAction();
  void PanelAction();
  void CloseView();
  void FileFormat();
  void Save();
  void CloseArea();

  // --- Dialogs ----------------------------------------------------------------
  void RunDialog(TDialogUser& user);
  void Act(TDialogUser& user, DialogLevel& level);
  // `giveUp`: after many refused endings the user takes Cancel (or Esc).
  void End(TDialogUser& user, DialogLevel& level, bool giveUp);
  void TypeInto(TDialogUser& user, DialogLevel& level, const TControlTemplate& control);
  int EnterTarget(TDialogUser& user);
  void AfterAction(TDialogUser& user, int control);
  void Snapshot(DialogLevel& level);
  void CheckUnchanged(const DialogLevel& level, const std::string& how);
  // Like CheckUnchanged, for a room editor that showed a new room.
  void CheckNewRoomDiscarded(const DialogLevel& level, const std::string& how);

  // --- Prompts ----------------------------------------------------------------
  TScriptedServices::Response Respond(const TScriptedServices::Call& call);

  // --- Checks -----------------------------------------------------------------
  void CheckStep();
  void CheckViews();
  // The file of `doc` was just saved: it reopens with the same records and
  // saves again to the same bytes.
  void CheckSaved(TAreaDocument* doc, const std::string& path, const std::string& expected);

  SessionOptions options_;
  std::mt19937 rng_;
  SessionResult result_;
  // The first failure's text. Once it is non-empty, Run stops after the current step.
  std::string failure_;
  // Stays -1 until Run starts, so notes written while the session is being set up carry step -1.
  int step_ = -1;
  // Holds the last kTraceKept notes, oldest first, for the failure report.
  std::deque<std::string> trace_;

  test::ScopedConfigDir config_;
  test::TempDir dir_;
  std::unique_ptr<test::ScopedCurrentDir> here_;
  TScriptedServices services_;
  TScriptedDialogs dialogs_;
  std::unique_ptr<TScriptedPrinterSystem> printers_;  // none: printing needs a printer
  // The quit handler in force before the session; the destructor puts it back.
  std::function<void()> previousQuit_;
  std::unique_ptr<tallowApp> app_;

  // What each list view must show: its lines as the notices have made them.
  // Lists whose lines name other records (shops, resets, mobile resets)
  // have every line fetched again when it is next read (`stale`) after any
  // notice of another kind.
  struct ShadowList {
    TAreaListView* view;
    int windowId;  // a new view may take a closed one's address, never its id
    TAreaDocument* doc;
    // The list's item kind as GetWhich gives it. Kinds of 4 and above are the lists whose lines
    // name other records, and other kinds' notices mark them stale.
    int kind;
    std::vector<std::string> lines;
    // Runs parallel to lines. True marks a line that CheckViews must read again from the area
    // before comparing.
    std::vector<bool> stale;
  };
  std::vector<ShadowList> shadows_;
  void Watch(TAreaDocument& doc);
  void OnNotice(TAreaDocument& doc, int event, const TNotice* item);
  void AdoptNewViews();

  // A copy the session works on.
  struct WorkFile {
    std::string path;
    std::string folder;  // its own: the current folder while it is open
    std::set<TAreaApp::currMode> readers;         // the formats that read the area it is a copy of
    std::optional<TAreaApp::currMode> savedIn;    // the format the session saved it in last
    // Whether its reader in `mode` must open it.
    bool ReadIn(TAreaApp::currMode mode) const { return savedIn ? *savedIn == mode : readers.count(mode) != 0; }
  };
  std::vector<WorkFile> files_;
  // Grows with every open, and taking it modulo the number of files cycles through the copies in
  // order.
  size_t nextFile_ = 0;
  std::string setupProblem_;  // why the session cannot start
  bool started_ = false;      // the program runs
  // Makes the copies of the areas; false, with setupProblem_, when it cannot.
  bool CopyAreas();
  WorkFile* FileAt(const std::string& path);
  bool OpenIn(const WorkFile& file, TAreaApp::currMode mode);
  // Set again at the start of each step from the first open document; nullptr when no area is
  // open.
  TAreaDocument* doc_ = nullptr;  // the area the step works on
  KnownVnums known_;
  int renumberings_ = 0;  // the revert notices a renumbering sends
  // The dialogs open now, outermost first. Each entry points at a DialogLevel on RunDialog's stack
  // and is popped before that call returns.
  std::vector<DialogLevel*> levels_;
  bool reading_ = false;         // reading a save back: questions answered to keep what the file holds
  bool declinedToContinue_ = false;  // No to the reader's "Try to continue?" since the last open began
  std::string loadError_;        // a load report seen while reading
  int saveAnswer_ = 0;           // the last answer to the save question
  bool refuseSave_ = false;      // answer the save question No
  int topDialogs_ = 0;           // dialogs opened outside any other
  int lastTopResult_ = 0;        // how the last of them ended
  // After an edit from a list that ended with OK and wrote nothing before
  // it, the edited line is still the selected one.
  void CheckSelectionAfterEdit(TAreaListView* view, int line, int dialogsBefore, int writesBefore);
};

// When the copying fails, the constructor returns before the program starts. started_ then stays
// false, so the destructor does nothing and Run reports setupProblem_.
Session::Session(const SessionOptions& options) : options_(options), rng_(options.seed) {
  if (!CopyAreas()) return;
  // Only once the areas are copied: they may be named relative to the
  // folder the session was started in.
  here_ = std::make_unique<test::ScopedCurrentDir>(dir_.path());
  // From here on, the program's message boxes, inputs and file choices are answered by Respond,
  // and its dialogs are acted on by RunDialog.
  services_.Responder = [this](const TScriptedServices::Call& call) { return Respond(call); };
  services_.OnUnexpected = [this](const std::string& what) { Fail("unexpected prompt: " + what); };
  dialogs_.AnyDialog = [this](TDialogUser& user) { RunDialog(user); };
  dialogs_.OnUnexpected = [this](const std::string& what) {
    // A user's action the dialog did not allow (the focus was taken back,
    // say) does nothing; a dialog that could not be ended is a fault.
    if (what.find("left open") != std::string::npos || what.find("unexpected dialog") != std::string::npos)
      Fail(what);
    else
      Count("actions refused");
  };
  printers_ = std::make_unique<TScriptedPrinterSystem>();
  // Any request to quit during the session is recorded as a failure instead of ending the process.
  previousQuit_ = SetQuitHandler([this] { Fail("the program was asked to quit"); });
  tallowApp::xFont = 0;
  tallowApp::yFont = 0;
  tallowApp::LoadFontSize();
  app_ = std::make_unique<tallowApp>();
  // The program is initialised, then switched to the requested format, and the menu is set for
  // that format before the first step.
  app_->InitInstance();
  app_->SetMode(options_.mode);
  app_->SetMenuForFormat();
  // Set only once the program is built, since the destructor's teardown needs app_.
  started_ = true;
  Pump();
}

bool Session::CopyAreas() {
  namespace fs = std::filesystem;
  for (size_t i = 0; i < options_.areas.size(); ++i) {
    // ExamineArea reads the area in both formats. A problem there, such as a file no format reads,
    // stops the whole setup.
    AreaFile area = ExamineArea(options_.areas[i]);
    if (!area.problem.empty()) {
      setupProblem_ = area.problem;
      return false;
    }
    // A folder for each area: two areas of one name are two files, and the
    // program files each names resolve to its own.
    WorkFile file;
    // The folders are numbered from 1 in the order of options_.areas, so the first area goes into
    // "1".
    file.folder = dir_.File(std::to_string(i + 1));
    fs::path from = fs::path(area.path).parent_path();
    std::error_code ec;
    // The error from create_directory flows into the copy lambda, which skips every further step
    // once ec is set. A folder that already exists leaves ec clear.
    fs::create_directory(file.folder, ec);
    auto copy = [&](const fs::path& source, const fs::path& target) {
      // Each step runs only while ec is clear, so the first error stops the chain and is reported
      // once, naming the source and the target.
      if (!ec) fs::create_directories(target.parent_path(), ec);
      if (!ec) fs::copy_file(source, target, fs::copy_options::overwrite_existing, ec);
      // The copy is the user's own file: writable whatever the original was.
      if (!ec) fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add, ec);
      if (ec) setupProblem_ = "cannot copy " + source.string() + " to " + target.string() + ": " + ec.message();
      return !ec;
    };
    file.path = (fs::path(file.folder) / fs::path(area.path).filename()).string();
    if (!copy(area.path, file.path)) return false;
    for (const std::string& program : area.programs)
      if (fs::path(program).is_relative() && !copy(from / program, fs::path(file.folder) / program)) return false;
    // Records which formats read the original, so OpenIn knows where a refusal is a fault.
    for (TAreaApp::currMode mode : {TAreaApp::MercMode, TAreaApp::QXMode})
      if (area.ReadIn(mode)) file.readers.insert(mode);
    files_.push_back(file);
  }
  return true;
}

// Searches by exact path text. CheckSaved uses it to record the save format, and a path the
// session did not copy gives nullptr.
Session::WorkFile* Session::FileAt(const std::string& path) {
  for (WorkFile& file : files_)
    if (file.path == path) return &file;
  return nullptr;
}

Session::~Session() {
  // Nothing was started when CopyAreas failed, so there is nothing to tear down.
  if (!started_) return;
  // Set first, so no save question asked while the program closes its areas is answered Yes.
  refuseSave_ = true;
  app_.reset();
  Pump();
  // The old handler comes back only after the program and its pending events are gone, so a quit
  // request during teardown still counts as a failure.
  SetQuitHandler(previousQuit_);
  printers_.reset();
  tallowApp::xFont = 0;
  tallowApp::yFont = 0;
}

void Session::Pump() { arvel::test::Pump(); }

// Picks an index with probability proportional to its weight. For {40, 10, 8} the total is 58 and
// Pick gives 0 to 57: 0–39 returns 0, 40–49 returns 1, 50–57 returns 2. A zero weight is never
// chosen, and all zeros give index 0.
int Session::Weighted(std::initializer_list<int> weights) {
  int total = 0;
  for (int w : weights) total += w;
  int at = Pick(total);
  int index = 0;
  for (int w : weights) {
    if (at < w) return index;
    at -= w;
    ++index;
  }
  return 0;
}

// --- Texts --------------------------------------------------------------------

std::string Session::Word() {
  // Plain words are mixed with single-byte texts outside ASCII, so typed texts exercise how the
  // editor stores, wraps and writes such bytes.
  static const char* const kWords[] = {
      "the",  "guard", "dark",    "room",   "sword", "of",        "Midgaard", "caf\xe9",  "\xc4rger",  "na\xefve",
      "\x80", "\x93quoted\x94",   "stra\xdf\x65",  "\xff\xfe\xfd", "\x81\x8d\x8f\x90\x9d", "a", "x",
      "door", "north", "key",     "\x97",   "\xbf?", "shop",      "mob",      "gate",     "Thornvale", "\xe6\xf8\xe5"};
  return kWords[Pick(static_cast<int>(std::size(kWords)))];
}

std::string Session::Number() {
  // Boundary values near 0 and around the limits of the 16-bit and 32-bit ranges, with values just
  // past them and one beyond any 32-bit integer.
  std::vector<int64_t> edges = {0, -1, 1, 2, 5, 75, 100, 255, 23, 24, 32700, 32701, 32766, 32767, -32767, -32768};
  edges.insert(edges.end(), {32768, 40000, 65535, 65536, -32769, 2147483647LL, 2147483648LL, -2147483649LL,
                             99999999999LL});
  // Of 22, weight 10 gives a small number, 8 a vnum of the area or a neighbour of one, and 4 an
  // edge value.
  switch (Weighted({10, 8, 4})) {
    // Pick(33) - 3 ranges from -3 to 29.
    case 0: return std::to_string(Pick(33) - 3);
    case 1: {
      // A vnum of the area, or a neighbour of one.
      std::vector<int> vnums;
      if (doc_) {
        for (const TRoom* r : doc_->TheRooms) vnums.push_back(r->vnum);
        for (const TMobile* m : doc_->TheMobiles) vnums.push_back(m->vnum);
      }
      // With no area open, or one holding no rooms or mobiles, the result is a number from 3000 to
      // 3099.
      if (vnums.empty()) return std::to_string(3000 + Pick(100));
      // Adds -1, 0 or +1 to a room or mobile vnum. Room 3001, for example, gives 3000, 3001 or
      // 3002, to reach both records and gaps next to them.
      return std::to_string(vnums[static_cast<size_t>(Pick(static_cast<int>(vnums.size())))] + Pick(3) - 1);
    }
    default: return std::to_string(edges[static_cast<size_t>(Pick(static_cast<int>(edges.size())))]);
  }
}

std::string Session::RandomText(bool multiline) {
  std::string text;
  // Ten kinds of text. The last, lines with line breaks, has weight 0 unless the control is
  // multi-line, and case 0 leaves the text empty.
  switch (Weighted({4, 22, 3, 2, 20, 2, 5, 5, 3, multiline ? 20 : 0})) {
    case 0: break;
    case 1: text = Number(); break;
    // Gives a dice-like text such as "3d8+12", with each part drawn on its own.
    case 2: text = std::to_string(Pick(5)) + "d" + std::to_string(Pick(12)) + "+" + std::to_string(Pick(40)); break;
    // Gives a text of numbers joined by '|', with a power of two from 1 to 2^19 in the middle.
    case 3: text = "1|" + std::to_string(1 << Pick(20)) + "|" + std::to_string(Pick(9)); break;
    case 4:
      for (int n = 1 + Pick(5); n > 0; --n) text += (text.empty() ? "" : " ") + Word();
      break;
    case 5:
      while (text.size() < 200 + static_cast<size_t>(Pick(120))) text += Word() + " ";
      break;
    case 6:
      // Gives 1 to 12 bytes, each from 0x80 to 0xFF.
      for (int n = 1 + Pick(12); n > 0; --n) text += static_cast<char>(0x80 + Pick(128));
      break;
    case 7: {
      static const char kJunk[] = "~~|\"'\\%s%d{}[]<>#$@!^&*()-+=;:,./? \t";
      // sizeof counts the terminating NUL, so subtracting 1 keeps it out of the picks.
      for (int n = 1 + Pick(10); n > 0; --n) text += kJunk[Pick(static_cast<int>(sizeof kJunk) - 1)];
      break;
    }
    case 8: text = Number() + Word(); break;
    case 9: {
      // Lines of every length, with blanks before and after.
      for (int lines = 1 + Pick(5); lines > 0; --lines) {
        // One line in five starts with 1 to 6 blanks.
        if (Chance(20)) text += std::string(static_cast<size_t>(1 + Pick(6)), ' ');
        // One line in five is long (20 to 49 words), so re-wrapping on save gets exercised; the
        // rest have 1 to 8 words.
        int words = Chance(20) ? 20 + Pick(30) : 1 + Pick(8);
        for (int w = 0; w < words; ++w) text += (w ? " " : "") + Word();
        if (Chance(15)) text += "   ";
        // Every line ends in CR LF, the line break multi-line edits hold.
        text += "\r\n";
      }
      // At least one line was added, so the text holds at least one CR LF to drop here. Removing
      // it leaves the text without a final line break.
      if (Chance(30)) text.resize(text.size() - 2);
      // In 2 of 100 texts, 3000 to 4499 'w' bytes follow with no blank, making a word longer than
      // any line.
      if (Chance(2)) text += std::string(static_cast<size_t>(3000 + Pick(1500)), 'w');
      break;
    }
  }
  return text;
}

// --- Bookkeeping --------------------------------------------------------------

void Session::Note(const std::string& what) {
  // Indented two blanks per open dialog, so a nested dialog's actions appear inside its parent's
  // in the trace.
  std::string line = "step " + std::to_string(step_) + ": " + std::string(levels_.size() * 2, ' ') + what;
  trace_.push_back(line);
  if (trace_.size() > kTraceKept) trace_.pop_front();
  // Lines go to the live trace only when a stream is given and only from step traceFrom on. The
  // replay line Run prints sets that three steps before the failure.
  if (options_.trace && options_.traceFrom >= 0 && step_ >= options_.traceFrom) *options_.trace << line << "\n";
}

void Session::Fail(const std::string& what) {
  if (Failed()) return;
  // An empty text becomes "failure", so Failed() turns true whatever is passed.
  failure_ = what.empty() ? "failure" : what;
}

// --- The program --------------------------------------------------------------

TAreaDocument* Session::OpenDoc() {
  // Takes only the first document. The result is nullptr when none is open or when the first is
  // not an area document.
  const std::vector<TDocument*>& docs = Manager().GetDocuments();
  return docs.empty() ? nullptr : dynamic_cast<TAreaDocument*>(docs.front());
}

bool Session::Choose(int id) {
  // Returns false when the current menu has no item with this command or when ChooseMenuItem
  // reports it did not run. Save uses this to skip its checks.
  QAction* item = Frame().GetMenu().FindItem(id, MF_BYCOMMAND);
  return item && arvel::test::ChooseMenuItem(*item);
}

void Session::Activate(TWindow* view) {
  // Activates the child whose client window is the view. Pump lets the activation settle before
  // the next action goes to it.
  for (TMDIChild* child : Children())
    if (child->GetClientWindow() == view) app_->mdiClient->ActivateChild(*child);
  Pump();
}

template <class View>
std::vector<View*> Session::Views() {
  std::vector<View*> views;
  for (TMDIChild* child : Children())
    if (auto* view = dynamic_cast<View*>(child->GetClientWindow())) views.push_back(view);
  return views;
}

namespace {

// Sends press and release directly to the target, one after the other, without going through the
// event queue.
void SendKey(QWidget* target, int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
  QKeyEvent press(QEvent::KeyPress, key, mods);
  QApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, key, mods);
  QApplication::sendEvent(target, &release);
}

// A click (or double click) on line `row` of a list widget.
void ClickLine(QListWidget* list, int row, bool twice) {
  // A row out of range is ignored. Scrolling first keeps the item's rectangle inside the viewport
  // the click is sent to.
  if (!list || row < 0 || row >= list->count()) return;
  list->scrollToItem(list->item(row));
  test::SendClick(list->viewport(), list->visualItemRect(list->item(row)).center(), twice);
}

// Gives nullptr for a null window or one whose handle is not a list widget.
QListWidget* ListWidget(TWindow* window) { return window ? dynamic_cast<QListWidget*>(window->GetHandle()) : nullptr; }

}  // namespace

// --- Steps --------------------------------------------------------------------

void Session::Step() {
  // Read again every step, since the previous step may have closed the area or opened another.
  doc_ = OpenDoc();
  if (!doc_) {
    OpenNextArea();
    return;
  }
  // Of a total of 72, list actions get 40, the map 10, the control panel 8, adding and closing
  // views 3 each, file format 2, saving 4 and closing the area 2.
  switch (Weighted({40, 10, 8, 3, 3, 2, 4, 2})) {
    case 0: ListAction(); break;
    case 1: MapAction(); break;
    case 2: PanelAction(); break;
    case 3: AddView(-1); break;
    case 4: CloseView(); break;
    case 5: FileFormat(); break;
    case 6: Save(); break;
    case 7: CloseArea(); break;
  }
}

bool Session::OpenIn(const WorkFile& file, TAreaApp::currMode mode) {
  if (app_->CurrentMode != mode) {
    // The user switches the format to one that reads the file.
    Note(std::string("switches the format to ") + ModeName(mode));
    // Scripts the next file format dialog to pick the wanted format and OK. CheckStep fails when a
    // scripted dialog never opens.
    dialogs_.Expect(TFileFormatDialog::kResId, [mode](TDialogUser& user) {
      user.Click(mode == TAreaApp::MercMode ? TFileFormatDialog::kMercMode : TFileFormatDialog::kQXMode);
      user.Click(IDOK);
    });
    Choose(CM_FILEFORMAT);
    // Checked at once: an open in the wrong format would say nothing about the file.
    if (app_->CurrentMode != mode) {
      Fail(std::string("the format did not switch to ") + ModeName(mode));
      return false;
    }
  }
  // Cleared before the open, so only a No given during this open counts.
  declinedToContinue_ = false;
  // The scripted answer to the file choice that File Open asks.
  services_.AnswerFile(file.path);
  Choose(CM_FILEOPEN);
  doc_ = OpenDoc();
  if (doc_) return true;
  if (declinedToContinue_) {
    // The user's own No to the reader's question ended the open.
    Note("the open ended with the answer No");
    Count("opens ended by No");
    return false;
  }
  // A refusal is a fault only where this format must read the file: the format the session last
  // saved it in or, before any save, one that read the original.
  if (file.ReadIn(app_->CurrentMode))
    Fail("the area " + file.path + " did not open in " + ModeName(app_->CurrentMode));
  return false;
}

void Session::OpenNextArea() {
  if (files_.empty()) {
    Fail("no area to open");
    return;
  }
  // The copies are opened in turn, going back to the first after the last.
  const WorkFile& file = files_[nextFile_++ % files_.size()];
  // Program files named relative to the area's folder are found from there.
  std::error_code ec;
  // The current folder becomes the copy's own folder at each open, so relative program file names
  // resolve to the copied files.
  std::filesystem::current_path(file.folder, ec);
  if (ec) {
    Fail("cannot go into " + file.folder + ": " + ec.message());
    return;
  }
  Note("opens " + file.path);
  Count("areas opened");
  // A second try happens only when the first open failed with no fault recorded and not through
  // the user's own No.
  if (!OpenIn(file, app_->CurrentMode) && !Failed() && !declinedToContinue_) {
    // This format refuses the file, as it may (a load error says so): the
    // user switches to the format it was saved in, or one that reads it.
    Count("areas reopened in their own format");
    // Tries the format the session last saved the file in, or else the first format that read the
    // original.
    OpenIn(file, file.savedIn ? *file.savedIn : *file.readers.begin());
  }
  if (!doc_) return;
  Note("the area \"" + doc_->name + "\" is open in " + ModeName(app_->CurrentMode));
  // Starts over for every open, so vnums known from an earlier area do not excuse references in
  // this one.
  known_ = KnownVnums();
  known_.AddNamedBy(*doc_);
  Watch(*doc_);
  // Adds one view of each type from 1 to 8 and stops at the first failure.
  for (int type = 1; type < kViewTypes && !Failed(); ++type) AddView(type);
}

void Session::AddView(int type) {
  // -1 asks for a random type from 0 to kViewTypes - 1.
  if (type < 0) type = Pick(kViewTypes);
  // With Add View disabled, no dialog is scripted, since a script for a dialog that never opens
  // would fail CheckStep.
  if (!Frame().IsCommandEnabled(CM_VIEWCREATE)) return;
  // The view type dialog, as the user picks in it.
  dialogs_.Expect(TViewTypeDialog::ResourceId, [type](TDialogUser& user) {
    user.Select(TViewTypeDialog::ID_VIEWLIST, type);
    user.Click(IDOK);
  });
  Note("adds view " + std::to_string(type));
  Choose(CM_VIEWCREATE);
}

void Session::ListAction() {
  std::vector<TAreaListView*> lists = Views<TAreaListView>();
  if (lists.empty()) {
    // With no list view open, one of types 0 to 6 is added instead. These are the list types in
    // kViewTypes' order.
    AddView(Pick(7));
    return;
  }
  TAreaListView* view = lists[static_cast<size_t>(Pick(static_cast<int>(lists.size())))];
  Activate(view);
  QListWidget* widget = ListWidget(view);
  if (!widget) return;
  int count = view->GetCount();
  std::string name = std::string(view->GetViewName()) + " list";
  // Seven times in ten a line is clicked first, so the following action works on a chosen line.
  if (count > 0 && Chance(70)) {
    int row = Pick(count);
    Note(name + ": clicks line " + std::to_string(row));
    ClickLine(widget, row, false);
  }
  switch (Weighted({25, 15, 12, 8, 4, 4, 5, 3})) {
    case 0: {
      int line = view->GetSelIndex();
      // Taken before the key, so CheckSelectionAfterEdit can tell that exactly one top-level
      // dialog ran and nothing wrote at once.
      int dialogs = topDialogs_, writes = result_.counts["writes at once"];
      Note(name + ": Enter on line " + std::to_string(line));
      Count("list Enter");
      SendKey(widget, Qt::Key_Return);
      CheckSelectionAfterEdit(view, line, dialogs, writes);
      break;
    }
    case 1:
      if (count == 0) break;
      {
        int row = Pick(count);
        int dialogs = topDialogs_, writes = result_.counts["writes at once"];
        Note(name + ": double click on line " + std::to_string(row));
        Count("list double click");
        ClickLine(widget, row, true);
        CheckSelectionAfterEdit(view, row, dialogs, writes);
      }
      break;
    case 2:
      Note(name + ": Ins");
      Count("list Add");
      SendKey(widget, Qt::Key_Insert);
      break;
    case 3:
      // Delete goes through the menu command. Cut, copy and add use the Shift+Del, Ctrl+Ins and
      // Ins keys.
      Note(name + ": Delete line " + std::to_string(view->GetSelIndex()));
      Count("list Delete");
      Choose(CM_EDITDELETE);
      break;
    case 4:
      Note(name + ": Cut line " + std::to_string(view->GetSelIndex()));
      Count("list Cut");
      SendKey(widget, Qt::Key_Delete, Qt::ShiftModifier);
      break;
    case 5:
      Note(name + ": Copy line " + std::to_string(view->GetSelIndex()));
      Count("list Copy");
      SendKey(widget, Qt::Key_Insert, Qt::ControlModifier);
      break;
    case 6:
      Note(name + ": Find");
      Count("list Find");
      Choose(CM_EDITFIND);
      break;
    case 7:
      Note(name + ": Find next");
      SendKey(widget, Qt::Key_F3);
      break;
  }
}

void Session::CheckSelectionAfterEdit(TAreaListView* view, int line, int dialogsBefore, int writesBefore) {
  if (Failed() || line < 0) return;
  // Checked only when the action opened exactly one top-level dialog, that dialog ended with OK,
  // and no write at once happened during it. Any other edit may have reordered the list.
  if (topDialogs_ != dialogsBefore + 1 || lastTopResult_ != IDOK || result_.counts["writes at once"] != writesBefore)
    return;
  std::vector<TAreaListView*> views = Views<TAreaListView>();
  // The view may have been closed during the edit, or the list may now be shorter than the line.
  if (std::find(views.begin(), views.end(), view) == views.end() || line >= view->GetCount()) return;
  if (view->GetSelIndex() != line)
    Fail(std::string("after editing line ") + std::to_string(line) + " of the " + view->GetViewName() +
         " list, line " + std::to_string(view->GetSelIndex()) + " is selected");
}

void Session::MapAction() {
  std::vector<TMapView*> maps = Views<TMapView>();
  if (maps.empty()) {
    AddView(7);
    return;
  }
  // Only the first map view is acted on.
  TMapView* map = maps.front();
  Activate(map);
  QListWidget* rooms = ListWidget(map->GetRoomList());
  int count = rooms ? rooms->count() : 0;
  switch (Weighted({20, 8, 25, 8, 6, 5, 3})) {
    case 0:
      if (!count) break;
      {
        int row = Pick(count);
        Note("map: clicks room line " + std::to_string(row));
        ClickLine(rooms, row, false);
      }
      break;
    case 1:
      if (!count) break;
      {
        int row = Pick(count);
        Note("map: double click on room line " + std::to_string(row));
        Count("map double click");
        ClickLine(rooms, row, true);
      }
      break;
    case 2:
    case 3: {
      // A neighbour's cell walks there; the centre cell edits the room.
      int d = Pick(TRoom::nDirections);
      // Weighted({0, 0, 1, 1}) returns 2 or 3 equally often, so the centre cell is clicked half
      // the time.
      bool centre = Weighted({0, 0, 1, 1}) == 3;
      // Xs and Ys give the column and row of direction d's cell. The centre cell is column 1, row
      // 1.
      int column = centre ? 1 : TMapView::Xs[d];
      int row = centre ? 1 : TMapView::Ys[d];
      // Clicks the middle of the cell, taken from its left–right and top–bottom bounds.
      QPoint at((TMapView::xLeft[column] + TMapView::xRight[column]) / 2,
                (TMapView::yTop[row] + TMapView::yBottom[row]) / 2);
      Note(centre ? "map: clicks the centre cell" : "map: clicks the cell of direction " + std::to_string(d));
      if (centre) Count("map edit");
      test::SendClick(map->GetHandle(), at, false);
      break;
    }
    case 4:
      Note("map: Edit Item");
      Choose(CM_EDITITEM);
      break;
    case 5:
      Note("map: Add");
      Count("map Add");
      Choose(CM_EDITADD);
      break;
    case 6:
      Note("map: Copy");
      Choose(CM_EDITCOPY);
      break;
  }
}

void Session::PanelAction() {
  std::vector<TPandelDialog*> panels = Views<TPandelDialog>();
  if (panels.empty()) {
    AddView(8);
    return;
  }
  TPandelDialog* panel = panels.front();
  Activate(panel);
  // The panel is a view, driven here directly rather than through RunDialog. Its level is not
  // pushed onto levels_, so writes at once elsewhere do not refresh this snapshot.
  TDialogUser user(*panel, dialogs_);
  DialogLevel level;
  level.resId = TPandelDialog::kResId;
  level.doc = doc_;
  Snapshot(level);
  switch (Weighted({20, 12, 6, 6, 3, 6, 4, 3, 1})) {
    case 0: {
      std::string name = RandomText(false);
      Note("panel: types the name \"" + name + "\"");
      user.Type(TPandelDialog::kName, name);
      break;
    }
    case 1: {
      Note("panel: Renumber");
      Count("panel Renumber");
      // Only what a renumbering keeps may still name the records' old vnums.
      KnownVnums kept = known_.KeptByRenumbering(*doc_);
      int renumberings = renumberings_;
      user.Click(TPandelDialog::kRenumber);
      // renumberings_ counts revert notices. When it did not change, no renumbering took place and
      // known_ stays as it was.
      if (renumberings_ != renumberings) {
        Count("renumberings");
        known_ = kept;
        // The records' new vnums join what the renumbering kept.
        known_.AddRecordsOf(*doc_);
      }
      break;
    }
    case 2:
      Note("panel: weaker");
      user.Click(TPandelDialog::kWeaker);
      break;
    case 3:
      Note("panel: stronger");
      user.Click(TPandelDialog::kStronger);
      break;
    case 4:
      Note("panel: text to clipboard");
      user.Click(TPandelDialog::kToClipboard);
      break;
    case 5:
      Count("panel OK");
      // Half the OKs are a click on OK, the other half Enter in the name field.
      if (Pick(2) == 0) {
        Note("panel: OK");
        user.Click(IDOK);
      } else {
        Note("panel: Enter in the name");
        user.Focus(TPandelDialog::kName);
        user.PressEnter();
      }
      break;
    case 6:
      Note("panel: Cancel");
      user.Click(IDCANCEL);
      CheckUnchanged(level, "Cancel of the control panel");
      break;
    case 7:
      Note("panel: Esc");
      user.PressEscape();
      CheckUnchanged(level, "Esc in the control panel");
      break;
    case 8:
      Note("panel: Help");
      user.Click(TPandelDialog::kHelp);
      break;
  }
  Pump();
}

void Session::CloseView() {
  std::vector<TMDIChild*> children = Children();
  if (children.empty()) return;
  TMDIChild* child = children[static_cast<size_t>(Pick(static_cast<int>(children.size())))];
  // Closing the last view closes the area, which may ask the save question.
  bool last = children.size() == 1;
  std::string path = doc_->GetDocPath();
  std::string before = test::ReadFile(path);
  // Only the last view's close can save. An empty expected makes CheckSaved skip comparing the
  // file with the area as it stood before.
  std::string expected = last ? AreaBytes(*doc_) : std::string();
  // Reset so that only an answer given during this close counts.
  saveAnswer_ = 0;
  Note("closes a view" + std::string(last ? " (the area's last)" : ""));
  Count("views closed");
  child->EvClose();
  Pump();
  // After the area closed, OpenDoc gives nullptr and CheckSaved checks only the file itself.
  if (saveAnswer_ == IDYES && !Failed()) CheckSaved(OpenDoc(), path, expected);
  if (!OpenDoc()) doc_ = nullptr;
}

void Session::FileFormat() {
  Note("File Format");
  Count("file format");
  TAreaApp::currMode before = app_->CurrentMode;
  // No dialog is scripted here, so the file format dialog goes to RunDialog and its random
  // actions.
  Choose(CM_FILEFORMAT);
  if (app_->CurrentMode != before) {
    Note(std::string("the format is now ") + ModeName(app_->CurrentMode));
    Count("format switched");
  }
}

void Session::Save() {
  std::vector<TMDIChild*> children = Children();
  if (children.empty()) return;
  Activate(children[static_cast<size_t>(Pick(static_cast<int>(children.size())))]->GetClientWindow());
  std::string path = doc_->GetDocPath();
  // Written before the save, as the bytes the save must put in the file.
  std::string expected = AreaBytes(*doc_);
  Note("Save");
  // When the save command is unavailable, nothing is counted or checked.
  if (!Choose(CM_FILESAVE)) return;
  Count("saves");
  CheckSaved(doc_, path, expected);
}

void Session::CloseArea() {
  std::string path = doc_->GetDocPath();
  std::string expected = AreaBytes(*doc_);
  saveAnswer_ = 0;
  Note("File Close");
  Count("areas closed");
  Choose(CM_FILECLOSE);
  // The area closed, so CheckSaved gets nullptr and compares the file only with expected and with
  // its own read-back.
  if (saveAnswer_ == IDYES && !Failed()) CheckSaved(OpenDoc(), path, expected);
  if (!OpenDoc()) doc_ = nullptr;
}

// --- Dialogs ------------------------------------------------------------------

void Session::Snapshot(DialogLevel& level) {
  // A level with no area takes no snapshot, and CheckUnchanged then skips it.
  if (!level.doc) return;
  level.bytes = AreaBytes(*level.doc);
  level.dirty = level.doc->IsDirty();
}

void Session::CheckUnchanged(const DialogLevel& level, const std::string& how) {
  // Skipped after a failure and once the dialog's area is no longer the open one.
  if (Failed() || !level.doc || level.doc != OpenDoc()) return;
  std::string now = AreaBytes(*level.doc);
  if (now != level.bytes)
    Fail(how + " changed the area: " + FirstDifference(level.bytes, now));
  else if (level.doc->IsDirty() != level.dirty)
    Fail(how + " marked the area changed");
}

void Session::CheckNewRoomDiscarded(const DialogLevel& level, const std::string& how) {
  if (Failed() || !level.doc || level.doc != OpenDoc()) return;
  // The room goes, and the resets added for it go with it; nothing else changes.
  std::string now = AreaBytes(*level.doc);
  // Unchanged bytes go through the normal check, which also compares the dirty state.
  if (now == level.bytes) {
    CheckUnchanged(level, how);
    return;
  }
  // Any difference must be only the removal of the new room's resets.
  std::string problem = RemovedOnlyResetsOfRoom(level.bytes, now, level.newRoom);
  if (!problem.empty())
    Fail(how + " discarding new room #" + std::to_string(level.newRoom) + " changed the area: " + problem);
}

// Enter presses the focused push button when one has the focus, else the dialog's default button,
// and IDOK when it names none.
int Session::EnterTarget(TDialogUser& user) {
  int focus = user.FocusId();
  for (const TControlTemplate& c : user.Dialog().GetTemplate().controls)
    if (c.id == focus && c.kind == TControlKind::PushButton) return focus;
  int def = user.Dialog().GetDefaultId();
  return def ? def : IDOK;
}

void Session::AfterAction(TDialogUser& user, int control) {
  if (!WritesAtOnce(user.Dialog().GetResId(), control)) return;
  // An OK that ended its dialog is no write before the OK.
  if (control == IDOK && !user.IsOpen()) return;
  Count("writes at once");
  // Every open level is taken again, since a write at once reaches the area, and a Cancel in an
  // outer dialog must keep it too.
  for (DialogLevel* level : levels_) Snapshot(*level);
}

void Session::RunDialog(TDialogUser& user) {
  TDialog& dialog = user.Dialog();
  DialogLevel level;
  level.resId = dialog.GetResId();
  level.doc = doc_;
  Snapshot(level);
  Note("dialog " + DialogName(dialog) + " opens");
  Count("dialog " + std::to_string(level.resId));
  // Only dialogs opened outside any other are counted, for CheckSelectionAfterEdit.
  bool topLevel = levels_.empty();
  if (topLevel) ++topDialogs_;
  // The level lives on this call's stack. It is popped below before the function returns, so
  // levels_ never holds a dangling pointer after it.
  levels_.push_back(&level);
  bool nested = levels_.size() > 1;
  // The geometric draw has mean (1-p)/p: 3 for nested dialogs, about 7.3 for top-level ones. It is
  // capped at 40, and the added 1 gives every dialog at least one action while it stays open.
  int budget = 1 + std::min(40, static_cast<int>(std::geometric_distribution<int>(nested ? 0.25 : 0.12)(rng_)));
  int endings = 0;
  for (int action = 0; user.IsOpen(); ++action) {
    // After a failure, or after more than 20 attempts to end, the dialog is forced shut with the
    // close box, then Cancel.
    if (Failed() || endings > 20) {
      if (!Failed()) Fail("dialog " + DialogName(dialog) + " cannot be closed");
      user.CloseBox();
      if (user.IsOpen()) user.Click(IDCANCEL);
      break;
    }
    auto* roomEditor = dynamic_cast<TRoomDialog*>(&dialog);
    // Recomputed before every action, since the room editor can move to a room it has not stored
    // while open.
    bool newRoom = roomEditor && roomEditor->GetIndex() == -1 && roomEditor->TheActualRoom;
    level.newRoom = newRoom ? roomEditor->WorkRoom.vnum : 0;
    // Once the budget is spent, every turn tries to end the dialog. After 10 unsuccessful tries
    // the user gives up with Cancel or Esc.
    if (action >= budget) {
      ++endings;
      End(user, level, endings > 10);
    } else {
      Act(user, level);
    }
  }
  levels_.pop_back();
  // A dialog that was never properly ended counts as Cancel for the selection check.
  if (topLevel) lastTopResult_ = dialog.IsEnded() ? dialog.GetResult() : IDCANCEL;
  // Compared against the level's snapshot, which AfterAction refreshed after each write at once,
  // so only what came after the last such write must be undone.
  if (dialog.IsEnded() && dialog.GetResult() == IDCANCEL) {
    std::string how = "Cancel, Esc or the close box in dialog " + DialogName(dialog);
    if (level.newRoom)
      CheckNewRoomDiscarded(level, how);
    else
      CheckUnchanged(level, how);
  }
  Note("dialog " + DialogName(dialog) + " ends with " + std::to_string(dialog.GetResult()));
}

void Session::End(TDialogUser& user, DialogLevel& level, bool giveUp) {
  // A user whose OK keeps being refused gives up with Cancel.
  switch (giveUp ? 2 : Weighted({40, 15, 20, 12, 13})) {
    case 0:
      // A hidden or disabled OK makes this turn do nothing, though it still counts as an attempt
      // to end.
      if (!user.IsVisible(IDOK) || !user.IsEnabled(IDOK)) return;
      Note("OK");
      user.Click(IDOK);
      AfterAction(user, IDOK);
      break;
    case 1: {
      int target = EnterTarget(user);
      Note("Enter (presses " + std::to_string(target) + ")");
      user.PressEnter();
      AfterAction(user, target);
      break;
    }
    case 2:
      if (!user.IsVisible(IDCANCEL) || !user.IsEnabled(IDCANCEL)) {
        // Without a Cancel button the turn is skipped, unless the user is giving up, in which case
        // Esc is pressed.
        if (!giveUp) return;
        Note("Esc");
        user.PressEscape();
        break;
      }
      Note("Cancel");
      user.Click(IDCANCEL);
      AfterAction(user, IDCANCEL);
      break;
    case 3:
      Note("Esc");
      user.PressEscape();
      break;
    case 4:
      Note("close box");
      user.CloseBox();
      break;
  }
}

void Session::TypeInto(TDialogUser& user, DialogLevel& level, const TControlTemplate& control) {
  bool multiline = control.kind == TControlKind::Edit && (control.style & ES_MULTILINE);
  std::string text = RandomText(multiline);
  // A text whose leading number is not zero adds that number as typed, cut to 16 bits: 40000 is
  // recorded as -25536.
  if (int32_t number = arvel::AtoL(text.c_str())) known_.AddTyped(static_cast<int16_t>(number));
  // Typing at the caret may put the text after blanks or a line break.
  bool more = Chance(15);
  Note(std::string(more ? "types more into " : "types into ") + std::to_string(control.id) + ": \"" + text + "\"");
  if (more)
    user.TypeMore(control.id, text);
  else
    user.Type(control.id, text);
}

void Session::Act(TDialogUser& user, DialogLevel& level) {
  TDialog& dialog = user.Dialog();
  std::vector<const TControlTemplate*> usable;
  std::vector<int> weights;
  for (const TControlTemplate& c : dialog.GetTemplate().controls) {
    // Static texts are never acted on. OK and Cancel are left to End, so a dialog is not ended
    // before its budget.
    if (c.id == IDC_STATIC || c.id == IDOK || c.id == IDCANCEL) continue;
    int weight = 0;
    switch (c.kind) {
      // Writable edits weigh 6 and read-only ones 0. Check and radio boxes weigh 2, push buttons 4
      // (control 998 only 1), and list and combo boxes 4.
      case TControlKind::Edit: weight = (c.style & ES_READONLY) ? 0 : 6; break;
      case TControlKind::CheckBox:
      case TControlKind::RadioButton: weight = 2; break;
      case TControlKind::PushButton: weight = c.id == 998 ? 1 : 4; break;
      case TControlKind::ListBox:
      case TControlKind::ComboBox: weight = 4; break;
      default: break;
    }
    // Only controls that are visible and enabled can be chosen.
    if (!weight || !user.IsVisible(c.id) || !user.IsEnabled(c.id)) continue;
    usable.push_back(&c);
    weights.push_back(weight);
  }
  // The three keys, Tab, Enter and focus, share the draw with the controls. Two edits and one
  // button give a total of 3 + 6 + 6 + 4 = 19.
  int keys = 3;
  int total = keys;
  for (int w : weights) total += w;
  int at = Pick(total);
  if (at < keys) {
    switch (at) {
      case 0:
        Note("Tab");
        user.PressKey(Qt::Key_Tab);
        break;
      case 1:
        {
          int target = EnterTarget(user);
          Note("Enter (presses " + std::to_string(target) + ")");
          user.PressEnter();
          AfterAction(user, target);
        }
        break;
      case 2:
        // With no usable control, the focus action does nothing.
        if (!usable.empty()) {
          const TControlTemplate& c = *usable[static_cast<size_t>(Pick(static_cast<int>(usable.size())))];
          Note("focus on " + std::to_string(c.id));
          user.Focus(c.id);
        }
        break;
    }
    return;
  }
  // In the example, a draw of 3 to 18 becomes 0 to 15. Values 0–5 pick the first edit, 6–11 the
  // second and 12–15 the button. Because the draw was at least keys, usable is not empty here.
  at -= keys;
  size_t chosen = 0;
  while (at >= weights[chosen]) at -= weights[chosen++];
  const TControlTemplate& c = *usable[chosen];
  switch (c.kind) {
    case TControlKind::Edit:
      TypeInto(user, level, c);
      break;
    case TControlKind::CheckBox:
    case TControlKind::RadioButton:
    case TControlKind::PushButton:
      Note("clicks " + std::to_string(c.id));
      user.Click(c.id);
      break;
    case TControlKind::ListBox: {
      int lines = static_cast<int>(user.Lines(c.id).size());
      if (!lines) break;
      int line = Pick(lines);
      // One pick in five is a double click on the line, the rest a selection.
      if (Chance(20)) {
        Note("double click on line " + std::to_string(line) + " of " + std::to_string(c.id));
        user.DoubleClick(c.id, line);
      } else {
        Note("clicks line " + std::to_string(line) + " of " + std::to_string(c.id));
        user.Select(c.id, line);
      }
      break;
    }
    case TControlKind::ComboBox: {
      int lines = static_cast<int>(user.Lines(c.id).size());
      // The low two style bits give the combo box type. Only drop-down combos are typed into, and
      // one with no lines is always typed into.
      bool editable = (c.style & 0x3) == CBS_DROPDOWN;
      if (editable && (lines == 0 || Chance(40))) {
        TypeInto(user, level, c);
      } else if (lines) {
        int line = Pick(lines);
        Note("chooses line " + std::to_string(line) + " of " + std::to_string(c.id));
        user.Select(c.id, line);
      }
      break;
    }
    default:
      break;
  }
  // Runs after every control action, even one that did nothing, such as a list with no lines.
  AfterAction(user, c.id);
}

// --- Prompts --------------------------------------------------------------------

TScriptedServices::Response Session::Respond(const TScriptedServices::Call& call) {
  TScriptedServices::Response r;
  switch (call.kind) {
    case Kind::MessageBox: {
      Note("box \"" + call.text + "\" (" + call.caption + ")");
      // Any box holding this text is recorded as a failure. It is answered OK so the program can
      // go on to the step's end.
      if (call.text.find("OK to resume?") != std::string::npos) {
        Fail("an error reached the \"OK to resume?\" box: " + call.text);
        r.id = IDOK;
        return r;
      }
      // Load reports are counted. While a save is read back they are kept, so CheckSaved fails
      // with their text.
      if (call.caption == "Unhandled Exception") {
        if (reading_) loadError_ = call.text;
        Count("load errors shown");
        r.id = IDOK;
        return r;
      }
      unsigned type = call.flags & MB_TYPEMASK;
      // While a save is read back, questions are answered to keep what the file holds, not at
      // random.
      if (reading_) return KeepingAnswer(call);
      // Otherwise the answer is random: Yes/No evenly, Yes/No/Cancel in the ratio 4:4:2, and
      // OK/Cancel 70 to 30.
      if (type == MB_YESNO)
        r.id = Chance(50) ? IDYES : IDNO;
      else if (type == MB_YESNOCANCEL)
        r.id = std::vector<int>{IDYES, IDNO, IDCANCEL}[static_cast<size_t>(Weighted({4, 4, 2}))];
      else if (type == MB_OKCANCEL)
        r.id = Chance(70) ? IDOK : IDCANCEL;
      else
        r.id = IDOK;
      if (call.text == kSaveQuestion) {
        // Turns Yes into No during teardown; No or Cancel stay as drawn.
        if (refuseSave_ && r.id == IDYES) r.id = IDNO;
        saveAnswer_ = r.id;
      }
      // Marks that the user's own No ended an open, so OpenIn does not report it as a refusal.
      if (AsksToContinue(call) && r.id == IDNO) declinedToContinue_ = true;
      Note(std::string("answers ") + (r.id == IDYES ? "Yes" : r.id == IDNO ? "No" : r.id == IDOK ? "OK" : "Cancel"));
      return r;
    }
    case Kind::Input:
      // Inputs are accepted 85 times in 100. The text is drawn and its number recorded even when
      // the answer is Cancel.
      r.id = Chance(85) ? IDOK : IDCANCEL;
      r.text = RandomText(false);
      if (int32_t number = arvel::AtoL(r.text.c_str())) known_.AddTyped(static_cast<int16_t>(number));
      Note("input \"" + call.text + "\": " + (r.id == IDOK ? "\"" + r.text + "\"" : std::string("Cancel")));
      return r;
    default:
      // File choices that were not scripted get the default response.
      Note("file choice \"" + call.text + "\": Cancel");
      return r;
  }
}

// --- Checks -------------------------------------------------------------------

namespace {

// Reads items until GetItem refuses one. The buffer has the list view's own line size, so the
// texts match what a view would show.
std::vector<std::string> DocLines(TAreaDocument& doc, int kind) {
  std::vector<std::string> lines;
  char buffer[TAreaListView::kLineBuffer];
  for (int i = 0; doc.GetItem(kind, i, buffer, sizeof buffer); ++i) lines.emplace_back(buffer);
  return lines;
}

std::vector<std::string> ViewLines(const TListBox& list) {
  std::vector<std::string> lines;
  for (int i = 0; i < list.GetCount(); ++i) lines.push_back(list.GetString(i));
  return lines;
}

// The first line where a view differs from what it should show.
std::string LineDifference(const std::vector<std::string>& shown, const std::vector<std::string>& expected) {
  size_t i = 0;
  while (i < shown.size() && i < expected.size() && shown[i] == expected[i]) ++i;
  if (i == shown.size() && i == expected.size()) return std::string();
  auto at = [i](const std::vector<std::string>& lines) {
    return i < lines.size() ? "\"" + lines[i] + "\"" : std::string("<none>");
  };
  return "line " + std::to_string(i) + " is " + at(shown) + ", should be " + at(expected) + " (" +
         std::to_string(shown.size()) + " lines for " + std::to_string(expected.size()) + ")";
}

}  // namespace

void Session::Watch(TAreaDocument& doc) {
  TAreaDocument* watched = &doc;
  // Replaces the document's handler, so each open area is watched by this one session callback.
  doc.OnNotified = [this, watched](int event, const TNotice* item) { OnNotice(*watched, event, item); };
}

void Session::OnNotice(TAreaDocument& doc, int event, const TNotice* item) {
  // Every revert notice is counted, including one with no list view to update.
  if (event == vnRevert) ++renumberings_;
  const auto* notice = dynamic_cast<const ChangeNotice*>(item);
  for (ShadowList& shadow : shadows_) {
    // Only the shadows of the document that sent the notice change.
    if (shadow.doc != &doc) continue;
    std::vector<std::string>& lines = shadow.lines;
    std::vector<bool>& stale = shadow.stale;
    switch (event) {
      // A revert can change any line, so the whole list is read again and nothing is stale.
      case vnRevert:
        lines = DocLines(doc, shadow.kind);
        stale.assign(lines.size(), false);
        break;
      case vnAreaAppend:
      case vnAreaModify: {
        // Append and modify notices without a ChangeNotice are ignored.
        if (!notice) break;
        // Shops and resets name records of other kinds.
        if (notice->nWhich != shadow.kind) {
          if (shadow.kind >= 4) stale.assign(lines.size(), true);
          break;
        }
        char buffer[TAreaListView::kLineBuffer];
        // When the area has no item at that index, the shadow is left as it is.
        if (!doc.GetItem(shadow.kind, notice->nIndex, buffer, sizeof buffer)) break;
        // The index is clamped to the list's size, so with 3 lines an append at index 5 goes in at
        // 3, the end.
        size_t at = std::min(static_cast<size_t>(notice->nIndex), lines.size());
        if (event == vnAreaAppend) {
          lines.insert(lines.begin() + static_cast<long>(at), buffer);
          stale.insert(stale.begin() + static_cast<long>(at), false);
        } else if (at < lines.size()) {
          lines[at] = buffer;
          stale[at] = false;
        }
        break;
      }
      case vnAreaDelete:
        if (!notice) break;
        // A delete of another kind, or out of range, removes no line.
        if (notice->nWhich == shadow.kind && static_cast<size_t>(notice->nIndex) < lines.size()) {
          lines.erase(lines.begin() + notice->nIndex);
          stale.erase(stale.begin() + notice->nIndex);
        }
        // After any delete, lists whose lines name other records are marked wholly stale, their
        // own kind included.
        if (shadow.kind >= 4) stale.assign(lines.size(), true);
        break;
      default:
        break;
    }
  }
}

void Session::AdoptNewViews() {
  std::vector<TAreaListView*> views = Views<TAreaListView>();
  // A view counts as the same only by both address and window id, since a new view may take a
  // closed one's address.
  auto same = [](const ShadowList& s, TAreaListView* view) { return s.view == view && s.windowId == view->GetId(); };
  // Shadows whose views have closed are dropped first.
  std::erase_if(shadows_, [&](const ShadowList& s) {
    return std::none_of(views.begin(), views.end(), [&](TAreaListView* view) { return same(s, view); });
  });
  for (TAreaListView* view : views) {
    bool known = std::any_of(shadows_.begin(), shadows_.end(), [&](const ShadowList& s) { return same(s, view); });
    if (known) continue;
    auto& doc = static_cast<TAreaDocument&>(view->GetDocument());
    // A new view's shadow starts from what it shows, and the view is then checked once against the
    // area itself.
    std::vector<std::string> lines = ViewLines(*view);
    shadows_.push_back({view, view->GetId(), &doc, view->GetWhich(), lines, std::vector<bool>(lines.size(), false)});
    if (ViewLines(*view) != DocLines(doc, view->GetWhich()))
      Fail(std::string("the new ") + view->GetViewName() + " list does not show the area's lines: " +
           LineDifference(ViewLines(*view), DocLines(doc, view->GetWhich())));
  }
}

void Session::CheckViews() {
  AdoptNewViews();
  for (ShadowList& shadow : shadows_) {
    // A stale line is read from the area as it is now.
    std::vector<std::string> now = DocLines(*shadow.doc, shadow.kind);
    // Stale lines take the area's current text. A stale line past the end of the area's lines
    // keeps its old text.
    for (size_t i = 0; i < shadow.lines.size(); ++i)
      if (shadow.stale[i] && i < now.size()) shadow.lines[i] = now[i];
    shadow.stale.assign(shadow.lines.size(), false);
    std::vector<std::string> shown = ViewLines(*shadow.view);
    std::string wrong = LineDifference(shown, shadow.lines);
    // The view must match the shadow, and then the area. The first mismatch found ends the check.
    if (wrong.empty())
      wrong = LineDifference(shown, DocLines(*shadow.doc, shadow.kind));
    if (!wrong.empty()) {
      Fail(std::string("the ") + shadow.view->GetViewName() + " list: " + wrong);
      return;
    }
  }
  for (TMapView* map : Views<TMapView>()) {
    auto& doc = static_cast<TAreaDocument&>(map->GetDocument());
    // The map's room list has no shadow and is compared with the area's item kind 2 directly.
    std::string wrong = LineDifference(ViewLines(*map->GetRoomList()), DocLines(doc, 2));
    if (!wrong.empty()) {
      Fail("the map's room list: " + wrong);
      return;
    }
  }
}

void Session::CheckStep() {
  if (Failed()) return;
  // A pending script means the expected dialog or answer never came.
  if (dialogs_.Pending() != 0) Fail("a scripted dialog never opened");
  if (services_.Pending() != 0) Fail("a scripted answer was never asked for");
  TAreaDocument* doc = OpenDoc();
  if (doc) {
    std::string problems = CheckDocument(*doc, known_);
    if (!problems.empty()) Fail("the area is not sound:\n" + problems);
    CheckViews();
    // This step's records join known_ after the check, so references to them stay allowed later,
    // even once the records are deleted.
    known_.AddRecordsOf(*doc);
  }
  // The prompts are cleared every step.
  services_.ClearCalls();
}

void Session::CheckSaved(TAreaDocument* doc, const std::string& path, const std::string& expected) {
  std::string file = test::ReadFile(path);
  if (doc) {
    // doc is nullptr when the save came with closing the area. Then only the file itself is
    // checked.
    if (doc->IsDirty()) {
      Fail("the area is still changed after its save");
      return;
    }
    // The area written now must equal the file the save left.
    std::string now = AreaBytes(*doc);
    if (now != file) {
      Fail("the saved file is not what the area holds: " + FirstDifference(now, file));
      return;
    }
  }
  // expected holds the bytes taken just before the save. An empty one, from closing a view that
  // was not the last, is not compared.
  if (!expected.empty() && expected != file) {
    Fail("the save wrote other bytes than the area held before it: " + FirstDifference(expected, file));
    return;
  }
  Count("saves read back");
  // From now on, OpenIn treats this format as the one that must read the copy.
  if (WorkFile* saved = FileAt(path)) saved->savedIn = app_->CurrentMode;
  // Makes Respond answer to keep the file's content and keep any load report while the file is
  // read.
  reading_ = true;
  loadError_.clear();
  // Read into a document of its own, outside the program's views and notices.
  TAreaDocument reread;
  bool opened = reread.Open(ofReadWrite, path.c_str());
  reading_ = false;
  if (!opened || !loadError_.empty()) {
    // ARVEL_SESSION_KEEP names a folder that keeps such a file for a look.
    if (const char* keep = std::getenv("ARVEL_SESSION_KEEP"))
      test::WriteFile(std::string(keep) + "/seed" + std::to_string(options_.seed) + ".are", file);
    Fail("the saved area does not reopen: " + (loadError_.empty() ? std::string("(no report)") : loadError_));
    return;
  }
  std::string second = AreaBytes(reread);
  if (doc) {
    // MOB programs are compared only when the program writes them.
    std::string differences = CompareRecords(*doc, reread, app_->fMOBprograms != 0);
    if (!differences.empty()) {
      Fail(differences);
      return;
    }
  }
  // Writing the read-back area again must give the saved bytes exactly.
  if (second != file) Fail("the second save gives other bytes: " + FirstDifference(file, second));
}

SessionResult Session::Run() {
  if (!setupProblem_.empty()) {
    result_.ok = false;
    result_.failure = std::string("random session cannot start (seed ") + std::to_string(options_.seed) + ", " +
                      ModeName(options_.mode) + "): " + setupProblem_;
    return result_;
  }
  // step_ is incremented past the failing step before the loop ends, so a failure in step 4 leaves
  // step_ at 5 and failedStep at 4.
  for (step_ = 0; step_ < options_.steps && !Failed(); ++step_) {
    Step();
    Pump();
    CheckStep();
    result_.steps = step_ + 1;
  }
  if (Failed()) {
    result_.ok = false;
    result_.failedStep = step_ - 1;
    std::ostringstream report;
    report << "random session failed at step " << result_.failedStep << " (seed " << options_.seed << ", "
           << ModeName(options_.mode) << "): " << failure_ << "\nreplay: random_sessions --seed " << options_.seed
           << " --mode " << ModeName(options_.mode) << " --steps " << result_.failedStep + 1 << " --trace-from "
           << std::max(0, result_.failedStep - 3);
    for (const std::string& area : options_.areas) report << " " << area;
    report << "\nlast actions:\n";
    for (const std::string& line : trace_) report << "  " << line << "\n";
    result_.failure = report.str();
  }
  return result_;
}

}  // namespace

// Every mode other than MercMode gives the second name.
const char* ModeName(TAreaApp::currMode mode) { return mode == TAreaApp::MercMode ? "merc" : "gloamreach"; }

AreaFile ExamineArea(const std::string& given) {
  namespace fs = std::filesystem;
  AreaFile area;
  std::error_code ec;
  // A missing file, or an error while making the path absolute, gives a problem naming the path as
  // given.
  fs::path path = fs::absolute(given, ec);
  area.path = path.lexically_normal().string();
  if (ec || !fs::is_regular_file(path, ec)) {
    area.problem = "no area file " + given;
    return area;
  }
  // Examining needs no running program, since it builds its own TAreaApp for each format below.
  if (TAreaApp::Running()) {
    area.problem = "an area is examined while the program runs";
    return area;
  }
  test::ScopedConfigDir config;
  // The reader finds program files from the current folder.
  test::ScopedCurrentDir here(path.parent_path().string());
  std::set<std::string> programs;
  // The area is opened once in each format. A refusal is recorded with the reader's report or a
  // general text.
  for (TAreaApp::currMode mode : {TAreaApp::MercMode, TAreaApp::QXMode}) {
    TAreaApp app(mode);
    TScriptedServices services;
    std::string report;
    services.Responder = [&report](const TScriptedServices::Call& call) {
      // The report is the first OK box. An "Unhandled Exception" box replaces it even when another
      // came first.
      if (call.kind == Kind::MessageBox && (call.flags & MB_TYPEMASK) == MB_OK &&
          (report.empty() || call.caption == "Unhandled Exception"))
        report = call.text;
      return KeepingAnswer(call);
    };
    TAreaDocument doc;
    if (!doc.Open(ofReadWrite, area.path.c_str())) {
      area.refused[mode] = report.empty() ? "the file cannot be read" : report;
      continue;
    }
    for (const TMobile* mobile : doc.TheMobiles)
      for (const TMobProgData* program : mobile->mobprogs)
        if (!program->MobFile.empty()) programs.insert(arvel::ResolveWindowsFileName(program->MobFile));
  }
  // The area is refused only when every format refuses it, and each format's report is listed.
  if (area.refused.size() == TAreaApp::NumModes) {
    area.problem = given + " is read in no format:";
    for (const auto& [mode, report] : area.refused) area.problem += std::string("\n") + ModeName(mode) + ": " + report;
    return area;
  }
  for (const std::string& program : programs) {
    fs::path name = fs::path(program).lexically_normal();
    // After normalising, a relative name that starts with ".." reaches outside the area's folder,
    // which the copy would not hold.
    if (name.is_relative() && !name.empty() && *name.begin() == "..") {
      area.problem = given + " names the MOBprogram file " + program +
                     " outside its folder: a session copies only the files in an area's folder";
      return area;
    }
    area.programs.push_back(name.string());
  }
  return area;
}

std::vector<std::string> FixtureAreas() {
  std::vector<std::string> areas;
  auto add = [&areas](const std::string& folder, std::initializer_list<const char*> extensions) {
    // A missing folder sets ec, so the loop adds nothing from it.
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
      for (const char* extension : extensions)
        if (entry.is_regular_file() && entry.path().extension() == extension) areas.push_back(entry.path().string());
  };
  add(test::CorpusDir() + "/merc-2.1", {".are"});
  // The saved fixture is the first save of an area: an area file too.
  add(std::string(ARVEL_SOURCE_DIR) + "/tests/area/fixtures", {".are", ".saved"});
  add(std::string(ARVEL_SOURCE_DIR) + "/fuzz/seeds", {".are"});
  // Sorted so the order, and so the areas a seed opens, does not depend on the order the folders
  // list their files.
  std::sort(areas.begin(), areas.end());
  return areas;
}

SessionResult RunRandomSession(const SessionOptions& options) {
  // The session is destroyed on return, which closes the program before the result is used.
  Session session(options);
  return session.Run();
}

}  // namespace arvel::session
