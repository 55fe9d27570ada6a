#pragma once
// A main window pointed at a real temporary folder of files with given sizes and stamps. The
// process's current folder, which the folder list changes, is put back afterwards.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "composer/text_helpers.h"
#include "mainwindow/form_fixture.h"
#include "mainwindow/grid_row.h"
#include "platform/filesys.h"
#include "platform/stamps.h"
#include "platform/temp_folder.h"

namespace tolvira::test {

/// 7 March 2024, 14:03:26 local time.
inline const DateTime kStamp{2024, 3, 7, 14, 3, 26};

class GridTest : public FormTest {
 protected:
  GridTest() : savedFolder_(currentFolder()) {}
  ~GridTest() override { setCurrentFolder(savedFolder_); }

  /// A file of `size` bytes (sparse) last written at the local time `stamp`.
  void file(const std::string& name, off_t size = 0, const DateTime& stamp = kStamp) {
    const int fd = ::open(folder.bytes(name).c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0) << name;
    ASSERT_EQ(ftruncate(fd, size), 0) << name;
    ::close(fd);
    folder.setMtime(name, fromLocalTime(stamp));
  }

  /// A created window on the folder under `mask`: the folder list takes the folder, the file
  /// list reads it and the grid is built.
  TForm0& windowOn(const Text& mask = U"*.*") {
    TForm0& f = createdForm();
    f.DirectoryListBox1.setDirectory(folder.text());
    f.Edit1.setText(mask);
    f.FileListBox1.items();  // the first use reads, also when the folder was already current
    loadLists = 0;
    refreshes.clear();
    return f;
  }

  /// Column c (1 to 6) of every row, in display order.
  std::vector<Text> column(int c) const {
    std::vector<Text> texts;
    for (int i = 0; i < form->ListView1.itemCount(); ++i)
      texts.push_back(form->ListView1.item(i).subItems()[static_cast<std::size_t>(c - 1)]);
    return texts;
  }
  /// The listed names of the rows, in display order.
  std::vector<Text> names() const {
    std::vector<Text> texts;
    for (int i = 0; i < form->ListView1.itemCount(); ++i)
      texts.push_back(dynamic_cast<const GridRow&>(form->ListView1.item(i)).listedName());
    return texts;
  }
  void select(std::initializer_list<int> rows) {
    for (int i : rows) form->ListView1.item(i).setSelected(true);
  }
  /// Places an element into position k (1 to 9) as the user's drag does.
  void place(TBitBtn& element, int k) {
    TControl* target = dynamic_cast<TControl*>(form->findComponent(U"get_" + strs(k)));
    ASSERT_NE(target, nullptr);
    element.finishDrag(target);
  }

  TempFolder folder;

 private:
  Text savedFolder_;
};

}  // namespace tolvira::test
