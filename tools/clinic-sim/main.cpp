// clinic-sim: the headless driver's command.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "app/scene_registry.h"
#include "tools/clinic-sim/sim.h"

namespace {

// What was printed must have reached standard output (not a full disk).
int printed() {
    errno = 0;
    if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return 0;
    std::fprintf(stderr, "clinic-sim: cannot write standard output: %s\n",
                 errno ? std::strerror(errno) : "write failed");
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    sim::Options options;
    std::string error;
    bool help = false;
    int status = sim::parseCommandLine(argc, argv, options, error, &help);
    if (help) {
        std::fputs(error.c_str(), stdout);
        return printed();
    }
    if (status != 0) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return status;
    }
    if (options.listScenes) {
        for (const std::string& name : sceneClassNames()) std::printf("%s\n", name.c_str());
        return printed();
    }
    options.keepTrace = false;  // the trace goes to --trace only
    sim::Result result = sim::runFromOptions(options);
    if (!result.message.empty()) std::fprintf(stderr, "%s\n", result.message.c_str());
    return result.exitStatus;
}
