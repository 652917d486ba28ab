// Three operations of the program on the large synthetic area (N rooms,
// objects and mobiles and 3N reset lines, read from its file as File Open
// reads it), for N = 2048 and N = 32767 (or the sizes given), each against
// its reference measured in the same run:
//
// - Renumber Zone with eight views open (the seven lists and the map; the
//   control panel asks): from the request to every view shown again.
//   Reference: the same renumbering without views, plus one plain fill of
//   eight plain lists with as many lines as the views hold (their texts made
//   from the records, as the views make them).
// - Opening the mobile reset editor, from the Mob Resets list (EditItem of
//   kind 6) and from Add in the room editor: from the request to the dialog
//   shown. Reference: one plain fill of a plain dialog with as many combo
//   boxes and lines (their texts made from the records), shown.
// - Opening the Resets list: from the request to the list shown. Reference:
//   one plain fill of a plain list with as many lines, shown.
//
// Every figure is the best of several runs; the editor's first opening on
// an area is also given apart. The last lines give each operation's time per
// record at the largest N over that at the smallest (goal: at most 1.5).
//
//   QT_QPA_PLATFORM=offscreen large_area_bench [-runs K] [-only TEXT] [N ...]
#include <stdlib.h>
#include <unistd.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QListWidget>
#include <QStringList>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/control_panel/pandel_dialog.h"
#include "app/list_views/help_list_view.h"
#include "app/list_views/mob_reset_list_view.h"
#include "app/list_views/mobile_list_view.h"
#include "app/list_views/object_list_view.h"
#include "app/list_views/reset_list_view.h"
#include "app/list_views/room_list_view.h"
#include "app/list_views/shop_list_view.h"
#include "app/map_view/map_view.h"
#include "app/shell/app_resources.h"
#include "area/area_app.h"
#include "area/area_document.h"
#include "bench/bench_support.h"
#include "bench/synthetic_area.h"
#include "dialogs/dialog_resources.h"
#include "dialogs/mob_reset/mob_reset_dialog.h"
#include "dialogs/register_editors.h"
#include "dialogs/room/room_dialog.h"
#include "framework/core/services.h"
#include "framework/gui/cp1252.h"
#include "framework/gui/dialog.h"
#include "framework/gui/input_dialog.h"
#include "framework/gui/modal_runner.h"

namespace {

namespace fs = std::filesystem;
using arvel::bench::Clock;
using arvel::bench::Ms;
using arvel::bench::TYesServices;

// Every event that is waiting, painting included, is handled.
void Settle() {
  QApplication::processEvents();
  QApplication::processEvents();
}

template <class View>
void Show(View& view) {
  view.Create();
  view.GetHandle()->resize(500, 400);
  view.GetHandle()->show();
}

// Runs the dialogs: the renumbering prompt is answered with 1 (the only
// start a full area allows) and OK; the room editor presses Add under its
// mobiles; the mobile reset editor is shown, timed, and cancelled.
class TBenchRunner : public TModalRunner {
 public:
  int Run(TDialog& dialog) override {
    dialog.ShowWithoutLoop();
    Settle();
    if (dialog.GetResId() == TInputDialog::ResourceId) {
      dialog.SetDlgItemText(TInputDialog::ID_INPUT, "1");
      asked = Clock::now();
      dialog.Dispatch(IDOK, BN_CLICKED);
      return dialog.GetResult();
    }
    if (dialog.GetResId() == TMobResetDialog::kResId) {
      shown = Clock::now();
    } else if (dialog.GetResId() == TRoomDialog::kResId) {
      asked = Clock::now();
      dialog.Dispatch(kAddMob, BN_CLICKED);
    }
    dialog.Destroy(IDCANCEL);
    return IDCANCEL;
  }
  static constexpr int kAddMob = 145;
  Clock::time_point asked, shown;
};

TBenchRunner g_runner;

// The area of n records of each kind, written and read back as File Open reads it.
std::unique_ptr<TAreaDocument> OpenArea(const std::string& folder, int n) {
  std::string path = folder + "/large" + std::to_string(n) + ".are";
  if (!fs::exists(path)) {
    TAreaDocument made;
    made.SetDocPath(path.c_str());
    arvel::bench::Build(made, n);
    if (!made.Commit(true)) std::fprintf(stderr, "could not write %s\n", path.c_str());
  }
  auto doc = std::make_unique<TAreaDocument>();
  if (!doc->Open(ofReadWrite, path.c_str())) std::fprintf(stderr, "could not open %s\n", path.c_str());
  return doc;
}

// The lines' texts of one record kind, as the views make them.
QStringList Lines(TAreaDocument& doc, int kind) {
  QStringList lines;
  char buffer[TAreaListView::kLineBuffer];
  for (int i = 0; doc.GetItem(kind, i, buffer, sizeof buffer); ++i) lines.append(arvel::ToQt(buffer));
  return lines;
}

// One plain list of these lines, shown.
std::unique_ptr<QListWidget> PlainList(const QStringList& lines) {
  auto list = std::make_unique<QListWidget>();
  list->setUniformItemSizes(true);
  list->addItems(lines);
  list->setCurrentRow(0);
  list->resize(500, 400);
  list->show();
  return list;
}

struct Figures {
  double measured = 1e30;   // best run, ms
  double reference = 1e30;  // best run of its reference, ms
  double first = -1;        // the first opening on the area (the editor only)
  int records = 0;
};

// --- Renumber Zone with eight views ------------------------------------------------

const int kListKinds[] = {RecordKind::Rooms,   RecordKind::Objects, RecordKind::Mobiles, RecordKind::Helps,
                          RecordKind::Shops,   RecordKind::Resets,  RecordKind::MobResets};

[[gnu::noinline]] double RenumberWithViews(const std::string& folder, int n) {
  auto doc = OpenArea(folder, n);
  std::vector<std::unique_ptr<TAreaListView>> lists;
  auto add = [&](std::unique_ptr<TAreaListView> view) {
    Show(*view);
    lists.push_back(std::move(view));
  };
  add(std::make_unique<TRoomListView>(*doc));
  add(std::make_unique<TObjectListView>(*doc));
  add(std::make_unique<TMobileListView>(*doc));
  add(std::make_unique<THelpListView>(*doc));
  add(std::make_unique<TShopListView>(*doc));
  add(std::make_unique<TResetListView>(*doc));
  add(std::make_unique<TMobResetListView>(*doc));
  TMapView map(*doc);
  Show(map);
  TPandelDialog panel(*doc);
  panel.Create();
  Settle();
  panel.CmRenumber();
  Settle();
  return Ms(g_runner.asked);
}

[[gnu::noinline]] double RenumberReference(const std::string& folder, int n) {
  auto doc = OpenArea(folder, n);
  auto start = Clock::now();
  if (!doc->Renumber(1)) std::abort();
  // The eight views' lines: the seven lists and the map's room list.
  std::vector<std::unique_ptr<QListWidget>> lists;
  for (int kind : kListKinds) lists.push_back(PlainList(Lines(*doc, kind)));
  lists.push_back(PlainList(Lines(*doc, RecordKind::Rooms)));
  Settle();
  return Ms(start);
}

// --- The mobile reset editor ------------------------------------------------------

[[gnu::noinline]] double EditorFromMobResets(TAreaDocument& doc) {
  auto start = Clock::now();
  doc.EditItem(RecordKind::MobResets, static_cast<int>(doc.TheMobResets.size() / 2));
  return std::chrono::duration<double, std::milli>(g_runner.shown - start).count();
}

[[gnu::noinline]] double EditorFromRoomEditor(TAreaDocument& doc) {
  doc.EditItem(RecordKind::Rooms, static_cast<int>(doc.TheRooms.size() / 2));
  return std::chrono::duration<double, std::milli>(g_runner.shown - g_runner.asked).count();
}

// A plain dialog with as many combo boxes and lines as the editor's, shown.
[[gnu::noinline]] double EditorReference(TAreaDocument& doc) {
  auto start = Clock::now();
  QDialog dialog;
  auto combo = [&](const QStringList& lines) {
    auto* box = new QComboBox(&dialog);
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->addItems(lines);
  };
  combo(Lines(doc, RecordKind::Mobiles));
  combo(Lines(doc, RecordKind::Rooms));
  QStringList objects = Lines(doc, RecordKind::Objects);
  // The synthetic objects fit one slot (wielded) of the nineteen.
  for (int slot = 0; slot < TMobResetDialog::nWearSlots; ++slot) {
    QStringList lines{"[none]"};
    if (slot == 16) lines += objects;
    combo(lines);
  }
  auto* inventory = new QListWidget(&dialog);
  inventory->setUniformItemSizes(true);
  dialog.resize(600, 500);
  dialog.show();
  Settle();
  return Ms(start);
}

// --- The Resets list --------------------------------------------------------------

[[gnu::noinline]] double ResetsList(TAreaDocument& doc) {
  auto start = Clock::now();
  {
    TResetListView view(doc);
    Show(view);
    Settle();
    double shown = Ms(start);
    return shown;
  }
}

[[gnu::noinline]] double ResetsReference(TAreaDocument& doc) {
  auto start = Clock::now();
  auto list = PlainList(Lines(doc, RecordKind::Resets));
  Settle();
  return Ms(start);
}

// --- Running and printing ---------------------------------------------------------

int g_runs = 5;
std::string g_only;

struct Operation {
  const char* name;
  // One run of the operation and one of its reference on an area of n records.
  std::function<void(const std::string& folder, int n, Figures& figures)> run;
};

void Keep(double& best, double value) { best = std::min(best, value); }

const std::vector<Operation>& Operations() {
  static const std::vector<Operation> operations = {
      {"Renumber Zone, eight views",
       [](const std::string& folder, int n, Figures& f) {
         Keep(f.measured, RenumberWithViews(folder, n));
         Keep(f.reference, RenumberReference(folder, n));
       }},
      {"mobile reset editor from Mob Resets",
       [](const std::string& folder, int n, Figures& f) {
         auto doc = OpenArea(folder, n);
         double first = EditorFromMobResets(*doc);
         if (f.first < 0) f.first = first;
         Keep(f.measured, first);
         Keep(f.measured, EditorFromMobResets(*doc));
         Keep(f.reference, EditorReference(*doc));
       }},
      {"mobile reset editor from room Add",
       [](const std::string& folder, int n, Figures& f) {
         auto doc = OpenArea(folder, n);
         double first = EditorFromRoomEditor(*doc);
         if (f.first < 0) f.first = first;
         Keep(f.measured, first);
         Keep(f.measured, EditorFromRoomEditor(*doc));
         Keep(f.reference, EditorReference(*doc));
       }},
      {"Resets list opening",
       [](const std::string& folder, int n, Figures& f) {
         auto doc = OpenArea(folder, n);
         Keep(f.measured, ResetsList(*doc));
         Keep(f.reference, ResetsReference(*doc));
       }},
  };
  return operations;
}

bool Selected(const Operation& op) { return g_only.empty() || std::string(op.name).find(g_only) != std::string::npos; }

}  // namespace

int main(int argc, char* argv[]) {
  QApplication qt(argc, argv);
  std::vector<int> sizes;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "-runs" && i + 1 < argc)
      g_runs = std::max(1, std::atoi(argv[++i]));
    else if (arg == "-only" && i + 1 < argc)
      g_only = argv[++i];
    else
      sizes.push_back(std::clamp(std::atoi(argv[i]), 1, 32767));
  }
  if (sizes.empty()) sizes = {2048, 32767};

  char pattern[] = "/tmp/arvel-large-bench-XXXXXX";
  if (!::mkdtemp(pattern)) {
    std::perror("mkdtemp");
    return 1;
  }
  std::string folder = pattern;
  ::setenv("ARVEL_CONFIG_DIR", folder.c_str(), 1);
  TYesServices services;
  SetServices(&services);
  arvel::SetModalRunner(&g_runner);
  arvel::resources::RegisterAppResources();
  arvel::resources::RegisterDialogResources();
  RegisterEditors();
  {
    TAreaApp app(TAreaApp::QXMode);
    // Per operation and size.
    std::map<std::string, std::map<int, Figures>> figures;
    for (int n : sizes) {
      std::printf("N = %d: %d rooms, objects and mobiles, %d reset lines\n", n, n, 3 * n);
      for (const Operation& op : Operations()) {
        if (!Selected(op)) continue;
        Figures& f = figures[op.name][n];
        f.records = n;
        for (int run = 0; run < g_runs; ++run) op.run(folder, n, f);
        std::printf("  %-38s %8.1f ms  reference %8.1f ms  ratio %5.2f", op.name, f.measured, f.reference,
                    f.measured / f.reference);
        if (f.first >= 0) std::printf("  (first on this area %.1f ms)", f.first);
        std::printf("\n");
        std::fflush(stdout);
      }
    }
    if (sizes.size() >= 2) {
      int small = sizes.front();
      int large = sizes.back();
      std::printf("Time per record at N = %d over N = %d (goal: at most 1.5)\n", large, small);
      for (const Operation& op : Operations()) {
        if (!Selected(op)) continue;
        const Figures& a = figures[op.name][small];
        const Figures& b = figures[op.name][large];
        double growth = (b.measured / b.records) / (a.measured / a.records);
        double reference = (b.reference / b.records) / (a.reference / a.records);
        std::printf("  %-38s %5.2f  (reference %5.2f)%s\n", op.name, growth, reference,
                    growth > 1.5 ? "  MISSES ITS GOAL" : "");
      }
    }
  }
  arvel::SetModalRunner(nullptr);
  SetServices(nullptr);
  std::error_code ec;
  fs::remove_all(folder, ec);
  return 0;
}
