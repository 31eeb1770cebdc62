// Result codes, and the macros that declare interface methods and check their results.
#pragma once

#include <prtypes.h>

#include <cstdint>
#include <new>

using nsresult = std::uint32_t;
using nsrefcnt = std::uint32_t;

inline constexpr nsresult NS_OK = 0;
inline constexpr nsresult NS_ERROR_NOT_IMPLEMENTED = 0x80004001;
inline constexpr nsresult NS_ERROR_NO_INTERFACE = 0x80004002;
inline constexpr nsresult NS_ERROR_NULL_POINTER = 0x80004003;
inline constexpr nsresult NS_ERROR_FAILURE = 0x80004005;
inline constexpr nsresult NS_ERROR_UNEXPECTED = 0x8000FFFF;
inline constexpr nsresult NS_ERROR_NO_AGGREGATION = 0x80040110;
inline constexpr nsresult NS_ERROR_FACTORY_NOT_REGISTERED = 0x80040154;
inline constexpr nsresult NS_ERROR_OUT_OF_MEMORY = 0x8007000E;
inline constexpr nsresult NS_ERROR_INVALID_ARG = 0x80070057;
inline constexpr nsresult NS_ERROR_NOT_INITIALIZED = 0xC1F30001;
inline constexpr nsresult NS_ERROR_ALREADY_INITIALIZED = 0xC1F30002;

constexpr bool NS_FAILED(nsresult result) { return (result & 0x80000000) != 0; }
constexpr bool NS_SUCCEEDED(nsresult result) { return !NS_FAILED(result); }

#ifdef _WIN32
#define NS_STDCALL __stdcall
#define NS_EXPORT __declspec(dllexport)
#else
#define NS_STDCALL
#define NS_EXPORT __attribute__((visibility("default")))
#endif

#define NS_IMETHODIMP_(type) type NS_STDCALL
#define NS_IMETHODIMP NS_IMETHODIMP_(nsresult)
#define NS_IMETHOD_(type) virtual NS_IMETHODIMP_(type)
#define NS_IMETHOD NS_IMETHOD_(nsresult)

/// Returns `failure` from the calling function unless the condition holds.
#define NS_ENSURE_TRUE(condition, failure) \
  do {                                     \
    if (!(condition)) return failure;      \
  } while (false)

#define NS_ENSURE_ARG_POINTER(pointer) NS_ENSURE_TRUE(pointer, NS_ERROR_NULL_POINTER)

/// Makes a call, and returns its result from the calling function if it failed.
#define NS_TRY(call)                                                      \
  do {                                                                    \
    if (const nsresult tried_ = (call); NS_FAILED(tried_)) return tried_; \
  } while (false)

/// Runs the body of an interface method. Exceptions must not cross an interface, so they become
/// result codes here.
template <class Body>
nsresult NS_Guard(Body&& body) noexcept {
  try {
    return body();
  } catch (const std::bad_alloc&) {
    return NS_ERROR_OUT_OF_MEMORY;
  } catch (...) {
    return NS_ERROR_UNEXPECTED;
  }
}

/// Stores a getter's answer in its out-parameter.
template <class Out, class Answer>
nsresult NS_Answer(Out* out, const Answer& answer) {
  NS_ENSURE_ARG_POINTER(out);
  *out = answer;
  return NS_OK;
}
