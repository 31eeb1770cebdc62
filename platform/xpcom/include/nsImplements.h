#pragma once

#include "nsISupports.h"

/// The base of a class that implements interfaces: it supplies counting and queries. The first
/// interface is the object's identity, and the first that extends another answers for that one.
template <class Identity, class... Others>
class nsImplements : public Identity, public Others... {
 public:
  nsImplements(const nsImplements&) = delete;
  nsImplements& operator=(const nsImplements&) = delete;

  NS_IMETHOD QueryInterface(const nsIID& iid, void** result) override {
    NS_ENSURE_ARG_POINTER(result);
    *result = FindFace(iid);
    NS_ENSURE_TRUE(*result, NS_ERROR_NO_INTERFACE);
    ++mRefCnt;
    return NS_OK;
  }

  NS_IMETHOD_(nsrefcnt) AddRef() override { return ++mRefCnt; }

  NS_IMETHOD_(nsrefcnt) Release() override {
    if (--mRefCnt != 0) return mRefCnt;
    mRefCnt = 1;  // A reference taken and dropped during destruction must not destroy it again.
    delete this;
    return 0;
  }

 protected:
  nsImplements() = default;
  virtual ~nsImplements() = default;

  /// The face for an interface, without a new reference; null if there is none.
  virtual void* FindFace(const nsIID& iid) {
    void* face = nullptr;
    if (Offer<Identity>(this, iid, face) || (Offer<Others>(this, iid, face) || ...)) return face;
    if (iid != NS_GET_IID(nsISupports)) return nullptr;
    return static_cast<nsISupports*>(static_cast<Identity*>(this));
  }

 private:
  template <class Interface>
  static bool Offer(Interface* candidate, const nsIID& iid, void*& face) {
    if constexpr (requires { Interface::kIID; }) {
      if (iid == Interface::kIID) {
        face = candidate;
        return true;
      }
    }
    if constexpr (requires { typename Interface::Extends; }) {
      return Offer<typename Interface::Extends>(candidate, iid, face);
    }
    return false;
  }

  nsrefcnt mRefCnt = 0;
};
