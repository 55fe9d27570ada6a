#include "vcl/splitter.h"

#include <algorithm>
#include <climits>

namespace tolvira {

namespace {

bool horizontal(TAlign a) { return a == TAlign::alLeft || a == TAlign::alRight; }
int extent(const TControl& c, TAlign a) { return horizontal(a) ? c.width() : c.height(); }

// The pane that the splitter resizes: the visible sibling on its side whose edge touches it.
TControl* resizedPane(const TSplitter& s) {
  for (TControl* c : s.parent()->children()) {
    if (c == &s || !c->visible() || c->align() != s.align()) continue;
    switch (s.align()) {
      case TAlign::alLeft:
        if (c->left() + c->width() == s.left()) return c;
        break;
      case TAlign::alRight:
        if (c->left() == s.left() + s.width()) return c;
        break;
      case TAlign::alTop:
        if (c->top() + c->height() == s.top()) return c;
        break;
      case TAlign::alBottom:
        if (c->top() == s.top() + s.height()) return c;
        break;
      default:
        break;
    }
  }
  return nullptr;
}

}  // namespace

void TSplitter::userMove(int delta) {
  if (!acceptsInput() || !parent()) return;
  const TAlign side = align();
  TControl* pane =
      side == TAlign::alNone || side == TAlign::alClient ? nullptr : resizedPane(*this);
  if (!pane) return;
  // Moving towards the far edge grows a left or top pane and shrinks a right or bottom one.
  const int grow = (side == TAlign::alLeft || side == TAlign::alTop) ? delta : -delta;
  int room = INT_MAX;  // how much the client pane can give
  for (TControl* c : parent()->children())
    if (c->visible() && c->align() == TAlign::alClient) room = extent(*c, side) - minSize_;
  const int size = extent(*pane, side);
  const int wanted = std::max(minSize_, size + std::min(grow, std::max(room, 0)));
  if (horizontal(side))
    pane->setWidth(wanted);
  else
    pane->setHeight(wanted);
}

}  // namespace tolvira
