// The fourteen kinds of variable: zdVariableBase with the interface of a kind.
#pragma once

#include "geometry/zdBox.h"
#include "variables/zdVariableBase.h"

namespace zandparts {

// Joins the shared work of zdVariableBase to the interface of one kind. Both bases lead to
// nsISupports, so the object has several faces, and the overrides below send counting and queries
// from each of them to one place. The classes further down add the getters of their kind on top of
// the source and link kept in the base.
template <class Interface>
class zdKindVariable : public zdVariableBase, public Interface {
 public:
  zdKindVariable(std::string name, const zdRole& role, std::shared_ptr<const zdGeometry> geometry,
                 nsISupports* source, nsISupports* link)
      : zdVariableBase(std::move(name), role, std::move(geometry)) {
    // Both are counted references, so two variables linked to each other stay alive until one of
    // the links is cleared.
    mSource = source;
    mLink = link;
  }

  // Interface inherits these three without a body. Forwarding them gives a caller with the kind
  // face the same count and the same answers as a caller with a face of the base.
  NS_IMETHOD QueryInterface(const nsIID& iid, void** result) final {
    return zdVariableBase::QueryInterface(iid, result);
  }
  NS_IMETHOD_(nsrefcnt) AddRef() final { return zdVariableBase::AddRef(); }
  NS_IMETHOD_(nsrefcnt) Release() final { return zdVariableBase::Release(); }

  Interface* KindFace() { return this; }

 protected:
  template <class Face>
  Face* SourceAs() const {
    // The cast is unchecked and holds only if the stored pointer came from this very Face, as
    // KindFace returns it. Another face of the same variable can have a different address and must
    // not be stored.
    return static_cast<Face*>(mSource.get());
  }
  template <class Face>
  Face* LinkAs() const {
    return static_cast<Face*>(mLink.get());
  }

 private:
  void* FindFace(const nsIID& iid) final {
    // The void* carries a bare address that the caller will read as an Interface, so it has to
    // come from KindFace and not from this.
    return iid == Interface::kIID ? KindFace() : zdVariableBase::FindFace(iid);
  }
};

/// A whole variable that has a mode.
template <class Interface, class Mode>
class zdModeVariable : public zdKindVariable<Interface> {
 public:
  using zdKindVariable<Interface>::zdKindVariable;

  NS_IMETHOD_(Mode) GetMode() final { return this->template WholeMode<Mode>(); }
};

/// One number of a whole variable.
template <class Interface, class Mode, class WholeFace>
class zdPartialVariable : public zdKindVariable<Interface> {
 public:
  using zdKindVariable<Interface>::zdKindVariable;

  NS_IMETHOD_(Mode) GetMode() final { return this->template ComponentMode<Mode>(); }
  NS_IMETHOD_(WholeFace*) GetSource() final { return this->template SourceAs<WholeFace>(); }
};

/// One number of a whole variable, with a partner.
template <class Interface, class Mode, class WholeFace>
class zdComponentVariable final : public zdPartialVariable<Interface, Mode, WholeFace> {
 public:
  using zdPartialVariable<Interface, Mode, WholeFace>::zdPartialVariable;

  NS_IMETHOD_(Interface*) GetLink() override { return this->template LinkAs<Interface>(); }
  // Once the variable is detached, SetLinkFace ignores the new partner.
  NS_IMETHOD_(void) SetLink(Interface* partner) override { this->SetLinkFace(partner); }
};

class zdPointVariableBase final : public zdModeVariable<zdIPointKind, zdPointMode> {
 public:
  using zdModeVariable::zdModeVariable;

  NS_IMETHOD_(std::int32_t) GetSource() override { return VertexIndex(); }
  NS_IMETHOD_(zdIPointKind*) GetLink() override { return LinkAs<zdIPointKind>(); }
  NS_IMETHOD_(void) SetLink(zdIPointKind* next) override { SetLinkFace(next); }
};

class zdVectorVariableBase final : public zdModeVariable<zdIVectorKind, zdVectorMode> {
 public:
  using zdModeVariable::zdModeVariable;

  NS_IMETHOD_(zdIPointKind*) GetSource() override { return SourceAs<zdIPointKind>(); }
  NS_IMETHOD_(zdIPointKind*) GetLink() override { return LinkAs<zdIPointKind>(); }
};

class zdInteriorAngleVariableBase final : public zdKindVariable<zdIInteriorAngleKind> {
 public:
  using zdKindVariable::zdKindVariable;

  // The mode of this kind is the point given as its source, not an enum value.
  NS_IMETHOD_(zdIPointKind*) GetMode() override { return SourceAs<zdIPointKind>(); }
};

class zdBoundsCornerVariableBase final : public zdModeVariable<zdIBoundsCornerKind, zdCornerMode> {
 public:
  using zdModeVariable::zdModeVariable;

  NS_IMETHOD_(void) GetExtent(double* const* points, std::uint32_t count, double& maxX,
                              double& minX, double& maxY, double& minY) override {
    // The cast picks the const overload; without it the call would match this same function and
    // recurse without end.
    GetExtent(static_cast<const double* const*>(points), count, maxX, minX, maxY, minY);
  }

  NS_IMETHOD_(void) GetExtent(const double* const* points, std::uint32_t count, double& maxX,
                              double& minX, double& maxY, double& minY) override {
    // With no points, the four results keep what the caller put in them.
    if (!points || count == 0) return;
    // Starting from the first point rather than from zero keeps the origin out of the box. The
    // points (2, 5) and (-1, 7) give maxX 2, minX -1, maxY 7 and minY 5.
    zdBox box = zdBox::Around({points[0][0], points[0][1]});
    for (std::uint32_t i = 1; i < count; ++i) box.Include({points[i][0], points[i][1]});
    maxX = box.topRight.x;
    minX = box.bottomLeft.x;
    maxY = box.topRight.y;
    minY = box.bottomLeft.y;
  }
};

using zdPairVariableBase = zdModeVariable<zdIPairKind, zdPairMode>;
using zdSizePairVariableBase = zdModeVariable<zdISizePairKind, zdSizePairMode>;
using zdCoordinateVariableBase = zdComponentVariable<zdICoordinateKind, zdAxis, zdIPointKind>;
using zdVectorComponentVariableBase =
    zdComponentVariable<zdIVectorComponentKind, zdVectorComponentMode, zdIVectorKind>;
using zdPairComponentVariableBase =
    zdComponentVariable<zdIPairComponentKind, zdPairComponentMode, zdIPairKind>;
using zdSizeComponentVariableBase =
    zdComponentVariable<zdISizeComponentKind, zdSizeComponentMode, zdISizePairKind>;
using zdBoundsCoordinateVariableBase =
    zdPartialVariable<zdIBoundsCoordinateKind, zdAxis, zdIBoundsCornerKind>;
using zdPivotLineVariableBase = zdKindVariable<zdIPivotLineKind>;
using zdWindednessVariableBase = zdKindVariable<zdIWindednessKind>;
using zdMouseMoveVariableBase = zdKindVariable<zdIMouseMoveKind>;

}  // namespace zandparts
