#include "geometry/geometry.h"

// The geometry is all constexpr; this unit gives the library a translation unit and checks
// the worked values at compile time.
namespace vomakl {
namespace {
constexpr BoardGeometry kSample = boardGeometry({26, 8, 16, 16, 4}, 10);
static_assert(kSample.snapToFleetCell(kSample.fleetLeft() - 30, kSample.radarTop()).col == 0);
static_assert(kSample.snapToFleetCell(kSample.fleetLeft() - 39, kSample.radarTop()).col == -1);
static_assert(cellSizeForScreen(1000) == 26 && cellSizeForScreen(1001) == 40);
}  // namespace
}  // namespace vomakl
