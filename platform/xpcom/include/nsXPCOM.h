// The component and service manager. It belongs to one thread, and every function but
// NS_InitXPCOM gives NS_ERROR_NOT_INITIALIZED while it is not running.
#pragma once

#include <string>
#include <string_view>

#include "nsCOMPtr.h"
#include "nsIModule.h"

/// Starts the manager; NS_ERROR_ALREADY_INITIALIZED if it is running.
NS_EXPORT nsresult NS_InitXPCOM();

/// Cancels every timer, releases every service, the youngest first, and forgets every component.
/// The modules' code stays loaded, so that objects which the host still holds can be released.
NS_EXPORT nsresult NS_ShutdownXPCOM();

/// Loads a module from its file and registers it; NS_ERROR_FAILURE if the file is no module. A file
/// name without a folder is looked for beside the runtime library, as NS_ModulePath says.
NS_EXPORT nsresult NS_LoadModule(const char* path);

/// Where NS_LoadModule looks for a module: a path with a folder as it stands, and a file name alone
/// in the folder of the runtime library, where the modules are built and installed. So a host
/// finds them wherever the library and its modules have been moved together.
NS_EXPORT std::string NS_ModulePath(std::string_view file);

/// Registers a module's components. Each replaces an earlier one of the same identifier.
NS_EXPORT nsresult NS_RegisterModule(nsIModule* module);

/// Runs a component's constructor; NS_ERROR_FACTORY_NOT_REGISTERED if there is no such component.
NS_EXPORT nsresult CallCreateInstance(std::string_view contractID, const nsIID& iid, void** result);

/// Queries the one instance of a component that the manager keeps, making it on first use.
NS_EXPORT nsresult CallGetService(std::string_view contractID, const nsIID& iid, void** result);
NS_EXPORT nsresult CallGetService(const nsCID& cid, const nsIID& iid, void** result);

template <class Interface>
nsCOMPtr<Interface> do_CreateInstance(std::string_view contractID, nsresult* error = nullptr) {
  return do_Query<Interface>(
      [&](const nsIID& iid, void** face) { return CallCreateInstance(contractID, iid, face); },
      error);
}

template <class Interface, class Key>
nsCOMPtr<Interface> do_GetService(const Key& contractOrClassID, nsresult* error = nullptr) {
  return do_Query<Interface>(
      [&](const nsIID& iid, void** face) { return CallGetService(contractOrClassID, iid, face); },
      error);
}
