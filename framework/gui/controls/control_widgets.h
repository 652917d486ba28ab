// The Qt widgets behind the controls. Each carries a link to the window that
// receives its notifications (by id) and reports only the user's actions:
// clicks, typing, choosing a line, double clicks and focus changes. Programmatic
// changes go through the control objects and send nothing.
#pragma once

#include <QAbstractListModel>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRect>
#include <QValidator>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "framework/gui/dialog_template.h"

class TWindow;

namespace arvel {

// What every control widget knows of its place.
class TControlLink {
 public:
  virtual ~TControlLink() = default;
  TWindow* owner = nullptr;  // receives the notifications; null once the window is going
  int id = IDC_STATIC;
  TControlKind kind = TControlKind::Static;
  uint32_t winStyle = 0;  // the template's style bits
  int groupNo = 0;  // controls between two WS_GROUP controls share a group
  int orderNo = 0;  // creation order within the window

  void Notify(int code);
  // Focus bookkeeping: a focus-out counts only after a focus-in, and a popup
  // (a dropped list, a menu) does not take the focus away.
  void FocusIn(Qt::FocusReason reason, int setFocusCode);
  void FocusOut(Qt::FocusReason reason, int killFocusCode);

 private:
  bool focused_ = false;
};

TControlLink* LinkOf(QWidget* widget);

// The length past which a line edit would cut a text set by code: no text
// comes near it, so the edit's limit alone stops the user's typing.
inline constexpr int kNoLengthCut = 0x7FFFFFFF;

// True for a key press of Alt with a character key (not AltGr, which comes
// as Ctrl+Alt on Windows): a mnemonic that no control has, which types and
// chooses nothing.
bool IsAltCharacter(const QKeyEvent& e);

// What the user may type into a line edit: no character the code page lacks,
// no line break, no text longer than the limit, and nothing with Alt held
// down. A text set by code may hold such characters or be longer than the
// limit: the user may keep it, delete from it and change it, only not add
// more such characters nor make it longer (a paste is cut to what fits). The
// line control checks after it changed its text, so the text to compare with
// is the last one accepted or set.
class TTypingValidator : public QValidator {
 public:
  explicit TTypingValidator(QLineEdit* edit);
  bool eventFilter(QObject* watched, QEvent* e) override;
  // The characters the user may bring the text up to (0: no limit).
  void SetLimit(int limit) { limit_ = limit; }
  int Limit() const { return limit_; }
  void Reset(const QString& text);
  State validate(QString& input, int& pos) const override;

 private:
  QLineEdit* edit_;
  int limit_ = 0;
  mutable QString accepted_;
};

class TGuiPushButton : public QPushButton, public TControlLink {
 public:
  explicit TGuiPushButton(QWidget* parent);

 protected:
  void mousePressEvent(QMouseEvent* e) override;
};

class TGuiCheckBox : public QCheckBox, public TControlLink {
 public:
  explicit TGuiCheckBox(QWidget* parent);

 protected:
  // The whole control answers a click, as on Windows.
  bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
  void mousePressEvent(QMouseEvent* e) override;
};

// An automatic radio button: a click checks it and unchecks the others of
// its group; code may check several or none. As on Windows, the checked
// radio button holds its group's tab stop, so Tab into the group lands on it;
// while no radio button of the group that can take the focus is checked, the
// template's tab stops hold.
class TGuiRadioButton : public QRadioButton, public TControlLink {
 public:
  explicit TGuiRadioButton(QWidget* parent);
  // The radio buttons of this one's group, in creation order.
  std::vector<TGuiRadioButton*> GroupMembers() const;

 protected:
  void nextCheckState() override;
  bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
  bool event(QEvent* e) override;
  void changeEvent(QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;

 private:
  void PlaceGroupTabStop();
  bool CanTakeFocus() const;
};

// A frame drawn behind the controls it groups (they are not its children):
// its mnemonic takes the focus to the first control after it that Tab
// reaches, as on Windows.
class TGuiGroupBox : public QGroupBox, public TControlLink {
 public:
  explicit TGuiGroupBox(QWidget* parent) : QGroupBox(parent) {}
  void FocusNextControl();

 protected:
  bool event(QEvent* e) override;
};

class TGuiStatic : public QLabel, public TControlLink {
 public:
  explicit TGuiStatic(QWidget* parent);
  void SetBytes(const std::string& bytes);
  const std::string& Bytes() const { return bytes_; }
  void SetIconPixmap(const QPixmap& pixmap);

 private:
  std::string bytes_;
};

// A single-line edit: refuses characters the code page lacks and line breaks.
// A text set by code is shown whole, however long; the limit stops typing only.
class TGuiLineEdit : public QLineEdit, public TControlLink {
 public:
  explicit TGuiLineEdit(QWidget* parent);
  // The text as bytes: the bytes last set when the user left it untouched.
  std::string Bytes() const;
  void SetBytes(const std::string& bytes);
  // The characters the user may type the text up to (0: no limit).
  void SetLimit(int limit) { validator_->SetLimit(limit); }
  int Limit() const { return validator_->Limit(); }

 protected:
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;

 private:
  TTypingValidator* validator_;
  std::string shownBytes_;
  QString shownText_;
};

// A multi-line edit: line breaks are CR LF in the bytes and count as two
// characters against the text limit; Enter presses the dialog's default
// button unless the edit wants returns (Ctrl+Enter always makes a new line).
// A text set by code is shown whole; the limit stops typing only.
class TGuiTextEdit : public QPlainTextEdit, public TControlLink {
 public:
  explicit TGuiTextEdit(QWidget* parent);
  std::string Bytes() const;
  void SetBytes(const std::string& bytes);
  // The characters the edit accepts (0: no limit), counted as Windows counts them.
  void SetLimit(int limit) { limit_ = limit; }
  int Limit() const { return limit_; }
  // The shown text (LF line breaks).
  QString Text() const;
  // Length with each line break counted twice.
  int WindowsLength() const;
  // Replaces the selection with text typed or pasted by the user, within the limit.
  void UserInsert(const QString& text);
  // Read-only as a Windows edit is: the text cannot change, but the caret
  // still moves, scrolls and selects by keyboard as by mouse.
  void SetReadOnlyWithCaret(bool readOnly);
  // Windows positions (CR LF counts two) to and from Qt positions.
  int ToQtPosition(int windowsPosition) const;
  int ToWindowsPosition(int qtPosition) const;

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void inputMethodEvent(QInputMethodEvent* e) override;
  void insertFromMimeData(const QMimeData* source) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;

 private:
  int limit_ = 0;
  std::string shownBytes_;
  QString shownText_;
};

// A list box line: its text as bytes, shown as text. A line of a list that
// follows a line source was fetched in one of the list's rounds.
class TListLine : public QListWidgetItem {
 public:
  explicit TListLine(std::string bytes, uint64_t round = 0);
  const std::string& Bytes() const { return bytes_; }
  uint64_t Round() const { return round_; }
  // A new text the view is not told of: whoever sets it repaints the list.
  void SetQuietly(const std::string& bytes, uint64_t round);
  QVariant data(int role) const override;
  void setData(int role, const QVariant& value) override;

 private:
  std::string bytes_;
  uint64_t round_;
};

class TGuiListBox : public QListWidget, public TControlLink {
 public:
  explicit TGuiListBox(QWidget* parent);
  bool Notifies() const;
  bool IsMultiple() const;
  // Tab stops in pixels (empty: every 32 dialog units).
  void SetTabStopPixels(std::vector<int> stops);
  const std::vector<int>& TabStopPixels() const { return tabStops_; }
  int DefaultTabPixels() const;

  // Lines that follow a source (a document's list): after MarkLinesStale a
  // line is fetched again, the first time it is shown or read, so marking
  // every line costs the same for any number of lines.
  using TLineSource = std::function<bool(int row, std::string& text)>;
  void SetLineSource(TLineSource source) { source_ = std::move(source); }
  void MarkLinesStale();
  uint64_t Round() const { return round_; }
  // A round no line of the list is fetched in: a line made with it is
  // fetched the first time it is shown or read.
  uint64_t StaleRound() const { return round_ - 1; }
  // The line of that row, fetched again first when it is stale; null past the end.
  TListLine* Line(int row);
  // Selects a row (-1: none) without laying the list out: it repaints and
  // scrolls the row into view once the program is idle, so that many
  // changes in a row lay it out once.
  void SelectQuietly(int row);
  // Removes a row the same way; the selection moves to its neighbour as a
  // removal moves it.
  void RemoveQuietly(int row);
  // Any scroll that waits, done now.
  void FlushScroll();

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;

 private:
  struct Snapshot {
    int current;
    std::vector<int> selected;
    bool operator==(const Snapshot&) const = default;
  };
  Snapshot Take() const;
  void ScrollSoon();
  std::vector<int> tabStops_;
  TLineSource source_;
  uint64_t round_ = 0;
  bool scrollPending_ = false;
};

// The lines of a combo box: each line's text as bytes, shown as text only
// when asked for, and its item data. Lines can be set all at once: a box of
// many thousand lines (every room of a large area) would otherwise pay for a
// model insert and several data changes per line.
class TComboLines : public QAbstractListModel {
 public:
  static constexpr int kItemDataRole = Qt::UserRole;
  struct TLine {
    std::string bytes;
    uint64_t data = 0;
  };

  explicit TComboLines(QObject* parent) : QAbstractListModel(parent) {}
  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  bool insertRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
  bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;

  int Count() const { return static_cast<int>(lines_.size()); }
  // Row 0 <= row < Count().
  const TLine& Line(int row) const { return lines_[static_cast<size_t>(row)]; }
  void Insert(int row, TLine line);
  void SetItemData(int row, uint64_t data);
  // Replaces every line: the view hears of one reset.
  void Assign(std::vector<TLine> lines);

 private:
  std::vector<TLine> lines_;
};

class TGuiComboBox : public QComboBox, public TControlLink {
 public:
  explicit TGuiComboBox(QWidget* parent);
  TComboLines& Lines() const { return *lines_; }
  bool IsDropDownList() const { return !isEditable(); }
  // The edit text as bytes (the list line's text for a drop-down list).
  std::string Bytes() const;
  void SetBytes(const std::string& bytes);
  void SetValidator(TTypingValidator* validator) {
    validator_ = validator;
    lineEdit()->setValidator(validator);
    lineEdit()->setMaxLength(kNoLengthCut);
  }
  // The characters the user may type the edit's text up to (0: no limit); a
  // text set by code is shown whole.
  void SetLimit(int limit) {
    if (validator_) validator_->SetLimit(limit);
  }

 protected:
  // Alt with a character chooses no line; an editable combo's edit gets
  // its keys from here, past the edit's own filters.
  void keyPressEvent(QKeyEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;

 private:
  TTypingValidator* validator_ = nullptr;
  TComboLines* lines_;
  std::string shownBytes_;
  QString shownText_;
};

// Makes the widget of a template control at `pixels` inside `parent`.
QWidget* CreateControlWidget(const TControlTemplate& control, QWidget* parent, TWindow* owner, int group, int order,
                             const QRect& pixels);
// Gives each label with a mnemonic the next control that takes the focus as
// its buddy (as Windows moves the focus there), among `widgets` in creation order.
void ConnectMnemonics(const std::vector<QWidget*>& widgets);
// The label text of a static without a buddy: "&&" shows '&', a lone '&' nothing.
QString StripMnemonic(const QString& text);
// Whether the text has a mnemonic ('&' before a character other than '&').
bool HasMnemonic(const QString& text);

}  // namespace arvel
