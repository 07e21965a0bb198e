#include "tools/clinic-sim/trace_number.h"

#include <cmath>
#include <cstdint>

namespace sim {

bool appendRoundedNumber(TraceText& out, double v) {
    if (!(std::fabs(v) < kFastNumberLimit)) return false;  // also NaN
    const double tenThousandths = std::round(v * 10000.0);  // as the trace rounds
    const bool negative = tenThousandths < 0;
    // At most 10^8: 32-bit division by constants is the cheapest.
    const auto units = static_cast<uint32_t>(std::fabs(tenThousandths));
    char text[16];
    char* end = text + sizeof text;
    char* p = end;
    uint32_t fraction = units % 10000;
    uint32_t whole = units / 10000;
    if (fraction == 0) {
        *--p = '0';
    } else {
        int digits = 4;  // trailing zeros of the fraction are dropped
        for (; fraction % 10 == 0; fraction /= 10) --digits;
        for (; digits > 0; --digits, fraction /= 10) *--p = static_cast<char>('0' + fraction % 10);
    }
    *--p = '.';
    do {
        *--p = static_cast<char>('0' + whole % 10);
        whole /= 10;
    } while (whole > 0);
    if (negative) *--p = '-';
    out.append(std::string_view(p, static_cast<size_t>(end - p)));
    return true;
}

}  // namespace sim
