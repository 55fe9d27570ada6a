#pragma once
// TForm0: the main window as a headless object. Every control is a member owned by the window
// and named after its member; the constructor gives each its design settings and binds its
// events, DoCreate then runs FormCreate.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "composer/positions.h"
#include "composer/rename_options.h"
#include "mainwindow/file_listing.h"
#include "mainwindow/help_table.h"
#include "platform/stamps.h"
#include "platform/text.h"
#include "vcl/buttons.h"
#include "vcl/checks.h"
#include "vcl/datetimepicker.h"
#include "vcl/dialogs.h"
#include "vcl/edit.h"
#include "vcl/filectrls.h"
#include "vcl/form.h"
#include "vcl/image.h"
#include "vcl/listview.h"
#include "vcl/pages.h"
#include "vcl/splitter.h"
#include "vcl/statics.h"
#include "vcl/timer.h"
#include "vcl/updown.h"

namespace tolvira {

class FolderHandle;
class ListedName;
class TForm2;
class ComposerServices;
struct ComposerRow;

/// What the window takes from the process; tests replace the parts they fix.
struct MainWindowEnvironment {
  /// The command-line arguments after the program's name.
  std::vector<Text> arguments;
  /// The full path of the program file (exePath).
  std::function<Text()> programPath;
  /// The local date and time: the clock labels and today's date of DTP2.
  std::function<DateTime()> now;
  /// The clock, file stamps and sizes and random draws of the new names; shared, since a
  /// test keeps it to fix and count what the window asks.
  std::shared_ptr<ComposerServices> services;
};

class TForm0 : public TForm {
 public:
  /// Builds every control with its design settings and binds the events; FormCreate runs
  /// later, in DoCreate. Unset parts of the environment take the system's.
  explicit TForm0(MainWindowEnvironment environment = {});
  ~TForm0() override;

  // ---- The window's own handlers.
  void FormCreate(TComponent* Sender);
  /// Shown and activated: repaints the folder list and the grid, then LoadList.
  void FormActivate(TComponent* Sender);
  /// Applies the layout rules for the size the window is about to take; allows every size.
  void FormCanResize(TComponent* Sender, int& NewWidth, int& NewHeight, bool& Resize);
  /// Deselects every row as one action on the grid, then allows the close.
  void FormCloseQuery(TComponent* Sender, bool& CanClose);
  /// The clock labels through the process-wide formats.
  void Timer1Timer(TComponent* Sender);
  /// The next frame of the tutorial animation into ani_.
  void Timer2Timer(TComponent* Sender);
  /// The last step of FormCreate: the default parameters, then the command-line run.
  void loadDefaultsAndRunCommandLine();

  // ---- Renaming run (form0_run.cpp) and the parameter-file buttons (form0_params.cpp).
  /// START: renames the selected rows in display order, skipping taken names, re-stamping
  /// first when asked; then the folder is read again. The first failure ends the run and
  /// leaves the handler.
  void Button4Click(TComponent* Sender);
  /// Runs between a row's existence test and its rename, with the row's index; tests take the
  /// new name meanwhile through it.
  std::function<void(int row)> onBeforeRename;
  /// SaveDialog1, then save_params with the chosen name.
  void b_saveClick(TComponent* Sender);
  /// save_params to "default.tvq" in the program's folder.
  void save_defClick(TComponent* Sender);
  /// OpenDialog1, then load_params with the chosen name.
  void b_openClick(TComponent* Sender);
  /// A control as the user sees it, for the messages of a refused save: its English help
  /// text, after it in brackets the help text of its tab; empty when it has no help text.
  Text visibleName(std::u32string_view control) const;
  /// True once FormCreate has done the command-line run: the process ends, with exit code 0,
  /// and no window is shown.
  bool commandLineRunDone() const { return commandLineRunDone_; }

  // ---- Option handlers.
  void UpDown1Click(TComponent* Sender, TUDBtnType Button);
  void rnd_lennClick(TComponent* Sender, TUDBtnType Button);
  void t_stepChange(TComponent* Sender);
  void Edit5Change(TComponent* Sender);
  void rnd_upperClick(TComponent* Sender);
  void TabSheet7Show(TComponent* Sender);

  // ---- Help line and shell actions.
  /// The help text of control in the language l_rus chooses; empty without a row.
  Text gethelp(const TComponent* control) const;
  /// Pointer moves over the bound controls: the help line := gethelp(Sender).
  void DirectoryListBox1MouseMove(TComponent* Sender);
  void help_buttClick(TComponent* Sender);
  void Label3Click(TComponent* Sender);
  void Image1Click(TComponent* Sender);

  // ---- File list, preview grid and element placement (form0_grid.cpp).
  /// keeprows false: rebuild the rows from the file list; then fill the new-name column.
  void RefreshGrid(bool keeprows);
  /// The recompute: RefreshGrid(true).
  void LoadList(TComponent* Sender);
  void CheckListBox1Click(TComponent* Sender);
  void isreplClick(TComponent* Sender);
  void Edit1Change(TComponent* Sender);
  void FileListBox1Change(TComponent* Sender);
  void ListView1SelectItem(TComponent* Sender, TListItem* Item, bool Selected);
  /// After an action that changed many rows' selected flags: one recompute, as
  /// ListView1SelectItem does for one row.
  void ListView1SelectionChange(TComponent* Sender);
  void ListView1ColumnClick(TComponent* Sender, TListColumn& Column);
  void ListView1MouseMove(TComponent* Sender);
  void SpeedButton1Click(TComponent* Sender);
  void SpeedButton2Click(TComponent* Sender);
  void SpeedButton6Click(TComponent* Sender);
  void get_1DragOver(TComponent* Sender, TControl* Source, bool& Accept);
  void get_1DragDrop(TComponent* Sender, TControl* Source);
  void get_1Click(TComponent* Sender);
  void pic_nameEndDrag(TComponent* Sender, TControl* Target);
  void FormDragOver(TComponent* Sender, TControl* Source, bool& Accept);
  /// What the nine positions hold (index 0 is position 1): empty, an element name, or any
  /// other text, which adds nothing to a new name.
  const Positions& positions() const { return positions_; }
  /// Position k (1 to 9) takes text and its button shows it: an element's picture and no
  /// caption, or, when empty, its digit and no picture; runs no handler.
  void setPosition(int k, const Text& text);
  using TForm::setPosition;  // the window's own place on the screen

  // ---- Picture viewer (form0_viewer.cpp).
  /// Points the viewer at this window's zoom step and at the end of the viewer mode here; the
  /// entry block calls it once Form2 exists.
  void attachViewer(TForm2& viewer);
  /// The toggle SpeedButton7 has changed its state: down turns the viewer mode on, up off.
  void CheckBox3Click(TComponent* Sender);
  /// The grid's click: the focused row's own file becomes the file list's current entry, then
  /// FileListBox1Click.
  void ListView1Click(TComponent* Sender);
  /// While the toggle is down, shows the file list's current file in the viewer; an error in
  /// loading it propagates and the viewer keeps what it showed.
  void FileListBox1Click(TComponent* Sender);

  /// Reads the parameter file at path into the positions and the controls, each line through
  /// its control's setter (load_params).
  void loadParams(const Text& path);

  /// The new name of the grid row at display position row with this counter, from the options
  /// as the controls hold them now and the positions; fullpath: the new full path. Raises
  /// ConvertError when a file stamp element meets a file without a stamp.
  Text getnewname(std::int32_t counter, int row, bool fullpath);
  /// The path of the row's own file: the folder and the name the folder listing gave.
  Text getoldname(int row) const;

  /// Runs at the start of every LoadList and every RefreshGrid (with its keeprows); tests
  /// count the recomputes through them.
  std::function<void()> onLoadList;
  std::function<void(bool keeprows)> onRefreshGrid;

  /// The option controls read into the composer's record.
  RenameOptions readOptions() const;
  /// The component this window owns under that name; none when there is no such component.
  TComponent* findComponent(const Text& name) const;
  const MainWindowEnvironment& environment() const { return environment_; }

  const Text& getExePath() const { return exePath; }
  int getAniFrame() const { return aniFrame; }
  /// The viewer's zoom step; only the viewer changes it.
  int getViewStep() const { return viewStep; }
  void setViewStep(int v) { viewStep = v; }

  // ---- Controls of the window itself. Hidden behind the option tabs: the spare save and
  // load buttons (created first, so the tabs cover them).
  TButton b_save{this, U"b_save"};
  TButton b_open{this, U"b_open"};
  // The ten option tabs, one per element or rule of the new name; their icons are ImageList1's.
  TPageControl PageControl1{this, U"PageControl1"};
  TTabSheet TabSheet1{this, U"TabSheet1"};
  TTabSheet TabSheet2{this, U"TabSheet2"};
  TTabSheet TabSheet3{this, U"TabSheet3"};
  TTabSheet TabSheet4{this, U"TabSheet4"};
  TTabSheet TabSheet5{this, U"TabSheet5"};
  TTabSheet TabSheet6{this, U"TabSheet6"};
  TTabSheet TabSheet7{this, U"TabSheet7"};
  TTabSheet TabSheet8{this, U"TabSheet8"};
  TTabSheet TabSheet9{this, U"TabSheet9"};
  TTabSheet TabSheet10{this, U"TabSheet10"};
  TStatusBar StatusBar1{this, U"StatusBar1"};        // the help line
  TProgressBar ProgressBar1{this, U"ProgressBar1"};  // the renaming run's progress
  TPanel Panel2{this, U"Panel2"};                    // the bottom bar
  // The folder list on the left, the grid of old and new names on the right, and the
  // splitter between them. The file list is never shown: it reads the folder for the grid.
  TDirectoryListBox DirectoryListBox1{this, U"DirectoryListBox1"};
  TSplitter Splitter1{this, U"Splitter1"};
  TListView ListView1{this, U"ListView1"};
  TFileListBox FileListBox1{this, U"FileListBox1"};
  // The sixteen frames of the main tab's animation, on an invisible panel.
  TPanel Panel1{this, U"Panel1"};
  TImage Image25{this, U"Image25"};
  TImage Image26{this, U"Image26"};
  TImage Image27{this, U"Image27"};
  TImage Image28{this, U"Image28"};
  TImage Image29{this, U"Image29"};
  TImage Image30{this, U"Image30"};
  TImage Image31{this, U"Image31"};
  TImage Image32{this, U"Image32"};
  TImage Image33{this, U"Image33"};
  TImage Image34{this, U"Image34"};
  TImage Image35{this, U"Image35"};
  TImage Image36{this, U"Image36"};
  TImage Image37{this, U"Image37"};
  TImage Image38{this, U"Image38"};
  TImage Image39{this, U"Image39"};
  TTimer Timer1{this, U"Timer1"};              // the current time and date labels
  TTimer Timer2{this, U"Timer2"};              // the animation's next frame
  TImageList ImageList1{this, U"ImageList1"};  // the tabs' and the grid header's icons
  // The parameter files' dialogs.
  TOpenDialog OpenDialog1{this, U"OpenDialog1"};
  TSaveDialog SaveDialog1{this, U"SaveDialog1"};

  // ---- Bottom bar Panel2.
  TDriveComboBox DriveComboBox1{this, U"DriveComboBox1"};  // the work disk
  TLabel Label3{this, U"Label3"};                          // the letter to the maker
  TEdit Edit1{this, U"Edit1"};                             // the file masks, ";" between them
  // The grid's selection: all, none, inverted; then the refresh of the new names.
  TSpeedButton SpeedButton1{this, U"SpeedButton1"};
  TSpeedButton SpeedButton2{this, U"SpeedButton2"};
  TSpeedButton SpeedButton6{this, U"SpeedButton6"};
  TSpeedButton b_refresh{this, U"b_refresh"};
  TSpeedButton SpeedButton7{this, U"SpeedButton7"};  // the viewer mode's toggle
  TSpeedButton SpeedButton3{this, U"SpeedButton3"};  // START: the renaming run
  TImage Image1{this, U"Image1"};                    // the link to the maker's home page

  // ---- TabSheet1 (main).
  TImage ani_{this, U"ani_"};  // the animation
  // The nine positions of the new name, left to right; each shows its element or its digit.
  TBitBtn get_1{this, U"get_1"};
  TBitBtn get_2{this, U"get_2"};
  TBitBtn get_3{this, U"get_3"};
  TBitBtn get_4{this, U"get_4"};
  TBitBtn get_5{this, U"get_5"};
  TBitBtn get_6{this, U"get_6"};
  TBitBtn get_7{this, U"get_7"};
  TBitBtn get_8{this, U"get_8"};
  TBitBtn get_9{this, U"get_9"};
  // The nine elements, dragged onto a position; each holds its element's picture.
  TBitBtn pic_name{this, U"pic_name"};
  TBitBtn pic_nn{this, U"pic_nn"};
  TBitBtn pic_time{this, U"pic_time"};
  TBitBtn pic_date{this, U"pic_date"};
  TBitBtn pic_str{this, U"pic_str"};
  TBitBtn pic_size{this, U"pic_size"};
  TBitBtn pic_ftime{this, U"pic_ftime"};
  TBitBtn pic_fdate{this, U"pic_fdate"};
  TBitBtn pic_rnd{this, U"pic_rnd"};
  TEdit Edit4{this, U"Edit4"};  // the mask of the new extension
  // Load parameters, save them, save them as the defaults, open the help file.
  TSpeedButton SpeedButton5{this, U"SpeedButton5"};
  TSpeedButton SpeedButton4{this, U"SpeedButton4"};
  TSpeedButton save_def{this, U"save_def"};
  TSpeedButton help_butt{this, U"help_butt"};
  // The help line's language, each button with its flag.
  TRadioButton l_rus{this, U"l_rus"};
  TImage Image23{this, U"Image23"};
  TRadioButton l_eng{this, U"l_eng"};
  TImage Image24{this, U"Image24"};
  TImage EmptyPic{this, U"EmptyPic"};  // invisible, no picture: an emptied position's look

  // Each option tab below opens with its picture (Image2 to Image10) at the left.

  // ---- TabSheet2 (name): the mask over the old base name, by position or consecutive.
  TImage Image2{this, U"Image2"};
  TEdit Edit3{this, U"Edit3"};
  TRadioButton mask1{this, U"mask1"};
  TRadioButton mask2{this, U"mask2"};

  // ---- TabSheet3 (counter): its width (shown in Edit2, changed by UpDown1), start, step,
  // and its kind: decimal, letters A to Z, or the symbols of Edit8.
  TImage Image3{this, U"Image3"};
  TEdit Edit2{this, U"Edit2"};
  TUpDown UpDown1{this, U"UpDown1"};
  TEdit Edit5{this, U"Edit5"};
  TEdit t_step{this, U"t_step"};
  TRadioButton RadioButton6{this, U"RadioButton6"};
  TRadioButton RadioButton7{this, U"RadioButton7"};
  TRadioButton RadioButton8{this, U"RadioButton8"};
  TEdit Edit8{this, U"Edit8"};

  // ---- TabSheet4 (time): current time | file time | re-stamp time. Each of the first two
  // sections: its label, the hour, minute and second switches, and their order on a panel;
  // the third: the switch that re-stamps the file's time with DTP1, on its panel.
  TImage Image4{this, U"Image4"};
  TLabel timenow{this, U"timenow"};
  TCheckBox th{this, U"th"};
  TCheckBox tm{this, U"tm"};
  TCheckBox ts{this, U"ts"};
  TPanel Panel4{this, U"Panel4"};
  TRadioButton tm_hms{this, U"tm_hms"};
  TRadioButton tm_smh{this, U"tm_smh"};
  TBevel Bevel1{this, U"Bevel1"};
  TLabel Label1{this, U"Label1"};  // "HH: MM: SS"
  TCheckBox fth{this, U"fth"};
  TCheckBox ftm{this, U"ftm"};
  TCheckBox fts{this, U"fts"};
  TPanel Panel5{this, U"Panel5"};
  TRadioButton tmf_hms{this, U"tmf_hms"};
  TRadioButton tmf_smh{this, U"tmf_smh"};
  TBevel Bevel2{this, U"Bevel2"};
  TCheckBox setftime{this, U"setftime"};
  TPanel dtp1p{this, U"dtp1p"};
  TDateTimePicker DTP1{this, U"DTP1"};

  // ---- TabSheet5 (date): current date | file date | re-stamp date, laid out as the time
  // tab: the day, month and year switches and their order; re-stamping with DTP2.
  TImage Image5{this, U"Image5"};
  TLabel datenow{this, U"datenow"};
  TCheckBox dd{this, U"dd"};
  TCheckBox dm{this, U"dm"};
  TCheckBox dy{this, U"dy"};
  TPanel Panel6{this, U"Panel6"};
  TRadioButton dt_dmy{this, U"dt_dmy"};
  TRadioButton dt_ymd{this, U"dt_ymd"};
  TBevel Bevel3{this, U"Bevel3"};
  TLabel Label2{this, U"Label2"};  // "DD/MM/YYYY"
  TCheckBox fdd{this, U"fdd"};
  TCheckBox fdm{this, U"fdm"};
  TCheckBox fdy{this, U"fdy"};
  TPanel Panel7{this, U"Panel7"};
  TRadioButton dtf_dmy{this, U"dtf_dmy"};
  TRadioButton dtf_ymd{this, U"dtf_ymd"};
  TBevel Bevel4{this, U"Bevel4"};
  TCheckBox setfdate{this, U"setfdate"};
  TPanel dtp2p{this, U"dtp2p"};
  TDateTimePicker DTP2{this, U"DTP2"};

  // ---- TabSheet6 (string): the fixed text of the string element.
  TImage Image6{this, U"Image6"};
  TEdit ed_str{this, U"ed_str"};

  // ---- TabSheet7 (replace): letters swapped by one of four tables (Russian to Latin, Latin
  // to Russian, and the two keyboard layouts into each other), and the replacement of the
  // text Edit6 by Edit7, each under its own switch.
  TImage Image7{this, U"Image7"};
  TCheckBox repllit{this, U"repllit"};
  TRadioButton rus2lat{this, U"rus2lat"};
  TRadioButton lat2rus{this, U"lat2rus"};
  TRadioButton qwerty{this, U"qwerty"};
  TRadioButton qwerty2{this, U"qwerty2"};
  TCheckBox isrepl{this, U"isrepl"};
  TEdit Edit6{this, U"Edit6"};  // the text searched for
  TEdit Edit7{this, U"Edit7"};  // the text put in its place

  // ---- TabSheet8 (case): the switch, then all small, all capitals, inverted, the first
  // capital and the rest small, the first small and the rest capitals.
  TImage Image8{this, U"Image8"};
  TCheckBox iscaps{this, U"iscaps"};
  TRadioButton RadioButton1{this, U"RadioButton1"};
  TRadioButton RadioButton2{this, U"RadioButton2"};
  TRadioButton RadioButton3{this, U"RadioButton3"};
  TRadioButton RadioButton4{this, U"RadioButton4"};
  TRadioButton RadioButton5{this, U"RadioButton5"};

  // ---- TabSheet9 (size): the unit of the size element, bytes, 1024s or 1048576s, each
  // button with its picture.
  TImage Image9{this, U"Image9"};
  TImage r_byte_pic{this, U"r_byte_pic"};
  TImage r_kbyte_pic{this, U"r_kbyte_pic"};
  TImage r_mbyte_pic{this, U"r_mbyte_pic"};
  TRadioButton r_byte{this, U"r_byte"};
  TRadioButton r_kbyte{this, U"r_kbyte"};
  TRadioButton r_mbyte{this, U"r_mbyte"};

  // ---- TabSheet10 (random): the length (shown in rnd_lent, changed by rnd_lenn) and the
  // alphabet: letters (capitals with rnd_upper), digits, or the symbols of rnd_str.
  TImage Image10{this, U"Image10"};
  TEdit rnd_lent{this, U"rnd_lent"};
  TUpDown rnd_lenn{this, U"rnd_lenn"};
  TRadioButton rnd_abc{this, U"rnd_abc"};
  TRadioButton rnd_123{this, U"rnd_123"};
  TCheckBox rnd_upper{this, U"rnd_upper"};
  TRadioButton rnd_user{this, U"rnd_user"};
  TEdit rnd_str{this, U"rnd_str"};

 private:
  // Construction, one region each.
  void buildWindow();
  void buildRegions();
  void buildBottomBar();
  void buildMainTab();
  void buildNameCounterTabs();
  void buildTimeDateTabs();
  void buildOtherTabs();
  void bindEvents();
  void bindHelpLine();
  void bindGrid();
  /// The end of the file list's reading of folder: keeps what it saw of each file for the
  /// rebuild, offers the subfolders to the folder list and gives the names.
  TFileListBox::Names takeListing(const Text& folder, FileListing listing);
  /// The held entries listed under mask, as the reading of their folder; they are let go.
  TFileListBox::Names listHeldReading(const Text& mask);
  ListingFacts listingFacts() const {
    return factsLater_ ? ListingFacts::kKindsOnly : ListingFacts::kEveryEntry;
  }

  // The grid's rows (form0_grid.cpp, form0_names.cpp).
  void rebuildRows();
  /// The rows whose files their reading did not look at take their facts from one reading
  /// of the folder that looks at every entry, found by inode, so that files renamed since are
  /// found too; a row whose file is not found shows it as gone.
  void takePendingFacts();
  void recomputeNewNames();
  /// The composer's view of a row: the folder, its cut name and its own file, written into
  /// out's storage. Gives the row's listed name.
  const Text& fillComposerRow(int row, ComposerRow& out) const;
  /// The name the listing gave the row's file; empty for a row the rebuild did not make.
  const Text& listedNameOf(int row) const;
  /// The folder and mask of the argument, every row selected, then the run. Its readings look
  /// at the kinds alone; when it fails, the rows take their facts before the window opens.
  void runCommandLine(const Text& argument);
  void renameFromArgument(const Text& argument);
  /// The run without its closing re-read: renames the selected rows (with re-stamping), then
  /// the progress bar goes to its end. False when the grid is empty and nothing was done.
  bool renameSelectedRows();
  /// Rewrites the last-write date and/or time of the row's file (its listed name in the
  /// folder) from DTP2 and DTP1. Gives what the look before the write saw of the file.
  FileFacts restamp(const FolderHandle& folder, const ListedName& name);

  /// The viewer window became hidden: the toggle goes up without its click, the file list
  /// takes Edit1's masks again and Edit1 is enabled.
  void viewerHidden();

  Text exePath;      // the program file's full path, set by FormCreate
  int viewStep = 0;  // the viewer's zoom step
  int aniFrame = 0;  // the animation frame the next tick shows, 0 to 15
  bool commandLineRunDone_ = false;

  MainWindowEnvironment environment_;
  Positions positions_;
  // Filled by FormCreate from this window's controls, read on every pointer move.
  HelpTable helpTable_;
  // The file list's last reading: its names, which the file list shares, and what it saw of
  // each file. The rebuild of those names takes the facts; later rebuilds look each file up.
  std::shared_ptr<FileListing> reading_;
  // The command-line run's reading under a mask about to change only keeps the folder's
  // entries; the next reading of that folder lists them instead of reading it again.
  struct HeldReading {
    Text folder;
    std::vector<FolderEntry> entries;
  };
  bool holdNextReading_ = false;
  // The command-line run's readings leave the files' sizes and dates unread: the run reads
  // neither, and a stat per file is a good part of the kernel's work for a big folder.
  bool factsLater_ = false;
  std::optional<HeldReading> heldReading_;
  // The names of the reading the grid's rows were built from; the rows point into them.
  std::shared_ptr<const std::vector<Text>> rowNames_;
};

/// The two windows; the entry block creates them.
extern TForm0* Form0;
extern TForm2* Form2;

}  // namespace tolvira
