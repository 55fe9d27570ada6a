// The folder list: the path from the root down, then the subfolders, and opening an entry.

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <memory>
#include <vector>

#include "platform/temp_folder.h"
#include "ui/folder_adapters.h"
#include "ui/form_host.h"
#include "ui/qt_text.h"
#include "ui/test_registry.h"
#include "vcl/application.h"

namespace tolvira {

// Checks first the function that turns a path and its subfolder names into rows, then a real
// window in which folders are opened. The window tests set up the form and its list box, then
// create a QtFormHost, whose adapter gives access to the list widget; opening a folder must change
// the list box's directory and refill the widget. Both replace the global Application object at
// the start, so the errors they look for at the end are their own.
class FolderListTest : public QObject {
  Q_OBJECT

 private:
  // A window that holds the folder list alone.
  struct FolderWindow {
    FolderWindow() {
      form.setBounds(0, 0, 300, 400);
      dirs.setParent(&form);
      dirs.setBounds(0, 0, 169, 300);
    }
    // Must stay declared before dirs, whose initialiser takes its address; members are also
    // destroyed in reverse, so the form outlives the list.
    TForm form{nullptr, U"Form"};
    TDirectoryListBox dirs{&form, U"DirectoryListBox1"};
  };

  static QStringList labels(const QListWidget* list) {
    QStringList result;
    for (int i = 0; i < list->count(); ++i) result << list->item(i)->text();
    return result;
  }

 private slots:
  void entriesRunFromTheRootDown() {
    const std::vector<FolderListEntry> entries =
        folderListEntries(U"/home/ann", {U"b", U"A", U"c"});
    // Each row holds the label, the full path, the depth below the root, and whether the folder
    // lies on the path to the current one. The names went in as b, A, c and come out sorted.
    const std::vector<FolderListEntry> expected = {
        {U"/", U"/", 0, true},
        {U"home", U"/home", 1, true},
        {U"ann", U"/home/ann", 2, true},
        {U"A", U"/home/ann/A", 3, false},
        {U"b", U"/home/ann/b", 3, false},
        {U"c", U"/home/ann/c", 3, false},
    };
    QVERIFY(entries == expected);
    // Below the root the path must be /usr, with no doubled slash.
    const std::vector<FolderListEntry> root = folderListEntries(U"/", {U"usr"});
    QVERIFY(
        (root == std::vector<FolderListEntry>{{U"/", U"/", 0, true}, {U"usr", U"/usr", 1, false}}));
  }

  void listShowsThePathAndOpensASubfolder() {
    Application() = TApplication{};
    test::TempFolder temp;
    temp.makeFolder("beta");
    temp.makeFolder("Alpha");
    temp.makeFolder(".hidden");
    temp.write("file.txt", "x");
    temp.makeFolder("beta/inner");

    FolderWindow window;
    TForm& form = window.form;
    TDirectoryListBox& dirs = window.dirs;
    // Set before OnChange is attached, so this first folder does not count as a change.
    dirs.setDirectory(temp.text());
    int changes = 0;
    dirs.OnChange = [&](TComponent*) { ++changes; };
    {
      // The enclosing block ends the host's life before the final check, so errors shown during
      // its teardown are caught too.
      QtFormHost host(form);
      form.Show();
      QVERIFY(QTest::qWaitForWindowExposed(host.window()));
      FolderListWidget* list = host.adapter<DirectoryListAdapter>(dirs)->list();

      const QString leaf = toQString(temp.text()).section('/', -1);
      // Neither .hidden nor file.txt may appear. The expected rows take the temporary folder to
      // lie directly in /tmp, which puts it at row 2 and beta at row 4.
      QCOMPARE(labels(list), (QStringList{"/", "tmp", leaf, "Alpha", "beta"}));
      QCOMPARE(list->currentRow(), 2);

      QListWidgetItem* beta = list->item(4);
      list->scrollToItem(beta);  // lays the items out
      const QPoint at = list->visualItemRect(beta).center();
      // A press, a release, then the double click as the platform reports it.
      QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
      QMouseEvent twice(QEvent::MouseButtonDblClick, at, list->viewport()->mapToGlobal(at),
                        Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(list->viewport(), &twice);
      QCOMPARE(dirs.directory(), temp.text("beta"));
      QCOMPARE(changes, 1);
      // Only the path and the current folder's own subfolders are listed, so Alpha, now a sibling,
      // is gone and beta moves up to row 3.
      QCOMPARE(labels(list), (QStringList{"/", "tmp", leaf, "beta", "inner"}));
      QCOMPARE(list->currentRow(), 3);

      // Enter opens the entry under the cursor: back up to the temporary folder.
      list->setCurrentRow(2);
      QTest::keyClick(list, Qt::Key_Return);
      QCOMPARE(dirs.directory(), temp.text());
      // One more than before: moving the cursor to row 2 does not count, only Enter does.
      QCOMPARE(changes, 2);
    }
    QVERIFY(Application().shownErrors().empty());
  }

  void aFolderChangeShowsTheSubfoldersTheFileListsReadingOffered() {
    Application() = TApplication{};
    test::TempFolder temp;
    temp.makeFolder("a");
    temp.makeFolder("b");
    temp.makeFolder("b/on_disk");

    FolderWindow window;
    TForm& form = window.form;
    TDirectoryListBox& dirs = window.dirs;
    TFileListBox files(&form, U"FileListBox1");
    dirs.setFileList(&files);
    // The reading offers a name that is not on disk: the list shows what it was handed.
    files.readNames = [&dirs](const Text& folder, const Text&) {
      // The offer is made while the folder is being read, and the reading itself returns an empty
      // list of file names.
      dirs.offerSubfolders(folder, {U"offered"});
      return std::make_shared<const std::vector<Text>>();
    };
    dirs.setDirectory(temp.text("a"));
    files.items();  // the file list is in use from now on
    {
      QtFormHost host(form);
      form.Show();
      FolderListWidget* list = host.adapter<DirectoryListAdapter>(dirs)->list();
      dirs.userOpen(temp.text("b"));
      // Folder b really contains on_disk, which sorts after offered. Finding offered in the last
      // row therefore rules out a list read from disk as well as a sorted mix of both.
      QCOMPARE(labels(list).last(), QString("offered"));
    }
    QVERIFY(Application().shownErrors().empty());
  }
};

static test::RegisterTest<FolderListTest> registered;

}  // namespace tolvira

#include "folder_list_test.moc"
