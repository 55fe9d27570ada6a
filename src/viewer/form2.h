#pragma once
// TForm2: the picture viewer window.

#include "vcl/form.h"

namespace tolvira {

class TForm2 : public TForm {
 public:
  explicit TForm2(TComponent* owner = nullptr);
};

}  // namespace tolvira
