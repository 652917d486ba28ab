#include "framework/gui/qt_services.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMessageBox>
#include <QSpacerItem>
#include <memory>
#include <vector>

#include "framework/core/current_dir.h"
#include "framework/core/text.h"
#include "framework/gui/cp1252.h"
#include "framework/gui/error_report.h"
#include "framework/gui/input_dialog.h"
#include "framework/gui/modal_runner.h"

namespace {

// A Yes/No box has no Cancel: Esc and the close box do nothing, as on Windows.
class TGuiMessageBox : public QMessageBox {
 public:
  using QMessageBox::QMessageBox;
  bool noEscape = false;

 protected:
  void keyPressEvent(QKeyEvent* e) override {
    if (noEscape && e->key() == Qt::Key_Escape) {
      e->accept();
      return;
    }
    QMessageBox::keyPressEvent(e);
  }
  void closeEvent(QCloseEvent* e) override {
    if (noEscape) {
      e->ignore();
      return;
    }
    QMessageBox::closeEvent(e);
  }
};

// The window manager draws a box's caption in its title bar, beside the
// window's icon and its buttons, in a title font that is often bold and
// larger than the box's own: the box is at least that wide, so the caption
// shows whole. Qt sizes a box by its text alone.
void FitCaption(QMessageBox& box) {
  QFont title = box.font();
  title.setBold(true);
  QFontMetrics metrics(title);
  int caption = metrics.horizontalAdvance(box.windowTitle());
  // The icon, minimise, maximise and close buttons, each about a title bar
  // high, with the gaps between them.
  int decorations = 5 * (metrics.height() + 8);
  int width = caption + caption / 4 + decorations;
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  if (!grid) return;
  grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                grid->columnCount());
}

QMessageBox::Icon IconOf(unsigned flags) {
  switch (flags & MB_ICONMASK) {
    case MB_ICONSTOP: return QMessageBox::Critical;
    case MB_ICONQUESTION: return QMessageBox::Question;
    case MB_ICONEXCLAMATION: return QMessageBox::Warning;
    case MB_ICONINFORMATION: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
  }
}

// The extension added to a name typed without one: the default extension in
// the letter case of the filter's first pattern when that pattern names it
// ("*.are" and "ARE" give "are"), so the saved name matches the filter on a
// file system that minds letter case.
QString DefaultSuffix(const TFileChoice& choice) {
  QString ext = QString::fromStdString(choice.defaultExt);
  QString pattern = QString::fromStdString(choice.filterPattern).section(';', 0, 0).trimmed();
  if (!ext.isEmpty() && pattern.startsWith("*.") && pattern.mid(2).compare(ext, Qt::CaseInsensitive) == 0)
    return pattern.mid(2);
  return ext;
}

}  // namespace

int TQtServices::MessageBox(const std::string& text, const std::string& caption, unsigned flags) {
  TGuiMessageBox box(arvel::ModalOwner());
  box.setTextFormat(Qt::PlainText);
  box.setText(arvel::ToQt(arvel::CrLfToLf(text)));
  box.setWindowTitle(arvel::ToQt(caption));
  box.setIcon(IconOf(flags));
  unsigned type = flags & MB_TYPEMASK;
  switch (type) {
    case MB_OKCANCEL:
      box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
      box.setDefaultButton(QMessageBox::Ok);
      box.setEscapeButton(QMessageBox::Cancel);
      break;
    case MB_YESNOCANCEL:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
      box.setDefaultButton(QMessageBox::Yes);
      box.setEscapeButton(QMessageBox::Cancel);
      break;
    case MB_YESNO:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
      box.setDefaultButton(QMessageBox::Yes);
      box.noEscape = true;
      box.setWindowFlag(Qt::WindowCloseButtonHint, false);
      break;
    default:
      box.setStandardButtons(QMessageBox::Ok);
      box.setDefaultButton(QMessageBox::Ok);
      box.setEscapeButton(QMessageBox::Ok);
      type = MB_OK;
  }
  FitCaption(box);
  box.exec();
  switch (box.standardButton(box.clickedButton())) {
    case QMessageBox::Ok: return IDOK;
    case QMessageBox::Cancel: return IDCANCEL;
    case QMessageBox::Yes: return IDYES;
    case QMessageBox::No: return IDNO;
    default: return type == MB_OK ? IDOK : IDCANCEL;
  }
}

void TQtServices::MessageBeep(unsigned) { QApplication::beep(); }

int TQtServices::InputLine(const std::string& caption, const std::string& prompt, std::string& text, size_t size) {
  std::vector<char> buffer(size > 0 ? size : 1, '\0');
  arvel::CopyBounded(buffer.data(), buffer.size(), text);
  TInputDialog dialog(nullptr, caption, prompt, buffer.data(), static_cast<int>(buffer.size()));
  int result = dialog.Execute();
  if (result == IDOK) text = buffer.data();
  return result;
}

int TQtServices::WinHelp(const std::string& file, unsigned command, uint32_t) {
  if (command == HELP_QUIT) return 0;
  if (!helpNoticeShown_) {
    helpNoticeShown_ = true;
    MessageBox("The help file " + file + " is not available.", arvel::ApplicationName(),
               MB_OK | MB_ICONINFORMATION);
  }
  return 0;
}

bool TQtServices::SetClipboardText(const std::string& bytes) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (!clipboard) return false;
  clipboard->setText(arvel::ToQt(bytes));
  return true;
}

std::string TQtServices::GetClipboardText() {
  QClipboard* clipboard = QGuiApplication::clipboard();
  return clipboard ? arvel::FromQt(clipboard->text()) : std::string();
}

QFileDialog* TQtServices::MakeFileDialog(const TFileChoice& choice, bool save) {
  auto* dialog = new QFileDialog(arvel::ModalOwner(), arvel::ToQt(choice.title));
  dialog->setOption(QFileDialog::DontUseNativeDialog, true);
  QString pattern = QString::fromStdString(choice.filterPattern);
  QString description = arvel::ToQt(choice.filterDescription);
  QString filter = description.isEmpty()                 ? pattern
                   : description.contains(QLatin1Char('(')) ? description
                                                          : description + " (" + pattern + ")";
  if (!filter.isEmpty()) dialog->setNameFilter(filter);
  // "*.are" finds .ARE files too, as on Windows.
  dialog->setFilter(dialog->filter() & ~QDir::CaseSensitive);
  dialog->setDefaultSuffix(DefaultSuffix(choice));
  dialog->setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog->setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  if (save && !choice.overwritePrompt) dialog->setOption(QFileDialog::DontConfirmOverwrite, true);
  dialog->setDirectory(choice.initialDir.empty() ? QDir::currentPath() : QFile::decodeName(choice.initialDir.c_str()));
  if (!choice.initialName.empty()) dialog->selectFile(QFile::decodeName(choice.initialName.c_str()));
  return dialog;
}

std::optional<std::string> TQtServices::ChooseFile(const TFileChoice& choice, bool save) {
  std::unique_ptr<QFileDialog> dialog(MakeFileDialog(choice, save));
  if (dialog->exec() != QDialog::Accepted) return std::nullopt;
  QStringList files = dialog->selectedFiles();
  if (files.isEmpty()) return std::nullopt;
  std::string path = QFile::encodeName(files.first()).toStdString();
  arvel::SetCurrentDirToFolderOf(path);
  return path;
}

std::optional<std::string> TQtServices::ChooseOpenFile(const TFileChoice& choice) { return ChooseFile(choice, false); }

std::optional<std::string> TQtServices::ChooseSaveFile(const TFileChoice& choice) { return ChooseFile(choice, true); }
