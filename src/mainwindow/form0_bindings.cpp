// Which handler each control's event runs. The help line's pointer moves are bound in
// form0_help.cpp.

#include <initializer_list>

#include "mainwindow/form0.h"

namespace tolvira {

void TForm0::bindEvents() {
  auto notify = [this](void (TForm0::*handler)(TComponent*)) {
    return [this, handler](TComponent* Sender) { (this->*handler)(Sender); };
  };
  auto bindAll = [&](std::initializer_list<TNotifyEvent*> events,
                     void (TForm0::*handler)(TComponent*)) {
    for (TNotifyEvent* event : events) *event = notify(handler);
  };

  // The window itself.
  OnCreate = notify(&TForm0::FormCreate);
  OnShow = notify(&TForm0::FormActivate);
  OnActivate = notify(&TForm0::FormActivate);
  OnCanResize = [this](TComponent* Sender, int& NewWidth, int& NewHeight, bool& Resize) {
    FormCanResize(Sender, NewWidth, NewHeight, Resize);
  };
  OnCloseQuery = [this](TComponent* Sender, bool& CanClose) { FormCloseQuery(Sender, CanClose); };
  OnDragOver = [this](TComponent* Sender, TControl* Source, bool& Accept) {
    FormDragOver(Sender, Source, Accept);
  };
  Timer1.OnTimer = notify(&TForm0::Timer1Timer);
  Timer2.OnTimer = notify(&TForm0::Timer2Timer);

  // Option handlers that keep their controls in shape, each ending in a recompute.
  UpDown1.OnClick = [this](TComponent* Sender, TUDBtnType Button) { UpDown1Click(Sender, Button); };
  rnd_lenn.OnClick = [this](TComponent* Sender, TUDBtnType Button) {
    rnd_lennClick(Sender, Button);
  };
  t_step.OnChange = notify(&TForm0::t_stepChange);
  Edit5.OnChange = notify(&TForm0::Edit5Change);
  rnd_upper.OnClick = notify(&TForm0::rnd_upperClick);
  TabSheet7.OnShow = notify(&TForm0::TabSheet7Show);

  // Refresh triggers: every control that shapes the new name recomputes the preview.
  // mask1, mask2, setftime, setfdate, DTP1, DTP2, l_rus, l_eng and rnd_lent run nothing.
  bindAll({&b_refresh.OnClick}, &TForm0::LoadList);
  bindAll({&Edit8.OnChange, &ed_str.OnChange, &Edit6.OnChange, &Edit7.OnChange, &rnd_str.OnChange},
          &TForm0::LoadList);
  bindAll({&tm_hms.OnClick, &tm_smh.OnClick, &tmf_hms.OnClick, &tmf_smh.OnClick, &dt_dmy.OnClick,
           &dt_ymd.OnClick, &dtf_dmy.OnClick, &dtf_ymd.OnClick, &rus2lat.OnClick, &lat2rus.OnClick,
           &qwerty.OnClick, &qwerty2.OnClick, &r_byte.OnClick, &r_kbyte.OnClick, &r_mbyte.OnClick,
           &rnd_abc.OnClick, &rnd_123.OnClick, &rnd_user.OnClick, &repllit.OnClick},
          &TForm0::LoadList);
  bindAll({&DriveComboBox1.OnChange, &DirectoryListBox1.OnChange, &Edit4.OnChange, &Edit3.OnChange,
           &Edit2.OnChange},
          &TForm0::CheckListBox1Click);
  bindAll(
      {&RadioButton6.OnClick, &RadioButton7.OnClick, &RadioButton8.OnClick, &th.OnClick,
       &tm.OnClick,           &ts.OnClick,           &fth.OnClick,          &ftm.OnClick,
       &fts.OnClick,          &dd.OnClick,           &dm.OnClick,           &dy.OnClick,
       &fdd.OnClick,          &fdm.OnClick,          &fdy.OnClick,          &iscaps.OnClick,
       &RadioButton1.OnClick, &RadioButton2.OnClick, &RadioButton3.OnClick, &RadioButton4.OnClick,
       &RadioButton5.OnClick},
      &TForm0::CheckListBox1Click);
  isrepl.OnClick = notify(&TForm0::isreplClick);
  Edit1.OnChange = notify(&TForm0::Edit1Change);
  FileListBox1.OnChange = notify(&TForm0::FileListBox1Change);

  // The grid.
  ListView1.OnSelectItem = [this](TComponent* Sender, TListItem* Item, bool Selected) {
    ListView1SelectItem(Sender, Item, Selected);
  };
  ListView1.OnSelectionChange = notify(&TForm0::ListView1SelectionChange);
  ListView1.OnColumnClick = [this](TComponent* Sender, TListColumn& Column) {
    ListView1ColumnClick(Sender, Column);
  };
  ListView1.OnMouseMove = notify(&TForm0::ListView1MouseMove);
  bindAll({&SpeedButton1.OnClick}, &TForm0::SpeedButton1Click);
  bindAll({&SpeedButton2.OnClick}, &TForm0::SpeedButton2Click);
  bindAll({&SpeedButton6.OnClick}, &TForm0::SpeedButton6Click);

  // The picture viewer: the toggle, and the grid's click with the file list's.
  SpeedButton7.OnClick = notify(&TForm0::CheckBox3Click);
  ListView1.OnClick = notify(&TForm0::ListView1Click);
  FileListBox1.OnClick = notify(&TForm0::FileListBox1Click);

  // Element placement: element buttons are dragged onto position buttons.
  for (TBitBtn* button : {&get_1, &get_2, &get_3, &get_4, &get_5, &get_6, &get_7, &get_8, &get_9}) {
    button->OnDragOver = [this](TComponent* Sender, TControl* Source, bool& Accept) {
      get_1DragOver(Sender, Source, Accept);
    };
    button->OnDragDrop = [this](TComponent* Sender, TControl* Source) {
      get_1DragDrop(Sender, Source);
    };
    button->OnClick = notify(&TForm0::get_1Click);
  }
  for (TBitBtn* button : {&pic_name, &pic_nn, &pic_time, &pic_date, &pic_str, &pic_size, &pic_ftime,
                          &pic_fdate, &pic_rnd})
    button->OnEndDrag = [this](TComponent* Sender, TControl* Target) {
      pic_nameEndDrag(Sender, Target);
    };

  // The run and the parameter files; b_save and b_open are the hidden twins of the buttons.
  SpeedButton3.OnClick = notify(&TForm0::Button4Click);
  bindAll({&SpeedButton4.OnClick, &b_save.OnClick}, &TForm0::b_saveClick);
  save_def.OnClick = notify(&TForm0::save_defClick);
  bindAll({&SpeedButton5.OnClick, &b_open.OnClick}, &TForm0::b_openClick);

  // Help and the maker links.
  help_butt.OnClick = notify(&TForm0::help_buttClick);
  Label3.OnClick = notify(&TForm0::Label3Click);
  Image1.OnClick = notify(&TForm0::Image1Click);
}

}  // namespace tolvira
