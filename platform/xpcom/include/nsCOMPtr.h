#pragma once

#include <concepts>
#include <utility>

#include "nsISupports.h"

/// Owns one reference to an object.
template <class T>
class nsCOMPtr {
 public:
  nsCOMPtr() = default;
  nsCOMPtr(T* object) : mObject(object) {
    if (mObject) mObject->AddRef();
  }
  nsCOMPtr(const nsCOMPtr& other) : nsCOMPtr(other.mObject) {}
  nsCOMPtr(nsCOMPtr&& other) noexcept : mObject(std::exchange(other.mObject, nullptr)) {}
  ~nsCOMPtr() {
    if (mObject) mObject->Release();
  }

  // The old object goes last: its destructor may look at this pointer.
  nsCOMPtr& operator=(nsCOMPtr other) noexcept {
    std::swap(mObject, other.mObject);
    return *this;
  }

  T* get() const { return mObject; }
  operator T*() const { return mObject; }
  T* operator->() const { return mObject; }

  /// Passes the reference on to an out-parameter.
  template <class Face>
  void forget(Face** out) {
    *out = std::exchange(mObject, nullptr);
  }

  /// Empties the pointer and lends it to a call as an out-parameter.
  friend T** getter_AddRefs(nsCOMPtr& pointer) {
    pointer = nullptr;
    return &pointer.mObject;
  }

 private:
  T* mObject = nullptr;
};

/// Takes over what `query(iid, void** result)` hands out for an interface; null if it fails.
template <class Interface, std::invocable<const nsIID&, void**> Query>
nsCOMPtr<Interface> do_Query(Query query, nsresult* error = nullptr) {
  void* face = nullptr;
  const nsresult result = query(NS_GET_IID(Interface), &face);
  if (error) *error = result;
  nsCOMPtr<Interface> owner;
  if (NS_SUCCEEDED(result)) *getter_AddRefs(owner) = static_cast<Interface*>(face);
  return owner;
}

/// The object's face for an interface; null if it has none, or if there is no object.
template <class Interface>
nsCOMPtr<Interface> do_QueryInterface(nsISupports* object) {
  if (!object) return nullptr;
  return do_Query<Interface>(
      [object](const nsIID& iid, void** face) { return object->QueryInterface(iid, face); });
}

/// Hands an object out with a new reference. Null is handed out as null.
template <class Face, class T>
nsresult NS_HandOut(Face** out, nsCOMPtr<T> object) {
  NS_ENSURE_ARG_POINTER(out);
  object.forget(out);
  return NS_OK;
}

/// Makes an object and hands it out; NS_ERROR_OUT_OF_MEMORY if it cannot be made.
template <class Class, class Face, class... Arguments>
nsresult NS_New(Face** out, Arguments&&... arguments) {
  NS_ENSURE_ARG_POINTER(out);
  return NS_Guard(
      [&] { return NS_HandOut(out, nsCOMPtr(new Class(std::forward<Arguments>(arguments)...))); });
}
