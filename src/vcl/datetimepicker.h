#pragma once
// TDateTimePicker: a date (drop-down calendar) or a time of day (up-down arrows). Its value
// runs no handler: nothing in the window reacts to it until it is read.

#include "platform/stamps.h"
#include "vcl/control.h"

namespace tolvira {

enum class TDateTimeKind { dtkDate, dtkTime };

class TDateTimePicker : public TControl {
 public:
  using TControl::TControl;
  TDateTimeKind kind() const { return kind_; }
  void setKind(TDateTimeKind v) { assign(kind_, v); }

  const DateTime& dateTime() const { return value_; }
  void setDateTime(const DateTime& v) { assign(value_, v); }
  /// Takes the year, month and day of d; the time of day stays.
  void setDate(const DateTime& d) {
    setDateTime({d.year, d.month, d.day, value_.hour, value_.minute, value_.second});
  }
  /// Takes the hour, minute and second of t; the date stays.
  void setTime(const DateTime& t) {
    setDateTime({value_.year, value_.month, value_.day, t.hour, t.minute, t.second});
  }

 private:
  TDateTimeKind kind_ = TDateTimeKind::dtkDate;
  DateTime value_{1899, 12, 30, 0, 0, 0};  // the platform's day zero
};

}  // namespace tolvira
