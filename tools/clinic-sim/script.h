// The driver's script language: one command a line, a '#' that begins a word
// starts a comment, blank lines are skipped. A script is read one command at a
// time as it plays, so its length costs no memory; a file is checked in full
// before the game starts, so a malformed one never launches it.
//
// A point is `X Y` (design space, y up) or a picture reference
// `@FILE[#K][+DX,DY]`; a file name with spaces is quoted: `@"hand copy.png"#2`.
// An unquoted name ends at the first '#' or '+'.
//
// Frames each command takes (times round to the nearest frame): wait S, S*60;
// tap, down, move, up and key back, one; drag, one for the down, one more for
// the in-place move of `by`, S*60 moves, one for the up; glide the same
// without down and up; rub as drag plus its circles before the up; follow
// S*60 (default 3 s); background, foreground, dump and seed, none.
#pragma once

#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"

namespace sim {

// Longest time one command may ask for (a day): keeps a typo from hanging a run.
constexpr double kMaxScriptSeconds = 86400;
// Defaults of the optional times.
constexpr double kDefaultMoveSeconds = 0.5;  // drag/glide `in`, the drag part of rub
constexpr double kDefaultRubSeconds = 3;     // rub `for`
constexpr double kDefaultFollowSeconds = 3;  // follow `for`

// A point as written in the script.
struct PointSpec {
    bool isPicture = false;
    eng::Vec2 point;   // X Y
    std::string file;  // @FILE
    int index = 1;     // #K, 1-based
    eng::Vec2 shift;   // +DX,DY in design units
    // "FILE#K" for messages.
    std::string describe() const;
};

enum class CommandKind {
    Wait, Tap, Down, Move, Up, Drag, Glide, Rub, Follow,
    KeyBack, Background, Foreground, Dump, Seed
};

struct Command {
    CommandKind kind = CommandKind::Wait;
    int line = 0;
    // tap/down/move/up/glide/follow: one; drag/rub: from and to.
    std::vector<PointSpec> points;
    std::optional<PointSpec> by;  // sensor picture of drag/glide/rub
    double seconds = 0;           // wait S; `in S` of drag/glide (default filled in)
    double forSeconds = 0;        // `for S` of rub and follow (default filled in)
    uint32_t seed = 0;            // seed N
};

struct Script {
    std::string name;
    std::vector<Command> commands;
};

// Reads the commands of a script from a stream, one at a time, keeping none.
class ScriptReader {
public:
    // in must outlive the reader; name names the script in messages.
    ScriptReader(std::istream& in, std::string name) : in_(in), name_(std::move(name)) {}
    // The next command; false at the end, and at a malformed line (error()
    // then holds "NAME:LINE: problem", one printable line).
    bool next(Command& out);
    const std::string& error() const { return error_; }
    const std::string& name() const { return name_; }

private:
    std::istream& in_;
    std::string name_;
    std::string line_, error_;
    std::vector<std::string_view> words_;  // of line_, kept for its room
    int lineNumber_ = 0;
};

// Reads a whole script and keeps nothing: "" when every line is well formed,
// else the error of the first malformed one.
std::string checkScript(std::istream& in, const std::string& name);

// Parses a whole script into out. On failure returns false with error set as
// ScriptReader sets it.
bool parseScript(const std::string& text, const std::string& name, Script& out, std::string& error);

// Number syntax shared with the command line: optional sign, digits with an
// optional fraction, optional exponent; finite. No hex, no inf/nan, no spaces.
bool parseNumber(std::string_view text, double& out);
// A whole number 0..4294967295, digits only.
bool parseUnsigned32(std::string_view text, uint32_t& out);
// A word made safe for a one-line message: non-printable bytes become '?',
// words longer than maxLength are cut as eng::echoed cuts them.
std::string printable(const std::string& text, size_t maxLength = 60);

}  // namespace sim
