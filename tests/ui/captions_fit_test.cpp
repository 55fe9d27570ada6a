// Every caption and text of the main window fits its control at the design sizes: each is
// measured with the font it is drawn in against the room its widget gives it, on all ten tabs;
// the grid's size, date and time cells show in full at the start size, and its columns fill
// the viewport without a horizontal scroll bar.

#include <QAbstractButton>
#include <QCheckBox>
#include <QDateTimeEdit>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTableView>
#include <QTest>
#include <string>
#include <vector>

#include "ui/main_window_fixture.h"
#include "ui/qt_text.h"
#include "ui/test_registry.h"

namespace tolvira {

namespace {

// The width a text needs inside its widget, and the width the widget gives it.
struct Room {
  int needed = 0;
  int available = 0;
};

// Qt's line edit keeps two pixels free on each side of its text.
constexpr int kLineEditMargin = 2;

Room lineEditRoom(const QLineEdit& edit, const QString& text) {
  QStyleOptionFrame frame;
  frame.initFrom(&edit);
  frame.rect = edit.rect();
  frame.lineWidth = edit.hasFrame() ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth,
                                                                &frame, &edit)
                                    : 0;
  const QRect contents =
      edit.style()->subElementRect(QStyle::SE_LineEditContents, &frame, &edit);
  const QMargins margins = edit.textMargins();
  return {edit.fontMetrics().horizontalAdvance(text),
          contents.width() - margins.left() - margins.right() - 2 * kLineEditMargin};
}

// A check box or radio button: its indicator and the space after it come before the text.
Room checkRoom(const QAbstractButton& button) {
  const bool radio = qobject_cast<const QRadioButton*>(&button) != nullptr;
  const QStyle* style = button.style();
  const int indicator = style->pixelMetric(
      radio ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth, nullptr, &button);
  const int spacing = style->pixelMetric(
      radio ? QStyle::PM_RadioButtonLabelSpacing : QStyle::PM_CheckBoxLabelSpacing, nullptr,
      &button);
  const int text = button.fontMetrics().horizontalAdvance(button.text());
  return {button.text().isEmpty() ? indicator : indicator + spacing + text,
          button.contentsRect().width()};
}

// What of widget shows a text, and the room of that text; nothing for a widget without one.
std::optional<Room> roomOf(const QWidget& widget, QString& text) {
  if (auto* check = qobject_cast<const QCheckBox*>(&widget)) {
    text = check->text();
    return checkRoom(*check);
  }
  if (auto* radio = qobject_cast<const QRadioButton*>(&widget)) {
    text = radio->text();
    return checkRoom(*radio);
  }
  if (auto* label = qobject_cast<const QLabel*>(&widget)) {
    text = label->text();
    if (text.isEmpty()) return std::nullopt;
    const QRect room = label->contentsRect();
    if (label->wordWrap()) {  // wrapped: the lines must fit its height
      const QRect lines =
          label->fontMetrics().boundingRect(
              room, static_cast<int>(Qt::TextWordWrap | label->alignment()), text);
      return Room{lines.height(), room.height()};
    }
    return Room{label->fontMetrics().horizontalAdvance(text), room.width()};
  }
  if (auto* picker = qobject_cast<const QDateTimeEdit*>(&widget)) {
    const QLineEdit* field = picker->findChild<QLineEdit*>();
    text = field->text();
    return lineEditRoom(*field, text);
  }
  if (auto* edit = qobject_cast<const QLineEdit*>(&widget)) {
    if (qobject_cast<const QAbstractSpinBox*>(edit->parentWidget())) return std::nullopt;
    text = edit->text();
    return lineEditRoom(*edit, text);
  }
  return std::nullopt;
}

}  // namespace

class CaptionsFitTest : public QObject {
  Q_OBJECT

 private slots:
  void everyCaptionFitsItsControlOnEveryTab() {
    test::RunningMainWindow w({});
    QVERIFY(w.exposed());
    TForm0& f = w.form();
    TTabSheet* tabs[] = {&f.TabSheet1, &f.TabSheet2, &f.TabSheet3, &f.TabSheet4,
                         &f.TabSheet5, &f.TabSheet6, &f.TabSheet7, &f.TabSheet8,
                         &f.TabSheet9, &f.TabSheet10};
    int measured = 0;
    QStringList cut;
    for (TTabSheet* tab : tabs) {
      Application().dispatch([&f, tab] { f.PageControl1.setActivePage(tab); });
      test::RunningMainWindow::settle();
      for (const QWidget* widget : w.window()->findChildren<QWidget*>()) {
        if (!widget->isVisible()) continue;
        QString text;
        const std::optional<Room> room = roomOf(*widget, text);
        if (!room) continue;
        ++measured;
        const TControl* control = w.ui().mainHost().controlFor(widget);
        const QString where = toQString(tab->name()) + " " +
                              (control ? toQString(control->name()) : QString("?")) + " \"" +
                              text + "\" in " + QFontInfo(widget->font()).family() + " " +
                              QString::number(widget->font().pixelSize()) + "px";
        if (room->needed > room->available)
          cut << where + ": needs " + QString::number(room->needed) + ", has " +
                     QString::number(room->available);
      }
    }
    QVERIFY(measured > 0);
    for (const QString& line : cut) qWarning("%s", qPrintable(line));
    QVERIFY2(cut.isEmpty(), "texts cut off (listed above)");
  }

  // The date picker shows the numeric short date form that the window's creation sets.
  void datePickerShowsTheShortDateForm() {
    test::RunningMainWindow w({});
    auto* picker = qobject_cast<QDateTimeEdit*>(w.widget(w.form().DTP2));
    QVERIFY(picker);
    QCOMPARE(picker->findChild<QLineEdit*>()->text(), QString("06.05.2024"));
  }

  // At the start size, with more rows than the grid shows: the columns fill the width beside
  // the vertical scroll bar, and the size, date and time texts show whole.
  void gridCellsShowWholeAndNoHorizontalBar() {
    std::vector<test::FileSpec> files;
    for (int i = 0; i < 40; ++i)
      files.push_back({"photo_" + std::to_string(100 + i) + ".jpg", 512});
    test::RunningMainWindow w(files);
    QVERIFY(w.exposed());
    ListViewAdapter* grid = w.ui().grid();
    grid->flush();
    test::RunningMainWindow::settle();
    QTableView* view = grid->view();
    QVERIFY(view->verticalScrollBar()->isVisible());
    QVERIFY(!view->horizontalScrollBar()->isVisible());
    const QHeaderView* header = view->horizontalHeader();
    QCOMPARE(header->length(), view->viewport()->width());
    // The item view keeps this margin free on each side of a cell's text.
    const int margin = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    QAbstractItemModel* model = view->model();
    for (int column : {3, 4, 5}) {
      const QString text = model->data(model->index(0, column)).toString();
      QVERIFY2(!text.trimmed().isEmpty(), qPrintable(QString::number(column)));
      const int needed = view->fontMetrics().horizontalAdvance(text) + 2 * margin;
      QVERIFY2(needed <= header->sectionSize(column),
               qPrintable("\"" + text + "\" needs " + QString::number(needed) + ", has " +
                          QString::number(header->sectionSize(column))));
    }
  }
};

static test::RegisterTest<CaptionsFitTest> registered;

}  // namespace tolvira

#include "captions_fit_test.moc"
