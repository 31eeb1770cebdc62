// What the component manager needs of the timers.
#pragma once

#include "nsIModule.h"

extern const nsModuleComponentInfo kTimerComponent;

/// Throws std::bad_alloc.
void StartTimers();

/// Cancels every timer, and lets no other start.
void StopTimers();
