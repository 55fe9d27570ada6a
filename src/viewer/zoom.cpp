#include "viewer/zoom.h"

#include <algorithm>
#include <cmath>

namespace tolvira {

namespace {

// The bound for a zoom of side: kMaxZoomedSide, or the side itself when it is larger.
std::int32_t limitFor(std::int32_t side) { return std::max(side, kMaxZoomedSide); }

}  // namespace

std::int32_t roundSide(double x, std::int32_t limit) {
  // Clamping first keeps the conversion defined for every product, however large.
  if (!(x > 0)) return 0;
  if (x >= limit) return limit;
  double whole = std::floor(x);
  const double rest = x - whole;
  if (rest > 0.5 || (rest == 0.5 && std::fmod(whole, 2.0) != 0)) whole += 1;
  return static_cast<std::int32_t>(whole);
}

std::int32_t zoomInSide(std::int32_t side) { return roundSide(side * 1.5, limitFor(side)); }

std::int32_t zoomOutSide(std::int32_t side) { return roundSide(side / 1.5, limitFor(side)); }

std::int32_t steppedSide(std::int32_t side, std::int32_t step) {
  if (step > 0) return roundSide(step * 1.5 * side, limitFor(side));
  if (step < 0) return roundSide(side / (step * 1.5 * -1), limitFor(side));
  return side;
}

std::int32_t nextStep(std::int32_t step) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(step) + 1u);
}

std::int32_t previousStep(std::int32_t step) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(step) - 1u);
}

}  // namespace tolvira
