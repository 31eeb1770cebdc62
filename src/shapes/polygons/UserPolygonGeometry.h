#pragma once

#include "UserPolygon.h"
#include "figure/zdGeometryOf.h"

namespace zandparts {

/// The user polygon computes in its own way. A host asks for every vertex on each step of a drag,
/// so a vertex is not allowed to cost a reading of them all; and what is measured from a vertex
/// that cannot be read fails, where other figures count it as zero.
class UserPolygonGeometry : public zdGeometryOf<UserPolygon> {
 public:
  using zdGeometryOf::zdGeometryOf;

  /// It reads what it needs in its own way.
  int ReadsFor(const zdRole&, const zdHandleSet&) const override { return 0; }
  nsresult Compute(const zdRole& role, const zdHandleSet& handles, int /*reads*/,
                   zdIStateSystemService& service, zdIValueMap& map, zdKnownValue& /*known*/,
                   zdIValue** value) const override;

 private:
  std::optional<zdQuantity> EvaluateFromAll(const zdRole& role, const zdHandleSet& handles,
                                            zdIValueMap& map) const;
};

}  // namespace zandparts
