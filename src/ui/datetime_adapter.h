#pragma once
// TDateTimePicker: a date in the short date form with a drop-down calendar, or a time of day
// with up and down arrows. The user's edit writes the model, which runs no handler.

#include <QDateTimeEdit>
#include <QLocale>

#include "ui/control_adapter.h"
#include "vcl/datetimepicker.h"

namespace tolvira {

/// The locale's short date form, with a two-digit year widened to four.
QString pickerDateFormat(const QLocale& locale);
/// A date format of the run-time library ("DD.MM.YYYY": D day, M month, Y year, letter case
/// aside) as Qt writes it ("dd.MM.yyyy"); empty for an empty format.
QString qtDateFormat(const Text& format);
/// A time of day with seconds, as the pickers' stamps carry them.
inline QString pickerTimeFormat() { return QStringLiteral("HH:mm:ss"); }

class DateTimePickerAdapter : public ControlAdapter {
 public:
  DateTimePickerAdapter(TDateTimePicker& model, QWidget* parent);
  QDateTimeEdit* editor() const { return edit_; }
  void sync() override;

 private:
  void edited(const QDateTime& value);
  TDateTimePicker& picker() const { return static_cast<TDateTimePicker&>(model()); }
  QDateTimeEdit* edit_;
};

}  // namespace tolvira
