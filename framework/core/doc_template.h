// A document template binds a document class to a view class, with the file
// description, filter and default extension offered for them.
#pragma once

#include <functional>
#include <string>

class TDocument;
class TView;

// Template options, with the framework's values.
enum : long {
  dtNewDoc = 0x80000000L,       // a document made by New, not opened
  dtAutoDelete = 0x00000001L,   // the document goes with its last view
  dtNoAutoView = 0x00000002L,
  dtSingleView = 0x00000004L,
  dtAutoOpen = 0x00000008L,     // the document is opened when it is created
  dtUpdateDir = 0x00000010L,
  dtHidden = 0x00000020L,       // not offered for New, Open and dropped files
  dtSelected = 0x00000040L,
  dtReadOnly = 0x00000100L,
  dtOverwritePrompt = 0x00000200L,
  dtHideReadOnly = 0x00000400L,
  dtPathMustExist = 0x00000800L,
  dtFileMustExist = 0x00001000L,
  dtCreatePrompt = 0x00002000L,
  dtNoReadOnly = 0x00008000L,
};

class TDocTemplate {
 public:
  using DocFactory = std::function<TDocument*(TDocument* parent)>;
  using ViewFactory = std::function<TView*(TDocument& doc)>;

  TDocTemplate(std::string description, std::string filter, std::string directory, std::string defaultExt,
               long flags, std::string viewName, DocFactory makeDoc, ViewFactory makeView)
      : Description(std::move(description)), FileFilter(std::move(filter)), Directory(std::move(directory)),
        DefaultExt(std::move(defaultExt)), Flags(flags), ViewName(std::move(viewName)),
        MakeDoc(std::move(makeDoc)), MakeView(std::move(makeView)) {}
  virtual ~TDocTemplate() = default;

  virtual TDocument* ConstructDoc(TDocument* parent = nullptr) { return MakeDoc ? MakeDoc(parent) : nullptr; }
  virtual TView* ConstructView(TDocument& doc) { return MakeView ? MakeView(doc) : nullptr; }
  virtual const char* GetViewName() const { return ViewName.c_str(); }

  const std::string& GetDescription() const { return Description; }
  const std::string& GetFileFilter() const { return FileFilter; }
  const std::string& GetDirectory() const { return Directory; }
  const std::string& GetDefaultExt() const { return DefaultExt; }
  long GetFlags() const { return Flags; }
  bool IsFlagSet(long flag) const { return (Flags & flag) != 0; }
  bool IsVisible() const { return !IsFlagSet(dtHidden); }
  // Whether a path matches the filter ("*.are" matches .are and .ARE alike).
  bool MatchesFilter(const std::string& path) const;

 private:
  std::string Description;
  std::string FileFilter;
  std::string Directory;
  std::string DefaultExt;
  long Flags;
  std::string ViewName;
  DocFactory MakeDoc;
  ViewFactory MakeView;
};
