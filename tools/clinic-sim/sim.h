// The headless driver as a library: options, script runs and the trace, so
// that tests and benchmarks drive the game in-process exactly as the
// clinic-sim command does.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/trace.h"

namespace sim {

class Session;

struct Options {
    std::string scriptFile;       // --script ("-" standard input)
    double seconds = 10;          // --seconds (with no script)
    std::string traceFile;        // --trace ("-" standard output)
    uint32_t seed = 1;            // --seed
    int screenWidth = 768;        // --screen WxH
    int screenHeight = 1024;
    std::string bannerHeight = "0";  // --banner-height TEXT
    bool noAds = false;           // --no-ads
    std::string startClass;       // --start CLASS
    std::optional<int> hero;      // --hero N
    int monkey = 0;               // --monkey N
    std::string assetsDir;        // --assets DIR ("" = the project's assets/)
    bool strict = false;          // --strict
    bool tolerateAssetErrors = false;  // --tolerate-asset-errors: the monkey counts asset errors, fails not
    bool listScenes = false;      // --list-scenes: print the scene classes --start takes, run nothing
    // Which of the options with a default were given (front ends choose other defaults).
    bool secondsGiven = false, screenGiven = false, bannerHeightGiven = false;
    bool keepTrace = true;        // keep the events in Result::trace (the command needs only the file)
    // Called after every simulated frame (the window draws and takes its
    // input there); false ends the run as if the game had ended it.
    std::function<bool(Session&)> afterFrame;
};

// Parses argv. Returns 0 and fills out, or 2 with a one-line message in error
// (unknown option, bad value); also 0 with helpRequested for --help (error
// then holds the help text).
int parseCommandLine(int argc, const char* const* argv, Options& out, std::string& error,
                     bool* helpRequested = nullptr);

// The options' part of clinic-sim's --help (for a front end that takes them too).
std::string gameOptionsHelp();

// The options of parseCommandLine that take a value.
const std::vector<std::string>& valueOptionNames();
// Checks each of VALUEOPTIONS found in args: "--name" is followed by a value
// that is not itself an option ("-" and negative numbers are values),
// "--name=" has one after the '=', and no option is given twice. "" when all
// are good, else the problem ("OPTION needs a value...").
std::string missingOptionValue(const std::vector<std::string>& args, const std::vector<std::string>& valueOptions);

struct Result {
    int exitStatus = 0;            // 0 normal, 1 strict error, monkey invariant or trace write failure, 2 usage/script
    std::string message;           // the one-line error for status 1 and 2; for 0, the asset errors tolerated (if any)
    std::vector<eng::Json> trace;  // every trace event, in order
};

// Runs the game: launch as the platform would, the optional --start, then the
// script text (scriptName names it in messages) or --seconds, then the monkey.
// An empty scriptText with an empty options.scriptFile means "no script": the
// game runs options.seconds. The trace is kept in the result (unless
// options.keepTrace is false) and also written to options.traceFile. The
// script is checked in full before the game starts, then read a command at a
// time as it plays.
Result run(const Options& options, const std::string& scriptText,
           const std::string& scriptName = "script");

// Runs with options.scriptFile read from disk (checked in full first, then
// read again as it plays) or from standard input (read as it plays: a
// malformed line ends the run there with status 2).
Result runFromOptions(const Options& options);

}  // namespace sim
