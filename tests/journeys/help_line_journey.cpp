// The help line under the pointer, moved by the window system: over a control without help of
// its own the line keeps its last text.

#include <QTest>

#include "journeys/desktop.h"
#include "ui/test_registry.h"

namespace tolvira::journeys {

class HelpLineJourney : public QObject {
  Q_OBJECT

 private slots:
  // The bevels that part the sections of the time and date tabs lie on the tab, which has help
  // of its own; the pointer over a bevel is not over the tab.
  void bevelsKeepTheLastText() {
    RunningMainWindow w({{"a.txt"}});
    TForm0& f = w.form();
    QVERIFY(waitActive(w.window()));
    struct Case {
      TTabSheet& tab;
      TControl& before;  // a control with help, next to the bevel
      TBevel& bevel;
    };
    const Case cases[] = {{f.TabSheet4, f.th, f.Bevel1},
                          {f.TabSheet4, f.fth, f.Bevel2},
                          {f.TabSheet5, f.dd, f.Bevel3},
                          {f.TabSheet5, f.fdd, f.Bevel4}};
    for (const Case& c : cases) {
      f.PageControl1.setActivePage(&c.tab);
      RunningMainWindow::settle();
      QVERIFY(pointAt(w.widget(c.before)));
      const Text before = f.StatusBar1.simpleText();
      QVERIFY(!before.empty());
      QVERIFY(pointAt(w.widget(c.bevel)));
      QCOMPARE(f.StatusBar1.simpleText(), before);
    }
  }
};

namespace {
const test::RegisterTest<HelpLineJourney> registered;
}

}  // namespace tolvira::journeys

#include "help_line_journey.moc"
