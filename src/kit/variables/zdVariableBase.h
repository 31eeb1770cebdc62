#pragma once

#include <zandparts/zdIStateVariable.h>

#include <memory>
#include <string>
#include <vector>

#include "variables/zdRole.h"
#include "zdObject.h"

namespace zandparts {

class zdGeometry;
class zdHandleSet;

/// A state variable, less the interface of its kind. It keeps no value: Compute hands its role
/// and the map to the figure's geometry.
class zdVariableBase : public zdObject<zdIStateVariable, zdIModelVariable>, public zdRole {
 public:
  /// Known to the library alone, which tells its own variables from a host's by it.
  static constexpr nsIID kIID = "5F0B6C1E-7A43-4D0B-9C55-2E8D41A7B9D3"_id;

  /// The variable behind any of its faces, without a new reference; null if it is not one of ours.
  static zdVariableBase* From(nsISupports* face);

  zdVariableBase(std::string name, const zdRole& role, std::shared_ptr<const zdGeometry> geometry)
      : zdRole(role), mName(std::move(name)), mGeometry(std::move(geometry)) {}

  NS_IMETHOD GetName(nsAString& name) final;
  NS_IMETHOD GetValueType(zdValueType* type) final { return NS_Answer(type, ValueType()); }
  NS_IMETHOD GetCategory(std::int32_t* category) final { return NS_Answer(category, Category()); }
  NS_IMETHOD Compute(zdIValueMap* handles, zdIValue** value) final;

  NS_IMETHOD_(zdKind) GetKind() final { return Kind(); }
  NS_IMETHOD SetInputs(zdIVariableList* handles) final;
  NS_IMETHOD_(void) Detach() final;

  /// All variables of a model share one set of inputs.
  void SetInputs(std::shared_ptr<const zdHandleSet> inputs);

  const std::string& Name() const { return mName; }
  /// Each model has a geometry of its own, so this also says whose variable this is.
  const zdGeometry& Geometry() const { return *mGeometry; }
  /// The next vertex of a point, or the partner of a component. A host can cut a link or lead it to
  /// another model; then, as when there never was one, this is null.
  zdVariableBase* Link() const { return Sibling(mLink); }
  /// The same for a point, or for the point of a coordinate.
  zdVariableBase* NextVertex() const;

 protected:
  void* FindFace(const nsIID& iid) override;

  // The kind faces of the variables that GetSource and GetLink answer with.
  nsCOMPtr<nsISupports> mSource;
  nsCOMPtr<nsISupports> mLink;

 private:
  zdVariableBase* Sibling(nsISupports* face) const;

  const std::string mName;  // ASCII, and short enough to need no allocation.
  const std::shared_ptr<const zdGeometry> mGeometry;
  std::shared_ptr<const zdHandleSet> mInputs;
  int mReads = 0;  // How many of the inputs the value needs.
};

using zdVariables = std::vector<nsCOMPtr<zdVariableBase>>;

/// Null if none of the variables has that role.
zdVariableBase* FindByRole(const zdVariables& variables, const zdRole& role);

}  // namespace zandparts
