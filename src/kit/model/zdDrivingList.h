#pragma once

#include <optional>
#include <utility>

#include "variables/zdVariableBase.h"

namespace zandparts {

enum class zdSolverKind { Move, Rescale, Reshape };

/// The variables whose values a solver needs: the driven ones in the host's order, each followed by
/// what goes with it, and at the end those that the figure's hold rule adds.
class zdDrivingList {
 public:
  zdDrivingList(const zdVariables& modelVariables, const zdVariables& driven);

  /// None if the driven variables call for more than one solver.
  std::optional<zdSolverKind> SolverKind() const;
  const zdVariables& Entries() const { return mEntries; }

  // What is driven. Each coordinate and component counts, so "X1X" with "X1Y" is two vertices.

  const zdVariables& Driven() const { return mDriven; }
  int VertexCount() const { return Count(&zdRole::IsVertex); }
  int SideCount() const { return Count(&zdRole::IsSide); }
  int SizeCount() const { return Count(&zdRole::IsSize); }
  bool HasSize() const { return SizeCount() != 0; }
  bool HasMouseMove() const { return Count(&zdRole::IsMouseMove) != 0; }
  const zdVariableBase& First() const { return *mEntries.front(); }
  /// The first two different vertices or sides, or null where there are fewer.
  std::pair<const zdRole*, const zdRole*> FirstTwo() const;

  // Holding a variable appends it, even if it is listed; the host supplies its present value.

  /// Null holds nothing.
  void Hold(zdVariableBase* variable);
  void Hold(const zdRole& role) { Hold(FindByRole(mModelVariables, role)); }
  void HoldVertex(int index) { Hold(zdRole(zdKind::Point, zdPointMode::Vertex, index)); }
  void HoldSide(int from, int to) {
    Hold(zdRole(zdKind::Vector, zdVectorMode::BetweenVertices, from, to));
  }
  /// Holds the partner of the first entry if that is one number of a size pair.
  void HoldSizePartner();

 private:
  int Count(bool (zdRole::*test)() const) const;
  void Add(zdVariableBase& variable);
  void AddRotationOrScale(const zdVariableBase& component);
  void HoldOnce(zdVariableBase* variable);

  const zdVariables& mModelVariables;
  const zdVariables& mDriven;
  zdVariables mEntries;
};

}  // namespace zandparts
