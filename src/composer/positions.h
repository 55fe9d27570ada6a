#pragma once
// The nine new-name positions and the nine element names a position can hold.

#include <array>
#include <string_view>

#include "platform/text.h"

namespace tolvira {

/// Index 0 is position 1. Empty, an element name, or any other text (which adds nothing).
using Positions = std::array<Text, 9>;

inline constexpr std::u32string_view kPicName = U"pic_name";
inline constexpr std::u32string_view kPicNn = U"pic_nn";
inline constexpr std::u32string_view kPicTime = U"pic_time";
inline constexpr std::u32string_view kPicDate = U"pic_date";
inline constexpr std::u32string_view kPicStr = U"pic_str";
inline constexpr std::u32string_view kPicSize = U"pic_size";
inline constexpr std::u32string_view kPicFtime = U"pic_ftime";
inline constexpr std::u32string_view kPicFdate = U"pic_fdate";
inline constexpr std::u32string_view kPicRnd = U"pic_rnd";

/// The element names in the order of their buttons, left to right.
inline constexpr std::array<std::u32string_view, 9> kElementNames = {
    kPicName, kPicNn, kPicTime, kPicDate, kPicStr, kPicSize, kPicFtime, kPicFdate, kPicRnd};

}  // namespace tolvira
