#pragma once

#include "model/zdModel.h"

namespace zandparts {

/// The model of a figure: its value type and its rules. The figure's header names it, so that the
/// component table can register it, and the figure's rules file makes it (see model/zdRules.h).
template <class Figure, class Rules>
class zdFigureModel : public zdModel {
 public:
  using FigureType = Figure;

  /// `blank` is the figure before its handles are read; a polygon's knows its vertex count.
  explicit zdFigureModel(Figure blank = Figure());

 private:
  void DeclareVariables(zdDeclarer& declare) const override;
  bool IsHidden(const zdRole& role) const override;
  bool CheckFixedInputs(const zdVariables& fixed, zdFreeList& free) const override;
  void ChooseHeld(zdDrivingList& driving) const override;
};

}  // namespace zandparts
