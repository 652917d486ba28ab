// A view of a document. The view attaches itself to its document when
// constructed and detaches when destroyed; the document manager deletes a
// document whose last view went (when its template says so).
#pragma once

#include <string>

class TDocument;

// View notification events, with the framework's values.
enum : int {
  vnViewOpened = 1,
  vnViewClosed = 2,
  vnDocOpened = 3,
  vnDocClosed = 4,
  vnCommit = 5,
  vnRevert = 6,
  vnIsDirty = 7,
  vnIsWindow = 8,
  vnCustomBase = 100,
};

// Base of the typed items that travel with a notification.
struct TNotice {
  virtual ~TNotice() = default;
};

class TView {
 public:
  explicit TView(TDocument& doc);
  virtual ~TView();
  TView(const TView&) = delete;
  TView& operator=(const TView&) = delete;

  TDocument& GetDocument() const { return *Doc; }
  // A notification from the document; true when the view handled it.
  virtual bool Notify(int event, const TNotice* item) { return false; }
  virtual const char* GetViewName() const = 0;
  // Whether the view may close (the window layer asks it).
  virtual bool CanClose();
  // The document's title reached the view: a windowed view shows it in its
  // caption. `index` tells several views of one document apart (0: only view).
  virtual bool SetDocTitle(const std::string& docname, int index) { return true; }

  // An id for a view's window that no earlier view's window got.
  static int NextViewId();

  // Detaches from the document early (the document is going away).
  void Orphan() { Doc = nullptr; }
  bool IsOrphan() const { return Doc == nullptr; }

 protected:
  TDocument* Doc;
};
