// The real file dialogs keep the filter entry the user chose, so the next dialog opens on it.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

#include "params/param_dialogs.h"
#include "ui/qt_file_dialog.h"
#include "ui/qt_text.h"
#include "ui/test_registry.h"
#include "vcl/application.h"

namespace tolvira {

namespace {

// Answers the next file dialog that opens, once it is on the screen.
void answerNextDialog(const std::function<void(QFileDialog&)>& answer) {
  auto* poll = new QTimer;
  QObject::connect(poll, &QTimer::timeout, poll, [poll, answer] {
    auto* box = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible()) return;
    poll->stop();
    poll->deleteLater();
    answer(*box);
  });
  poll->start(10);
}

}  // namespace

class FileDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() { Application().fileDialogHost = nullptr; }

  void entryFoundFromTheTextTheDialogGives_data() {
    QTest::addColumn<QString>("selected");
    QTest::addColumn<int>("index");
    QTest::newRow("whole entry") << "All files (*)" << 1;
    QTest::newRow("description alone") << "All files" << 1;
    QTest::newRow("first entry's description") << "Tolvir files" << 0;
    QTest::newRow("description with patterns of its own") << "Text (a) and lists" << 2;
    QTest::newRow("none") << "Pictures" << -1;
    QTest::newRow("empty") << "" << -1;
  }

  void entryFoundFromTheTextTheDialogGives() {
    QFETCH(QString, selected);
    QFETCH(int, index);
    const QStringList filters{"Tolvir files (*.tvq)", "All files (*)",
                              "Text (a) and lists (*.txt *.lst)"};
    QCOMPARE(nameFilterIndex(filters, selected), index);
  }

  // The user picks "All files" in a dialog whose patterns are hidden; the same dialog opens
  // on that entry the next time.
  void theChosenEntryOpensTheNextDialog_data() {
    QTest::addColumn<bool>("save");
    QTest::newRow("save") << true;
    QTest::newRow("open") << false;
  }

  void theChosenEntryOpensTheNextDialog() {
    QFETCH(bool, save);
    QTemporaryDir folder;
    const QString chosen = folder.filePath("notes.txt");
    if (!save) {
      QFile file(chosen);
      QVERIFY(file.open(QIODevice::WriteOnly));
    }
    TSaveDialog saveDialog;
    TOpenDialog openDialog;
    if (save)
      configureSaveDialog(saveDialog);
    else
      configureOpenDialog(openDialog);
    TOpenDialog& dialog = save ? saveDialog : openDialog;
    dialog.setFileName(fromQString(folder.filePath("untitled")));
    QtFileDialogHost host;
    Application().fileDialogHost = &host;

    QString firstShown;
    answerNextDialog([&](QFileDialog& box) {
      firstShown = box.selectedNameFilter();
      box.selectNameFilter(box.nameFilters().at(1));
      box.selectFile(chosen);
      static_cast<QDialog&>(box).accept();  // as the dialog's own button does
    });
    QCOMPARE(dialog.Execute(), std::optional<Text>(fromQString(chosen)));
    QCOMPARE(nameFilterIndex(fileDialogSettings(dialog).nameFilters, firstShown), 0);
    QCOMPARE(dialog.filterIndex(), 2);

    QString nextShown;
    answerNextDialog([&](QFileDialog& box) {
      nextShown = box.selectedNameFilter();
      box.reject();
    });
    QVERIFY(!dialog.Execute());
    QCOMPARE(nameFilterIndex(fileDialogSettings(dialog).nameFilters, nextShown), 1);
    QCOMPARE(dialog.filterIndex(), 2);  // a cancelled dialog changes nothing
  }
};

static test::RegisterTest<FileDialogTest> registered;

}  // namespace tolvira

#include "file_dialog_test.moc"
