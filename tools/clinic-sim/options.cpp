// The command line of clinic-sim. Values are read as text and checked here,
// so every bad value gets the same kind of one-line message.
#include <CLI/CLI.hpp>

#include <algorithm>
#include <cctype>

#include "app/levels.h"
#include "tools/clinic-sim/script.h"
#include "tools/clinic-sim/sim.h"

namespace sim {
namespace {

// checkValues spells these two limits out as digits in its messages, so a change here needs the
// same change there.
constexpr int kMaxScreenSide = 16384;
constexpr int kMaxMonkeyEvents = 100000000;

// The sign is taken off first and the rest read as an unsigned magnitude: "-5" becomes 5, then -5,
// which a lower bound of 1 refuses. lo and hi must themselves fit an int, since the range test is
// what makes the final cast lossless. out keeps its old value on failure.
bool parseInt(const std::string& text, long long lo, long long hi, int& out) {
    std::string digits = text;
    bool negative = !digits.empty() && digits[0] == '-';
    if (negative) digits.erase(0, 1);
    uint32_t magnitude = 0;
    if (!parseUnsigned32(digits, magnitude)) return false;
    // Widened before it is negated: 4294967295 becomes -4294967295 here, where 32-bit arithmetic
    // would wrap.
    long long v = negative ? -static_cast<long long>(magnitude) : static_cast<long long>(magnitude);
    if (v < lo || v > hi) return false;
    out = static_cast<int>(v);
    return true;
}

// Splits at the first 'x', so "768x1024" gives "768" and "1024". width may already be written when
// the height is refused; that does no harm because parseCommandLine drops the whole parsed set on
// an error.
bool parseScreen(const std::string& text, int& width, int& height) {
    size_t x = text.find('x');
    return x != std::string::npos && parseInt(text.substr(0, x), 1, kMaxScreenSide, width) &&
           parseInt(text.substr(x + 1), 1, kMaxScreenSide, height);
}

// The options whose values need a check, as typed. An empty text counts as not given and leaves
// the default in Options.
struct RawOptions {
    std::string seconds, seed, screen, hero, monkey;
};

// Checks the values read as text; "" when all are good.
std::string checkValues(const RawOptions& raw, Options& out) {
    // The checks run in a fixed order and the first bad value ends them, so a command line with
    // several mistakes reports one. The number is stored before its range is tested, so out must
    // not be used after a message.
    if (!raw.seconds.empty() &&
        (!parseNumber(raw.seconds, out.seconds) || out.seconds < 0 || out.seconds > kMaxScriptSeconds))
        return "--seconds: '" + printable(raw.seconds) + "' is not a time of 0 to 86400 seconds";
    if (!raw.seed.empty() && !parseUnsigned32(raw.seed, out.seed))
        return "--seed: '" + printable(raw.seed) + "' is not a whole number 0 to 4294967295";
    if (!raw.screen.empty() && !parseScreen(raw.screen, out.screenWidth, out.screenHeight))
        return "--screen: '" + printable(raw.screen) + "' is not WIDTHxHEIGHT in pixels (1 to 16384)";
    // parseInt needs a plain int to write to. out.hero is set only after a good value, and stays
    // empty otherwise, which tells the run to leave the hero alone.
    int hero = 0;
    if (!raw.hero.empty()) {
        if (!parseInt(raw.hero, 1, levels::count(), hero))
            return "--hero: '" + printable(raw.hero) + "' is not a level 1 to " + std::to_string(levels::count());
        out.hero = hero;
    }
    // 0 is accepted and means no monkey: the run starts it for counts above 0.
    if (!raw.monkey.empty() && !parseInt(raw.monkey, 0, kMaxMonkeyEvents, out.monkey))
        return "--monkey: '" + printable(raw.monkey) + "' is not a number of events 0 to 100000000";
    return "";
}

// "-" (standard input or output) and negative numbers are values; "--" and
// "-x" are not.
bool looksLikeOption(const std::string& arg) {
    // "-" is too short to be an option and "-5" has a digit after the dash, so both pass as
    // values, while "-x" and "--seed" do not. The cast matters because isalpha is undefined for
    // negative char values.
    if (arg.size() < 2 || arg[0] != '-') return false;
    return arg[1] == '-' || std::isalpha(static_cast<unsigned char>(arg[1]));
}

}  // namespace

// Must name the same options that describe() adds with add_option, and none of its flags. A flag
// listed here would be told it needs a value, and an option left out would skip the checks of
// missingOptionValue.
const std::vector<std::string>& valueOptionNames() {
    static const std::vector<std::string> names = {"--script", "--seconds", "--trace", "--seed",
                                                   "--screen", "--banner-height", "--start", "--hero",
                                                   "--monkey", "--assets"};
    return names;
}

// One pass over the arguments, returning the first problem. Both spellings count as the same
// option: "--seed 5 --seed=7" gives "--seed is given twice".
std::string missingOptionValue(const std::vector<std::string>& args, const std::vector<std::string>& valueOptions) {
    std::vector<std::string> seen;
    for (size_t i = 0; i < args.size(); ++i) {
        const size_t equals = args[i].find('=');
        // Without an '=', equals is npos and substr takes the whole argument.
        const std::string name = args[i].substr(0, equals);
        // Flags, unknown options and stray words are left to the library's own parse.
        if (std::find(valueOptions.begin(), valueOptions.end(), name) == valueOptions.end()) continue;
        if (std::find(seen.begin(), seen.end(), name) != seen.end()) return name + " is given twice";
        seen.push_back(name);
        if (equals != std::string::npos) {
            // For "--seed=" the '=' is at 6 and the size is 7, so nothing follows it. A value
            // joined by '=' is not tested with looksLikeOption, so "--trace=-x" gets through where
            // "--trace -x" does not.
            if (equals + 1 == args[i].size()) return name + "= needs a value after the '='";
            continue;
        }
        if (i + 1 == args.size()) return name + " needs a value";
        if (looksLikeOption(args[i + 1]))
            return name + " needs a value, not the option '" + printable(args[i + 1]) + "'";
        ++i;  // the value
    }
    return "";
}

namespace {

// Every option, with what its value is ("N", "FILE"...) in place of the
// library's TEXT.
void describe(CLI::App& app, Options& parsed, RawOptions& raw) {
    // The library keeps references to the fields of parsed and raw and writes to them during the
    // parse, so both must outlive app. Values that checkValues looks at go to raw; the others go
    // straight to parsed.
    app.add_option("--script", parsed.scriptFile, "run the commands of FILE (- reads standard input)")
        ->type_name("FILE");
    app.add_option("--seconds", raw.seconds, "with no script: run S simulated seconds (10)")->type_name("S");
    app.add_option("--trace", parsed.traceFile, "write the trace, one JSON object a line (- is standard output)")
        ->type_name("FILE");
    app.add_option("--seed", raw.seed, "seed of every random source (1)")->type_name("N");
    app.add_option("--screen", raw.screen, "window size in pixels, WxH (768x1024)")->type_name("WxH");
    app.add_option("--banner-height", parsed.bannerHeight, "what the ad service answers to bannerHeight (0)")
        ->type_name("TEXT");
    app.add_flag("--no-ads", parsed.noAds, "the ad service's bridge class is missing");
    app.add_option("--start", parsed.startClass, "after the launch, replace the first screen by CLASS's scene")
        ->type_name("CLASS");
    app.add_option("--hero", raw.hero, "set whichHero to N (1 to " + std::to_string(levels::count()) + ") before --start")
        ->type_name("N");
    app.add_option("--monkey", raw.monkey, "after the script, send N random input events")->type_name("N");
    app.add_option("--assets", parsed.assetsDir, "asset folder (the project's assets/)")->type_name("DIR");
    app.add_flag("--strict", parsed.strict, "a missing asset or any error event fails the run");
    app.add_flag("--tolerate-asset-errors", parsed.tolerateAssetErrors,
                 "asset errors (bad or missing pictures, catalogs, particle files) are counted, not failed on, "
                 "by the monkey and by --strict");
    app.add_flag("--list-scenes", parsed.listScenes, "print the scene classes --start takes, one a line, and stop");
}

const char* const kDescription = "Runs the game headless on a simulated 60 frames-a-second clock.";

}  // namespace

// parsed and raw are here only because describe() needs something to bind to; nothing is parsed.
std::string gameOptionsHelp() {
    Options parsed;
    RawOptions raw;
    CLI::App app{"", "clinic-sim"};
    describe(app, parsed, raw);
    // Called without a name, this removes the library's --help option, so it is not in the
    // listing.
    app.set_help_flag();
    const std::string help = app.help();
    // Cuts off what stands before the option list; if the heading is not found, the full help is
    // returned.
    const size_t options = help.find("Options:");
    return options == std::string::npos ? help : help.substr(options);
}

// Returns 0 for success and for help, 2 for a bad command line. After a help request error holds
// the help text and out is untouched, so a caller that passes helpRequested must look at it before
// using out.
int parseCommandLine(int argc, const char* const* argv, Options& out, std::string& error, bool* helpRequested) {
    if (helpRequested) *helpRequested = false;
    Options parsed;
    RawOptions raw;
    CLI::App app{kDescription, "clinic-sim"};
    describe(app, parsed, raw);
    app.footer("Script commands, picture references, frame counts and the trace: docs/clinic-sim.md");
    // min(argc, 1) skips the program name but keeps the range valid when argc is 0. This check
    // comes before the library's parse, so "--help --seed" reports the missing value instead of
    // printing help.
    const std::string missing = missingOptionValue(std::vector<std::string>(argv + std::min(argc, 1), argv + argc),
                                                   valueOptionNames());
    if (!missing.empty()) {
        error = "clinic-sim: " + missing;
        return 2;
    }
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        // CallForHelp derives from ParseError, so this handler has to come first or help would end
        // as an error with status 2.
        if (helpRequested) *helpRequested = true;
        error = app.help();
        return 0;
    } catch (const CLI::ParseError& e) {
        error = std::string("clinic-sim: ") + printable(e.what(), 200);
        return 2;
    }
    // Taken from the parser because a value alone cannot tell: a typed value equal to the default
    // looks the same as none.
    parsed.secondsGiven = app.count("--seconds") > 0;
    parsed.screenGiven = app.count("--screen") > 0;
    parsed.bannerHeightGiven = app.count("--banner-height") > 0;
    std::string problem = checkValues(raw, parsed);
    if (!problem.empty()) {
        error = "clinic-sim: " + problem;
        return 2;
    }
    out = parsed;
    return 0;
}

}  // namespace sim
