// The bases of every object that the library hands out. A class lists its interfaces once, and
// gets counting, queries and the security answers.
#pragma once

#include <nsCOMPtr.h>
#include <nsISecurityCheckedComponent.h>
#include <nsImplements.h>
#include <plstr.h>

namespace zandparts {

/// Grants scripts access through any interface.
template <class... Interfaces>
class zdObject : public nsImplements<Interfaces..., nsISecurityCheckedComponent> {
 public:
  NS_IMETHOD canCreateWrapper(const nsIID* iid, char** access) final { return Grant(iid, access); }
  NS_IMETHOD canCallMethod(const nsIID* iid, const char16_t*, char** access) final {
    return Grant(iid, access);
  }
  NS_IMETHOD canGetProperty(const nsIID* iid, const char16_t*, char** access) final {
    return Grant(iid, access);
  }
  NS_IMETHOD canSetProperty(const nsIID* iid, const char16_t*, char** access) final {
    return Grant(iid, access);
  }

 private:
  virtual bool Grants(const nsIID*) { return true; }

  nsresult Grant(const nsIID* iid, char** access) {
    NS_ENSURE_ARG_POINTER(access);
    if (!Grants(iid)) return NS_OK;
    *access = PL_strdup("AllAccess");
    return *access ? NS_OK : NS_ERROR_OUT_OF_MEMORY;
  }
};

/// Grants scripts access through the listed interfaces only.
template <class... Interfaces>
class zdGuardedObject : public zdObject<Interfaces...> {
 private:
  bool Grants(const nsIID* iid) final {
    return iid && *iid != NS_GET_IID(nsISupports) &&
           *iid != NS_GET_IID(nsISecurityCheckedComponent) && this->FindFace(*iid);
  }
};

}  // namespace zandparts
