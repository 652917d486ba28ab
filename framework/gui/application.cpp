/*
 * Runs the application object. The constructor installs a message filter, so each main-loop
 * message goes through PreTranslate and then ProcessAppMsg. Run calls InitInstance, then the Qt
 * loop, then TermInstance, and the dispatcher's aboutToBlock signal drives Idle. BeginModal nests
 * a QEventLoop recorded in modalLoop_, which EndModal ends and which NestedLoopActive and
 * IdleAction consult. Commands that reach the application are tried in its handler and enabler
 * maps, then in an MDI document manager. Timers and connections use lifetime_ as their context, so
 * resetting it in the destructor stops them.
 */
#include "framework/gui/application.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>

#include "framework/core/doc_manager.h"
#include "framework/core/view.h"
#include "framework/gui/command_enabler.h"
#include "framework/gui/dialog.h"
#include "framework/gui/error_report.h"
#include "framework/gui/frame/frame_window.h"
#include "framework/gui/frame/mdi_child.h"
#include "framework/gui/frame/mdi_client.h"
#include "framework/gui/frame/mdi_doc_manager.h"
#include "framework/gui/modal_runner.h"
#include "framework/gui/printing/printer_watch.h"
#include "framework/gui/system_input.h"
#include "framework/gui/window_styles.h"

namespace {

// Set by each constructor and cleared only by the destructor of the object it points to.
TApplication* g_application = nullptr;

// How often the default printer is looked at.
constexpr int kPrinterWatchMs = 3000;

}  // namespace

TApplication* GetApplicationObject() { return g_application; }

// One BeginModal loop. The QPointer reads null once the widget is destroyed, and result is what
// EndModal stored.
struct TApplication::ModalLoop {
  QEventLoop loop;
  TWindow* window = nullptr;
  QPointer<QWidget> widget;
  int result = 0;
};

TApplication::TApplication(const std::string& name)
    : nCmdShow(SW_SHOWNORMAL), Name(name), lifetime_(std::make_unique<QObject>()) {
  g_application = this;
  if (!name.empty()) arvel::SetApplicationName(name);
  // The filter captures this, so the destructor removes it before anything else goes.
  arvel::SetMessageFilter([this](MSG& msg) { return PreTranslate(msg); });
  arvel::WatchModalEnds();
}

TApplication::~TApplication() {
  arvel::SetMessageFilter(nullptr);
  // Destroying the context object disconnects the idle handler and deletes the printer timer, so
  // neither runs while the windows below are deleted.
  lifetime_.reset();
  // The main window takes the views with it, and the views their documents.
  TFrameWindow* main = std::exchange(MainWindow, nullptr);
  delete main;
  TDocManager* manager = std::exchange(DocManager, nullptr);
  delete manager;
  if (g_application == this) g_application = nullptr;
}

// The previous window is handed back, not deleted; the caller owns it from then on.
TFrameWindow* TApplication::SetMainWindow(TFrameWindow* window) { return std::exchange(MainWindow, window); }

void TApplication::SetDocManager(TDocManager* manager) {
  // Setting the same manager again must not delete the one being kept.
  if (manager == DocManager) return;
  delete DocManager;
  DocManager = manager;
}

int TApplication::Run() {
  bool started = arvel::GuardedCall([&] { InitInstance(); });
  // If GuardedCall returns false, or there is no created main window, the run ends with
  // TermInstance(1) and the loop never starts.
  if (!started || !MainWindow || !MainWindow->IsWindow()) return TermInstance(1);
  // CloseMainWindow reads this to know whether QCoreApplication::exit has a loop to end.
  running_ = true;
  int status = QApplication::exec();
  running_ = false;
  return TermInstance(status);
}

void TApplication::InitInstance() {
  InitMainWindow();
  if (MainWindow) {
    MainWindow->Create();
    QWidget* w = MainWindow->GetHandle();
    // SW_HIDE leaves the window hidden; the three minimizing commands minimize it,
    // SW_SHOWMAXIMIZED maximizes it, and any other value shows it normally.
    switch (nCmdShow) {
      case SW_HIDE: break;
      case SW_SHOWMINIMIZED:
      case SW_MINIMIZE:
      case SW_SHOWMINNOACTIVE: w->showMinimized(); break;
      case SW_SHOWMAXIMIZED: w->showMaximized(); break;
      default: w->show(); break;
    }
  }
  // Connected once, so calling InitInstance again does not run Idle twice each time the loop is
  // about to wait.
  if (!idleConnected_) {
    if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance()) {
      QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, lifetime_.get(), [this] { Idle(); });
      idleConnected_ = true;
    }
  }
  // Synced once here, so the timer's later calls report only changes since start.
  arvel::SyncDefaultPrinterEntry();
  if (!printerWatch_) {
    // A child of lifetime_: it is deleted with it, and printerWatch_ then reads null.
    printerWatch_ = new QTimer(lifetime_.get());
    QObject::connect(printerWatch_, &QTimer::timeout, lifetime_.get(), [this] { CheckDefaultPrinter(); });
    printerWatch_->start(kPrinterWatchMs);
  }
}

void TApplication::InitMainWindow() {}

void TApplication::CheckDefaultPrinter() {
  arvel::GuardedCall([&] {
    // A true return from the sync is passed on as a "windows" profile change.
    if (arvel::SyncDefaultPrinterEntry()) EvWinIniChange("windows");
  });
}

bool TApplication::CanClose() {
  TMDIDocManager::TCloseSession session;
  if (MainWindow && MainWindow->IsWindow() && !MainWindow->CanClose()) return false;
  // Documents without a window of their own.
  if (DocManager) {
    std::vector<TDocument*> docs = DocManager->GetDocuments();
    // A copy of the list is walked; the first FlushDoc that returns false refuses the close.
    for (TDocument* doc : docs)
      if (!DocManager->FlushDoc(*doc)) return false;
  }
  return true;
}

void TApplication::CloseMainWindow() {
  TMDIDocManager::TCloseSession session;
  if (!CanClose()) return;
  TFrameWindow* main = MainWindow;
  if (!main) return;
  main->Destroy();
  // Only Run's loop ends; without it there is nothing to leave.
  if (running_) QCoreApplication::exit(0);
  // The window object goes once the handler that closed it is done; its
  // views and their documents go with it.
  auto done = [this, main] {
    // Skips the delete if SetMainWindow replaced the window, or it was cleared, before the timer
    // fired.
    if (MainWindow != main) return;
    MainWindow = nullptr;
    delete main;
  };
  // At dispatch depth 0 no handler is on the stack, so the object is deleted at once. Otherwise a
  // zero-time timer defers the delete until the handler returns.
  if (arvel::DispatchDepth() == 0)
    done();
  else
    QTimer::singleShot(0, lifetime_.get(), done);
}

bool TApplication::NestedLoopActive() {
  if (QApplication::activePopupWidget()) return true;
  QWidget* modal = QApplication::activeModalWidget();
  if (!modal) return false;
  TApplication* app = GetApplicationObject();
  // A modal widget counts as a nested loop unless it is the widget of the application's own
  // BeginModal loop, whose messages still go to ProcessAppMsg.
  return !(app && app->modalLoop_ && app->modalLoop_->widget == modal);
}

bool TApplication::PreTranslate(MSG& msg) {
  // Skipped under a menu or modal dialog, so the main window's accelerators do not fire there.
  if (NestedLoopActive()) return false;
  return ProcessAppMsg(msg);
}

bool TApplication::ProcessAppMsg(MSG& msg) { return MainWindow && MainWindow->IsWindow() && MainWindow->PreProcessMsg(msg); }

bool TApplication::IdleAction(long idleCount) {
  bool more = false;
  if (MainWindow && MainWindow->IsWindow()) more |= MainWindow->IdleAction(idleCount);
  // Only the innermost BeginModal window gets the idle pass, and only if it is a created frame
  // window; the results are ORed.
  if (modalLoop_)
    if (auto* frame = dynamic_cast<TFrameWindow*>(modalLoop_->window); frame && frame->IsWindow())
      more |= frame->IdleAction(idleCount);
  return more;
}

void TApplication::Idle() {
  // inIdle_ stops a re-entry when the work in IdleAction runs the dispatcher again. Idle always
  // passes the count 0.
  if (inIdle_ || NestedLoopActive()) return;
  inIdle_ = true;
  arvel::GuardedCall([&] { IdleAction(0); });
  inIdle_ = false;
}

int TApplication::BeginModal(TWindow* window) {
  ModalLoop loop;
  loop.window = window;
  loop.widget = window ? window->GetHandle() : nullptr;
  // Only a top-level widget is shown modally; a child widget's loop just runs.
  bool modal = loop.widget && loop.widget->isWindow();
  if (modal) arvel::ShowModal(loop.widget);
  // The outer loop is saved and restored, so nested calls stack and EndModal ends only the
  // innermost.
  ModalLoop* outer = std::exchange(modalLoop_, &loop);
  loop.loop.exec();
  modalLoop_ = outer;
  if (modal) arvel::EndModalShow(loop.widget);
  return loop.result;
}

void TApplication::EndModal(int result) {
  if (!modalLoop_) return;
  modalLoop_->result = result;
  // The stored result is what BeginModal returns once exec comes back.
  modalLoop_->loop.exit(result);
}

// A later registration for the same id replaces the earlier one.
void TApplication::OnCommand(int id, THandler handler) { handlers_[id] = std::move(handler); }

void TApplication::OnCommandEnable(int id, TEnablerHandler handler) { enablers_[id] = std::move(handler); }

bool TApplication::EvCommand(int id) {
  auto it = handlers_.find(id);
  if (it == handlers_.end()) return false;
  // The handler is copied before the call, so a handler that re-registers its own id does not
  // destroy the function that is running.
  THandler handler = it->second;
  handler();
  return true;
}

bool TApplication::EvCommandEnable(TCommandEnabler& ce) {
  auto it = enablers_.find(ce.GetId());
  if (it != enablers_.end()) {
    TEnablerHandler handler = it->second;
    handler(ce);
    return true;
  }
  // Without an enabler, an id that has a handler counts as enabled; with neither, false lets the
  // chain go on.
  if (handlers_.count(ce.GetId())) {
    ce.Enable(true);
    return true;
  }
  return false;
}

bool TApplication::RouteCommand(int id) {
  if (EvCommand(id)) return true;
  // Only a TMDIDocManager is asked; other managers get no commands from here.
  if (auto* manager = dynamic_cast<TMDIDocManager*>(DocManager)) return manager->EvCommand(id);
  return false;
}

bool TApplication::RouteCommandEnable(TCommandEnabler& ce) {
  if (EvCommandEnable(ce)) return true;
  if (auto* manager = dynamic_cast<TMDIDocManager*>(DocManager)) return manager->EvCommandEnable(ce);
  return false;
}

void TApplication::EvNewView(TView& view) {
  TMDIClient* client = MainWindow ? dynamic_cast<TMDIClient*>(MainWindow->GetClientWindow()) : nullptr;
  TWindow* window = arvel::ViewWindow(view);
  // Nothing happens without a created MDI client on the main window, or without a window for the
  // view.
  if (!client || !client->IsWindow() || !window) return;
  bool dialogView = dynamic_cast<TDialog*>(window) != nullptr;
  auto* child = new TMDIChild(*client, view.GetViewName(), window, dialogView);
  // A dialog view's child frame loses its maximize box and sizing border.
  if (dialogView) child->Attr.Style &= ~(WS_MAXIMIZEBOX | WS_THICKFRAME);
  child->Create();
}

void TApplication::EvDropFiles(TDropInfo drop) {
  if (DocManager)
    for (const std::string& path : drop.Paths()) DocManager->DropFile(path);
  // Called whether or not a manager took the files.
  drop.DragFinish();
}
