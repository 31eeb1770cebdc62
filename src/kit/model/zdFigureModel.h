#pragma once

#include <concepts>

#include "model/zdModel.h"

namespace zandparts {

/// The model of a figure: its value type and its rules. The figure's header names it, so that the
/// component table can register it, and the figure's rules file makes it (see model/zdRules.h).
template <class Figure, class Rules>
class zdFigureModel : public zdModel {
 public:
  zdFigureModel() requires std::default_initializable<Figure>;
  /// A polygon, which has as many vertices as it is asked for.
  explicit zdFigureModel(int vertexCount) requires std::constructible_from<Figure, int>;

 private:
  void DeclareVariables(zdDeclarer& declare) const override;
  bool IsHidden(const zdRole& role) const override;
  bool CheckFixedInputs(const zdVariables& fixed, zdFreeList& free) const override;
  void ChooseHeld(zdDrivingList& driving) const override;
};

}  // namespace zandparts
