// The rules for fixing and holding that the parallelogram, the rectangle and the rhombus share.
#pragma once

#include "model/zdRules.h"

namespace zandparts {

/// A fixed side takes the opposite one out of `free`; the two together are refused.
bool CheckOppositeSides(const zdGiven<4>& given, zdFreeList& free);

/// The hold rule of the rectangle and the rhombus when no vertex is driven: a side keeps its start,
/// unless the mouse drags it, and sizes keep vertex 1.
void HoldCornerForSideOrSize(zdDrivingList& driving);

}  // namespace zandparts
