// libFuzzer target: any bytes given to the script parser give either a script
// or one printable line naming the problem, never a crash.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "tools/clinic-sim/script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    sim::Script script;
    std::string error;
    if (sim::parseScript(text, "fuzz", script, error)) {
        for (const sim::Command& cmd : script.commands)
            if (cmd.seconds < 0 || cmd.seconds > sim::kMaxScriptSeconds) std::abort();
    } else {
        if (error.rfind("fuzz:", 0) != 0 || error.find('\n') != std::string::npos) std::abort();
        if (!script.commands.empty()) std::abort();
    }
    return 0;
}
