// The form host's other duties: the splitter drag, the pickers, the timers, and the controls
// another part of the front end draws (skipped, or supplied through the factory).

#include <QApplication>
#include <QMouseEvent>
#include <QTableView>
#include <QTest>

#include "ui/datetime_adapter.h"
#include "ui/form_host.h"
#include "ui/splitter_adapter.h"
#include "ui/test_registry.h"
#include "vcl/application.h"
#include "vcl/filectrls.h"
#include "vcl/listview.h"
#include "vcl/statics.h"

namespace tolvira {

namespace {

// The left pane, the splitter and the rest, docked as the main window docks them.
struct SplitForm {
  // Members are built in this order and destroyed in reverse, and the controls below take the
  // form's address, so the form has to stay first.
  TForm form{nullptr, U"Form"};
  TPanel left{&form, U"DirectoryListBox1"};
  TSplitter splitter{&form, U"Splitter1"};
  TListView grid{&form, U"ListView1"};
  TFileListBox files{&form, U"FileListBox1"};
  TDateTimePicker date{&form, U"DTP2"};
  TDateTimePicker time{&form, U"DTP1"};
  TTimer clock{&form, U"Timer1"};

  SplitForm() {
    form.setBounds(0, 0, 600, 450);
    left.setParent(&form);
    left.setWidth(169);
    left.setAlign(TAlign::alLeft);
    splitter.setParent(&form);
    // One past the pane's right edge at 169, so the bar docks to the right of the pane. Alignment
    // then closes the gap: the drag test finds the bar's x equal to the pane's width.
    splitter.setLeft(170);
    splitter.setWidth(8);
    splitter.setAlign(TAlign::alLeft);
    grid.setParent(&form);
    grid.setAlign(TAlign::alClient);
    files.setParent(&form);
    files.setVisible(false);
    date.setParent(&left);
    date.setBounds(4, 4, 120, 21);
    // The time part matters: the picker test changes only the date and expects 10:20:30 to
    // survive.
    date.setDateTime({2024, 5, 6, 10, 20, 30});
    time.setParent(&left);
    time.setBounds(4, 30, 120, 21);
    // No value is set here, so the picker test starts from the control's default, midnight on 30
    // December 1899.
    time.setKind(TDateTimeKind::dtkTime);
  }
};

// Delivers the event before returning, so a test can check the result on the next line. The point
// is in the widget's own coordinates and is mapped to the screen at the moment of the call, so the
// same point means another screen position once the widget has moved.
void sendMouse(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
  QMouseEvent e(type, at, w->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

}  // namespace

// Each test builds its own SplitForm first and the host after it, so the host goes away while the
// controls it shows still exist.
class HostTest : public QObject {
  Q_OBJECT

 private slots:
  // A fresh application for each test keeps errors recorded in one test from failing the next.
  void init() { Application() = TApplication{}; }
  // An error the application recorded fails the test even if the test's own checks passed.
  void cleanup() { QVERIFY(Application().shownErrors().empty()); }

  void splitterDragMovesTheLeftPane() {
    SplitForm m;
    QtFormHost host(m.form);
    m.form.Show();
    QWidget* bar = host.adapter<SplitterAdapter>(m.splitter)->bar();
    QCOMPARE(bar->cursor().shape(), Qt::SplitHCursor);
    sendMouse(bar, QEvent::MouseButtonPress, QPoint(4, 100), Qt::LeftButton);
    sendMouse(bar, QEvent::MouseMove, QPoint(44, 100), Qt::LeftButton);
    // Pressed at 4 and moved to 44, a distance of 40: the pane grows from 169 to 209.
    QCOMPARE(m.left.width(), 169 + 40);
    QCOMPARE(bar->x(), 169 + 40);
    // The bar moved under the pointer: the next move counts from where it stands now.
    sendMouse(bar, QEvent::MouseMove, QPoint(-6, 100), Qt::LeftButton);
    // From the press point 4 to -6 is 10 to the left, taken from the bar's present place: 209 - 10
    // = 199.
    QCOMPARE(m.left.width(), 169 + 30);
    sendMouse(bar, QEvent::MouseButtonRelease, QPoint(-6, 100), Qt::NoButton);
    // With the button released, a move over the bar is no drag and must leave the width at 199.
    sendMouse(bar, QEvent::MouseMove, QPoint(60, 100), Qt::NoButton);
    QCOMPARE(m.left.width(), 169 + 30);
    QCOMPARE(host.widgetFor(m.left)->width(), 169 + 30);
  }

  void pickersWriteTheirPartOfTheModel() {
    SplitForm m;
    QtFormHost host(m.form);
    QDateTimeEdit* date = host.adapter<DateTimePickerAdapter>(m.date)->editor();
    QDateTimeEdit* time = host.adapter<DateTimePickerAdapter>(m.time)->editor();
    QVERIFY(date->calendarPopup());
    QCOMPARE(date->date(), QDate(2024, 5, 6));
    QCOMPARE(time->displayFormat(), QString("HH:mm:ss"));
    QCOMPARE(time->time(), QTime(0, 0, 0));
    date->setDate(QDate(2023, 12, 31));
    // The extra parentheses keep the macro from splitting its argument at the commas inside the
    // braces.
    QVERIFY((m.date.dateTime() == DateTime{2023, 12, 31, 10, 20, 30}));
    time->setTime(QTime(23, 59, 58));
    // Only the time part was written; the default date is still there.
    QVERIFY((m.time.dateTime() == DateTime{1899, 12, 30, 23, 59, 58}));
    // Now the other direction: a change of the model has to reach the editor.
    m.time.setTime({0, 0, 0, 7, 8, 9});
    QCOMPARE(time->time(), QTime(7, 8, 9));
  }

  void timerFollowsTheModel() {
    SplitForm m;
    int ticks = 0;
    m.clock.OnTimer = [&](TComponent*) { ++ticks; };
    // Set before the host exists, so the host must pick up the interval and the enabled state when
    // it is built, not only on later changes.
    m.clock.setInterval(1);
    QtFormHost host(m.form);
    QTimer& clock = host.timerFor(m.clock)->clock();
    QVERIFY(clock.isActive());
    // Runs the event loop while it waits; without that the timer could not fire.
    QTRY_VERIFY(ticks > 0);
    m.clock.setEnabled(false);
    QVERIFY(!clock.isActive());
    // Changed while the timer is off, so enabling it must start it with the new interval.
    m.clock.setInterval(300);
    m.clock.setEnabled(true);
    QCOMPARE(clock.interval(), 300);
    QVERIFY(clock.isActive());
  }

  void gridAndFileListAreLeftToTheirOwnAdapters() {
    SplitForm m;
    {
      // This host ends with the block, before the second one is built over the same form.
      QtFormHost host(m.form);
      QVERIFY(!host.adapterFor(m.grid));
      QVERIFY(!host.adapterFor(m.files));
      QVERIFY(!m.grid.onChanged);  // still free for the grid's adapter
      QVERIFY(!m.files.onChanged);
    }
    // The factory's adapter takes the control's place like any other.
    QtFormHost host(m.form,
                    [](TControl& control, QWidget* parent) -> std::unique_ptr<ControlAdapter> {
                      // Only the grid is supplied here. For the other controls the null result
                      // sends the host back to its own adapters, which the last check of this test
                      // confirms with the date picker.
                      if (dynamic_cast<TListView*>(&control))
                        return std::make_unique<ControlAdapter>(control, new QTableView(parent));
                      return nullptr;
                    });
    QWidget* grid = host.widgetFor(m.grid);
    QVERIFY(qobject_cast<QTableView*>(grid));
    QCOMPARE(grid->geometry(), QRect(m.grid.left(), m.grid.top(), m.grid.width(), m.grid.height()));
    // Moving the splitter shifts the grid's left edge in the model, and the supplied widget has to
    // follow.
    m.splitter.userMove(20);
    QCOMPARE(grid->x(), m.grid.left());
    QVERIFY(host.widgetFor(m.date));  // the other controls keep their own adapters
  }
};

// Its constructor runs before main and adds a maker for this class to the list that main walks.
static test::RegisterTest<HostTest> registered;

}  // namespace tolvira

#include "host_test.moc"
