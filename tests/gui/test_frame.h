// A test application: a decorated MDI frame with a menu, accelerators, a
// tool bar, a status bar and two document templates over one document
// class, in the shape of the program's own.
#pragma once

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "framework/core/doc_template.h"
#include "framework/core/document.h"
#include "framework/core/txowl.h"
#include "framework/gui/accel_table.h"
#include "framework/gui/application.h"
#include "framework/gui/command_enabler.h"
#include "framework/gui/commands.h"
#include "framework/gui/dialog.h"
#include "framework/gui/drawing/bitmap.h"
#include "framework/gui/drawing/dc.h"
#include "framework/gui/frame/button_gadget.h"
#include "framework/gui/frame/control_bar.h"
#include "framework/gui/frame/decorated_mdi_frame.h"
#include "framework/gui/frame/mdi_child.h"
#include "framework/gui/frame/mdi_client.h"
#include "framework/gui/frame/mdi_doc_manager.h"
#include "framework/gui/frame/separator_gadget.h"
#include "framework/gui/frame/status_bar.h"
#include "framework/gui/icon.h"
#include "framework/gui/menu_template.h"
#include "framework/gui/string_table.h"
#include "framework/gui/window_view.h"
#include "tests/support/qt_events.h"

namespace testframe {

// These are the test application's command and resource ids, alongside the framework's own
// commands; kMenu names both the menu template and the accelerator table.
enum : int {
  kMenu = 100,
  kIcon = 1004,
  kChildIcon = 1003,
  CM_HELPCONTENTS = 2001,
  CM_HELPENVY = 2004,
  CM_EDITITEM = 2006,
  CM_FILEFORMAT = 2007,
  CM_FAIL = 2010,  // its handler raises an error
};

// Everything the test application saw, in order.
struct Log {
  std::vector<std::string> lines;
  void Add(std::string line) { lines.push_back(std::move(line)); }
  // Does a linear search for an exact, whole line.
  bool Has(const std::string& line) const {
    for (const std::string& l : lines)
      if (l == line) return true;
    return false;
  }
  void Clear() { lines.clear(); }
};

// One log for the whole process, built on first use and shared by the application, documents and
// views; tests clear it themselves.
inline Log& TheLog() {
  static Log log;
  return log;
}

// A document stored as a file: opening fails for a file that does not exist.
class TTestDoc : public TDocument {
 public:
  // A null path falls back to the document's own path. An empty path (a new document) opens, and
  // any other path opens only if the file can be read.
  bool Open(int, const char* path) override {
    std::string p = path ? path : GetDocPath();
    if (p.empty()) return true;
    return std::ifstream(p).good();
  }
  bool Commit(bool force) override {
    // Logs the save before the base commit runs.
    TheLog().Add("save " + GetTitle());
    return TDocument::Commit(force);
  }
  // The save question, with the number of views the document still has.
  bool CanClose() override {
    // Only a dirty document logs, e.g. "ask zone.are with 2 views", before the base decides
    // whether it may close.
    if (IsDirty()) TheLog().Add("ask " + GetTitle() + " with " + std::to_string(ViewCount()) + " views");
    return TDocument::CanClose();
  }
};

// The list view: a list box of its document's lines, with commands and enablers.
class TTestListView : public TWindowView {
 public:
  // The view and the application both handle CM_EDITCUT and CM_HELPCONTENTS, so "view cut" or "app
  // cut" in the log shows which of them took the command.
  explicit TTestListView(TDocument& doc) : TWindowView(doc) {
    OnCommand(CM_EDITCUT, [] { TheLog().Add("view cut"); });
    OnCommand(CM_EDITITEM, [] { TheLog().Add("view edit item"); });
    // Edit Item is enabled only while selected is true.
    OnCommandEnable(CM_EDITITEM, [this](TCommandEnabler& ce) { ce.Enable(selected); });
    OnCommand(CM_EDITFINDNEXT, [] { TheLog().Add("view find next"); });
    OnCommand(CM_EDITADD, [] { TheLog().Add("view add"); });
    OnCommand(CM_HELPCONTENTS, [] { TheLog().Add("view help"); });
    OnCommandEnable(CM_HELPCONTENTS, [](TCommandEnabler& ce) { ce.Enable(true); });
  }
  const char* GetViewName() const override { return "Rooms"; }
  bool selected = false;
};

// The hidden second view type: draws a little map.
class TTestMapView : public TWindowView {
 public:
  explicit TTestMapView(TDocument& doc) : TWindowView(doc) {
    OnCommand(CM_EDITITEM, [] { TheLog().Add("map edit item"); });
  }
  const char* GetViewName() const override { return "Map"; }
  // Draws a light grey 80 by 60 rectangle at 10, 20, whatever area is to be painted.
  void Paint(TDC& dc, bool, TRect&) override {
    dc.SelectStockObject(LTGRAY_BRUSH);
    dc.Rectangle(10, 20, 90, 80);
  }
};

// A status bar that sees every hint whole, newline and all.
class TTestStatusBar : public TStatusBar {
 public:
  using TStatusBar::TStatusBar;
  void SetHintText(const char* text) override {
    hints.push_back(text ? std::string(text) : std::string("<none>"));
    TStatusBar::SetHintText(text);
  }
  std::vector<std::string> hints;
};

// Builds a 16 by 16 tool bar glyph whose fill hue is (id * 37) % 360; for example CM_HELPCONTENTS,
// 2001, gives hue 237.
inline QImage Glyph(int id) {
  QImage image(16, 16, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setPen(Qt::black);
  p.setBrush(QColor::fromHsv((id * 37) % 360, 200, 220));
  p.drawRect(2, 2, 11, 11);
  p.drawLine(4, 8, 11, 8);
  return image;
}

inline void RegisterResources() {
  // The static flag registers the resources once per process, although each TTestApp calls this.
  static bool done = false;
  if (done) return;
  done = true;
  using arvel::MenuItem;
  using arvel::MenuPopup;
  using arvel::MenuSeparator;
  // Items marked MF_GRAYED start greyed, and the text after a tab is the shortcut shown in the
  // menu.
  arvel::RegisterMenuTemplate(TMenuTemplate{
      kMenu,
      {MenuPopup("&File", {MenuItem("&New", CM_FILENEW), MenuItem("&Open...", CM_FILEOPEN),
                           MenuItem("&Close", CM_FILECLOSE), MenuSeparator(),
                           MenuItem("&Save\tCtrl-S", CM_FILESAVE, MF_GRAYED),
                           MenuItem("Save &As...", CM_FILESAVEAS, MF_GRAYED), MenuSeparator(),
                           MenuItem("&File Format", CM_FILEFORMAT), MenuSeparator(),
                           MenuItem("E&xit\tAlt+F4", CM_EXIT)}),
       MenuPopup("&Edit", {MenuItem("Cu&t\tShift+Del", CM_EDITCUT, MF_GRAYED),
                           MenuItem("&Copy\tCtrl+Ins", CM_EDITCOPY, MF_GRAYED), MenuSeparator(),
                           MenuItem("Edit &Item\tEnter", CM_EDITITEM, MF_GRAYED),
                           MenuItem("&Add\tIns", CM_EDITADD, MF_GRAYED), MenuSeparator(),
                           MenuItem("&Delete\tDel", CM_EDITDELETE, MF_GRAYED)}),
       MenuPopup("&Search", {MenuItem("&Find...", CM_EDITFIND, MF_GRAYED),
                             MenuItem("&Next\tF3", CM_EDITFINDNEXT, MF_GRAYED)}),
       MenuPopup("&Window", {MenuItem("&Cascade", CM_CASCADECHILDREN), MenuItem("&Tile", CM_TILECHILDREN),
                             MenuItem("Arrange &Icons", CM_ARRANGEICONS), MenuItem("C&lose All", CM_CLOSECHILDREN),
                             MenuItem("&Add List", CM_VIEWCREATE)}),
       MenuPopup("&Help", {MenuItem("&Contents", CM_HELPCONTENTS), MenuItem("&Envy", CM_HELPENVY),
                           MenuItem("&Fail", CM_FAIL)})}});
  // Accelerators share the menu's id; each entry gives flags, key and command.
  arvel::RegisterAccelTemplate(TAccelTemplate{kMenu,
                                              {{FVIRTKEY | FSHIFT, VK_DELETE, CM_EDITCUT},
                                               {FVIRTKEY | FCONTROL, VK_INSERT, CM_EDITCOPY},
                                               {FVIRTKEY, VK_F3, CM_EDITFINDNEXT},
                                               {FVIRTKEY | FNOINVERT, VK_RETURN, CM_EDITITEM},
                                               {FVIRTKEY | FNOINVERT, VK_INSERT, CM_EDITADD},
                                               {0, 19, CM_FILESAVE}}});
  // Hint strings are keyed by command; where a "\n" appears, the test status bar still records the
  // whole string.
  arvel::RegisterStrings({{CM_FILENEW, "Creates a new zone\nNew Zone"},
                          {CM_FILEOPEN, "Opens an existing zone\nOpen File"},
                          {CM_FILESAVE, "Saves this zone\nSave File"},
                          {CM_EDITCUT, "Cuts the selection and puts it on the Clipboard\nCut"},
                          {CM_EDITCOPY, "Copies the selection and puts it on the Clipboard\nCopy"},
                          {CM_EDITITEM, "Edit this item"},
                          {CM_HELPENVY, "Information about EnvyMud"},
                          {CM_VIEWCREATE, "Create a new list for this zone\nAdd List"}});
  // Bitmaps for every command button on the tool bar built in InitMainWindow.
  for (int id : std::initializer_list<int>{CM_FILENEW, CM_FILEOPEN, CM_FILESAVE, CM_EDITCUT, CM_EDITCOPY, CM_VIEWCREATE, CM_EDITFIND,
                 CM_EDITFINDNEXT, CM_EDITADD, CM_HELPCONTENTS})
    arvel::RegisterBitmapImage(id, Glyph(id));
  // The frame's icon is dark cyan and the MDI children's is dark yellow, so the two can be told
  // apart.
  QImage icon(32, 32, QImage::Format_ARGB32);
  icon.fill(Qt::darkCyan);
  arvel::RegisterIconImage(kIcon, icon);
  icon.fill(Qt::darkYellow);
  arvel::RegisterIconImage(kChildIcon, icon);
}

class TTestApp : public TApplication {
 public:
  // Two templates over TTestDoc share the same filter and extension; the map one is dtHidden, and
  // each constructs its own view type.
  TTestApp()
      : TApplication("ARVEL"),
        rooms("Area Files (*.are)", "*.are", "", "ARE", dtAutoDelete | dtAutoOpen | dtUpdateDir | dtOverwritePrompt,
              "Rooms", [](TDocument* parent) { return new TTestDoc; },
              [](TDocument& doc) { return new TTestListView(doc); }),
        map("Area Files (*.are)", "*.are", "", "ARE",
            dtAutoDelete | dtAutoOpen | dtUpdateDir | dtOverwritePrompt | dtHidden, "Map",
            [](TDocument* parent) { return new TTestDoc; }, [](TDocument& doc) { return new TTestMapView(doc); }) {
    RegisterResources();
    // Both templates are added before the manager is installed.
    auto* manager = new TMDIDocManager(dmMDI | dmMenu, this);
    manager->AddTemplate(rooms);
    manager->AddTemplate(map);
    SetDocManager(manager);
    // Application-level handlers; CM_FAIL throws TXOwl from its handler.
    OnCommand(CM_HELPCONTENTS, [] { TheLog().Add("app help"); });
    OnCommand(CM_EDITCUT, [] { TheLog().Add("app cut"); });
    OnCommand(CM_FILEFORMAT, [] { TheLog().Add("app file format"); });
    OnCommand(CM_FAIL, [] { throw TXOwl("Something broke"); });
  }
  ~TTestApp() override {
    // The views go before the templates they came from.
    delete std::exchange(MainWindow, nullptr);
    SetDocManager(nullptr);
  }

  void InitMainWindow() override {
    client = new TMDIClient;
    frame = new TDecoratedMDIFrame("ARVEL", kMenu, *client, true);
    frame->SetIcon(nullptr, kIcon);
    frame->SetAcceleratorTable(kMenu);
    toolBar = new TControlBar(frame);
    // A 0 in the list stands for a separator between button groups.
    for (int id : std::initializer_list<int>{CM_FILENEW, CM_FILEOPEN, CM_FILESAVE, 0, CM_EDITCUT, CM_EDITCOPY, 0, CM_VIEWCREATE, CM_EDITFIND,
                   CM_EDITFINDNEXT, CM_EDITADD, 0, CM_HELPCONTENTS}) {
      if (id == 0)
        toolBar->Insert(*new TSeparatorGadget);
      else
        toolBar->Insert(*new TButtonGadget(id, id, TButtonGadget::Command, false, TButtonGadget::Up, false));
    }
    toolBar->SetHintMode(TGadgetWindow::EnterHints);
    frame->Insert(*toolBar, TDecoratedFrame::Top);
    // The tool bar sits at the top of the frame, and the status bar, with its lock and overtype
    // indicators, at the bottom.
    statusBar = new TTestStatusBar(frame, TGadget::Recessed,
                                   TStatusBar::CapsLock | TStatusBar::NumLock | TStatusBar::ScrollLock |
                                       TStatusBar::Overtype);
    frame->Insert(*statusBar, TDecoratedFrame::Bottom);
    frame->Attr.W = 800;
    frame->Attr.H = 560;
    SetMainWindow(frame);
  }
  void InitInstance() override {
    TApplication::InitInstance();
    // Both the MDI client and the frame accept dropped files, once the base InitInstance has run.
    client->DragAcceptFiles(true);
    frame->DragAcceptFiles(true);
  }

  // Every WM_COMMAND and WM_KEYDOWN is logged with its wParam first. If a test's consume hook
  // returns true, the message ends there and the base never sees it.
  bool ProcessAppMsg(MSG& msg) override {
    if (msg.message == WM_COMMAND) TheLog().Add("message command " + std::to_string(msg.wParam));
    if (msg.message == WM_KEYDOWN) TheLog().Add("message key " + std::to_string(msg.wParam));
    if (consume && consume(msg)) return true;
    return TApplication::ProcessAppMsg(msg);
  }
  void EvNewView(TView& view) override {
    TApplication::EvNewView(view);
    // After the base handling, a view whose window sits in an MDI child gives that child the child
    // icon.
    if (TMDIChild* child = ChildOf(view)) child->SetIcon(nullptr, kChildIcon);
  }
  // Logs the changed section; a null section logs as "profile " alone.
  void EvWinIniChange(const char* section) override { TheLog().Add(std::string("profile ") + (section ? section : "")); }

  // Returns null when the view has no window or its window's parent is not an MDI child.
  static TMDIChild* ChildOf(TView& view) {
    TWindow* w = arvel::ViewWindow(view);
    return w ? dynamic_cast<TMDIChild*>(w->GetParent()) : nullptr;
  }
  // Assumes the manager is the TMDIDocManager installed in the constructor.
  TMDIDocManager& Manager() { return *static_cast<TMDIDocManager*>(GetDocManager()); }

  // Optional hook for ProcessAppMsg; when empty, messages are only logged and passed on.
  std::function<bool(MSG&)> consume;
  TDocTemplate rooms;
  TDocTemplate map;
  TMDIClient* client = nullptr;
  TDecoratedMDIFrame* frame = nullptr;
  TControlBar* toolBar = nullptr;
  TTestStatusBar* statusBar = nullptr;
};

using arvel::test::Pump;

}  // namespace testframe
