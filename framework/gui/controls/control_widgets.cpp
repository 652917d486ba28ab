/*
 * Builds and runs the Qt widgets that act as Windows-style controls. CreateControlWidget picks a
 * widget class from the template's kind, applies its style bits and fills in the TControlLink
 * fields every widget carries (owner, id, kind, style, group, order). The widgets then report user
 * actions as notification codes through TControlLink::Notify to the owner's Dispatch. Text crosses
 * as byte strings through ToQt/FromQt, and each edit remembers the bytes it last showed, so an
 * unchanged text gives back exactly those bytes. TTypingValidator and TGuiTextEdit::UserInsert
 * enforce length limits and character filtering. ConnectMnemonics runs after the widgets exist.
 */
#include "framework/gui/controls/control_widgets.h"

#include <QApplication>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTextCursor>
#include <QTextLayout>
#include <QTimer>
#include <QValidator>
#include <algorithm>

#include "framework/gui/cp1252.h"
#include "framework/gui/drawing/font.h"
#include "framework/gui/error_report.h"
#include "framework/gui/icon.h"
#include "framework/gui/window.h"

namespace arvel {
namespace {

// Treats every break character Qt may produce as one line break.
bool IsLineBreak(QChar c) { return c == '\n' || c == '\r' || c == QChar::ParagraphSeparator || c == QChar::LineSeparator; }

// Counts characters a single-line edit refuses: those outside CP-1252 plus CR and LF. validate
// compares this count against the last accepted text, so such characters already present may stay
// but none may be added.
int CountBad(const QString& text) {
  int n = 0;
  for (QChar c : text)
    if (!IsCp1252(c) || c == '\n' || c == '\r') ++n;
  return n;
}

// Draws list lines with tab characters expanded at the list's tab stops.
class TTabDelegate : public QStyledItemDelegate {
 public:
  explicit TTabDelegate(TGuiListBox* list) : QStyledItemDelegate(list), list_(list) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    list_->Line(index.row());  // a stale line is fetched again before it shows
    QString text = index.data(Qt::DisplayRole).toString();
    // Lines without tabs, or a list without LBS_USETABSTOPS, use the style's own painting.
    if (!text.contains('\t') || !(list_->winStyle & LBS_USETABSTOPS)) {
      QStyledItemDelegate::paint(painter, option, index);
      return;
    }
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    // The text is cleared so drawControl paints only the background, selection and focus. The text
    // is drawn afterwards with tab-aware layout.
    opt.text.clear();
    const QWidget* widget = opt.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
    QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, widget);
    painter->save();
    painter->setFont(opt.font);
    painter->setPen(opt.palette.color(opt.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
    // The text starts where the style starts a line without tabs: inside
    // the same margin.
    textRect.adjust(TextMargin(widget), 0, 0, 0);
    // Lays the text out as one unwrapped line and centres it vertically. For example, a 20-pixel
    // text rect and a 14-pixel line start at top + 3.
    QTextLayout layout(text, opt.font);
    layout.setTextOption(Option());
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    if (line.isValid()) {
      qreal y = textRect.top() + (textRect.height() - line.height()) / 2;
      line.draw(painter, QPointF(textRect.left(), y));
    }
    painter->restore();
  }

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    QString text = index.data(Qt::DisplayRole).toString();
    if (text.contains('\t') && (list_->winStyle & LBS_USETABSTOPS)) {
      QTextLayout layout(text, option.font);
      layout.setTextOption(Option());
      layout.beginLayout();
      QTextLine line = layout.createLine();
      layout.endLayout();
      // The width becomes the natural width with tabs expanded, plus 8, so horizontal scrolling
      // reaches the end of the line.
      if (line.isValid()) size.setWidth(static_cast<int>(line.naturalTextWidth()) + 8);
    }
    return size;
  }

 private:
  // The room the style leaves on each side of an item's text.
  static int TextMargin(const QWidget* widget) {
    QStyle* style = widget ? widget->style() : QApplication::style();
    // The margin is the style's focus-frame horizontal margin plus one pixel.
    return style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
  }

  QTextOption Option() const {
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    const std::vector<int>& stops = list_->TabStopPixels();
    // One stop sets a repeating distance; several set fixed positions; none falls back to
    // DefaultTabPixels. For example, {40} puts tabs every 40 px, and {40, 100} puts them at 40 and
    // 100.
    if (stops.size() == 1) {
      option.setTabStopDistance(stops[0]);
    } else if (stops.size() > 1) {
      QList<qreal> array;
      for (int s : stops) array.append(s);
      option.setTabArray(array);
    } else {
      option.setTabStopDistance(list_->DefaultTabPixels());
    }
    return option;
  }

  TGuiListBox* list_;
};

// True for both ClickFocus and StrongFocus, whose flags both include the click bit.
bool ClickTakesFocus(QWidget* w) { return (w->focusPolicy() & Qt::ClickFocus) != 0; }

}  // namespace

// An Alt-typed printable character without Ctrl or Meta. Callers swallow it so it is not typed
// into the control.
bool IsAltCharacter(const QKeyEvent& e) {
  if (!(e.modifiers() & Qt::AltModifier) || (e.modifiers() & (Qt::ControlModifier | Qt::MetaModifier))) return false;
  QString text = e.text();
  return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c.isPrint(); });
}

TTypingValidator::TTypingValidator(QLineEdit* edit) : QValidator(edit), edit_(edit) {
  // accepted_ follows every change of text, user's or program's, as the baseline for the next
  // validate.
  connect(edit, &QLineEdit::textChanged, this, [this](const QString& text) { accepted_ = text; });
  edit->installEventFilter(this);
}

bool TTypingValidator::eventFilter(QObject* watched, QEvent* e) {
  // Alt-typed characters are eaten here, before the line edit can insert them.
  if (watched == edit_ && e->type() == QEvent::KeyPress && IsAltCharacter(*static_cast<QKeyEvent*>(e))) {
    e->accept();
    return true;
  }
  return QValidator::eventFilter(watched, e);
}

void TGuiGroupBox::FocusNextControl() {
  // Walks the focus chain from the group box until it wraps back or leaves this window. The first
  // enabled, visible widget that takes Tab focus gets the focus.
  for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
    if (w->window() != window()) break;
    // Comparing against TabFocus itself accepts both TabFocus and StrongFocus.
    if (w->isEnabled() && w->isVisible() && (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus) {
      w->setFocus(Qt::ShortcutFocusReason);
      return;
    }
  }
}

bool TGuiGroupBox::event(QEvent* e) {
  // Its only shortcut is its title's mnemonic.
  if (e->type() == QEvent::Shortcut) {
    // The mnemonic moves focus to the next tab stop, because the group box itself never takes
    // focus.
    FocusNextControl();
    return true;
  }
  return QGroupBox::event(e);
}

// Sets the baseline that validate measures the next change against.
void TTypingValidator::Reset(const QString& text) { accepted_ = text; }

QValidator::State TTypingValidator::validate(QString& input, int& pos) const {
  // A text the program sets (the control's own too, such as a combo box's
  // chosen line) leaves the edit unmodified: it is shown as it is.
  if (!edit_->isModified()) {
    accepted_ = input;
    return Acceptable;
  }
  // Refuses a change that adds a refused character; a text that already had some may keep them.
  if (CountBad(input) > CountBad(accepted_)) return Invalid;
  // The room is the larger of the limit and the last accepted length, so a longer text set by code
  // may stay but cannot grow.
  qsizetype room = std::max<qsizetype>(limit_, accepted_.size());
  // Example with limit 5, accepted "abc", pasted "abXYZc": head is 2 and tail is 1, so added is 3
  // and fits is 5 - 3 = 2. "Z" is cut, giving "abXYc" with the caret at 4.
  if (limit_ > 0 && input.size() > room) {
    // The part the user put in: between what the text shares with the last
    // accepted one at its start and at its end.
    qsizetype shorter = std::min(input.size(), accepted_.size());
    qsizetype head = 0;
    while (head < shorter && input[head] == accepted_[head]) ++head;
    qsizetype tail = 0;
    while (tail < shorter - head && input[input.size() - 1 - tail] == accepted_[accepted_.size() - 1 - tail]) ++tail;
    qsizetype added = input.size() - head - tail;
    qsizetype fits = room - (input.size() - added);
    // When nothing of the new part fits, the whole change is refused.
    if (fits <= 0) return Invalid;
    input.remove(head + fits, added - fits);
    pos = static_cast<int>(head + fits);
  }
  accepted_ = input;
  return Acceptable;
}

void TControlLink::Notify(int code) {
  // Drops the notification once the owner has been cleared.
  if (owner) owner->Dispatch(id, code);
}

void TControlLink::FocusIn(Qt::FocusReason reason, int setFocusCode) {
  // Focus moves caused by popups are not reported. focused_ makes each set-focus and kill-focus
  // fire once per change; a negative code means no notification.
  if (reason == Qt::PopupFocusReason || focused_) return;
  focused_ = true;
  if (setFocusCode >= 0) Notify(setFocusCode);
}

void TControlLink::FocusOut(Qt::FocusReason reason, int killFocusCode) {
  if (reason == Qt::PopupFocusReason || !focused_) return;
  focused_ = false;
  if (killFocusCode >= 0) Notify(killFocusCode);
}

// "&&" stands for a literal ampersand, and a trailing '&' marks nothing. So "Save && Exit" is
// false and "&Save" is true.
bool HasMnemonic(const QString& text) {
  for (qsizetype i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != '&') continue;
    if (text[i + 1] != '&') return true;
    ++i;
  }
  return false;
}

TControlLink* LinkOf(QWidget* widget) { return dynamic_cast<TControlLink*>(widget); }

// Removes single '&' markers and turns "&&" into '&'. For example, "A&&B &Cd" becomes "A&B Cd",
// and a trailing '&' is dropped.
QString StripMnemonic(const QString& text) {
  QString shown;
  shown.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == '&') {
      if (i + 1 < text.size() && text[i + 1] == '&') {
        shown.append('&');
        ++i;
      }
      continue;
    }
    shown.append(text[i]);
  }
  return shown;
}

// Buttons: a press that finds the focus taken back by a kill-focus handler
// does nothing, as a Windows button loses its capture then.
TGuiPushButton::TGuiPushButton(QWidget* parent) : QPushButton(parent) {
  // Each click, by mouse or keyboard, is reported as BN_CLICKED.
  connect(this, &QAbstractButton::clicked, this, [this] { Notify(BN_CLICKED); });
}

void TGuiPushButton::mousePressEvent(QMouseEvent* e) {
  // A button that takes click focus but is not the focus widget at press time had the focus taken
  // away. Dropping the press means no click follows.
  if (e->button() == Qt::LeftButton && ClickTakesFocus(this) && window()->focusWidget() != this) return;
  QPushButton::mousePressEvent(e);
}

TGuiCheckBox::TGuiCheckBox(QWidget* parent) : QCheckBox(parent) {
  connect(this, &QAbstractButton::clicked, this, [this] { Notify(BN_CLICKED); });
}

void TGuiCheckBox::mousePressEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton && ClickTakesFocus(this) && window()->focusWidget() != this) return;
  QCheckBox::mousePressEvent(e);
}

TGuiRadioButton::TGuiRadioButton(QWidget* parent) : QRadioButton(parent) {
  // Qt's exclusivity would span all sibling buttons. Instead, GroupMembers limits unchecking to
  // one owner and group number.
  setAutoExclusive(false);
  connect(this, &QAbstractButton::clicked, this, [this] {
    for (TGuiRadioButton* other : GroupMembers())
      if (other != this) other->setChecked(false);
    Notify(BN_CLICKED);
  });
  // Checked by the user or by code.
  connect(this, &QAbstractButton::toggled, this, [this] { PlaceGroupTabStop(); });
}

// Uses visibility relative to the window, so a button counts as visible before the window is
// shown.
bool TGuiRadioButton::CanTakeFocus() const { return isEnabled() && isVisibleTo(window()); }

// Only the checked, focusable member takes Tab focus. If there is none, each member's WS_TABSTOP
// decides, and every other member takes click focus only.
void TGuiRadioButton::PlaceGroupTabStop() {
  std::vector<TGuiRadioButton*> members = GroupMembers();
  TGuiRadioButton* stop = nullptr;
  for (TGuiRadioButton* r : members)
    if (r->isChecked() && r->CanTakeFocus()) {
      stop = r;
      break;
    }
  for (TGuiRadioButton* r : members) {
    bool tab = stop ? r == stop : (r->winStyle & WS_TABSTOP) != 0;
    r->setFocusPolicy(tab ? Qt::StrongFocus : Qt::ClickFocus);
  }
}

bool TGuiRadioButton::event(QEvent* e) {
  bool done = QRadioButton::event(e);
  // Runs after the base handling, because showing or hiding changes what CanTakeFocus reports.
  if (e->type() == QEvent::ShowToParent || e->type() == QEvent::HideToParent) PlaceGroupTabStop();
  return done;
}

void TGuiRadioButton::changeEvent(QEvent* e) {
  QRadioButton::changeEvent(e);
  if (e->type() == QEvent::EnabledChange) PlaceGroupTabStop();
}

// Members are the siblings with the same owner and group number, sorted by orderNo. The list is
// empty when there is no parent widget.
std::vector<TGuiRadioButton*> TGuiRadioButton::GroupMembers() const {
  std::vector<TGuiRadioButton*> members;
  if (!parentWidget()) return members;
  for (QObject* o : parentWidget()->children()) {
    auto* r = dynamic_cast<TGuiRadioButton*>(o);
    if (r && r->owner == owner && r->groupNo == groupNo) members.push_back(r);
  }
  std::sort(members.begin(), members.end(), [](auto* a, auto* b) { return a->orderNo < b->orderNo; });
  return members;
}

// Clicking a checked radio button keeps it checked instead of toggling it off.
void TGuiRadioButton::nextCheckState() { setChecked(true); }

void TGuiRadioButton::mousePressEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton && ClickTakesFocus(this) && window()->focusWidget() != this) return;
  QRadioButton::mousePressEvent(e);
}

void TGuiRadioButton::keyPressEvent(QKeyEvent* e) {
  int step = 0;
  switch (e->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left: step = -1; break;
    case Qt::Key_Down:
    case Qt::Key_Right: step = 1; break;
    default: QRadioButton::keyPressEvent(e); return;
  }
  // The arrow keys move through the group and click the radio button reached.
  std::vector<TGuiRadioButton*> members;
  // This button is kept even if disabled, so its place in the group can be found.
  for (TGuiRadioButton* r : GroupMembers())
    if (r == this || (r->isEnabled() && r->isVisibleTo(window()))) members.push_back(r);
  auto at = std::find(members.begin(), members.end(), this);
  if (members.size() > 1 && at != members.end()) {
    auto n = static_cast<long>(members.size());
    // Wraps around. For example, with 3 members at index 0, Up gives (0 - 1 + 3) % 3 = 2, the last
    // member.
    long i = ((at - members.begin()) + step + n) % n;
    TGuiRadioButton* next = members[static_cast<size_t>(i)];
    next->setFocus(Qt::TabFocusReason);
    // click() runs the clicked handler, which unchecks the others and reports BN_CLICKED.
    next->click();
  }
  // Arrow keys are accepted even when nothing moves, so they do not reach the parent.
  e->accept();
}

TGuiStatic::TGuiStatic(QWidget* parent) : QLabel(parent) {
  // Plain text, so markup in the bytes is shown literally.
  setTextFormat(Qt::PlainText);
  setFocusPolicy(Qt::NoFocus);
}

void TGuiStatic::SetBytes(const std::string& bytes) {
  bytes_ = bytes;
  // An icon static keeps the bytes but shows only its pixmap.
  if (kind == TControlKind::Icon) return;
  QString text = ToQt(CrLfToLf(bytes));
  // With a buddy, QLabel handles '&' itself. Without one, the markers are removed unless
  // SS_NOPREFIX asks for the text as it is.
  if ((winStyle & SS_NOPREFIX) || buddy())
    setText(text);
  else
    setText(StripMnemonic(text));
}

void TGuiStatic::SetIconPixmap(const QPixmap& pixmap) { setPixmap(pixmap); }

TGuiLineEdit::TGuiLineEdit(QWidget* parent) : QLineEdit(parent), validator_(new TTypingValidator(this)) {
  setValidator(validator_);
  setMaxLength(kNoLengthCut);
  // textEdited fires only for user edits, so text set by the program reports no EN_CHANGE.
  connect(this, &QLineEdit::textEdited, this, [this] { Notify(EN_CHANGE); });
}

// When the text is unchanged since SetBytes, the exact bytes given come back rather than a
// reconversion.
std::string TGuiLineEdit::Bytes() const { return text() == shownText_ ? shownBytes_ : FromQt(text()); }

void TGuiLineEdit::SetBytes(const std::string& bytes) {
  shownBytes_ = bytes;
  shownText_ = ToQt(bytes);
  // Blocking signals keeps the textChanged hook from running, so Reset sets the validator's
  // baseline explicitly. setText also clears the modified flag, so validate accepts the text as it
  // is.
  QSignalBlocker block(this);
  validator_->Reset(shownText_);
  setText(shownText_);
  // A text the program gives shows from its first character, caret at the start.
  setCursorPosition(0);
}

void TGuiLineEdit::focusInEvent(QFocusEvent* e) {
  QLineEdit::focusInEvent(e);
  FocusIn(e->reason(), EN_SETFOCUS);
}

void TGuiLineEdit::focusOutEvent(QFocusEvent* e) {
  QLineEdit::focusOutEvent(e);
  FocusOut(e->reason(), EN_KILLFOCUS);
}

TGuiTextEdit::TGuiTextEdit(QWidget* parent) : QPlainTextEdit(parent) {
  // Tab moves the focus instead of inserting a tab character.
  setTabChangesFocus(true);
  connect(this, &QPlainTextEdit::textChanged, this, [this] { Notify(EN_CHANGE); });
}

QString TGuiTextEdit::Text() const {
  // Raw text keeps Qt's paragraph separators; they are mapped to '\n' so all callers see one kind
  // of break.
  QString text = document()->toRawText();
  for (QChar& c : text)
    if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator) c = '\n';
  return text;
}

std::string TGuiTextEdit::Bytes() const {
  QString text = Text();
  // Changed text is converted back with CRLF breaks; unchanged text returns the bytes last set.
  return text == shownText_ ? shownBytes_ : LfToCrLf(FromQt(text));
}

void TGuiTextEdit::SetBytes(const std::string& bytes) {
  shownBytes_ = bytes;
  QSignalBlocker block(this);
  setPlainText(ToQt(CrLfToLf(bytes)));
  // Marks the program's text as unmodified.
  document()->setModified(false);
  // Read back through Text() so that Bytes compares two strings in the same normalized form.
  shownText_ = Text();
}

// Counts each break as two characters, as CR LF. For example, "ab\ncd" gives 5 + 1 = 6.
int TGuiTextEdit::WindowsLength() const {
  QString text = Text();
  return static_cast<int>(text.size() + text.count('\n'));
}

// Maps a CR LF-counting position to a Qt index. In "ab\ncd", 3 (between CR and LF) maps to 2,
// before the break, and 4 maps to 3.
int TGuiTextEdit::ToQtPosition(int windowsPosition) const {
  QString text = Text();
  int counted = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    int w = text[i] == '\n' ? 2 : 1;
    if (counted + w > windowsPosition) return static_cast<int>(i);
    counted += w;
  }
  return static_cast<int>(text.size());
}

// The inverse mapping: each break before qtPosition adds one.
int TGuiTextEdit::ToWindowsPosition(int qtPosition) const {
  QString text = Text().left(qtPosition);
  return static_cast<int>(text.size() + text.count('\n'));
}

// The single path for typed, composed, pasted and dropped text. It normalizes breaks to '\n',
// removes non-CP1252 characters and cuts the text to the limit, counting a break as 2. Any refusal
// beeps.
void TGuiTextEdit::UserInsert(const QString& typed) {
  if (isReadOnly()) return;
  QString text = typed;
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  for (QChar& c : text)
    if (IsLineBreak(c)) c = '\n';
  bool refused = CountNonCp1252(text) > 0;
  text = WithoutNonCp1252(text);
  QTextCursor cursor = textCursor();
  if (limit_ > 0) {
    QString selected = cursor.selectedText();
    int selectedLength = 0;
    for (QChar c : selected) selectedLength += IsLineBreak(c) ? 2 : 1;
    // A longer text set by code stays: the user may not make it longer.
    int length = WindowsLength();
    // Example: limit 10, length 8, selection of 2 gives room 4. "ab\nc" then fits 3 characters
    // ("ab\n" uses 4), so "c" is refused and a beep sounds.
    int room = std::max(limit_, length) - (length - selectedLength);
    int used = 0;
    qsizetype fits = 0;
    for (QChar c : text) {
      int w = c == '\n' ? 2 : 1;
      if (used + w > room) break;
      used += w;
      ++fits;
    }
    if (fits < text.size()) refused = true;
    text.truncate(fits);
  }
  if (refused) QApplication::beep();
  // When everything was refused, nothing is inserted and the selection stays.
  if (text.isEmpty() && !typed.isEmpty()) return;
  cursor.insertText(text);
  setTextCursor(cursor);
}

void TGuiTextEdit::SetReadOnlyWithCaret(bool readOnly) {
  setReadOnly(readOnly);
  // A read-only edit stays selectable by mouse and keyboard, so it keeps a caret.
  if (readOnly) setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

void TGuiTextEdit::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    // Return inserts a break only with ES_WANTRETURN or Ctrl. Otherwise it is ignored and goes on
    // to the dialog, as Escape does.
    if ((winStyle & ES_WANTRETURN) || (e->modifiers() & Qt::ControlModifier)) {
      UserInsert(QStringLiteral("\n"));
      e->accept();
    } else {
      e->ignore();  // the dialog's default button
    }
    return;
  }
  if (e->key() == Qt::Key_Escape) {
    e->ignore();
    return;
  }
  // Alt-typed characters are swallowed rather than typed.
  if (IsAltCharacter(*e)) {
    e->accept();
    return;
  }
  QString text = e->text();
  bool printable = !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c.isPrint(); });
  // Typing goes through UserInsert, so the limit and the filter apply. Ctrl and Meta combinations
  // stay with the base class.
  if (printable && !(e->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))) {
    UserInsert(text);
    e->accept();
    return;
  }
  QPlainTextEdit::keyPressEvent(e);
}

void TGuiTextEdit::inputMethodEvent(QInputMethodEvent* e) {
  // A finished input-method commit goes through UserInsert; text still being composed stays with
  // the base class.
  if (!e->commitString().isEmpty() && e->preeditString().isEmpty()) {
    UserInsert(e->commitString());
    e->accept();
    return;
  }
  QPlainTextEdit::inputMethodEvent(e);
}

void TGuiTextEdit::insertFromMimeData(const QMimeData* source) {
  // Paste and drop go through UserInsert; data without text is ignored.
  if (source && source->hasText()) UserInsert(source->text());
}

void TGuiTextEdit::focusInEvent(QFocusEvent* e) {
  QPlainTextEdit::focusInEvent(e);
  FocusIn(e->reason(), EN_SETFOCUS);
}

void TGuiTextEdit::focusOutEvent(QFocusEvent* e) {
  QPlainTextEdit::focusOutEvent(e);
  FocusOut(e->reason(), EN_KILLFOCUS);
}

// round_ records the list round in which bytes_ was last fetched.
TListLine::TListLine(std::string bytes, uint64_t round) : bytes_(std::move(bytes)), round_(round) {
  setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
}

// Changes the bytes without setData, so no dataChanged is emitted.
void TListLine::SetQuietly(const std::string& bytes, uint64_t round) {
  round_ = round;
  bytes_ = bytes;
}

// The shown text is made when it is asked for: only the lines in sight are
// painted, so a long list keeps one copy of each line.
QVariant TListLine::data(int role) const {
  if (role == Qt::DisplayRole || role == Qt::EditRole) {
    // A stale line is fetched again whoever reads it (the view's own
    // measuring and searching included).
    if (auto* list = dynamic_cast<TGuiListBox*>(listWidget()); list && round_ != list->Round())
      list->Line(list->row(this));
    return ToQt(bytes_);
  }
  return QListWidgetItem::data(role);
}

void TListLine::setData(int role, const QVariant& value) {
  // Keeps bytes_ in step with text set through the model.
  if (role == Qt::DisplayRole || role == Qt::EditRole) bytes_ = FromQt(value.toString());
  QListWidgetItem::setData(role, value);
}

TGuiListBox::TGuiListBox(QWidget* parent) : QListWidget(parent) {
  // With uniform sizes, the view measures one line instead of every line of a long list.
  setUniformItemSizes(true);
  setTextElideMode(Qt::ElideNone);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setItemDelegate(new TTabDelegate(this));
}

bool TGuiListBox::Notifies() const { return (winStyle & LBS_NOTIFY) != 0; }

// Bumping round_ makes every line stale. Each is fetched again through Line when it is next
// painted or read.
void TGuiListBox::MarkLinesStale() {
  ++round_;
  viewport()->update();
}

// Asks source_ for the row's text. When the source finds none, the old bytes stay but are stamped
// with the current round, so the source is not asked again until the next MarkLinesStale.
TListLine* TGuiListBox::Line(int row) {
  auto* line = static_cast<TListLine*>(item(row));
  if (!line || !source_ || line->Round() == round_) return line;
  std::string text;
  bool found = false;
  GuardedCall([&] { found = source_(row, text); });
  line->SetQuietly(found ? text : line->Bytes(), round_);
  return line;
}

void TGuiListBox::SelectQuietly(int row) {
  {
    // The view would lay every line out to repaint the old and new selection.
    QSignalBlocker quiet(selectionModel());
    // An out-of-range row clears the selection; otherwise the row becomes current and the only
    // selected row.
    if (row < 0 || row >= count())
      selectionModel()->clearSelection();
    else
      selectionModel()->setCurrentIndex(model()->index(row, 0), QItemSelectionModel::ClearAndSelect);
  }
  // The selection signals were blocked, so a repaint is asked for explicitly and scrolling waits
  // for ScrollSoon.
  viewport()->update();
  ScrollSoon();
}

void TGuiListBox::RemoveQuietly(int row) {
  {
    QSignalBlocker quiet(selectionModel());
    // takeItem detaches the line, and delete frees it.
    delete takeItem(row);
  }
  viewport()->update();
  ScrollSoon();
}

void TGuiListBox::ScrollSoon() {
  // Many calls before the event loop turns produce a single scroll. For example, a thousand
  // SelectQuietly calls scroll once.
  if (scrollPending_) return;
  scrollPending_ = true;
  QTimer::singleShot(0, this, [this] { FlushScroll(); });
}

void TGuiListBox::FlushScroll() {
  if (!scrollPending_) return;
  scrollPending_ = false;
  QModelIndex current = currentIndex();
  // Scrolls only when the current row is also selected.
  if (current.isValid() && selectionModel()->isSelected(current)) scrollTo(current);
}

bool TGuiListBox::IsMultiple() const { return (winStyle & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0; }

void TGuiListBox::SetTabStopPixels(std::vector<int> stops) {
  tabStops_ = std::move(stops);
  viewport()->update();
}

// Eight times the font's horizontal dialog base unit.
int TGuiListBox::DefaultTabPixels() const { return 8 * DialogBaseUnits(font()).x; }

TGuiListBox::Snapshot TGuiListBox::Take() const {
  // The selected rows are sorted so that two snapshots compare equal regardless of selection
  // order.
  Snapshot s{currentRow(), {}};
  for (const QModelIndex& i : selectionModel()->selectedIndexes()) s.selected.push_back(i.row());
  std::sort(s.selected.begin(), s.selected.end());
  return s;
}

void TGuiListBox::mousePressEvent(QMouseEvent* e) {
  QListWidget::mousePressEvent(e);
  // A click on a line reports a selection change, also on the selected line.
  if (Notifies() && e->button() == Qt::LeftButton && itemAt(e->position().toPoint())) Notify(LBN_SELCHANGE);
}

void TGuiListBox::mouseMoveEvent(QMouseEvent* e) {
  Snapshot before = Take();
  QListWidget::mouseMoveEvent(e);
  // LBN_SELCHANGE is reported only when dragging changed the current row or selection.
  if (Notifies() && !(Take() == before)) Notify(LBN_SELCHANGE);
}

void TGuiListBox::mouseDoubleClickEvent(QMouseEvent* e) {
  QListWidget::mouseDoubleClickEvent(e);
  if (Notifies() && e->button() == Qt::LeftButton && itemAt(e->position().toPoint())) Notify(LBN_DBLCLK);
}

void TGuiListBox::keyPressEvent(QKeyEvent* e) {
  Snapshot before = Take();
  QListWidget::keyPressEvent(e);
  // Keys report LBN_SELCHANGE only when they actually changed the current row or selection.
  if (Notifies() && !(Take() == before)) Notify(LBN_SELCHANGE);
}

void TGuiListBox::focusInEvent(QFocusEvent* e) {
  QListWidget::focusInEvent(e);
  FocusIn(e->reason(), LBN_SETFOCUS);
}

void TGuiListBox::focusOutEvent(QFocusEvent* e) {
  QListWidget::focusOutEvent(e);
  FocusOut(e->reason(), LBN_KILLFOCUS);
}

// A flat list: valid parents have no rows.
int TComboLines::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : Count(); }

QVariant TComboLines::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= Count()) return QVariant();
  const TLine& line = Line(index.row());
  if (role == Qt::DisplayRole || role == Qt::EditRole) return ToQt(line.bytes);
  // kItemDataRole carries the line's 64-bit data.
  if (role == kItemDataRole) return QVariant::fromValue<qulonglong>(line.data);
  return QVariant();
}

bool TComboLines::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || index.row() >= Count()) return false;
  TLine& line = lines_[static_cast<size_t>(index.row())];
  if (role == Qt::DisplayRole || role == Qt::EditRole)
    line.bytes = FromQt(value.toString());
  else if (role == kItemDataRole)
    line.data = value.toULongLong();
  else
    return false;
  emit dataChanged(index, index, {role});
  return true;
}

Qt::ItemFlags TComboLines::flags(const QModelIndex& index) const {
  return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags;
}

bool TComboLines::insertRows(int row, int count, const QModelIndex& parent) {
  // Rejects child parents, negative or past-end rows and counts below 1. A row equal to Count
  // appends.
  if (parent.isValid() || row < 0 || row > Count() || count < 1) return false;
  beginInsertRows(QModelIndex(), row, row + count - 1);
  lines_.insert(lines_.begin() + row, static_cast<size_t>(count), TLine{});
  endInsertRows();
  return true;
}

bool TComboLines::removeRows(int row, int count, const QModelIndex& parent) {
  if (parent.isValid() || row < 0 || count < 1 || row + count > Count()) return false;
  beginRemoveRows(QModelIndex(), row, row + count - 1);
  lines_.erase(lines_.begin() + row, lines_.begin() + row + count);
  endRemoveRows();
  return true;
}

void TComboLines::Insert(int row, TLine line) {
  // Inserts a line already filled in, with one row-insert notification.
  beginInsertRows(QModelIndex(), row, row);
  lines_.insert(lines_.begin() + row, std::move(line));
  endInsertRows();
}

void TComboLines::SetItemData(int row, uint64_t data) {
  lines_[static_cast<size_t>(row)].data = data;
  QModelIndex at = index(row, 0);
  emit dataChanged(at, at, {kItemDataRole});
}

void TComboLines::Assign(std::vector<TLine> lines) {
  // Replaces every line in one model reset.
  beginResetModel();
  lines_ = std::move(lines);
  endResetModel();
}

TGuiComboBox::TGuiComboBox(QWidget* parent) : QComboBox(parent), lines_(new TComboLines(this)) {
  setModel(lines_);
  // activated fires only on the user's choice, not on programmatic index changes.
  connect(this, QOverload<int>::of(&QComboBox::activated), this, [this] { Notify(CBN_SELCHANGE); });
}

void TGuiComboBox::keyPressEvent(QKeyEvent* e) {
  if (IsAltCharacter(*e)) {
    e->accept();
    return;
  }
  QComboBox::keyPressEvent(e);
}

std::string TGuiComboBox::Bytes() const {
  // A fixed combo box has no edit text and returns the current line's text.
  if (!isEditable()) return FromQt(currentText());
  QString text = lineEdit()->text();
  return text == shownText_ ? shownBytes_ : FromQt(text);
}

void TGuiComboBox::SetBytes(const std::string& bytes) {
  if (!isEditable()) return;
  shownBytes_ = bytes;
  shownText_ = ToQt(bytes);
  // Blocking the line edit's signals keeps the validator's textChanged hook silent; Reset sets the
  // baseline instead.
  QSignalBlocker block(lineEdit());
  if (validator_) validator_->Reset(shownText_);
  lineEdit()->setText(shownText_);
}

void TGuiComboBox::focusInEvent(QFocusEvent* e) {
  QComboBox::focusInEvent(e);
  FocusIn(e->reason(), CBN_SETFOCUS);
}

void TGuiComboBox::focusOutEvent(QFocusEvent* e) {
  QComboBox::focusOutEvent(e);
  FocusOut(e->reason(), CBN_KILLFOCUS);
}

namespace {

// A control's widget, seen both as a widget and as the link to its owner.
struct TMadeWidget {
  QWidget* widget = nullptr;
  TControlLink* link = nullptr;
};

template <class W>
TMadeWidget Made(W* w) {
  // W must derive from both QWidget and TControlLink; both pointers come from the one object.
  return {w, w};
}

TMadeWidget MakePushButton(const QString& text, uint32_t style, QWidget* parent) {
  auto* b = new TGuiPushButton(parent);
  b->setText(text);
  b->setAutoDefault(true);
  // Every button defaults on Enter when focused, but only BS_DEFPUSHBUTTON is the dialog's
  // default.
  b->setDefault((style & BS_DEFPUSHBUTTON) != 0);
  return Made(b);
}

// A label or an icon; an icon static takes the icon's size.
TMadeWidget MakeStatic(const TControlTemplate& control, uint32_t style, QWidget* parent, QRect& geometry) {
  auto* s = new TGuiStatic(parent);
  s->kind = control.kind;
  s->winStyle = style;
  Qt::Alignment h = Qt::AlignLeft;
  // The masked style value picks the alignment; any other value stays left-aligned.
  if ((style & 0x1F) == SS_CENTER) h = Qt::AlignHCenter;
  if ((style & 0x1F) == SS_RIGHT) h = Qt::AlignRight;
  s->setAlignment(h | Qt::AlignTop);
  // Every type except SS_LEFTNOWORDWRAP wraps words.
  s->setWordWrap((style & 0x1F) != SS_LEFTNOWORDWRAP);
  if (control.kind == TControlKind::Icon) {
    s->SetIconPixmap(TIcon(control.icon).Pixmap());
    // An icon static is 32 by 32 whatever the template size; the caller's geometry is changed to
    // match.
    geometry.setSize(QSize(32, 32));
  } else {
    s->SetBytes(control.text);
  }
  return Made(s);
}

TMadeWidget MakeEdit(const TControlTemplate& control, uint32_t style, QWidget* parent) {
  if (style & ES_MULTILINE) {
    auto* e = new TGuiTextEdit(parent);
    e->SetReadOnlyWithCaret((style & ES_READONLY) != 0);
    // ES_AUTOHSCROLL turns wrapping off; without it, lines wrap at the widget's width.
    e->setLineWrapMode((style & ES_AUTOHSCROLL) ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
    e->setVerticalScrollBarPolicy((style & WS_VSCROLL) ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    e->setHorizontalScrollBarPolicy((style & WS_HSCROLL) ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    e->SetBytes(control.text);
    return Made(e);
  }
  auto* e = new TGuiLineEdit(parent);
  e->setReadOnly((style & ES_READONLY) != 0);
  e->SetBytes(control.text);
  return Made(e);
}

TMadeWidget MakeListBox(uint32_t style, QWidget* parent) {
  auto* l = new TGuiListBox(parent);
  if (style & LBS_MULTIPLESEL)
    l->setSelectionMode(QAbstractItemView::MultiSelection);
  else if (style & LBS_EXTENDEDSEL)
    l->setSelectionMode(QAbstractItemView::ExtendedSelection);
  else
    l->setSelectionMode(QAbstractItemView::SingleSelection);
  l->setVerticalScrollBarPolicy((style & LBS_DISABLENOSCROLL) ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
  // Without WS_VSCROLL there is never a vertical bar, overriding LBS_DISABLENOSCROLL.
  if (!(style & WS_VSCROLL)) l->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  l->setHorizontalScrollBarPolicy((style & WS_HSCROLL) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  return Made(l);
}

TMadeWidget MakeComboBox(uint32_t style, QWidget* parent, QRect& geometry) {
  auto* c = new TGuiComboBox(parent);
  // CBS_DROPDOWN and CBS_SIMPLE have an edit field; any other type is a fixed list.
  bool editable = (style & CBS_TYPEMASK) == CBS_DROPDOWN || (style & CBS_TYPEMASK) == CBS_SIMPLE;
  c->setEditable(editable);
  if (editable) {
    // Typed text is never added as a line, and no completion is offered.
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setCompleter(nullptr);
    c->SetValidator(new TTypingValidator(c->lineEdit()));
    QObject::connect(c->lineEdit(), &QLineEdit::textEdited, c, [c] { c->Notify(CBN_EDITCHANGE); });
  }
  // The template height holds the dropped list; the closed box has its own height.
  int closed = std::min(c->sizeHint().height(), std::max(geometry.height(), 1));
  int itemHeight = std::max(1, c->fontMetrics().height() + 2);
  c->setMaxVisibleItems(std::max(1, (geometry.height() - closed) / itemHeight));
  geometry.setHeight(closed);
  return Made(c);
}

// The widget of the control's kind; `geometry` changes where the kind has a size of its own.
TMadeWidget MakeKindWidget(const TControlTemplate& control, QWidget* parent, QRect& geometry) {
  QString text = ToQt(control.text);
  // Each Make helper reads its style bits from this value.
  uint32_t style = control.style;
  switch (control.kind) {
    case TControlKind::PushButton: return MakePushButton(text, style, parent);
    case TControlKind::CheckBox: {
      auto* b = new TGuiCheckBox(parent);
      b->setText(text);
      return Made(b);
    }
    case TControlKind::RadioButton: {
      auto* b = new TGuiRadioButton(parent);
      b->setText(text);
      return Made(b);
    }
    case TControlKind::GroupBox: {
      auto* g = new TGuiGroupBox(parent);
      g->setTitle(text);
      g->setFocusPolicy(Qt::NoFocus);
      return Made(g);
    }
    case TControlKind::Static:
    case TControlKind::Icon: return MakeStatic(control, style, parent, geometry);
    case TControlKind::Edit: return MakeEdit(control, style, parent);
    case TControlKind::ListBox: return MakeListBox(style, parent);
    case TControlKind::ComboBox: return MakeComboBox(style, parent, geometry);
  }
  return {};
}

}  // namespace

QWidget* CreateControlWidget(const TControlTemplate& control, QWidget* parent, TWindow* owner, int group, int order,
                             const QRect& pixels) {
  // geometry starts as the given rectangle; MakeKindWidget may resize it for icons and combo
  // boxes.
  QRect geometry = pixels;
  uint32_t style = control.style;
  auto [widget, link] = MakeKindWidget(control, parent, geometry);
  link->owner = owner;
  link->id = control.id;
  link->kind = control.kind;
  link->winStyle = style;
  // Group and order numbers drive radio-button grouping and arrow-key order.
  link->groupNo = group;
  link->orderNo = order;
  widget->setObjectName(QStringLiteral("control%1").arg(control.id));
  widget->setGeometry(geometry);
  // Statics, icons and group boxes keep the policy set when they were made. Others take Tab focus
  // with WS_TABSTOP and click focus otherwise.
  bool focusable = control.kind != TControlKind::Static && control.kind != TControlKind::Icon &&
                   control.kind != TControlKind::GroupBox;
  if (focusable) widget->setFocusPolicy((style & WS_TABSTOP) ? Qt::StrongFocus : Qt::ClickFocus);
  if (style & WS_DISABLED) widget->setEnabled(false);
  if (style & WS_HIDDEN) widget->hide();
  return widget;
}

// Gives each label whose text has a mnemonic, unless it has SS_NOPREFIX, the next widget after it
// in the vector that can take focus. The vector's order therefore decides the buddy.
void ConnectMnemonics(const std::vector<QWidget*>& widgets) {
  for (size_t i = 0; i < widgets.size(); ++i) {
    auto* label = dynamic_cast<TGuiStatic*>(widgets[i]);
    if (!label || label->kind != TControlKind::Static || (label->winStyle & SS_NOPREFIX)) continue;
    if (!HasMnemonic(ToQt(label->Bytes()))) continue;
    for (size_t j = i + 1; j < widgets.size(); ++j) {
      if (widgets[j]->focusPolicy() == Qt::NoFocus) continue;
      label->setBuddy(widgets[j]);
      // The text is set again because the label stripped its '&' markers while it had no buddy;
      // with one, the mnemonic now shows.
      label->SetBytes(label->Bytes());
      break;
    }
  }
}

}  // namespace arvel
