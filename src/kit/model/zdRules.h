// What a figure's rules file is written with, and how the kit makes the figure's model of them.
#pragma once

#include "figure/zdDragFrame.h"
#include "figure/zdGiven.h"
#include "figure/zdSketch.h"
#include "model/zdFigureModel.h"

namespace zandparts {

/// A figure's rules are a class of static members, which its rules file defines:
///
///     static constexpr int kConstraintLimit;  // How many points and sides can be fixed at once.
///     static bool CheckFixedInputs(const zdVariables& fixed, zdFreeList& free);
///     static void ChooseHeld(zdDrivingList& driving);
///     class Drag;  // See zdDragFrame.
///
/// and, where the figure differs from the usual, any of
///
///     static void DeclareVariables(zdDeclarer& declare);
///     static bool IsHidden(const zdRole& role);
///     static std::int32_t Windedness(const Figure& before, const Figure& after);
///     using Geometry = ...;  // A zdGeometryOf<Figure> that computes in its own way.
///
/// Rules that settle the windedness as they go derive from zdWindedByRules. A polygon may have no
/// constraint limit, and its rules are also given the vertex count as the last argument. The rules
/// file ends with `template class zdFigureModel<Figure, Rules>;`, which makes the model.
template <class Figure, class Rules>
std::shared_ptr<const zdGeometry> MakeGeometry(Figure blank) {
  if constexpr (requires { typename Rules::Geometry; }) {
    return std::make_shared<zdDragFrame<typename Rules::Geometry, Rules>>(std::move(blank));
  } else {
    return std::make_shared<zdDragFrame<zdGeometryOf<Figure>, Rules>>(std::move(blank));
  }
}

/// The base of the rules of a figure whose windedness is settled by its rules, as they lay the
/// figure out, and not afterwards by its area.
struct zdWindedByRules {
  template <class Figure>
  static std::int32_t Windedness(const Figure& /*before*/, const Figure& after) {
    return after.windedness;
  }
};

/// A figure without a limit can have all its vertices fixed.
template <class Rules>
constexpr int ConstraintLimit(int vertexCount) {
  if constexpr (requires { Rules::kConstraintLimit; }) return Rules::kConstraintLimit;
  return vertexCount;
}

template <class Figure, class Rules>
zdFigureModel<Figure, Rules>::zdFigureModel(Figure blank)
    : zdModel(MakeGeometry<Figure, Rules>(blank), ConstraintLimit<Rules>(blank.VertexCount())) {}

template <class Figure, class Rules>
void zdFigureModel<Figure, Rules>::DeclareVariables(zdDeclarer& declare) const {
  if constexpr (requires { Rules::DeclareVariables(declare); }) {
    Rules::DeclareVariables(declare);
  } else {
    zdModel::DeclareVariables(declare);
  }
}

template <class Figure, class Rules>
bool zdFigureModel<Figure, Rules>::IsHidden(const zdRole& role) const {
  if constexpr (requires { Rules::IsHidden(role, VertexCount()); }) {
    return Rules::IsHidden(role, VertexCount());
  } else if constexpr (requires { Rules::IsHidden(role); }) {
    return Rules::IsHidden(role);
  } else {
    return zdModel::IsHidden(role);
  }
}

template <class Figure, class Rules>
bool zdFigureModel<Figure, Rules>::CheckFixedInputs(const zdVariables& fixed,
                                                    zdFreeList& free) const {
  if constexpr (requires { Rules::CheckFixedInputs(fixed, free, VertexCount()); }) {
    return Rules::CheckFixedInputs(fixed, free, VertexCount());
  } else {
    return Rules::CheckFixedInputs(fixed, free);
  }
}

template <class Figure, class Rules>
void zdFigureModel<Figure, Rules>::ChooseHeld(zdDrivingList& driving) const {
  if constexpr (requires { Rules::ChooseHeld(driving, VertexCount()); }) {
    Rules::ChooseHeld(driving, VertexCount());
  } else {
    Rules::ChooseHeld(driving);
  }
}

}  // namespace zandparts
