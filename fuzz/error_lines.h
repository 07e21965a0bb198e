// A trace sink for fuzz targets: every error the code under test reports must
// be one line of readable length, whatever the input.
#pragma once

#include <string>

#include "engine/director.h"
#include "engine/trace.h"

namespace fuzzsupport {

class ErrorLineCheck : public eng::TraceSink {
public:
    static constexpr size_t kMaxLine = 1000;
    void write(const eng::Json& event) override {
        if (event.value("ev", "") != "error") return;
        const std::string text = event.value("text", "");
        if (text.empty() || text.size() > kMaxLine || text.find('\n') != std::string::npos) __builtin_trap();
        ++errors;
    }
    int errors = 0;
};

// Installs the check on the director once per process and returns it. The
// lines are counted, not printed: printing was most of the time a target took.
inline ErrorLineCheck& errorLineCheck() {
    static ErrorLineCheck* check = [] {
        auto* c = new ErrorLineCheck;
        eng::setErrorsPrinted(false);
        eng::Director::getInstance()->setTraceSink(c);
        return c;
    }();
    return *check;
}

}  // namespace fuzzsupport
