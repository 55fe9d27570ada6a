// Element placement: an element button dropped on a position button fills that position; a
// click on a position button empties it. The button always shows its position's state: the
// element's picture and no caption, or its digit and no picture.

#include "composer/text_helpers.h"
#include "mainwindow/form0.h"
#include "mainwindow/positions_table.h"

namespace tolvira {

namespace {

// The number of a position button: the digit that ends its name ("get_3"), 0 for any other.
int positionNumber(const TComponent& button) {
  const int k = vals(copy(button.name(), 5, 1));
  return k >= 1 && k <= 9 && button.name().size() == 5 ? k : 0;
}

}  // namespace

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
  position->setGlyph(element->glyph());
  positions[static_cast<std::size_t>(k - 1)] = element->name();
  position->setCaption(Text());
  LoadList(Sender);
}

void TForm0::get_1Click(TComponent* Sender) {
  auto* position = dynamic_cast<TBitBtn*>(Sender);
  if (position && positionNumber(*position) != 0) {
    position->setGlyph(EmptyPic.picture());  // EmptyPic holds no picture
    position->setCaption(copy(position->name(), 5, 1));
    positions[static_cast<std::size_t>(vals(position->caption()) - 1)] = Text();
  }
  LoadList(Sender);
}

}  // namespace tolvira
