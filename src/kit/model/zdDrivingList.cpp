/*
 * Works out which solver the driven variables call for and which further values it needs. The
 * constructor passes each driven variable to Add, which appends it and then whatever must go with
 * it. SolverKind, the counts and FirstTwo look only at mDriven, so held variables do not affect
 * them. Both lists are kept by reference and must outlive this object.
 */
#include "model/zdDrivingList.h"

#include <algorithm>

namespace zandparts {
namespace {

std::optional<zdSolverKind> SolverKindOf(const zdRole& role) {
  if (role.Is(zdPointMode::Pivot) || role.Is(zdKind::PivotLine)) return zdSolverKind::Move;
  if (role.Is(zdPointMode::Position) || role.Is(zdPointMode::VertexCopy) || role.Is(zdKind::Pair)) {
    return zdSolverKind::Rescale;
  }
  if (role.IsVertex() || role.Is(zdKind::Vector)) return zdSolverKind::Reshape;
  return std::nullopt;
}

template <class KindOrMode>
bool Has(const zdVariables& list, KindOrMode kindOrMode) {
  return std::ranges::any_of(list, [=](const zdRole* role) { return role->Is(kindOrMode); });
}

}  // namespace

zdDrivingList::zdDrivingList(const zdVariables& modelVariables, const zdVariables& driven)
    : mModelVariables(modelVariables), mDriven(driven) {
  for (zdVariableBase* variable : driven) Add(*variable);
}

void zdDrivingList::Add(zdVariableBase& variable) {
  HoldOnce(&variable);
  const zdKind kind = variable.Kind();
  // Driving "X1X" also lists "X1Y", and if "X1Y" is driven too it is not listed again. The pivot's
  // Y has no link, and the null adds nothing.
  if (kind == zdKind::Coordinate) HoldOnce(variable.Link());
  if (kind == zdKind::VectorComponent) Hold(variable.Link());
  if (kind == zdKind::PairComponent) AddRotationOrScale(variable);

  // A rescale needs a place and a size, and a move both the pivot and its line.
  if (variable.Is(zdPointMode::Position) && !Has(mDriven, zdKind::Pair)) {
    Hold(zdRole(zdKind::Pair, zdPairMode::Scale));
  } else if (variable.Is(zdKind::Pair) && !Has(mEntries, zdPointMode::Position)) {
    // This looks at the entries, not only at what is driven, because an earlier pair may have
    // brought the position in already. With "Rotation" and "Scale" driven, the first adds "Xp" and
    // the second finds it there.
    Hold(zdRole(zdKind::Point, zdPointMode::Position));
  } else if (variable.Is(zdPointMode::Pivot) && !Has(mDriven, zdKind::PivotLine)) {
    Hold(zdRole(zdKind::PivotLine));
  } else if (variable.Is(zdKind::PivotLine) && !Has(mDriven, zdPointMode::Pivot)) {
    Hold(zdRole(zdKind::Point, zdPointMode::Pivot));
  }
}

// "Rotation" goes with a measure and a measure with "Rotation", as far as the links lead there:
// where "Scale" is the only measure, it has no link.
void zdDrivingList::AddRotationOrScale(const zdVariableBase& component) {
  const auto isPartner = [&](const zdRole* driven) {
    return driven->Kind() == zdKind::PairComponent &&
           driven->IsRotation() != component.IsRotation();
  };
  // "Area" alone brings in "Rotation"; "Area" driven with "Rotation" brings in neither.
  if (!component.Link() || std::ranges::any_of(mDriven, isPartner)) return;
  using enum zdPairComponentMode;
  Hold(
      zdRole(zdKind::Pair, zdPairMode::Scale).Component(component.IsRotation() ? Scale : Rotation));
}

std::optional<zdSolverKind> zdDrivingList::SolverKind() const {
  std::optional<zdSolverKind> chosen;
  for (const zdRole* variable : mDriven) {
    const std::optional<zdSolverKind> kind = SolverKindOf(*variable);
    // "X1" with "Xp" asks for both a reshape and a rescale, so there is no answer. A variable
    // without a kind of its own, such as "Width", goes along with whatever the others choose, and
    // alone ends as a reshape.
    if (kind && chosen && kind != chosen) return std::nullopt;
    if (kind) chosen = kind;
  }
  return chosen.value_or(zdSolverKind::Reshape);
}

int zdDrivingList::Count(bool (zdRole::*test)() const) const {
  return static_cast<int>(
      std::ranges::count_if(mDriven, [test](const zdRole* role) { return (role->*test)(); }));
}

std::pair<const zdRole*, const zdRole*> zdDrivingList::FirstTwo() const {
  const zdRole* first = nullptr;
  for (const zdRole* role : mDriven) {
    if (!role->IsVertex() && !role->IsSide()) continue;
    if (!first) first = role;
    // Components are compared by their wholes, so "X1X", "X1Y", "X2X" gives "X1X" and "X2X".
    if (role->Whole() != first->Whole()) return {first, role};
  }
  return {first, nullptr};
}

void zdDrivingList::Hold(zdVariableBase* variable) {
  if (variable) mEntries.push_back(variable);
}

void zdDrivingList::HoldOnce(zdVariableBase* variable) {
  if (std::find(mEntries.begin(), mEntries.end(), variable) == mEntries.end()) Hold(variable);
}

void zdDrivingList::HoldSizePartner() {
  // First() needs at least one entry.
  if (First().IsSize()) Hold(First().Link());
}

}  // namespace zandparts
