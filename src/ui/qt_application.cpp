#include "ui/qt_application.h"

#include <QApplication>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QMessageBox>
#include <utility>

#include "platform/filesys.h"
#include "platform/paths.h"
#include "ui/qt_text.h"

namespace tolvira {

namespace {

bool startsWithLink(const Text& target) {
  const Text lower = lowerLatin(target);
  for (const char32_t* prefix : {U"mailto:", U"http://", U"https://", U"file:"})
    if (lower.starts_with(prefix)) return true;
  return false;
}

// The window thread's alone. The window manager's focus events for a box that closed may still
// be on their way (a box closed at once may never have had the focus): for a short while after
// the close, a window's deactivation does not count as the user's leaving, and an activation
// is the box's own.
bool errorBoxJustClosed = false;
QElapsedTimer sinceErrorBoxClosed;

bool focusSettling() {
  return sinceErrorBoxClosed.isValid() && sinceErrorBoxClosed.elapsed() < kErrorBoxFocusSettleMs;
}

}  // namespace

void noteErrorBoxClosed() {
  errorBoxJustClosed = true;
  sinceErrorBoxClosed.start();
}

bool takeActivationAfterErrorBox() {
  return std::exchange(errorBoxJustClosed, false) || focusSettling();
}

void forgetErrorBoxClosed() {
  errorBoxJustClosed = false;
  sinceErrorBoxClosed.invalidate();
}

void windowDeactivated() {
  if (!focusSettling()) errorBoxJustClosed = false;
}

QUrl shellUrl(const Text& target) {
  if (startsWithLink(target)) return QUrl(toQString(target), QUrl::TolerantMode);
  const Text path = target.starts_with(U'/') ? target : joinPath(currentFolder(), target);
  const QByteArray bytes = QByteArray::fromStdString(fsBytes(path));
  return QUrl::fromEncoded("file://" + bytes.toPercentEncoding("/"), QUrl::StrictMode);
}

QtApplicationGlue::QtApplicationGlue(TApplication& application) : application_(application) {
  application_.errorBoxHandler = [](const Text& caption, const Text& message) {
    QMessageBox box(QMessageBox::Critical, toQString(caption), toQString(message), QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
    noteErrorBoxClosed();
  };
  application_.messageBoxHandler = [](const Text& text, const Text& caption, unsigned) {
    QMessageBox box(QMessageBox::NoIcon, toQString(caption), toQString(text), QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
    return IDOK;
  };
  application_.shellOpenHandler = [](const Text& target) {
    QDesktopServices::openUrl(shellUrl(target));
  };
  application_.fileDialogHost = &dialogs_;
}

QtApplicationGlue::~QtApplicationGlue() {
  application_.errorBoxHandler = nullptr;
  application_.messageBoxHandler = nullptr;
  application_.shellOpenHandler = nullptr;
  // A host that other code has put in since stays installed.
  if (application_.fileDialogHost == &dialogs_) application_.fileDialogHost = nullptr;
}

}  // namespace tolvira
