/*
 * Shows a picker model in a QDateTimeEdit, as a date or as a time depending on the model's kind.
 * An edit goes from dateTimeChanged through edited() into the model; a model change goes through
 * sync() into the editor with its signals blocked, so the two directions do not feed each other.
 * Dates use ShortDateFormat, translated to Qt's letters, or the locale's form when that is empty.
 */
#include "ui/datetime_adapter.h"

#include <QSignalBlocker>

#include "platform/format_settings.h"
#include "ui/qt_text.h"

namespace tolvira {

QString pickerDateFormat(const QLocale& locale) {
  QString format = locale.dateFormat(QLocale::ShortFormat);
  // The test for "yyyy" comes first because "yy" also matches inside it: "dd.MM.yyyy" would end up
  // with eight letters, while "dd.MM.yy" rightly becomes "dd.MM.yyyy".
  if (!format.contains(QLatin1String("yyyy"))) format.replace(QLatin1String("yy"), "yyyy");
  return format;
}

// Walks the format once, collecting letters other than D, M and Y until a field letter or a sign
// ends the run. "YYYY, KW" becomes "yyyy, 'KW'"; without the quotes Qt could take such letters for
// fields of its own, as it does with h or z.
QString qtDateFormat(const Text& format) {
  QString qt;
  QString literal;  // other letters stand for themselves: one quoted run
  const auto flush = [&qt, &literal] {
    if (!literal.isEmpty()) qt += '\'' + literal + '\'';
    literal.clear();
  };
  for (const QChar c : toQString(format)) {
    const char16_t letter = c.toUpper().unicode();
    if (letter == 'D' || letter == 'M' || letter == 'Y') {
      flush();
      qt += letter == 'D' ? 'd' : letter == 'M' ? 'M' : 'y';
    } else if (c.isLetter()) {
      literal += c;
    } else {
      flush();
      qt += c == '\'' ? QStringLiteral("''") : QString(c);
    }
  }
  // A run that reaches the end of the format has nothing after it to close it.
  flush();
  return qt;
}

DateTimePickerAdapter::DateTimePickerAdapter(TDateTimePicker& model, QWidget* parent)
    : ControlAdapter(model, new QDateTimeEdit(parent)),
      edit_(static_cast<QDateTimeEdit*>(widget())) {
  QObject::connect(edit_, &QDateTimeEdit::dateTimeChanged, edit_,
                   [this](const QDateTime& value) { edited(value); });
}

void DateTimePickerAdapter::edited(const QDateTime& value) {
  const QDate d = value.date();
  const QTime t = value.time();
  const DateTime stamp{d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second()};
  deliver([this, &stamp] {
    if (picker().kind() == TDateTimeKind::dtkDate)
      picker().setDate(stamp);
    else
      picker().setTime(stamp);
  });
}

void DateTimePickerAdapter::sync() {
  ControlAdapter::sync();
  // Without this, setDate and setTime below would emit dateTimeChanged and write the model again
  // through edited().
  const QSignalBlocker quiet(edit_);
  const bool date = picker().kind() == TDateTimeKind::dtkDate;
  // Each setting only when it differs: setting the format again would end the user's edit of
  // a section.
  const QString format = !date                    ? pickerTimeFormat()
                         : ShortDateFormat.empty() ? pickerDateFormat(QLocale())
                                                   : qtDateFormat(ShortDateFormat);
  if (edit_->displayFormat() != format) edit_->setDisplayFormat(format);
  if (edit_->calendarPopup() != date) edit_->setCalendarPopup(date);
  const DateTime& v = picker().dateTime();
  // Values that form no real date, such as month 13, give an invalid QDate, and the editor then
  // keeps what it shows.
  const QDate d(v.year, v.month, v.day);
  const QTime t(v.hour, v.minute, v.second);
  // Only the part the picker shows is written, so that the other part of the model stays.
  if (date && d.isValid() && edit_->date() != d) edit_->setDate(d);
  if (!date && t.isValid() && edit_->time() != t) edit_->setTime(t);
}

}  // namespace tolvira
