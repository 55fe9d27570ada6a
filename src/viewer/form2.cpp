#include "viewer/form2.h"

namespace tolvira {

TForm2::TForm2(TComponent* owner) : TForm(owner, U"Form2") { setCaption(U"Tolvira Viewer"); }

}  // namespace tolvira
