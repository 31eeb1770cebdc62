#pragma once

#include <nsISupports.h>
#include <nsString.h>

class zdIParticipant;

/// The host's side of one part: it knows which variables are fixed, and has them solved.
class zdIState : public nsISupports {
 public:
  /// Hands the participant a zdIBoundVariable for the variable of that name; fails if there is
  /// none. The participant must be its only owner. The last two answers are the host's own, and the
  /// library discards them.
  NS_IMETHOD BindParticipant(zdIParticipant* participant, const nsAString& name,
                             nsISupports** object, std::int32_t* number) = 0;
  /// A request whose meaning is the host's.
  NS_IMETHOD RequestByName(const nsAString& name, nsISupports* argument) = 0;
};
