#include "tools/clinic-sim/trace_number.h"

#include <cmath>
#include <cstdint>

namespace sim {

bool appendRoundedNumber(TraceText& out, double v) {
    if (!(std::fabs(v) < kFastNumberLimit)) return false;  // also NaN
    const double tenThousandths = std::round(v * 10000.0);  // as the trace rounds
    auto units = static_cast<int64_t>(tenThousandths);
    const bool negative = units < 0;
    if (negative) units = -units;
    char text[16];
    char* end = text + sizeof text;
    char* p = end;
    int64_t fraction = units % 10000;
    int64_t whole = units / 10000;
    if (fraction == 0) {
        *--p = '0';
    } else {
        bool significant = false;  // trailing zeros of the fraction are dropped
        for (int i = 0; i < 4; ++i, fraction /= 10) {
            const char digit = static_cast<char>('0' + fraction % 10);
            if (digit != '0') significant = true;
            if (significant) *--p = digit;
        }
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
