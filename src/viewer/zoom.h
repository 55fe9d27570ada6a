#pragma once
// The viewer's zoom arithmetic: a factor of 1.5 per step, computed in floating point and rounded
// half to even, on 32-bit sizes.

#include <cstdint>

namespace tolvira {

/// No zoom takes a side past this many pixels: without a bound, repeated zoom-ins overflow
/// 32 bits and a stretched picture exhausts memory. A side that would pass it is clamped to it
/// (each side on its own), so the picture is then drawn at the clamped size; a side that is
/// already larger (a picture's natural size) is not made larger.
inline constexpr std::int32_t kMaxZoomedSide = 32768;

/// The nearest integer to x, a half going to the even neighbour (229.5 -> 230, 232.5 -> 232),
/// kept within [0, limit].
std::int32_t roundSide(double x, std::int32_t limit = kMaxZoomedSide);

/// One zoom-in step on a side: round(side * 1.5).
std::int32_t zoomInSide(std::int32_t side);
/// One zoom-out step on a side: round(side / 1.5); 1 stays 1.
std::int32_t zoomOutSide(std::int32_t side);
/// The size of a newly shown picture's side for the zoom step: round(step * 1.5 * side) when
/// step > 0, round(side / (step * 1.5 * -1)) when step < 0, the side itself at 0.
std::int32_t steppedSide(std::int32_t side, std::int32_t step);

/// The step after a zoom-in or a zoom-out; the step has no bound and wraps at 32 bits.
std::int32_t nextStep(std::int32_t step);
std::int32_t previousStep(std::int32_t step);

}  // namespace tolvira
