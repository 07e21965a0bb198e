// Process-wide state shared by the screens and scenes (one thread, no locking).
#pragma once

#include "engine/geometry.h"

// The current level 1..10 (patient being treated); never saved.
extern int whichHero;
// 1 while the exit popup is open, else 0.
extern int open_check;
// Screen size in pixels captured at launch, before the design resolution.
extern eng::Size ResolutionSize;
// Its height: the divisor of the banner squeeze.
extern float Device_Resosultion_Height;
