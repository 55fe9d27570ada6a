#pragma once
// The option set: one field per option control of the main window, named after the control and
// holding that control's default. Each radio button is a flag of its own, so a group can have
// no button on (a parameter file can clear them all).

#include <cstdint>

#include "platform/stamps.h"
#include "platform/text.h"

namespace tolvira {

struct RenameOptions {
  // Main tab.
  Text Edit4 = U"*";  // mask of the new extension, always by position
  bool l_rus = true;  // help language
  bool l_eng = false;

  // Name tab.
  Text Edit3 = U"*";   // mask of the old base name
  bool mask1 = true;   // by position (GetMask)
  bool mask2 = false;  // consecutive (GetMask2)

  // Counter tab.
  std::int32_t UpDown1 = 3;   // counter width, 1 to 9
  Text Edit2 = U"003";        // display of the width only
  Text Edit5 = U"1";          // counter start, read through vals
  Text t_step = U"1";         // counter step, read through vals
  bool RadioButton6 = true;   // decimal
  bool RadioButton7 = false;  // letters A to Z
  bool RadioButton8 = false;  // the symbols of Edit8
  Text Edit8 = U"abcdefghijklmnopqrstuvwxyz";

  // Time tab.
  bool th = false, tm = false, ts = false;
  bool tm_hms = true, tm_smh = false;
  bool fth = false, ftm = false, fts = false;
  bool tmf_hms = true, tmf_smh = false;
  bool setftime = false;
  DateTime DTP1{};  // the time of day setftime writes; 00:00:00

  // Date tab.
  bool dd = false, dm = false, dy = false;
  bool dt_dmy = true, dt_ymd = false;
  bool fdd = false, fdm = false, fdy = false;
  bool dtf_dmy = true, dtf_ymd = false;
  bool setfdate = false;
  DateTime DTP2{};  // the date setfdate writes; the caller sets it to today

  // String tab.
  Text ed_str;

  // Replace tab.
  bool isrepl = false;
  Text Edit6;  // search text
  Text Edit7;  // new text
  bool repllit = false;
  bool rus2lat = true, lat2rus = false, qwerty = false, qwerty2 = false;

  // Case tab.
  bool iscaps = false;
  bool RadioButton1 = true;   // ABC >>> abc
  bool RadioButton2 = false;  // abc >>> ABC
  bool RadioButton3 = false;  // Abc >>> aBC
  bool RadioButton4 = false;  // abc >>> Abc
  bool RadioButton5 = false;  // abc >>> aBC

  // Size tab.
  bool r_byte = true, r_kbyte = false, r_mbyte = false;

  // Random tab.
  std::int32_t rnd_lenn = 3;  // length, 1 to 9
  Text rnd_lent = U"003";     // display of the length only
  bool rnd_abc = true, rnd_123 = false, rnd_user = false;
  bool rnd_upper = false;
  Text rnd_str = U"abcdefghijklmnopqrstuvwxyz";

  // Bottom bar and folder list.
  Text Edit1 = U"*.*";         // file masks of the list
  Text DriveComboBox1 = U"/";  // Linux has one drive
  Text DirectoryListBox1;      // the caller sets the process's current folder

  bool operator==(const RenameOptions&) const = default;
};

}  // namespace tolvira
