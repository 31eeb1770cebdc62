// What a component module hands to the runtime: a table of the classes that it can make.
#pragma once

#include "nsCOMPtr.h"

class nsIComponentManager;
class nsIFile;

using NSConstructorProcPtr = nsresult(NS_STDCALL*)(nsISupports* outer, const nsIID& iid,
                                                   void** result);

struct nsModuleComponentInfo {
  const char* mDescription;
  nsCID mCID;
  const char* mContractID;
  NSConstructorProcPtr mConstructor;
  /// Registration callbacks and class information, which this runtime has no use for.
  std::array<const void*, 6> mUnused{};
  std::uint32_t mFlags = 0;
};

inline constexpr std::uint32_t NS_MODULEINFO_VERSION = 0x10000;

struct nsModuleInfo {
  std::uint32_t mVersion;
  const char* mModuleName;
  const nsModuleComponentInfo* mComponents;
  std::uint32_t mCount;
  /// A module's constructor and destructor, which this runtime has no use for.
  const void* mCtor = nullptr;
  const void* mDtor = nullptr;
};

class nsIModule : public nsISupports {
 public:
  /// The module's table, which lives as long as the module's code.
  NS_IMETHOD GetModuleInfo(const nsModuleInfo** info) = 0;
};

/// Makes a module over a table.
NS_EXPORT nsresult NS_NewGenericModule2(const nsModuleInfo* info, nsIModule** result);

/// The entry point of a component module. This runtime passes no manager and no location.
extern "C" NS_EXPORT nsresult NSGetModule(nsIComponentManager* manager, nsIFile* location,
                                          nsIModule** result);

/// The frame of a component constructor: refuses aggregation and queries the object that
/// `obtain()` returns.
template <class Obtain>
nsresult NS_Construct(nsISupports* outer, const nsIID& iid, void** result, Obtain obtain) {
  NS_TRY(NS_Answer(result, nullptr));
  NS_ENSURE_TRUE(!outer, NS_ERROR_NO_AGGREGATION);
  return NS_Guard([&] { return obtain()->QueryInterface(iid, result); });
}

/// The constructor of a component that is made anew for every request.
template <class Class>
NS_IMETHODIMP NS_GenericConstructor(nsISupports* outer, const nsIID& iid, void** result) {
  return NS_Construct(outer, iid, result, [] { return nsCOMPtr(new Class); });
}
