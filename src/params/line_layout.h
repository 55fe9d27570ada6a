/*
 * Fixes the layout of a parameter file at compile time, as one constant table with a row per line.
 * collectParamLines and applyParamLines both walk it by index, look up each row's control by name
 * and use its kind to choose how the value becomes text or is set from it. The checks at the end
 * stop the build when the numbering or the number of lines of a kind changes.
 */
#pragma once
// The 85 lines of a parameter file: which control each line belongs to and how it is kept.
// The writer, the reader and the tests all walk this one table.

#include <array>
#include <cstddef>
#include <string_view>

namespace tolvira {

// A position line holds the position's text, a number line an up-down's position, a flag line "1"
// or "0", and a drive line a single letter. A new kind also needs a case in each switch of
// param_controls.cpp.
enum class LineKind { position, reserved, text, number, flag, drive, folder };

struct ParamLine {
  int number;                   // 1 to 85
  // Empty for reserved lines, which have no control to look up. Other names must match a component
  // of the fitting class, or loading and saving throw.
  std::u32string_view control;  // the control's name; a position line names its button
  LineKind kind;
};

// Also the array's size: too many rows fail to compile, while missing ones would be filled with
// number 0, which linesInOrder rejects.
inline constexpr std::size_t kParamLineCount = 85;
// Written to each reserved line on saving; on loading those lines are skipped whatever they hold.
inline constexpr std::u32string_view kReservedLine = U"Reserved for future position";

inline constexpr std::array<ParamLine, kParamLineCount> kParamLines = {{
    {1, U"get_1", LineKind::position},
    {2, U"get_2", LineKind::position},
    {3, U"get_3", LineKind::position},
    {4, U"get_4", LineKind::position},
    {5, U"get_5", LineKind::position},
    {6, U"get_6", LineKind::position},
    {7, U"get_7", LineKind::position},
    {8, U"get_8", LineKind::position},
    {9, U"get_9", LineKind::position},
    {10, U"", LineKind::reserved},
    {11, U"", LineKind::reserved},
    {12, U"", LineKind::reserved},
    {13, U"", LineKind::reserved},
    {14, U"", LineKind::reserved},
    {15, U"", LineKind::reserved},
    {16, U"", LineKind::reserved},
    {17, U"", LineKind::reserved},
    {18, U"", LineKind::reserved},
    {19, U"Edit4", LineKind::text},
    {20, U"Edit2", LineKind::text},
    {21, U"UpDown1", LineKind::number},
    {22, U"Edit5", LineKind::text},
    {23, U"Edit3", LineKind::text},
    {24, U"ed_str", LineKind::text},
    {25, U"Edit6", LineKind::text},
    {26, U"Edit7", LineKind::text},
    {27, U"isrepl", LineKind::flag},
    {28, U"RadioButton1", LineKind::flag},
    {29, U"RadioButton2", LineKind::flag},
    {30, U"RadioButton3", LineKind::flag},
    {31, U"iscaps", LineKind::flag},
    {32, U"th", LineKind::flag},
    {33, U"tm", LineKind::flag},
    {34, U"ts", LineKind::flag},
    {35, U"dd", LineKind::flag},
    {36, U"dm", LineKind::flag},
    {37, U"dy", LineKind::flag},
    {38, U"Edit1", LineKind::text},
    {39, U"DriveComboBox1", LineKind::drive},
    {40, U"DirectoryListBox1", LineKind::folder},
    {41, U"fth", LineKind::flag},
    {42, U"ftm", LineKind::flag},
    {43, U"fts", LineKind::flag},
    {44, U"fdd", LineKind::flag},
    {45, U"fdm", LineKind::flag},
    {46, U"fdy", LineKind::flag},
    {47, U"r_byte", LineKind::flag},
    {48, U"r_kbyte", LineKind::flag},
    {49, U"r_mbyte", LineKind::flag},
    {50, U"mask1", LineKind::flag},
    {51, U"mask2", LineKind::flag},
    {52, U"t_step", LineKind::text},
    {53, U"Edit8", LineKind::text},
    {54, U"RadioButton6", LineKind::flag},
    {55, U"RadioButton7", LineKind::flag},
    {56, U"RadioButton8", LineKind::flag},
    {57, U"l_rus", LineKind::flag},
    {58, U"l_eng", LineKind::flag},
    {59, U"RadioButton4", LineKind::flag},
    {60, U"RadioButton5", LineKind::flag},
    {61, U"rnd_lent", LineKind::text},
    {62, U"rnd_str", LineKind::text},
    {63, U"rnd_abc", LineKind::flag},
    {64, U"rnd_123", LineKind::flag},
    {65, U"rnd_user", LineKind::flag},
    {66, U"rnd_upper", LineKind::flag},
    {67, U"rnd_lenn", LineKind::number},
    {68, U"tm_hms", LineKind::flag},
    {69, U"tm_smh", LineKind::flag},
    {70, U"tmf_hms", LineKind::flag},
    {71, U"tmf_smh", LineKind::flag},
    {72, U"dt_dmy", LineKind::flag},
    {73, U"dt_ymd", LineKind::flag},
    {74, U"dtf_dmy", LineKind::flag},
    {75, U"dtf_ymd", LineKind::flag},
    {76, U"setftime", LineKind::flag},
    {77, U"setfdate", LineKind::flag},
    {78, U"repllit", LineKind::flag},
    {79, U"rus2lat", LineKind::flag},
    {80, U"lat2rus", LineKind::flag},
    {81, U"qwerty", LineKind::flag},
    {82, U"qwerty2", LineKind::flag},
    {83, U"", LineKind::reserved},
    {84, U"", LineKind::reserved},
    {85, U"", LineKind::reserved},
}};

// constexpr so that the checks below can run it while compiling.
constexpr std::size_t countLines(LineKind kind) {
  std::size_t n = 0;
  for (const ParamLine& line : kParamLines) n += line.kind == kind ? 1 : 0;
  return n;
}

// Catches a row that was inserted, dropped or swapped without renumbering, since index i must hold
// number i + 1.
constexpr bool linesInOrder() {
  for (std::size_t i = 0; i < kParamLines.size(); ++i)
    if (kParamLines[i].number != static_cast<int>(i) + 1) return false;
  return true;
}

static_assert(linesInOrder(), "the lines are numbered 1 to 85 in file order");
// The seven counts add up to 85: 9 + 12 + 12 + 2 + 48 + 1 + 1. Turning a reserved line into a flag
// means changing two of them.
static_assert(countLines(LineKind::position) == 9);
static_assert(countLines(LineKind::reserved) == 12);
static_assert(countLines(LineKind::text) == 12);
static_assert(countLines(LineKind::number) == 2);
static_assert(countLines(LineKind::flag) == 48);
static_assert(countLines(LineKind::drive) == 1);
static_assert(countLines(LineKind::folder) == 1);

}  // namespace tolvira
