#pragma once

#include <zandparts/zdIModel.h>

#include "figure/zdGeometryOf.h"
#include "figure/zdGiven.h"
#include "model/zdDeclarer.h"
#include "model/zdDrivingList.h"
#include "model/zdFreeList.h"

namespace zandparts {

/// A vector between vertices that does not run from one vertex to the next, as the sides do.
bool IsChord(const zdRole& role, int vertexCount);

/// The base of every figure's model. A figure gives it a geometry, and fills in four hooks.
class zdModel : public zdObject<zdIModel> {
 public:
  /// Makes a model and has it declare its variables. Without a state system it gets none.
  template <class Model, class... Arguments>
  static nsCOMPtr<zdModel> Create(Arguments... arguments) {
    nsCOMPtr<zdModel> model = new Model(arguments...);
    model->Initialize();
    return model;
  }

  NS_IMETHOD GetHandles(zdIVariableList** handles) final;
  NS_IMETHOD GetUsableVariables(zdIVariableList** usable) final;
  NS_IMETHOD GetParameter(const nsAString& name, zdIStateVariable** variable) final;
  NS_IMETHOD HasParameter(const nsAString& name, PRBool* found) final;
  NS_IMETHOD CreateModelInput(zdIVariableList* driven, zdIModelObject** object) final;
  NS_IMETHOD GetFreeVariables(zdIVariableList* fixed, zdIVariableList** free) final;
  NS_IMETHOD GetModelType(std::uint16_t* type) final { return NS_Answer(type, std::uint16_t{2}); }

 protected:
  /// `constraintLimit` is how many points and sides can be fixed at once.
  zdModel(std::shared_ptr<const zdGeometry> geometry, int constraintLimit)
      : mGeometry(std::move(geometry)), mConstraintLimit(constraintLimit) {}
  ~zdModel() override { ClearVariables(); }

  int VertexCount() const { return mGeometry->VertexCount(); }

  virtual void DeclareVariables(zdDeclarer& declare) const { declare.DeclareVertexVariables(); }

  /// A hidden variable can be read but not driven. Unless the figure says otherwise, these are the
  /// vectors between vertices that are not sides of the ring.
  virtual bool IsHidden(const zdRole& role) const;

  /// The figure's own rule for a fixed set that has passed the common one. Takes out of `free` what
  /// the set determines; false refuses it.
  virtual bool CheckFixedInputs(const zdVariables& fixed, zdFreeList& free) const = 0;

  /// The figure's hold rule: adds what stays still while an accepted set is dragged.
  virtual void ChooseHeld(zdDrivingList& driving) const = 0;

 private:
  void Initialize();
  void ClearVariables();

  nsresult Find(const nsAString& name, zdVariableBase*& variable) const;
  std::optional<zdFreeList> FindFree(const zdVariables& fixed) const;
  /// A new host list; fails, and says so, without a state system, and fails for a model that has no
  /// variables.
  nsresult NewList(nsCOMPtr<zdIVariableList>& list) const;
  nsresult Publish(const zdVariables& variables, zdIVariableList** list) const;

  const std::shared_ptr<const zdGeometry> mGeometry;
  const int mConstraintLimit;
  zdVariables mVariables;
  zdVariables mUsable;
  std::shared_ptr<const zdHandleSet> mHandles;
};

}  // namespace zandparts
