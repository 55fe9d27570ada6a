// The option controls read into the composer's record, one field per control.

#include "mainwindow/form0.h"

namespace tolvira {

// Gathers the state of the option controls into a fresh RenameOptions and changes no control.
// getnewname calls it for every name it composes, so a changed control counts from the next name
// on. Texts go in as typed and alternatives as separate flags, leaving their reading to the
// composer. The element positions travel beside this record, not in it.
RenameOptions TForm0::readOptions() const {
  RenameOptions o;
  o.Edit4 = Edit4.text();
  o.l_rus = l_rus.checked();
  o.l_eng = l_eng.checked();

  o.Edit3 = Edit3.text();
  o.mask1 = mask1.checked();
  o.mask2 = mask2.checked();

  o.UpDown1 = UpDown1.position();
  o.Edit2 = Edit2.text();
  // Button4Click takes the run's counter from this edit itself and hands it to getnewname
  // separately, row by row.
  o.Edit5 = Edit5.text();
  o.t_step = t_step.text();
  o.RadioButton6 = RadioButton6.checked();
  o.RadioButton7 = RadioButton7.checked();
  o.RadioButton8 = RadioButton8.checked();
  o.Edit8 = Edit8.text();

  o.th = th.checked();
  o.tm = tm.checked();
  o.ts = ts.checked();
  o.tm_hms = tm_hms.checked();
  o.tm_smh = tm_smh.checked();
  o.fth = fth.checked();
  o.ftm = ftm.checked();
  o.fts = fts.checked();
  o.tmf_hms = tmf_hms.checked();
  o.tmf_smh = tmf_smh.checked();
  o.setftime = setftime.checked();
  // Holds a date as well, though restamp takes only the time from DTP1 and only the date from
  // DTP2.
  o.DTP1 = DTP1.dateTime();

  o.dd = dd.checked();
  o.dm = dm.checked();
  o.dy = dy.checked();
  o.dt_dmy = dt_dmy.checked();
  o.dt_ymd = dt_ymd.checked();
  o.fdd = fdd.checked();
  o.fdm = fdm.checked();
  o.fdy = fdy.checked();
  o.dtf_dmy = dtf_dmy.checked();
  o.dtf_ymd = dtf_ymd.checked();
  o.setfdate = setfdate.checked();
  o.DTP2 = DTP2.dateTime();

  o.ed_str = ed_str.text();

  o.isrepl = isrepl.checked();
  o.Edit6 = Edit6.text();
  o.Edit7 = Edit7.text();
  o.repllit = repllit.checked();
  // TabSheet7Show disables these four without unchecking them, so one can be true while repllit is
  // false.
  o.rus2lat = rus2lat.checked();
  o.lat2rus = lat2rus.checked();
  o.qwerty = qwerty.checked();
  o.qwerty2 = qwerty2.checked();

  o.iscaps = iscaps.checked();
  o.RadioButton1 = RadioButton1.checked();
  o.RadioButton2 = RadioButton2.checked();
  o.RadioButton3 = RadioButton3.checked();
  o.RadioButton4 = RadioButton4.checked();
  o.RadioButton5 = RadioButton5.checked();

  o.r_byte = r_byte.checked();
  o.r_kbyte = r_kbyte.checked();
  o.r_mbyte = r_mbyte.checked();

  o.rnd_lenn = rnd_lenn.position();
  o.rnd_lent = rnd_lent.text();
  o.rnd_abc = rnd_abc.checked();
  o.rnd_123 = rnd_123.checked();
  o.rnd_user = rnd_user.checked();
  o.rnd_upper = rnd_upper.checked();
  o.rnd_str = rnd_str.text();

  o.Edit1 = Edit1.text();
  // The drive is a single character, made into a text of length one.
  o.DriveComboBox1 = Text(1, DriveComboBox1.drive());
  o.DirectoryListBox1 = DirectoryListBox1.directory();
  return o;
}

}  // namespace tolvira
