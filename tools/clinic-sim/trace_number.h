// Numbers of the trace, written fast: a value rounded to 4 decimals is the
// double nearest to a decimal of at most 4 decimals, and below 10,000 that
// decimal (at most 8 digits) is its shortest form, the one the JSON library
// prints. Held to the library's bytes by a test over whole ranges.
#pragma once

#include "tools/clinic-sim/trace_text.h"

namespace sim {

// Below this magnitude appendRoundedNumber writes every value.
constexpr double kFastNumberLimit = 10000;

// Appends v rounded to 4 decimals as the JSON library writes the rounded
// value ("12.0", "-0.25", "0.0001"); false (nothing written) when |v| is not
// below kFastNumberLimit or v is not finite.
bool appendRoundedNumber(TraceText& out, double v);

}  // namespace sim
