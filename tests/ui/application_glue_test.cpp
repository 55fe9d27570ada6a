// The dialog settings, the shell's targets and the text conversion, without opening a box.

#include <QTest>

#include "ui/datetime_adapter.h"
#include "ui/qt_application.h"
#include "ui/qt_file_dialog.h"
#include "ui/qt_fonts.h"
#include "ui/qt_text.h"
#include "ui/test_registry.h"

namespace tolvira {

// Feeds plain values to the functions that turn the program's own dialogs, addresses, text, date
// formats and fonts into Qt's types, and compares what comes back. The slots share no fields, so
// each builds its own input and none depends on another having run. Where a slot has a twin ending
// in _data, Qt Test calls the twin first to fill a table, then runs the slot once per row, with
// QFETCH reading the columns by name. The dialog cases go through fileDialogSettings, which takes
// a configured dialog without executing it.
class ApplicationGlueTest : public QObject {
  Q_OBJECT

 private slots:
  void saveDialogSettings() {
    TSaveDialog dialog;
    dialog.setTitle(U"Save parameters");
    // Descriptions and patterns alternate between bars, and a semicolon parts the patterns of one
    // entry. Qt wants one string per entry, so *.txt;*.lst becomes (*.txt *.lst), and *.* becomes
    // *, which also matches names without a dot.
    dialog.setFilter(U"Tolvira parameters|*.tvq|Text and lists|*.txt;*.lst|All files|*.*");
    dialog.setFilterIndex(2);
    dialog.setDefaultExt(U"tvq");
    dialog.setFileName(U"/tmp/params/default.tvq");
    dialog.setOptions(ofOverwritePrompt | ofPathMustExist);
    const FileDialogSettings s = fileDialogSettings(dialog);
    QCOMPARE(s.title, QString("Save parameters"));
    QVERIFY(s.save);
    QCOMPARE(s.fileMode, QFileDialog::AnyFile);
    QVERIFY(!s.options.testFlag(QFileDialog::DontConfirmOverwrite));
    QVERIFY(s.options.testFlag(QFileDialog::HideNameFilterDetails));
    QCOMPARE(s.nameFilters, (QStringList{"Tolvira parameters (*.tvq)",
                                         "Text and lists (*.txt *.lst)", "All files (*)"}));
    // The dialog counts its entries from 1 and the Qt list from 0, so filter index 2 gives 1.
    QCOMPARE(s.selectedFilter, 1);
    QCOMPARE(s.defaultSuffix, QString("tvq"));
    // No initial folder was set, so the folder comes from the path in the file name, which is
    // split at its last slash.
    QCOMPARE(s.directory, QString("/tmp/params"));
    QCOMPARE(s.selectFile, QString("default.tvq"));
    QVERIFY(s.pathMustExist);
  }

  void optionMapping_data() {
    QTest::addColumn<bool>("save");
    QTest::addColumn<unsigned>("options");
    QTest::addColumn<bool>("confirmOverwrite");
    QTest::addColumn<bool>("fileMustExist");
    QTest::addColumn<bool>("pathMustExist");
    QTest::newRow("save, no prompt") << true << 0u << false << false << false;
    QTest::newRow("save, prompt") << true << unsigned{ofOverwritePrompt} << true << false << false;
    // The open rows hold true under confirmOverwrite, but that column is compared only when save
    // is true.
    QTest::newRow("open, plain") << false << 0u << true << false << false;
    QTest::newRow("open, path") << false << unsigned{ofPathMustExist} << true << false << true;
    QTest::newRow("open, file") << false << unsigned{ofFileMustExist} << true << true << true;
  }

  void optionMapping() {
    QFETCH(bool, save);
    QFETCH(unsigned, options);
    QFETCH(bool, confirmOverwrite);
    QFETCH(bool, fileMustExist);
    QFETCH(bool, pathMustExist);
    TOpenDialog open;
    TSaveDialog saveDialog;
    // The reference binds to one of the two objects themselves, with no copy made, so a save
    // dialog keeps its real type behind the base reference and s.save can come out true.
    TOpenDialog& dialog = save ? saveDialog : open;
    dialog.setOptions(options);
    const FileDialogSettings s = fileDialogSettings(dialog);
    QCOMPARE(s.save, save);
    if (save) QCOMPARE(!s.options.testFlag(QFileDialog::DontConfirmOverwrite), confirmOverwrite);
    QCOMPARE(s.fileMode == QFileDialog::ExistingFile, fileMustExist);
    QCOMPARE(s.pathMustExist, pathMustExist);
    QVERIFY(s.options.testFlag(QFileDialog::DontUseNativeDialog));
  }

  void openDialogDefaults() {
    TOpenDialog dialog;
    dialog.setInitialDir(U"/srv");
    dialog.setFileName(U"x.tvq");
    dialog.setFilter(U"Parameters|*.tvq");
    dialog.setFilterIndex(7);  // past the entries: the first
    const FileDialogSettings s = fileDialogSettings(dialog);
    QCOMPARE(s.title, QString("Open"));
    QCOMPARE(s.directory, QString("/srv"));
    QCOMPARE(s.selectFile, QString("x.tvq"));
    QCOMPARE(s.selectedFilter, 0);
    // With no filter set there is no entry to select, which -1 stands for.
    QCOMPARE(fileDialogSettings(TOpenDialog{}).selectedFilter, -1);
  }

  void shellTargets() {
    QCOMPARE(shellUrl(U"mailto:tolvira@example.org").scheme(), QString("mailto"));
    QCOMPARE(shellUrl(U"HTTPS://example.org/a?b=1").toString(),
             QString("https://example.org/a?b=1"));
    const QUrl help = shellUrl(U"/opt/tolvira/bin/help/Tolvir_help.html");
    QVERIFY(help.isLocalFile());
    QCOMPARE(help.toLocalFile(), QString("/opt/tolvira/bin/help/Tolvir_help.html"));
    // The text is taken as a path, not parsed as an address: parsing would cut it at the # and
    // make c.html a fragment.
    QCOMPARE(shellUrl(U"/tmp/a b#c.html").toLocalFile(), QString("/tmp/a b#c.html"));
    // A file address stays one: it is not taken for a name in the current folder.
    QCOMPARE(shellUrl(U"file:///opt/tolvira/help/Tolvir_help.html").toLocalFile(),
             QString("/opt/tolvira/help/Tolvir_help.html"));
    // A name that is not UTF-8 keeps its byte.
    QCOMPARE(shellUrl(fsText("/tmp/\xE9t\xE9")).toEncoded(), QByteArray("file:///tmp/%E9t%E9"));
  }

  void textCrossesUnchanged() {
    const Text samples[] = {U"", U"plain", U"Привет", U"\U0001F600 smile", fsText("bad\xFFname")};
    // The samples include a character beyond 16 bits, which takes a surrogate pair in a QString,
    // and a byte that is not valid UTF-8. The comparison after the loop catches two wrong
    // conversions that cancel each other out.
    for (const Text& t : samples) QVERIFY(fromQString(toQString(t)) == t);
    QCOMPARE(toQString(U"Привет"), QString::fromUtf8("Привет"));
  }

  void runTimeDateFormatsAsQtWritesThem_data() {
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("qt");
    QTest::newRow("the start-up form") << "DD.MM.YYYY" << "dd.MM.yyyy";
    // Months must come out as capital MM, because Qt reads mm as minutes.
    QTest::newRow("letter case aside") << "yyyy/mm/dd" << "yyyy/MM/dd";
    QTest::newRow("other letters stand for themselves") << "D of M" << "d 'of' M";
    QTest::newRow("a quote") << "DD'MM" << "dd''MM";
    QTest::newRow("empty") << "" << "";
  }

  void runTimeDateFormatsAsQtWritesThem() {
    QFETCH(QString, format);
    QFETCH(QString, qt);
    QCOMPARE(qtDateFormat(fromQString(format)), qt);
  }

  // The window definitions' fonts are drawn in stand-ins with the widths of the originals.
  void designFontsHaveTheirStandIns() {
    // QFontInfo reports the font that was actually matched, not the one asked for, so this needs
    // the Liberation fonts installed.
    QCOMPARE(QFontInfo(qtFont({U"MS Sans Serif", 11, false, false, clDefault})).family(),
             QString("Liberation Sans"));
    const QFont grid = qtFont({U"Courier", 13, false, false, clDefault});
    QCOMPARE(QFontInfo(grid).family(), QString("Liberation Mono"));
    QCOMPARE(QFontInfo(grid).pixelSize(), 13);
  }

  void pickerDateFormatHasAFullYear() {
    QVERIFY(pickerDateFormat(QLocale(QLocale::English, QLocale::UnitedStates)).contains("yyyy"));
    // Exactly four letters means the year appears once; contains alone would also accept a longer
    // run.
    QCOMPARE(pickerDateFormat(QLocale(QLocale::German, QLocale::Germany)).count("y"), 4);
  }
};

static test::RegisterTest<ApplicationGlueTest> registered;

}  // namespace tolvira

#include "application_glue_test.moc"
