// The real main window on screen: its window settings and layout, input reaching the handlers
// through the widgets, the timers, the hidden viewer and the error box.

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <filesystem>

#include "main_window_fixture.h"
#include "ui/button_adapters.h"
#include "ui/folder_adapters.h"
#include "ui/input_adapters.h"
#include "ui/qt_text.h"
#include "ui/static_adapters.h"
#include "ui/test_registry.h"
#include "viewer/form2.h"

namespace tolvira {

using test::RunningMainWindow;

class MainWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void windowSettings() {
    RunningMainWindow w({});
    QVERIFY(w.exposed());
    QWidget* window = w.window();
    QCOMPARE(window->windowTitle(), QString("Brelvox Tolvira v.9.1.1."));
    QVERIFY(!window->windowIcon().isNull());
    // The minimum is the outer size; the client area keeps its start size 592 x 421 where the
    // frame leaves room for it.
    const int fw = w.form().frameWidth(), fh = w.form().frameHeight();
    QCOMPARE(fw, window->frameGeometry().width() - window->width());
    QCOMPARE(fh, window->frameGeometry().height() - window->height());
    QCOMPARE(window->minimumSize(), QSize(600 - fw, 450 - fh));
    QCOMPARE(window->size(), QSize(std::max(592, 600 - fw), std::max(421, 450 - fh)));
    QCOMPARE(window->size(), QSize(w.form().clientWidth(), w.form().clientHeight()));
    const QRect screen = window->screen()->availableGeometry();
    QVERIFY((window->geometry().center() - screen.center()).manhattanLength() <= 20);
  }

  void firstPlacementRunsTheLayoutRules() {
    RunningMainWindow w({});
    TForm0& f = w.form();
    // The bar is as wide as the client area (592 with a frame of 8 or more), the folder list
    // 169, and the grid starts at 177.
    const int bar = w.window()->width();
    QCOMPARE(f.Panel2.width(), bar);
    struct Place {
      const TControl& control;
      int left;
    };
    const Place places[] = {{f.Image1, bar - 32},  {f.Edit1, 177},        {f.b_refresh, 372},
                            {f.SpeedButton7, 402}, {f.SpeedButton3, 432}, {f.SpeedButton1, 177},
                            {f.SpeedButton2, 215}, {f.SpeedButton6, 253}};
    for (const Place& p : places) {
      QCOMPARE(p.control.left(), p.left);
      QCOMPARE(w.widget(p.control)->x(), p.left);
    }
    QCOMPARE(w.widget(f.SpeedButton3)->width(), bar - 32 - 432 - 5);
    QCOMPARE(w.widget(f.ListView1)->geometry(),
             QRect(177, 81, bar - 177, w.window()->height() - 81 - 43 - 8 - 24));
    // A larger window: the logo follows the bar's right end.
    w.window()->resize(700, 500);
    QCOMPARE(f.Image1.left(), 700 - 32);
    QCOMPARE(w.widget(f.Image1)->x(), 700 - 32);
  }

  void typingIntoAnEditRunsItsHandler() {
    RunningMainWindow w({{"a.txt"}, {"b.txt"}, {"c.doc"}});
    TForm0& f = w.form();
    QCOMPARE(f.ListView1.itemCount(), 3);
    QLineEdit* masks = w.adapter<EditAdapter>(f.Edit1)->lineEdit();
    masks->selectAll();
    QTest::keyClicks(masks, "*.txt");
    QCOMPARE(masks->text(), QString("*.txt"));
    QVERIFY(f.Edit1.text() == U"*.txt");
    QVERIFY(f.FileListBox1.mask() == U"*.txt");  // Edit1Change passed it on
    RunningMainWindow::settle();
    QCOMPARE(w.ui().grid()->tableModel()->rowCount(), 2);
    // The counter start edit recomputes through its own handler.
    int recomputes = 0;
    f.onLoadList = [&] { ++recomputes; };
    QTest::keyClicks(w.adapter<EditAdapter>(f.Edit5)->lineEdit(), "7");
    QCOMPARE(recomputes, 1);
  }

  void radioGroupClearedByALoadShowsNoButtonOn() {
    RunningMainWindow w({});
    TForm0& f = w.form();
    TRadioButton* group[] = {&f.RadioButton6, &f.RadioButton7, &f.RadioButton8};
    auto shownOn = [&] {
      int on = 0;
      for (TRadioButton* r : group)
        if (w.adapter<RadioButtonAdapter>(*r)->radioButton()->isChecked()) ++on;
      return on;
    };
    QCOMPARE(shownOn(), 1);
    // A parameter file sets each button of the group; a file with none on clears them all.
    for (TRadioButton* r : group) r->setChecked(false);
    QCOMPARE(shownOn(), 0);
    f.RadioButton7.setChecked(true);
    QCOMPARE(shownOn(), 1);
    QVERIFY(w.adapter<RadioButtonAdapter>(f.RadioButton7)->radioButton()->isChecked());
  }

  void upDownArrowsStopAt9() {
    RunningMainWindow w({});
    TForm0& f = w.form();
    QToolButton* up = w.adapter<UpDownAdapter>(f.UpDown1)->arrows()->upButton();
    QLineEdit* width = w.adapter<EditAdapter>(f.Edit2)->lineEdit();
    for (int i = 0; i < 10; ++i) QTest::mouseClick(up, Qt::LeftButton);
    QCOMPARE(f.UpDown1.position(), 9);
    QCOMPARE(width->text(), toQString(f.Edit2.text()));
    QCOMPARE(width->text(), QString("000000009"));
    QTest::mouseClick(w.adapter<UpDownAdapter>(f.UpDown1)->arrows()->downButton(), Qt::LeftButton);
    QCOMPARE(f.UpDown1.position(), 8);
  }

  void timersRunTheClockAndTheAnimation() {
    RunningMainWindow w({});
    TForm0& f = w.form();
    QTimer& clock = w.ui().mainHost().timerFor(f.Timer1)->clock();
    QTimer& animation = w.ui().mainHost().timerFor(f.Timer2)->clock();
    QVERIFY(clock.isActive() && animation.isActive());
    QCOMPARE(clock.interval(), 1000);
    QCOMPARE(animation.interval(), 300);
    QLabel* time = w.adapter<LabelAdapter>(f.timenow)->label();
    QTRY_COMPARE(time->text(), QString("09: 05: 03"));
    QCOMPARE(w.adapter<LabelAdapter>(f.datenow)->label()->text(), QString("06.05.2024"));
    QVERIFY(f.getAniFrame() >= 2);  // the animation ticked meanwhile
  }

  void closingDeselectsAndEndsTheProgram() {
    RunningMainWindow w({{"a.txt"}, {"b.txt"}});
    TForm0& f = w.form();
    int closed = 0;
    w.ui().onClosed = [&] { ++closed; };
    f.ListView1.item(0).setSelected(true);
    f.ListView1.item(1).setSelected(true);
    w.window()->showMinimized();  // hidden by the desktop, not closed
    QCOMPARE(closed, 0);
    w.window()->showNormal();
    QVERIFY(w.window()->close());
    QCOMPARE(closed, 1);
    QVERIFY(!f.visible());
    QVERIFY(!f.ListView1.item(0).selected() && !f.ListView1.item(1).selected());
  }

  void viewerIsHostedHiddenAndOnTop() {
    RunningMainWindow w({});
    QWidget* viewer = w.ui().viewerHost().window();
    QVERIFY(!viewer->isVisible());
    QVERIFY(viewer->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(viewer->maximumSize() != viewer->minimumSize());  // sizable
    QVERIFY(!viewer->windowIcon().isNull());
  }

  void errorBoxAppearsForAFailingHandler() {
    std::vector<BoxRecord> shown;
    RunningMainWindow w({});
    Application().errorBoxHandler = [&](const Text& caption, const Text& message) {
      shown.push_back({caption, message, 0});
    };
    TForm0& f = w.form();
    // A subfolder that is gone by the time the user opens it in the folder list.
    std::filesystem::create_directory(w.folder() + "/gone");
    f.DirectoryListBox1.Repaint();  // the list reads the folder's subfolders again
    FolderListWidget* list = w.adapter<DirectoryListAdapter>(f.DirectoryListBox1)->list();
    QList<QListWidgetItem*> gone = list->findItems("gone", Qt::MatchExactly);
    if (gone.isEmpty()) {
      // The list reads only when its folder changes: go there once more.
      f.DirectoryListBox1.setDirectory(fsText(w.folder() + "/.."));
      f.DirectoryListBox1.setDirectory(fsText(w.folder()));
      gone = list->findItems("gone", Qt::MatchExactly);
    }
    QCOMPARE(gone.size(), 1);
    std::filesystem::remove(w.folder() + "/gone");
    list->setCurrentItem(gone.front());
    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(shown.size(), std::size_t{1});
    QVERIFY(shown.front().caption == U"Tolvira");
    QVERIFY(!shown.front().text.empty());
    QVERIFY(f.DirectoryListBox1.directory() == fsText(w.folder()));  // the folder stays
  }
};

static test::RegisterTest<MainWindowTest> registered;

}  // namespace tolvira

#include "main_window_test.moc"
