// The rules that the line and the circle share.
#pragma once

#include "model/zdRules.h"

namespace zandparts {

/// The points and vectors, named "X" and `first` or `second`.
void DeclareTwoPoints(zdDeclarer& declare, const std::string& first, const std::string& second);

/// The hold rule for a drag without a point: the first point stays.
void HoldFirstPoint(zdDrivingList& driving);

}  // namespace zandparts
