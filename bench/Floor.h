// The floor under a Solve or a Compute: the calls to the host that it cannot avoid, and nothing
// else.
#pragma once

#include "Figure.h"

namespace bench {

struct Floor {
  struct Entry {
    nsCOMPtr<zdIStateVariable> variable;
    zdValueType type;
  };
  using Entries = std::vector<Entry>;

  /// Each variable once, however often it is named.
  static Entries Named(const test::Figure& figure, std::string_view names);

  /// Looks the service up, and then does what the lists say.
  nsresult Run(zdIValueMap& handles, zdIValueMap* driven) const;
  /// What the lists say, with the service at hand.
  void Apply(zdIStateSystemService& service, zdIValueMap& handles, zdIValueMap* driven) const;

  Entries read;     // Handles whose numbers are needed.
  Entries present;  // Handles that need only be found in the map.
  Entries drivers;
  Entries stored;  // Results that are made and stored.
  Entries made;    // Results that are made and handed out.
  Entries filled;  // Values that are made and put into the driven map.
  Entries seen;    // Results that are made, handed out and read.
};

/// Floors that follow one another, under one look-up of the service.
struct Floors {
  nsresult Run(zdIValueMap& handles, zdIValueMap* driven) const;

  std::vector<Floor> parts;
};

}  // namespace bench
