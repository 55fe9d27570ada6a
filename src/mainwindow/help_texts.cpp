/*
 * Builds the full list of help texts in one call, as plain data that names its controls instead of
 * pointing at them. Most rows are written out singly; the element buttons and the position buttons
 * come from two loops, since their texts differ only by a word or a digit. fillHelpTable uses each
 * row number as an index into its table, so the numbers given here decide where a text lands, and
 * a number left out leaves that table row untouched.
 */
#include "mainwindow/help_texts.h"

#include <utility>

namespace tolvira {

namespace {

// The nine element buttons, in the order of their rows 21 to 29.
struct ElementWords {
  // This and the two words below point at string literals, which last as long as the program, so
  // nothing here is owned or freed.
  const char32_t* control;
  const char32_t* rus;
  const char32_t* eng;
};
// The entry at index i becomes row 21 + i, so pic_rnd at index 8 gets row 29. A tenth entry would
// land on row 30, which get_1 also uses and would overwrite.
constexpr ElementWords kElementWords[] = {
    {U"pic_name", U"имя", U"name"},
    {U"pic_nn", U"счетчик", U"counter"},
    {U"pic_time", U"время", U"time"},
    {U"pic_date", U"дата", U"date"},
    {U"pic_str", U"строка", U"string"},
    {U"pic_size", U"размер", U"size"},
    {U"pic_ftime", U"время файла", U"file time"},
    {U"pic_fdate", U"дата файла", U"file date"},
    {U"pic_rnd", U"случайная строка", U"random string"},
};

}  // namespace

// A row number must stay below kHelpTableSize (200), as fillHelpTable indexes without a check, and
// below kHelpLookupRows (150) for gethelp to find it. The highest one used is 111.
std::vector<HelpText> helpTexts(const Text& makerEmail) {
  std::vector<HelpText> texts;
  // 88 rows written out, 9 element rows and 9 position rows. This is only a capacity: a different
  // number of rows would still be stored correctly.
  texts.reserve(106);
  // The texts are taken by value and moved on, so a literal or a joined text is built once and not
  // copied again.
  auto add = [&texts](int row, Text control, Text rus, Text eng) {
    texts.push_back(HelpText{row, std::move(control), std::move(rus), std::move(eng)});
  };

  add(0, U"DirectoryListBox1", U"Путь к файлам", U"Path to files");
  add(1, U"FileListBox1", U"Выделите файлы для переименования", U"Select files to rename");
  add(3, U"DriveComboBox1", U"Рабочий диск", U"Work disk");
  add(4, U"Edit1", U"Маски для фильтра файлов. Через точку с запятой без пробелов.", U"File mask");
  // The address is joined into the Russian text only; the English one is the same for every
  // makerEmail.
  add(8, U"Label3", U"Письмо автору на " + makerEmail, U"Letter to Brelvox");
  add(9, U"SpeedButton7", U"Просмотр графических файлов", U"Preview image-files");
  add(10, U"SpeedButton3", U"ПУСК!", U"START!");
  add(11, U"Image1", U"Домашняя страница Brelvox", U"Homesite Brelvox");
  add(12, U"ProgressBar1", U"Градусник процесса", U"Process gauge");
  add(13, U"StatusBar1", U"Строка помощи", U"Help string");
  add(14, U"TabSheet1", U"Главная панель", U"Main bar");
  add(15, U"Edit4", U"Маска для нового типа файла", U"New extention mask");
  add(16, U"SpeedButton4", U"Сохранить параметры", U"Save parameters");
  add(17, U"SpeedButton5", U"Восстановить параметры", U"Load parameters");
  // Row 18 holds Russian in both fields and row 19 English in both, so each of these two controls
  // is described in one language whichever is chosen.
  add(18, U"l_rus", U"Строка помощи на русском", U"Строка помощи на русском");
  add(19, U"l_eng", U"Help string on english", U"English help string");

  // Rows 21-29: the element buttons, one text pattern around each element's word.
  int row = 21;
  // The third entry, pic_time, gets row 23 and the English text: Element "time". Drag it to new
  // name position. The words are wrapped in Text because two plain character pointers cannot be
  // joined with +.
  for (const ElementWords& words : kElementWords) {
    add(row++, words.control,
        U"Елемент \"" + Text(words.rus) + U"\". Перетащите его в любую позицию нового имени",
        U"Element \"" + Text(words.eng) + U"\". Drag it to new name position");
  }
  // Rows 30-38: the position buttons get_1 to get_9; row 29 + N belongs to position N.
  for (int n = 1; n <= 9; ++n) {
    // One character is enough as n stops at 9. For n = 3 the digit is "3", the control get_3 and
    // the row 32.
    const Text digit(1, static_cast<char32_t>(U'0' + n));
    add(29 + n, U"get_" + digit, U"Позиция " + digit + U" нового имени. Нажмите чтобы очистить",
        U"New name position " + digit + U". Push to reset");
  }

  // From here to row 91 each TabSheet row comes just before the rows on that panel's subject, so a
  // new text for a subject needs a free number elsewhere; the order does not affect the lookup.
  add(39, U"PageControl1", U"Вкладки настроек параметров", U"Parameter bars");
  add(40, U"TabSheet2", U"Панель настройки элемента \"имя\"", U"Element \"name parameters bar\"");
  add(41, U"Edit3", U"Маска существующего имени файла", U"File name mask");
  add(42, U"mask1", U"Маска по позиции в имени", U"Position mask");
  add(43, U"mask2", U"Последовательная маска", U"Consequent mask");
  add(44, U"TabSheet3", U"Панель настройки элемента \"счетчик\"",
      U"Element \"counter\" parameters bar");
  // The field and its up-down have a row each, because gethelp matches the exact control and does
  // not fall back to a neighbour or parent.
  add(45, U"Edit2", U"Размерность счетчика", U"Counter length");
  add(46, U"UpDown1", U"Изменение размерности счетчика", U"Change counter length");
  add(47, U"Edit5", U"Начальный номер", U"Start number");
  add(48, U"t_step", U"Шаг счетчика", U"Counter step");
  add(49, U"RadioButton6", U"Цифровой счетчик", U"Numeric counter");
  add(50, U"RadioButton7", U"Буквенный счетчик", U"ABC counter");
  add(51, U"RadioButton8", U"Произвольный счетчик", U"Custom counter");
  add(52, U"Edit8", U"Символы счетчика", U"Custom counter symbols");
  // One panel serves two elements: rows 54 to 56 describe the parts of the current time, rows 57
  // to 59, with an f before the name, those of the file's time.
  add(53, U"TabSheet4", U"Панель настройки элементов \"время\" и \"время файла\"",
      U"Elements \"time\" and \"file time\" parameters bar");
  add(54, U"th", U"Добавить в имя текущий час", U"Add current hour");
  add(55, U"tm", U"Добавить в имя текущую минуту", U"Add current minute");
  add(56, U"ts", U"Добавить в имя текущую секунду", U"Add current second");
  add(57, U"fth", U"Добавить в имя час создания/коррекции файла", U"Add file create/edit hour");
  add(58, U"ftm", U"Добавить в имя минуту создания/коррекции файла",
      U"Add file create/edit minute");
  add(59, U"fts", U"Добавить в имя секунду создания/коррекции файла",
      U"Add file create/edit second");
  // The same split for dates: rows 61 to 63 for the current date, rows 64 to 66 for the file's.
  add(60, U"TabSheet5", U"Панель настройки элементов \"дата\" и \"дата файла\"",
      U"Elements \"date\" and \"file date\" parameters bar");
  add(61, U"dd", U"Добавить в имя текущий день", U"Add current day");
  add(62, U"dm", U"Добавить в имя текущий месяц", U"Add current month");
  add(63, U"dy", U"Добавить в имя текущий год", U"Add current year");
  add(64, U"fdd", U"Добавить в имя день создания/коррекции файла", U"Add file create/edit day");
  add(65, U"fdm", U"Добавить в имя месяц создания/коррекции файла", U"Add file create/edit month");
  add(66, U"fdy", U"Добавить в имя год создания/коррекции файла", U"Add file create/edit year");
  add(67, U"TabSheet6", U"Панель настройки элемента \"строка\"",
      U"Element \"string\" parameters bar");
  add(68, U"ed_str", U"Любая строка", U"String");
  add(69, U"TabSheet7", U"Панель настройки замены", U"Replacer parameters bar");
  add(70, U"isrepl", U"Выключатель режима замены символов в конечном имени",
      U"Replace mode switcher");
  // The two Russian texts form one sentence across rows 71 and 72, joined by their dots, so they
  // should be changed together.
  add(71, U"Edit6", U"Эта строка будет заменена... (заменяемая строка)", U"Search string");
  add(72, U"Edit7", U"...этой срокой (заменяющая строка)", U"New string");
  add(73, U"TabSheet8", U"Панель настройки изменения регистра букв", U"Caps parameters bar");
  add(74, U"iscaps", U"Выключатель режима изменения регистра букв в конечном имени",
      U"Caps mode switcher");
  add(75, U"RadioButton1", U"Все маленькие", U"All smallcaps");
  add(76, U"RadioButton2", U"Все большие", U"All upcaps");
  add(77, U"RadioButton3", U"Инверсия", U"Invert caps");
  add(78, U"RadioButton4", U"Первая большая, остальные маленькие", U"First up, other smallcaps");
  add(79, U"RadioButton5", U"Первая маленькая, остальные большие", U"Firls smallcaps, other up");
  add(80, U"TabSheet9", U"Панель настройки элемента \"размер\"",
      U"Element \"size\" parameters bar");
  // The multipliers quoted in rows 81 to 83 are 1, 1024 and 1048576, the last written as a
  // product.
  add(81, U"r_byte", U"Размер в байтах (множитель 1)", U"Size in bytes (multiplicator 1)");
  add(82, U"r_kbyte", U"Размер в К-байтах (множитель 1024)",
      U"Size in K-bytes (multiplicator 1024)");
  add(83, U"r_mbyte", U"Размер в М-байтах (множитель 1024*1024)",
      U"Size in M-bytes (multiplicator 1024*1024)");
  add(84, U"TabSheet10", U"Панель настройки эелемента \"случайная строка\" ",
      U"Element \"rendom string\" parameters bar");
  add(85, U"rnd_lent", U"Длинна случайной строки", U"Random string length");
  add(86, U"rnd_lenn", U"Изменение длинны случайной строки", U"Change length");
  add(87, U"rnd_abc", U"Случайная строка из латинских букв", U"Random letters");
  add(88, U"rnd_123", U"Случайная строка из цифр", U"Random digitals");
  add(89, U"rnd_str", U"Символы для случайной строки", U"Symbols for random");
  add(90, U"rnd_upper", U"Изменение регистра символов", U"Change caps");
  add(91, U"rnd_user", U"Случайная строка из набора символов", U"Random symbols");
  add(92, U"save_def", U"Сохранить настройки по умолчанию", U"Save default parameters");
  // Row 93 is not used. Its table entry keeps a null control, which gethelp cannot return since it
  // leaves early for a null control.
  add(94, U"tm_hms", U"Время в формате час:минута:секунда", U"Time as hour:minute:second");
  add(95, U"tm_smh", U"Время в формате секунда:минута:час", U"Time as second:minute:hour");
  add(96, U"tmf_hms", U"Время файла в формате час:минута:секунда",
      U"Filetime as hour:minute:second");
  add(97, U"tmf_smh", U"Время файла в формате секунда:минута:час",
      U"Filetime as second:minute:hour");
  add(98, U"dt_dmy", U"Дата в формате день/месяц/год", U"Date as day/month/year");
  add(99, U"dt_ymd", U"Дата в формате год/месяц/день", U"Date as year/month/day");
  add(100, U"dtf_dmy", U"Дата файла в формате день/месяц/год", U"Filedate as day/month/year");
  add(101, U"dtf_ymd", U"Дата файла в формате год/месяц/день", U"Filedate as year/month/day");
  add(102, U"setftime", U"Переключатель установки времени файла", U"Set file time on/off");
  add(103, U"setfdate", U"Переключатель установки даты файла", U"Set file date on/off");
  add(104, U"dtp1p", U"Время которое будет установлено у файлов", U"New time for files");
  add(105, U"dtp2p", U"Дата которая будет установлена у файлов", U"New date for files");
  add(106, U"b_refresh", U"Обновить список", U"Refresh filelist");
  add(107, U"repllit", U"Выключатель режима замены букв русского и латинского алфавита", U"");
  add(108, U"rus2lat", U"Замена русских букв на латинские транслитом", U"");
  add(109, U"lat2rus", U"Замена латинских букв русскими транслитом", U"");
  add(110, U"qwerty", U"Замена русских букв латинскими по клавиатуре", U"");
  add(111, U"qwerty2", U"Замена латинских букв русскими по клавиатуре", U"");
  return texts;
}

}  // namespace tolvira
