/*
 * Picks the Qt adapter for a control from the model's run-time class. defaultAdapter tries the
 * known kinds one after another through tryMake and stops at the first that fits, so the order of
 * the chain decides which adapter a derived class gets. A windowed control that fits none falls
 * back to a plain container. drawnOnParent answers a separate question about stacking, from its
 * own list of kinds.
 */
#include "ui/adapter_factory.h"

#include "ui/button_adapters.h"
#include "ui/datetime_adapter.h"
#include "ui/folder_adapters.h"
#include "ui/input_adapters.h"
#include "ui/page_adapters.h"
#include "ui/splitter_adapter.h"
#include "ui/static_adapters.h"
#include "vcl/listview.h"

namespace tolvira {

namespace {

template <class Model, class Adapter>
bool tryMake(TControl& control, QWidget* parent, std::unique_ptr<ControlAdapter>& out) {
  // dynamic_cast also accepts classes derived from Model, which is why a base tried too early
  // would take its subclasses.
  auto* model = dynamic_cast<Model*>(&control);
  // On false, out is untouched and the || chain moves on to the next kind.
  if (!model) return false;
  out = std::make_unique<Adapter>(*model, parent);
  return true;
}

}  // namespace

std::unique_ptr<ControlAdapter> defaultAdapter(TControl& control, QWidget* parent) {
  // Tested before the chain, so that neither kind can reach the container fallback below.
  if (dynamic_cast<TListView*>(&control) || dynamic_cast<TFileListBox*>(&control)) return nullptr;
  std::unique_ptr<ControlAdapter> a;
  // Subclasses before their bases: TBitBtn is a TButton, the sheets and panels TWinControls.
  tryMake<TEdit, EditAdapter>(control, parent, a) ||
      tryMake<TCheckBox, CheckBoxAdapter>(control, parent, a) ||
      tryMake<TRadioButton, RadioButtonAdapter>(control, parent, a) ||
      tryMake<TUpDown, UpDownAdapter>(control, parent, a) ||
      tryMake<TSpeedButton, SpeedButtonAdapter>(control, parent, a) ||
      tryMake<TBitBtn, BitBtnAdapter>(control, parent, a) ||
      tryMake<TButton, ButtonAdapter>(control, parent, a) ||
      tryMake<TLabel, LabelAdapter>(control, parent, a) ||
      tryMake<TImage, ImageAdapter>(control, parent, a) ||
      tryMake<TBevel, BevelAdapter>(control, parent, a) ||
      tryMake<TStatusBar, StatusBarAdapter>(control, parent, a) ||
      tryMake<TProgressBar, ProgressBarAdapter>(control, parent, a) ||
      tryMake<TSplitter, SplitterAdapter>(control, parent, a) ||
      tryMake<TDateTimePicker, DateTimePickerAdapter>(control, parent, a) ||
      tryMake<TDriveComboBox, DriveComboAdapter>(control, parent, a) ||
      tryMake<TDirectoryListBox, DirectoryListAdapter>(control, parent, a) ||
      tryMake<TTabSheet, TabSheetAdapter>(control, parent, a) ||
      tryMake<TPageControl, PageControlAdapter>(control, parent, a) ||
      tryMake<TPanel, PanelAdapter>(control, parent, a) ||
      tryMake<TScrollBox, ScrollBoxAdapter>(control, parent, a);
  // Without the !a test, a panel that already has its PanelAdapter would get a bare container
  // instead.
  if (!a && dynamic_cast<TWinControl*>(&control))
    a = std::make_unique<ControlAdapter>(control, new QWidget(parent));
  return a;
}

bool drawnOnParent(const TControl& control) {
  // A new kind drawn this way needs an entry here as well as in the chain above.
  return dynamic_cast<const TLabel*>(&control) || dynamic_cast<const TImage*>(&control) ||
         dynamic_cast<const TBevel*>(&control) || dynamic_cast<const TSpeedButton*>(&control) ||
         dynamic_cast<const TSplitter*>(&control);
}

}  // namespace tolvira
