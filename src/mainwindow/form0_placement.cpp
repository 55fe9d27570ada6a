// Element placement: an element button dropped on a position button fills that position; a
// click on a position button empties it. The button always shows its position's state: the
// element's picture and no caption, or its digit and no picture.

#include "composer/text_helpers.h"
#include "mainwindow/form0.h"
#include "params/position_look.h"

namespace tolvira {

namespace {

// The number of a position button: the digit that ends its name ("get_3"), 0 for any other.
int positionNumber(const TComponent& button) {
  const int k = vals(copy(button.name(), 5, 1));
  return k >= 1 && k <= 9 && button.name().size() == 5 ? k : 0;
}

constexpr TBitBtn TForm0::*kPositionButtons[] = {&TForm0::get_1, &TForm0::get_2, &TForm0::get_3,
                                                 &TForm0::get_4, &TForm0::get_5, &TForm0::get_6,
                                                 &TForm0::get_7, &TForm0::get_8, &TForm0::get_9};

}  // namespace

void TForm0::setPosition(int k, const Text& text) {
  const PositionLooks looks{{&pic_name, &pic_nn, &pic_time, &pic_date, &pic_str, &pic_size,
                             &pic_ftime, &pic_fdate, &pic_rnd},
                            &EmptyPic};
  applyPosition(positions_, k, text, this->*kPositionButtons[k - 1], looks);
}

void TForm0::get_1DragOver(TComponent*, TControl*, bool& Accept) { Accept = true; }

void TForm0::FormDragOver(TComponent*, TControl*, bool& Accept) { Accept = false; }

// The drop itself does nothing: the element's end of drag does the work.
void TForm0::get_1DragDrop(TComponent*, TControl*) {}

void TForm0::pic_nameEndDrag(TComponent* Sender, TControl* Target) {
  if (!Target) return;  // nothing accepted the drop
  auto* position = dynamic_cast<TBitBtn*>(Target);
  auto* element = dynamic_cast<TBitBtn*>(Sender);
  const int k = position ? positionNumber(*position) : 0;
  if (!element || k == 0) return;
  setPosition(k, element->name());
  LoadList(Sender);
}

void TForm0::get_1Click(TComponent* Sender) {
  const auto* position = dynamic_cast<const TBitBtn*>(Sender);
  if (const int k = position ? positionNumber(*position) : 0) setPosition(k, Text());
  LoadList(Sender);
}

}  // namespace tolvira
