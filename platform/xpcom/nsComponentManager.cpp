/*
 * Keeps a registry of components, found by class ID or contract ID, and hands out new instances or
 * shared services. A module's records go from NS_LoadModule through NS_RegisterModule into the
 * manager, and lookups pass through WithComponent to the component's constructor or its kept
 * service. All of this hangs on gManager, which is null before NS_InitXPCOM and again once
 * shutdown begins.
 */
#include <prlink.h>

#ifdef _WIN32
#define NOMINMAX
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#else
#include <dlfcn.h>
#endif

#include <deque>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "nsTimer.h"
#include "nsXPCOM.h"

namespace {

struct Component {
  NSConstructorProcPtr construct;
  nsISupports* service = nullptr;  // Owned by the manager's list of services.
};

// IDs with the same m0 share a bucket and are told apart by equality.
struct HashID {
  std::size_t operator()(const nsID& id) const { return id.m0; }
};

class nsComponentManager {
 public:
  // Popping from the back releases the youngest service first; a vector's own destructor promises
  // no order.
  ~nsComponentManager() {
    while (!mServices.empty()) mServices.pop_back();
  }

  // A deque does not move its elements as it grows, so the pointers in both indexes stay valid. A
  // replaced component stays in the deque, service and all, and may still be found by an
  // identifier that the new record lacks. The contract index holds views, not copies, so the
  // characters must outlive the manager.
  void Register(const nsModuleComponentInfo& record) {
    Component* component = &mComponents.emplace_back(Component{record.mConstructor});
    mByClass[record.mCID] = component;
    mByContract[record.mContractID] = component;
  }

  Component* Find(const nsCID& cid) const { return Find(mByClass, cid); }
  Component* Find(std::string_view contractID) const { return Find(mByContract, contractID); }

  nsresult GetService(Component& component, const nsIID& iid, void** result) {
    // The pointer is set only after success, so a failed start is tried again at the next request.
    if (!component.service) NS_TRY(NS_Guard([&] { return StartService(component); }));
    return component.service->QueryInterface(iid, result);
  }

 private:
  template <class Index, class Key>
  static Component* Find(const Index& index, const Key& key) {
    const auto found = index.find(key);
    return found == index.end() ? nullptr : found->second;
  }

  // The service is listed after its constructor returns. If A's constructor asks for B, B is
  // listed first, so A is released while B still lives.
  nsresult StartService(Component& component) {
    nsresult result = NS_OK;
    nsCOMPtr<nsISupports> service = do_Query<nsISupports>(
        [&](const nsIID& iid, void** face) { return component.construct(nullptr, iid, face); },
        &result);
    NS_TRY(result);
    component.service = mServices.emplace_back(std::move(service));
    return NS_OK;
  }

  std::deque<Component> mComponents;
  std::unordered_map<nsCID, Component*, HashID> mByClass;
  std::unordered_map<std::string_view, Component*> mByContract;
  std::vector<nsCOMPtr<nsISupports>> mServices;
};

// A plain pointer: nothing is released behind the host's back when the process ends.
nsComponentManager* gManager = nullptr;

template <class Key, class Use>
nsresult WithComponent(const Key& key, void** result, Use use) {
  // Clears the result before any other check, so that a failed lookup leaves null there.
  NS_TRY(NS_Answer(result, nullptr));
  NS_ENSURE_TRUE(gManager, NS_ERROR_NOT_INITIALIZED);
  Component* component = gManager->Find(key);
  NS_ENSURE_TRUE(component, NS_ERROR_FACTORY_NOT_REGISTERED);
  return use(*component);
}

template <class Key>
nsresult GetService(const Key& key, const nsIID& iid, void** result) {
  return WithComponent(key, result, [&](Component& component) {
    return gManager->GetService(component, iid, result);
  });
}

/// The runtime library's own file, as the system loaded it.
std::string RuntimeFile() {
#ifdef _WIN32
  HMODULE runtime = nullptr;
  // The flag leaves the reference count alone, so the handle needs no release.
  GetModuleHandleExA(
      GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
      reinterpret_cast<LPCSTR>(&RuntimeFile), &runtime);
  std::string path(MAX_PATH, '\0');
  for (;;) {
    const DWORD length = GetModuleFileNameA(runtime, path.data(), static_cast<DWORD>(path.size()));
    // A length equal to the buffer's size means that the path was cut short, so the buffer grows
    // from 260 to 520 and so on. A failed call gives 0 and so an empty path.
    if (length < path.size()) return path.substr(0, length);
    path.resize(2 * path.size());  // Cut short: a longer path than Windows usually allows.
  }
#else
  Dl_info info{};
  return dladdr(reinterpret_cast<void*>(&RuntimeFile), &info) && info.dli_fname ? info.dli_fname
                                                                                : "";
#endif
}

#ifdef _WIN32
constexpr std::string_view kFolderSeparators = "/\\";
#else
constexpr std::string_view kFolderSeparators = "/";
#endif

}  // namespace

std::string NS_ModulePath(std::string_view file) {
  if (file.find_first_of(kFolderSeparators) != std::string_view::npos) return std::string(file);
  const std::string runtime = RuntimeFile();
  const auto folderEnd = runtime.find_last_of(kFolderSeparators);
  // With the runtime at "/opt/app/librt.so", folderEnd is 8 and "m.so" becomes "/opt/app/m.so". If
  // the folder is unknown, the bare name is left to the system loader's search.
  return runtime.substr(0, folderEnd == std::string::npos ? 0 : folderEnd + 1).append(file);
}

nsresult NS_InitXPCOM() {
  NS_ENSURE_TRUE(!gManager, NS_ERROR_ALREADY_INITIALIZED);
  return NS_Guard([] {
    auto manager = std::make_unique<nsComponentManager>();
    manager->Register(kTimerComponent);
    StartTimers();
    // Published last, so that an exception above leaves gManager null and a later call can start
    // afresh.
    gManager = manager.release();
    return NS_OK;
  });
}

nsresult NS_ShutdownXPCOM() {
  // Taken away first, so that a dying service cannot start another.
  const std::unique_ptr<nsComponentManager> manager(std::exchange(gManager, nullptr));
  // Timers stop while the services still live; the manager and its services go when this function
  // returns.
  StopTimers();
  return manager ? NS_OK : NS_ERROR_NOT_INITIALIZED;
}

nsresult NS_LoadModule(const char* path) {
  NS_ENSURE_ARG_POINTER(path);
  NS_ENSURE_TRUE(gManager, NS_ERROR_NOT_INITIALIZED);
  PRLibrary* library = nullptr;
  NS_TRY(NS_Guard([&] {
    library = PR_LoadLibrary(NS_ModulePath(path).c_str());
    return library ? NS_OK : NS_ERROR_FAILURE;
  }));
  const auto getModule =
      reinterpret_cast<decltype(&NSGetModule)>(PR_FindFunctionSymbol(library, "NSGetModule"));
  // The library is unloaded only here. Past this point its code must stay, since registered
  // records point to its constructors.
  if (!getModule) {
    PR_UnloadLibrary(library);
    return NS_ERROR_FAILURE;
  }
  nsCOMPtr<nsIModule> module;
  NS_TRY(getModule(nullptr, nullptr, getter_AddRefs(module)));
  return NS_RegisterModule(module);
}

nsresult NS_RegisterModule(nsIModule* module) {
  NS_ENSURE_ARG_POINTER(module);
  NS_ENSURE_TRUE(gManager, NS_ERROR_NOT_INITIALIZED);
  const nsModuleInfo* info = nullptr;
  NS_TRY(module->GetModuleInfo(&info));
  // Registering allocates, hence the guard. If it fails midway, the records already registered
  // stay.
  return NS_Guard([info] {
    for (const auto& record : std::span(info->mComponents, info->mCount)) {
      gManager->Register(record);
    }
    return NS_OK;
  });
}

nsresult CallCreateInstance(std::string_view contractID, const nsIID& iid, void** result) {
  return WithComponent(contractID, result, [&](const Component& component) {
    return component.construct(nullptr, iid, result);
  });
}

nsresult CallGetService(std::string_view contractID, const nsIID& iid, void** result) {
  return GetService(contractID, iid, result);
}

nsresult CallGetService(const nsCID& cid, const nsIID& iid, void** result) {
  return GetService(cid, iid, result);
}
