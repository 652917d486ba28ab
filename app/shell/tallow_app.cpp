/*
 * Runs the program as one application object that sets up the document manager, the main MDI frame
 * with its tool and status bars, and the services the editors and area model ask for. The
 * constructor reads the saved mode and MOBprograms switch and binds the Help and File Format
 * commands. InitInstance and InitMainWindow then build the frame, and EvNewView wraps each new
 * view in an MDI child. ProcessAppMsg screens every message for context help, and the destructor
 * removes the main window before saving the library and settings.
 */
#include "app/shell/tallow_app.h"

#include <string>
#include <utility>

#include "app/about/tallow_about_dlg.h"
#include "app/file_format/file_format_dialog.h"
#include "app/list_views/help_list_view.h"
#include "app/list_views/mob_reset_list_view.h"
#include "app/list_views/mobile_list_view.h"
#include "app/list_views/object_list_view.h"
#include "app/list_views/reset_list_view.h"
#include "app/list_views/room_list_view.h"
#include "app/list_views/shop_list_view.h"
#include "app/map_view/map_view.h"
#include "app/printing/print_session.h"
#include "app/shell/app_commands.h"
#include "app/shell/doc_templates.h"
#include "app/shell/tallow_mdi_child.h"
#include "app/shell/tallow_mdi_client.h"
#include "app/shell/tip_control_bar.h"
#include "app/shell/tip_status_bar.h"
#include "app/tool_tip/tool_tip_font.h"
#include "area/app_settings.h"
#include "area/library/library.h"
#include "dialogs/register_editors.h"
#include "framework/core/profile.h"
#include "framework/core/services.h"
#include "framework/core/text.h"
#include "framework/core/view.h"
#include "framework/gui/accel_table.h"
#include "framework/gui/commands.h"
#include "framework/gui/cursor.h"
#include "framework/gui/dialog.h"
#include "framework/gui/frame/button_gadget.h"
#include "framework/gui/frame/decorated_mdi_frame.h"
#include "framework/gui/frame/mdi_doc_manager.h"
#include "framework/gui/frame/separator_gadget.h"
#include "framework/gui/printing/printer.h"
#include "framework/gui/system_input.h"
#include "framework/gui/window_styles.h"

using arvel::settings::kFontHeight;
using arvel::settings::kFontWidth;
using arvel::settings::kMode;
using arvel::settings::kMOBprograms;
using arvel::settings::kSection;

// These are zero until LoadFontSize reads the profile, and the constructor's font uses whatever
// they hold at that moment.
int tallowApp::xFont = 0;
int tallowApp::yFont = 0;

namespace {

// The tool bar, left to right; 0 is a separator.
constexpr int kSpeedBar[] = {
    CM_FILENEW,    CM_FILEOPEN, CM_FILESAVE, 0,
    CM_EDITCUT,    CM_EDITCOPY, 0,
    CM_VIEWCREATE, CM_EDITFIND, CM_EDITFINDNEXT, CM_EDITADD, 0,
    CM_FILEPRINT,  CM_FILEPRINTPREVIEW, 0,
    CM_HELPCONTENTS,
};

void WriteProfileInt(const char* key, int value) {
  arvel::WriteProfileString(kSection, key, std::to_string(value).c_str());
}

template <class View>
bool Is(TView& view) {
  return dynamic_cast<View*>(&view) != nullptr;
}

// The icon of a view's child, by the view's class: the first that fits.
TResId ViewIcon(TView& view, bool dialogView) {
  // The checks run in order and the first match wins, so a view class derived from one listed
  // earlier takes that one's icon. Both resets lists use the frame's own icon, and the map uses
  // the rooms icon.
  if (Is<TRoomListView>(view)) return IDI_ROOMS;
  if (Is<TMobileListView>(view)) return IDI_MOBILES;
  if (Is<TObjectListView>(view)) return IDI_OBJECTS;
  if (Is<TResetListView>(view)) return IDI_ARVEL;
  if (Is<TMobResetListView>(view)) return IDI_ARVEL;
  if (Is<THelpListView>(view)) return IDI_HELPS;
  if (Is<TShopListView>(view)) return IDI_SHOPS;
  if (Is<TMapView>(view)) return IDI_ROOMS;
  if (dialogView) return IDI_DIALOGVIEW;
  return IDI_VIEW;
}

}  // namespace

// xFont and yFont are read here, in the member initializer, so LoadFontSize has to run before the
// application is made for a saved size to take effect.
tallowApp::tallowApp()
    : TApplication("ARVEL"),
      hFixedFont("Courier New", yFont, xFont, 0, 0, FW_NORMAL, 0, 0, 0, 0, 1),
      tooltip(Tip::SquareBorder, new TToolTipFont) {
  RegisterEditors();

  HelpState = 0;

  // The templates go in before the manager is handed over, so it knows every view class as soon as
  // the application owns it.
  auto* manager = new TMDIDocManager(dmMDI | dmMenu, this);
  AddAreaDocTemplates(*manager);
  SetDocManager(manager);

  // Only the two formats exist: anything else is read as the default.
  SetMode(ModeOf(arvel::GetProfileInt(kSection, kMode, DefaultMode)));
  fMOBprograms = arvel::GetProfileInt(kSection, kMOBprograms, 1);

  // These bindings route the Help menu items and File Format to the handlers at the end of this
  // file; the print commands are bound by the MDI client instead.
  OnCommand(CM_HELPCONTENTS, &tallowApp::CmHelpContents);
  OnCommand(CM_HELPUSING, &tallowApp::CmHelpUsing);
  OnCommand(CM_HELPCREDITS, &tallowApp::CmHelpCredits);
  OnCommand(CM_HELPMERC, &tallowApp::CmHelpMerc);
  OnCommand(CM_HELPABOUT, &tallowApp::CmHelpAbout);
  OnCommand(CM_FILEFORMAT, &tallowApp::CmFileFormat);
}

tallowApp::~tallowApp() {
  // The main window, with the views and their documents, goes before the
  // tool tip its bars refer to.
  delete std::exchange(MainWindow, nullptr);

  if (m_Library) {
    m_Library->Save();
    m_Library.reset();
  }
  Printer.reset();
  WriteProfileInt(kMode, CurrentMode);
  WriteProfileInt(kMOBprograms, fMOBprograms);
  HelpCursor.reset();
  // Then the tool tip (its timer and keyboard hook), the font and the
  // framework application.
}

tallowApp* tallowApp::Running() { return dynamic_cast<tallowApp*>(TAreaApp::Running()); }

void tallowApp::LoadFontSize() {
  xFont = arvel::GetProfileInt(kSection, kFontWidth, 0);
  yFont = arvel::GetProfileInt(kSection, kFontHeight, 0);
}

TWindow* tallowApp::GetEditorParent() const { return GetMainWindow(); }

// --- Start and end -------------------------------------------------------------------

bool tallowApp::CanClose() {
  // The help viewer is told to quit only when the program is really allowed to close and a help
  // request has left HelpState non-zero.
  bool result = TApplication::CanClose();
  if (result && HelpState) Services().WinHelp(HelpFileName, HELP_QUIT, 0);
  return result;
}

void tallowApp::InitInstance() {
  TApplication::InitInstance();
  // This runs after the framework's start has had its chance to build the main window, so the
  // format texts have a File menu to change.
  SetMenuForFormat();
  if (MainWindow) MainWindow->DragAcceptFiles(true);
}

void tallowApp::InitMainWindow() {
  mdiClient = new tallowMDIClient;
  auto* frame = new TDecoratedMDIFrame(GetName(), IDM_MAIN, *mdiClient, true);
  // The main window never starts maximized.
  if (nCmdShow != SW_SHOWMINNOACTIVE) nCmdShow = SW_SHOWNORMAL;
  frame->SetIcon(nullptr, IDI_ARVEL);
  frame->AssignMenu(IDM_MAIN);
  frame->SetAcceleratorTable(IDM_MAIN);
  SetupSpeedBar(frame);
  auto* status = new TTipStatusBar(tooltip, frame, TGadget::Recessed,
                                   TStatusBar::CapsLock | TStatusBar::NumLock | TStatusBar::ScrollLock |
                                       TStatusBar::Overtype,
                                   new TGadgetWindowFont(10));
  frame->Insert(*status, TDecoratedFrame::Bottom);
  SetMainWindow(frame);
  EnableCtl3d(true);
}

void tallowApp::SetupSpeedBar(TDecoratedMDIFrame* frame) {
  auto* bar = new TTipControlBar(tooltip, frame, TGadgetWindow::Horizontal, new TGadgetWindowFont(10, false, false));
  // A zero entry becomes a 6-unit separator. Every other entry becomes a command button whose id
  // is the command id itself, the same id the menu items and hint strings use.
  for (int id : kSpeedBar) {
    if (id == 0)
      bar->Insert(*new TSeparatorGadget(6));
    else
      bar->Insert(*new TButtonGadget(id, id, TButtonGadget::Command, false, TButtonGadget::Up, false));
  }
  bar->SetHintMode(TGadgetWindow::EnterHints);
  frame->Insert(*bar, TDecoratedFrame::Top);
}

// --- Context help -----------------------------------------------------------------------

void tallowApp::Help(unsigned command, uint32_t data) { HelpState = Services().WinHelp(HelpFileName, command, data); }

void tallowApp::EndContextHelp() {
  ContextHelp = 0;
  HelpCursor.reset();
  arvel::SetCursor(nullptr);
}

bool tallowApp::ProcessAppMsg(MSG& msg) {
  // A menu choice or a tool-bar button in context-help mode (or with F1
  // held down) asks for the command's help instead of carrying it out.
  if (msg.message == WM_COMMAND && (ContextHelp || GetKeyState(VK_F1) < 0)) {
    EndContextHelp();
    // The command id is sent as the help context id. The command itself never runs, because the
    // message is reported as handled.
    Help(HELP_CONTEXT, static_cast<uint32_t>(msg.wParam));
    return true;
  }
  if (msg.message == WM_KEYDOWN && msg.wParam == VK_F1) {
    // Shift+F1 turns on context-help mode with the help cursor, and plain F1 opens the contents;
    // either way the key goes no further.
    if (GetKeyState(VK_SHIFT) < 0) {
      ContextHelp = 1;
      HelpCursor = std::make_unique<TCursor>(nullptr, IDC_CONTEXTHELP);
      arvel::SetCursor(HelpCursor.get());
    } else {
      Help(HELP_CONTENTS, 0);
    }
    return true;
  }
  if (msg.message == WM_KEYDOWN && msg.wParam == VK_ESCAPE && ContextHelp) {
    EndContextHelp();
    return true;
  }
  if ((msg.message == WM_MOUSEMOVE || msg.message == WM_NCMOUSEMOVE) && ContextHelp) {
    arvel::SetCursor(HelpCursor.get());
    return true;
  }
  return TApplication::ProcessAppMsg(msg);
}

// --- Views ----------------------------------------------------------------------------

void tallowApp::EvNewView(TView& view) {
  TMDIClient* client = MainWindow ? dynamic_cast<TMDIClient*>(MainWindow->GetClientWindow()) : nullptr;
  TWindow* window = arvel::ViewWindow(view);
  // With no MDI client yet, or a view that has no window, the view is left without a frame.
  if (!client || !client->IsWindow() || !window) return;
  bool dialogView = dynamic_cast<TDialog*>(window) != nullptr;
  // Dialog views pass true for shrinkToClient, so their frame is sized to the dialog.
  auto* child = new tallowMDIChild(*client, view.GetViewName(), window, dialogView);
  child->SetIcon(nullptr, ViewIcon(view, dialogView));
  // A dialog has a fixed layout, so its frame loses the maximize box and the sizing border before
  // it is created.
  if (dialogView) child->Attr.Style &= ~(WS_MAXIMIZEBOX | WS_THICKFRAME);
  child->Create();
}

// --- Dropped files and the printer ------------------------------------------------------

void tallowApp::EvDropFiles(TDropInfo drop) {
  std::vector<TFileDrop> list;
  int count = drop.DragQueryFileCount();
  for (int i = 0; i < count; ++i) {
    int length = drop.DragQueryFileNameLen(i);
    if (length < 0) continue;
    // The buffer has room for the terminating null the query writes, and resize then drops it, so
    // a 12-character path ends as a 12-character string.
    std::string path(static_cast<size_t>(length) + 1, '\0');
    drop.DragQueryFile(i, path.data(), length + 1);
    path.resize(static_cast<size_t>(length));
    list.emplace_back(path.c_str());
  }
  AddFiles(list);
  drop.DragFinish();
}

void tallowApp::AddFiles(std::vector<TFileDrop>& list) {
  // Only area files that are not open yet: the rooms template takes them.
  for (TFileDrop& file : list)
    if (DocManager) DocManager->DropFile(file.WhoAmI());
}

void tallowApp::EvWinIniChange(const char* section) {
  if (!section || arvel::StrICmp(section, "windows") != 0 || !Printer) return;
  // The printer in use stays until the printing ends.
  if (TPrintSession::DeferPrinterChange(*this)) return;
  std::string entry = arvel::GetProfileString("windows", "device", "", 256);
  size_t first = entry.find(',');
  size_t last = entry.rfind(',');
  // With fewer than two commas the comparison is skipped and the printer is always remade. For
  // "A,B,C" the parts are "A", "B" and "C"; if they match the current setup and it has no error,
  // nothing changes.
  if (first != std::string::npos && last != first) {
    const TPrinter::TData& setup = Printer->GetSetup();
    std::string device = entry.substr(0, first);
    std::string driver = entry.substr(first + 1, last - first - 1);
    std::string port = entry.substr(last + 1);
    if (!setup.Error && device == setup.Device && driver == setup.Driver && port == setup.Output) return;
  }
  // The default printer changed: a new printer object takes it.
  Printer.reset();
  Printer = std::make_unique<TPrinter>();
}

// --- Help menu ------------------------------------------------------------------------

void tallowApp::CmHelpContents() { Help(HELP_CONTENTS, 0); }
void tallowApp::CmHelpUsing() { Help(HELP_HELPONHELP, 0); }
void tallowApp::CmHelpCredits() { Help(HELP_CONTEXT, CM_HELPCREDITS); }
void tallowApp::CmHelpMerc() { Help(HELP_CONTEXT, CM_HELPMERC); }

// --- File Format and About ------------------------------------------------------------

void tallowApp::CmFileFormat() {
  if (TFileFormatDialog(GetMainWindow(), TFileFormatDialog::kResId).Execute() == IDOK) SetMenuForFormat();
}

void tallowApp::CmHelpAbout() { tallowAboutDlg(GetMainWindow(), tallowAboutDlg::kResId).Execute(); }

// --- The program ------------------------------------------------------------------------

int OwlMain(int, char*[]) {
  // The application lives on the entry point's stack, so its destructor, which saves the settings,
  // runs when Run returns.
  tallowApp app;
  return app.Run();
}
