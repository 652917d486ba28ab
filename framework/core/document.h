// Document of the document/view architecture: path, title, dirty flag, views
// and the notification of views.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/core/services.h"
#include "framework/core/view.h"

class TDocManager;
class TDocTemplate;

// Open modes, with the framework's values.
enum : int {
  ofParent = 0x0000,
  ofRead = 0x0001,
  ofWrite = 0x0002,
  ofReadWrite = ofRead | ofWrite,
  ofAtEnd = 0x0004,
  ofAppend = 0x0008,
  ofTruncate = 0x0010,
  ofNoCreate = 0x0020,
  ofNoReplace = 0x0040,
  ofBinary = 0x0080,
};

// Framework string ids the document layer reports.
enum : unsigned {
  IDS_WRITEERROR = 32507,
  IDS_NOMEMORYFORVIEW = 32511,
};

class TDocument {
 public:
  explicit TDocument(TDocument* parent = nullptr);
  virtual ~TDocument();
  TDocument(const TDocument&) = delete;
  TDocument& operator=(const TDocument&) = delete;

  virtual bool Open(int mode, const char* path = nullptr) { return true; }
  virtual bool Close() { return true; }
  [[nodiscard]] virtual bool Commit(bool force = false);
  // Commit under another path (Save As). The document takes the path, and
  // its views the title, only when the save succeeds: after a failed one,
  // later saves go where they went before.
  [[nodiscard]] bool CommitAs(const std::string& path, bool force);
  virtual bool Revert(bool clear = false);
  virtual bool IsOpen() { return true; }
  // Whether the document may close: the document manager's save question.
  virtual bool CanClose();
  virtual bool IsDirty() { return Dirty; }
  virtual void SetDirty(bool dirty = true) { Dirty = dirty; }
  virtual bool SetDocPath(const char* path);
  const std::string& GetDocPath() const { return DocPath; }
  bool HasDocPath() const { return !DocPath.empty(); }
  virtual void SetTitle(const std::string& title);
  const std::string& GetTitle() const { return Title; }
  // Shows the text of a framework string in a box captioned with the
  // application's name; returns the box's answer.
  virtual int PostError(unsigned sid, unsigned choice = MB_OK);

  // Sends an event to every view, in the order they were attached (except
  // `exclude`). Synchronous; true when some view handled it.
  bool NotifyViews(int event, const TNotice* item = nullptr, TView* exclude = nullptr);
  // Sees every notification after the views: tests watch a document through
  // it without being one of its views (which would change how its last view
  // closes).
  std::function<void(int event, const TNotice* item)> OnNotified;
  const std::vector<TView*>& GetViews() const { return Views; }
  int ViewCount() const { return static_cast<int>(Views.size()); }
  // Gives every view the title (numbered when there are several). A view under
  // construction cannot take it yet: the document manager calls this once the
  // view exists.
  void UpdateViewTitles();

  TDocManager* GetDocManager() const { return DocManager; }
  void SetDocManager(TDocManager* manager) { DocManager = manager; }
  TDocTemplate* GetTemplate() const { return Template; }
  void SetTemplate(TDocTemplate* tpl) { Template = tpl; }
  TDocument* GetParentDoc() const { return ParentDoc; }

  // The text of a framework string id.
  static std::string FrameworkString(unsigned sid);

 protected:
  bool Dirty = false;

 private:
  friend class TView;
  void AttachView(TView* view);
  void DetachView(TView* view);

  TDocument* ParentDoc;
  TDocManager* DocManager = nullptr;
  TDocTemplate* Template = nullptr;
  std::string DocPath;
  std::string Title;
  std::vector<TView*> Views;
  bool Destroying = false;
};
