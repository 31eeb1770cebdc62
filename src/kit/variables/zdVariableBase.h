#pragma once

#include <zandparts/zdIStateVariable.h>

#include <memory>
#include <string>
#include <vector>

#include "variables/zdQuantity.h"
#include "variables/zdRole.h"
#include "zdObject.h"

namespace zandparts {

class zdGeometry;
class zdHandleSet;

/// A state variable, less the interface of its kind. It keeps no value: Compute hands its role
/// and the map to the figure's geometry.
class zdVariableBase : public zdObject<zdIStateVariable, zdIModelVariable>, public zdRole {
 public:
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
  /// The next vertex of a point, or the partner of a component. A host can cut a link or lead it to
  /// another model; then, as when there never was one, this is null.
  zdVariableBase* Link() const { return Sibling(mLink); }
  /// The same for a point, or for the point of a coordinate.
  zdVariableBase* NextVertex() const;

 protected:
  void SetLinkFace(nsISupports* link) {
    if (!mDetached) mLink = link;
  }

  // The kind faces of the variables that GetSource and GetLink answer with.
  nsCOMPtr<nsISupports> mSource;
  nsCOMPtr<nsISupports> mLink;

 private:
  zdVariableBase* Sibling(nsISupports* face) const;

  const std::string mName;  // ASCII, and short enough to need no allocation.
  const std::shared_ptr<const zdGeometry> mGeometry;
  std::shared_ptr<const zdHandleSet> mInputs;
  zdKnownValue mKnown;
  int mReads = 0;  // How many of the inputs the value needs.
  // Once its model is gone, a variable could hold a link or an input only in a ring that nothing
  // would cut, and so it takes none.
  bool mDetached = false;
};

using zdVariables = std::vector<nsCOMPtr<zdVariableBase>>;

/// The variables of a model while it lives. A host's object can have every interface that a
/// variable has, so the library knows its own by their identity alone.
class zdRoster {
 public:
  void Enrol(const zdVariables& variables);
  void Clear() { mMembers.clear(); }
  /// The variable behind any of its faces, without a new reference; null if it is not enrolled.
  zdVariableBase* Find(nsISupports* face) const;

 private:
  std::vector<zdVariableBase*> mMembers;  // In the order of their identities' addresses.
};

/// Null if none of the variables has that role.
zdVariableBase* FindByRole(const zdVariables& variables, const zdRole& role);

}  // namespace zandparts
