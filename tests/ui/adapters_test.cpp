// The adapters and the form host: user input reaches the models' user* entries and their
// handlers, and every model change shows in its widget.

#include <QCheckBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "ui/button_adapters.h"
#include "ui/form_host.h"
#include "ui/input_adapters.h"
#include "ui/page_adapters.h"
#include "ui/qt_text.h"
#include "ui/static_adapters.h"
#include "ui/test_registry.h"
#include "vcl/application.h"
#include "vcl/buttons.h"
#include "vcl/checks.h"
#include "vcl/edit.h"
#include "vcl/image.h"
#include "vcl/pages.h"
#include "vcl/statics.h"
#include "vcl/updown.h"

namespace tolvira {

namespace {

// A small window with one control of each kind under test.
struct TestForm {
  // form is the first member, so it is constructed before the controls that take its address and
  // destroyed after them. Keep it first.
  TForm form{nullptr, U"TestForm"};
  TEdit edit{&form, U"Edit1"};
  TEdit hinted{&form, U"Edit3"};
  TPanel group{&form, U"Group"};
  TRadioButton radio1{&form, U"Radio1"};
  TRadioButton radio2{&form, U"Radio2"};
  TRadioButton radio3{&form, U"Radio3"};
  TLabel label{&form, U"Label1"};
  TCheckBox check{&form, U"Check1"};
  TUpDown upDown{&form, U"UpDown1"};
  TSpeedButton toggle{&form, U"SpeedButton7"};
  TSpeedButton plain{&form, U"SpeedButton1"};
  TImageList images{&form, U"ImageList1"};
  TPageControl pages{&form, U"PageControl1"};
  TTabSheet sheet1{&form, U"TabSheet1"};
  TTabSheet sheet2{&form, U"TabSheet2"};
  TPanel bottom{&form, U"Panel2"};
  // Counters raised by the handlers wired in the constructor. Each test gets a new TestForm, so
  // they start from zero in each.
  int changes = 0, clicks = 0, upClicks = 0, toggles = 0, shows = 0;

  // The whole form is built before a QtFormHost exists for it. The adapters therefore have to pick
  // up state that was set before they were attached, such as radio1's check and the captions, and
  // not only later changes.
  TestForm() {
    form.setBounds(0, 0, 400, 300);
    edit.setParent(&form);
    edit.setBounds(10, 10, 120, 21);
    // The limit binds typing and not setText: typed "abcde" stops at "abc", while the program can
    // still put in "longer text".
    edit.setMaxLength(3);
    edit.OnChange = [this](TComponent*) { ++changes; };
    hinted.setParent(&form);
    hinted.setBounds(140, 10, 120, 21);
    hinted.setHint(U"New FileName (mask allowed)");
    hinted.setShowHint(true);
    group.setParent(&form);
    group.setBounds(10, 40, 200, 80);
    // All three share the panel as parent, and the test expects a click on one of them to clear
    // the one chosen before.
    for (TRadioButton* r : {&radio1, &radio2, &radio3}) r->setParent(&group);
    radio1.setBounds(4, 4, 90, 17);
    radio2.setBounds(4, 24, 90, 17);
    radio3.setBounds(4, 44, 90, 17);
    radio1.setChecked(true);
    label.setParent(&group);
    label.setBounds(100, 4, 90, 17);
    label.setCaption(U"Label");
    // A hint without setShowHint is the negative case: the text is there, but the widget's tool
    // tip has to stay empty until the flag is turned on.
    label.setHint(U"not shown");
    check.setParent(&form);
    check.setBounds(220, 40, 120, 17);
    check.setCaption(U"switch");
    check.OnClick = [this](TComponent*) { ++clicks; };
    upDown.setParent(&form);
    upDown.setBounds(220, 60, 15, 21);
    // The position starts two steps below the upper limit, so a few clicks are enough to reach it.
    upDown.setRange(1, 9);
    upDown.setPosition(7);
    upDown.OnClick = [this](TComponent*, TUDBtnType) { ++upClicks; };
    toggle.setParent(&form);
    toggle.setBounds(240, 60, 25, 25);
    toggle.setFlat(true);
    // A group index together with setAllowAllUp lets this single button go down on one click and
    // up on the next. The plain button gets neither setting and serves as the contrast.
    toggle.setGroupIndex(1);
    toggle.setAllowAllUp(true);
    toggle.setGlyph(namedPicture(U"SpeedButton7", 16, 16));
    toggle.OnClick = [this](TComponent*) { ++toggles; };
    plain.setParent(&form);
    plain.setBounds(270, 60, 33, 17);
    plain.setGlyph(namedPicture(U"SpeedButton1", 24, 12));
    images.add(namedPicture(U"ImageList1_0", 16, 16));
    images.add(namedPicture(U"ImageList1_1", 16, 16));
    pages.setParent(&form);
    pages.setBounds(0, 130, 400, 81);
    pages.setImages(&images);
    pages.setStyle(TTabStyle::tsFlatButtons);
    sheet1.setPageControl(&pages);
    // Image indexes are positions in the image list, in the order of the add calls above, counted
    // from 0.
    sheet1.setImageIndex(0);
    sheet2.setPageControl(&pages);
    sheet2.setImageIndex(1);
    // The handler is in place before sheet1 is made active, so a start that wrongly showed sheet2
    // would be counted too.
    sheet2.OnShow = [this](TComponent*) { ++shows; };
    pages.setActivePage(&sheet1);
    bottom.setParent(&form);
    // Only the height is given. Docking to the bottom supplies the position and the width from the
    // form's client area.
    bottom.setHeight(43);
    bottom.setAlign(TAlign::alBottom);
  }
};

}  // namespace

// Qt Test calls init before and cleanup after each test slot, so each test works on its own form
// and host. A test takes a widget from the host, acts on either the widget or the model, and
// compares the other side. The events are delivered directly, so most checks can follow the action
// without waiting.
class AdaptersTest : public QObject {
  Q_OBJECT

 private:
  // The host is built on m_'s form and has to go first. Members are destroyed in reverse order, so
  // declaring m_ before host_ keeps that order even where cleanup does not run.
  std::unique_ptr<TestForm> m_;
  std::unique_ptr<QtFormHost> host_;

  // Looks up the control's adapter and ends the whole test program if there is none of that type.
  // Callers can use the result without a null check.
  template <class Adapter>
  Adapter* adapter(const TControl& control) {
    Adapter* a = host_->adapter<Adapter>(control);
    if (!a) qFatal("no adapter of the expected kind");
    return a;
  }

 private slots:
  void init() {
    // The application object is shared by all tests. Replacing it here keeps errors recorded by an
    // earlier test out of this one.
    Application() = TApplication{};
    m_ = std::make_unique<TestForm>();
    host_ = std::make_unique<QtFormHost>(m_->form);
    // The form is shown through the model, and the host's window has to follow. The wait is needed
    // before a test sends input or asks what is visible.
    m_->form.Show();
    QVERIFY(QTest::qWaitForWindowExposed(host_->window()));
  }

  void cleanup() {
    // The host goes before the form it was built on.
    host_.reset();
    m_.reset();
    // An error recorded during a test fails it here, so a test that expects one has to clear the
    // record itself before it ends.
    QVERIFY(Application().shownErrors().empty());
  }

  void typingRunsTheHandlerWithinTheLengthLimit() {
    QLineEdit* line = adapter<EditAdapter>(m_->edit)->lineEdit();
    QTest::keyClicks(line, "abcde");
    QCOMPARE(m_->edit.text(), Text(U"abc"));
    QCOMPARE(line->text(), QString("abc"));
    // Three of the five keys were accepted and each gave one change; the two refused at the limit
    // gave none.
    QCOMPARE(m_->changes, 3);
    // Deleting stays possible at the limit, and the program's text is never cut.
    QTest::keyClick(line, Qt::Key_Backspace);
    QCOMPARE(m_->edit.text(), Text(U"ab"));
    m_->edit.setText(U"longer text");
    QCOMPARE(line->text(), QString("longer text"));
    // Three typed letters, one Backspace and one setText make five, so a change made by the
    // program runs OnChange as well.
    QCOMPARE(m_->changes, 5);
  }

  void radioGroupFollowsTheModelAndCanBeCleared() {
    QRadioButton* r1 = adapter<RadioButtonAdapter>(m_->radio1)->radioButton();
    QRadioButton* r2 = adapter<RadioButtonAdapter>(m_->radio2)->radioButton();
    QRadioButton* r3 = adapter<RadioButtonAdapter>(m_->radio3)->radioButton();
    // With autoExclusive on, Qt refuses to uncheck the chosen button of a group. It has to be off
    // so that the widgets can show a group with nothing chosen; the model does the excluding
    // instead.
    QVERIFY(!r1->autoExclusive());
    QVERIFY(r1->isChecked());
    // The click is aimed near the left edge, at the round mark, because the part of the widget
    // that takes clicks need not fill its whole width.
    QTest::mouseClick(r2, Qt::LeftButton, {}, QPoint(6, r2->height() / 2));
    QVERIFY(m_->radio2.checked());
    QVERIFY(!m_->radio1.checked());
    QVERIFY(!r1->isChecked() && r2->isChecked() && !r3->isChecked());
    // A parameter file may clear the whole group: no button shows on.
    m_->radio2.setChecked(false);
    QVERIFY(!r1->isChecked() && !r2->isChecked() && !r3->isChecked());
    // A click on a chosen button leaves it chosen.
    QTest::mouseClick(r3, Qt::LeftButton, {}, QPoint(6, r3->height() / 2));
    QTest::mouseClick(r3, Qt::LeftButton, {}, QPoint(6, r3->height() / 2));
    QVERIFY(r3->isChecked() && m_->radio3.checked());
  }

  void checkBoxShowsTheProgramsStateAndClicksRunTheHandler() {
    QCheckBox* box = adapter<CheckBoxAdapter>(m_->check)->checkBox();
    QCOMPARE(box->text(), QString("switch"));
    m_->check.setChecked(true);
    QVERIFY(box->isChecked());
    // Setting the state from the program runs OnClick too, so the count is already 1 before the
    // first real click.
    QCOMPARE(m_->clicks, 1);
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    QVERIFY(!m_->check.checked());
    QVERIFY(!box->isChecked());
    QCOMPARE(m_->clicks, 2);
    // A disabled box takes no click, and the widget does not change on its own.
    m_->check.setEnabled(false);
    box->click();
    QVERIFY(!box->isChecked());
    QCOMPARE(m_->clicks, 2);
  }

  void upDownArrowsStopAtTheLimit() {
    UpDownWidget* arrows = adapter<UpDownAdapter>(m_->upDown)->arrows();
    // From 7 the four clicks give 8, 9, 9 and 9.
    for (int i = 0; i < 4; ++i) QTest::mouseClick(arrows->upButton(), Qt::LeftButton);
    QCOMPARE(m_->upDown.position(), 9);
    QCOMPARE(m_->upClicks, 4);  // also at the limit
    QTest::mouseClick(arrows->downButton(), Qt::LeftButton);
    QCOMPARE(m_->upDown.position(), 8);
  }

  void speedButtonToggleFollowsDown() {
    QToolButton* button = adapter<SpeedButtonAdapter>(m_->toggle)->button();
    QVERIFY(button->isCheckable());
    QVERIFY(button->autoRaise());
    QVERIFY(!button->icon().isNull());
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(m_->toggle.down());
    QVERIFY(button->isChecked());
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(!m_->toggle.down());
    QVERIFY(!button->isChecked());
    // Both counted toggles come from mouse clicks. The count is taken before setDown below, so the
    // test makes no claim about whether setDown runs the handler.
    QCOMPARE(m_->toggles, 2);
    m_->toggle.setDown(true);
    QVERIFY(button->isChecked());
    // A button of no group never stays down.
    QToolButton* plain = adapter<SpeedButtonAdapter>(m_->plain)->button();
    QTest::mouseClick(plain, Qt::LeftButton);
    QVERIFY(!plain->isChecked());
  }

  void tabClickShowsThePage() {
    auto* pc = adapter<PageControlAdapter>(m_->pages);
    QCOMPARE(pc->tabs().size(), std::size_t{2});
    QVERIFY(!pc->tabs()[1]->icon().isNull());
    QWidget* page1 = host_->widgetFor(m_->sheet1);
    QWidget* page2 = host_->widgetFor(m_->sheet2);
    QVERIFY(page1->isVisible() && !page2->isVisible());
    QTest::mouseClick(pc->tabs()[1], Qt::LeftButton);
    QCOMPARE(m_->pages.activePage(), &m_->sheet2);
    // One click on the tab gives exactly one OnShow, so the start with sheet1 active has not run
    // sheet2's handler.
    QCOMPARE(m_->shows, 1);
    QVERIFY(!page1->isVisible() && page2->isVisible());
    QVERIFY(pc->tabs()[1]->isChecked() && !pc->tabs()[0]->isChecked());
    // The sheets take the area below the tab row.
    QCOMPARE(page2->geometry(), QRect(0, PageControlAdapter::kTabRowHeight, 400,
                                      81 - PageControlAdapter::kTabRowHeight));
  }

  void geometryFollowsTheModel() {
    QWidget* edit = host_->widgetFor(m_->edit);
    QCOMPARE(edit->geometry(), QRect(10, 10, 120, 21));
    m_->edit.setBounds(30, 44, 150, 25);
    QCOMPARE(edit->geometry(), QRect(30, 44, 150, 25));
    // A resize of the window goes to the model, whose docking moves the bottom bar.
    QWidget* window = host_->window();
    // This goes the opposite way to the lines above: the widget changes first, the model takes the
    // new client size, and its docking then moves another widget. The bar ends at y 317 (360 -
    // 43), 500 wide.
    window->resize(500, 360);
    QCOMPARE(m_->form.clientWidth(), 500);
    QCOMPARE(m_->form.clientHeight(), 360);
    QCOMPARE(host_->widgetFor(m_->bottom)->geometry(), QRect(0, 360 - 43, 500, 43));
    // The outer minimum becomes the client area's.
    m_->form.setConstraints({600, 450, 0, 0});
    // Qt's minimum size leaves out the window frame, while the model's 600 by 450 includes it, so
    // the frame is subtracted.
    QCOMPARE(window->minimumSize(),
             QSize(600 - m_->form.frameWidth(), 450 - m_->form.frameHeight()));
  }

  void hintShowsOnlyWhereTheModelAsks() {
    QCOMPARE(host_->widgetFor(m_->hinted)->toolTip(), QString("New FileName (mask allowed)"));
    QVERIFY(host_->widgetFor(m_->label)->toolTip().isEmpty());
    // Turning on the flag alone has to update the tool tip of a widget that already exists; the
    // hint text is unchanged since the constructor.
    m_->label.setShowHint(true);
    QCOMPARE(host_->widgetFor(m_->label)->toolTip(), QString("not shown"));
  }

  void pointerMovesReachTheControlUnderThePointer() {
    int overLabel = 0, overGroup = 0;
    m_->label.OnMouseMove = [&](TComponent*) { ++overLabel; };
    m_->group.OnMouseMove = [&](TComponent*) { ++overGroup; };
    QWidget* label = host_->widgetFor(m_->label);
    // The event is sent straight to the widget, so the result does not depend on where the real
    // pointer is. No button is held, which makes it a plain move.
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), label->mapToGlobal(QPointF(5, 5)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(label, &move);
    QCOMPARE(overLabel, 1);
    QCOMPARE(overGroup, 0);  // the move over the label is not also a move over its panel
    QWidget* group = host_->widgetFor(m_->group);
    // The point (150, 60) lies on bare panel: the label ends above y 21 and the radio buttons end
    // left of x 94.
    QMouseEvent moveGroup(QEvent::MouseMove, QPointF(150, 60), group->mapToGlobal(QPointF(150, 60)),
                          Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(group, &moveGroup);
    QCOMPARE(overGroup, 1);
  }

  void handlerErrorsGoToTheErrorBox() {
    m_->check.OnClick = [](TComponent*) { throw std::runtime_error("File access denied"); };
    QCheckBox* box = adapter<CheckBoxAdapter>(m_->check)->checkBox();
    // The exception must not travel back through Qt's click code to this line. It has to be caught
    // on the way and recorded with the application.
    box->click();
    QCOMPARE(Application().shownErrors().size(), std::size_t{1});
    QCOMPARE(Application().shownErrors()[0].text, Text(U"File access denied"));
    QVERIFY(box->isChecked());  // the state changed before the handler failed
    // Clears the expected error, since cleanup would otherwise fail the test for it.
    Application() = TApplication{};
  }
};

// The object is there for its constructor, which runs during static initialisation; nothing else
// in the file refers to it.
static test::RegisterTest<AdaptersTest> registered;

}  // namespace tolvira

#include "adapters_test.moc"
