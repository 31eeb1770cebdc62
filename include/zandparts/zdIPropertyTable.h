#pragma once

#include <zandparts/zdIVariable.h>

/// Named texts that can be observed. A name is simple, or dotted as in "pen.line.colour", where
/// parts after the third are dropped. An empty name, or one of two parts, gives
/// NS_ERROR_INVALID_ARG.
///
/// A property is a zdIVariable of type String with the flags 15. It can always be set, and calls
/// its observers only when its text changes. Fix and Unfix only decide what IsFixed answers, and
/// RemoveObserver succeeds even if the observer was not added.
class zdIPropertyTable : public nsISupports {
 public:
  static constexpr nsIID kIID = "F0370D6A-B436-4065-8F99-D63BB712E24E"_id;

  /// The property of that name; null, with NS_OK, if there is none.
  NS_IMETHOD GetProperty(const nsAString& name, zdIVariable** property) = 0;
  /// Sets a property, which is added if it is new. None is ever removed.
  NS_IMETHOD SetProperty(const nsAString& name, const nsAString& value) = 0;
  /// Appends "name: value; " to the text for each property, oldest first and simple before dotted.
  NS_IMETHOD GetTableText(nsAString& text) = 0;
  /// Sets the properties in such a text, dropping all white space, even within names and values.
  /// Stops at a bad name, or with NS_ERROR_FAILURE at an entry without ":"; earlier ones stay set.
  NS_IMETHOD SetTableText(const nsAString& text) = 0;
};
