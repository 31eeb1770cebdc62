#pragma once

#include "nsID.h"
#include "nscore.h"

/// The root of every interface. An interface that can be asked for has a member `kIID`; one that
/// extends another such interface names it as `Extends`.
///
/// Throughout, an object handed out through an out-parameter carries a reference that the caller
/// owns, and a null out-parameter gives NS_ERROR_NULL_POINTER.
class nsISupports {
 public:
  /// Hands out the object's face for an interface, or null with NS_ERROR_NO_INTERFACE.
  NS_IMETHOD QueryInterface(const nsIID& iid, void** result) = 0;
  /// Adds a reference and returns the new count.
  NS_IMETHOD_(nsrefcnt) AddRef() = 0;
  /// Drops a reference and returns the new count. The last one destroys the object.
  NS_IMETHOD_(nsrefcnt) Release() = 0;

 protected:
  ~nsISupports() = default;
};

// The root's identifier is no member, so that an interface without one does not inherit it.
template <class Interface>
inline constexpr nsIID nsIIDOf = Interface::kIID;
template <>
inline constexpr nsIID nsIIDOf<nsISupports> = "00000000-0000-0000-C000-000000000046"_id;

#define NS_GET_IID(Interface) nsIIDOf<Interface>
