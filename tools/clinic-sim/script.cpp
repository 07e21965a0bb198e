/*
 * Turns script text into Command values, one line at a time, and stops at the first malformed
 * line. ScriptReader::next drives it: splitWords cuts the line into views, parseLine finds the
 * syntax row for the first word, and a LineParser walks the remaining words while parseArguments
 * and parseOptions fill the command. Failure travels up as false plus a problem text, to which
 * next adds the script name and line number. checkScript and parseScript both loop over next, so
 * they accept the same scripts. The views point into the reader's current line and die when the
 * next one is read.
 */
#include "tools/clinic-sim/script.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <utility>

#include "engine/echo.h"

namespace sim {
namespace {

// Has seven digits, which lets parsePictureRef refuse longer digit runs before it converts them.
constexpr int kMaxPictureIndex = 1000000;

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::string quoted(std::string_view word) { return "'" + printable(std::string(word)) + "'"; }

// Splits a line into words (views of it); a quoted picture name stays one
// word. Returns false with problem set for an unterminated quote.
bool splitWords(std::string_view line, std::vector<std::string_view>& words, std::string& problem) {
    size_t i = 0;
    while (i < line.size()) {
        if (isBlank(line[i])) {
            ++i;
            continue;
        }
        // Tested only where a word begins, so the '#' in @a.png#2 belongs to the word, while "tap
        // 1 2 # note" ends after the 2.
        if (line[i] == '#') break;  // a comment runs to the end of the line
        size_t start = i;
        if (line.substr(i, 2) == "@\"") {
            size_t close = line.find('"', i + 2);
            if (close == std::string::npos) {
                problem = "unterminated quote in " + quoted(line.substr(start));
                return false;
            }
            // Jumps over blanks inside the quotes; the loop below then adds what is attached, so
            // @"hand copy.png"#2 is one word.
            i = close + 1;
        }
        while (i < line.size() && !isBlank(line[i])) ++i;
        // A word holds at least one character, which is why later code may read its first
        // character unchecked.
        words.push_back(line.substr(start, i - start));
    }
    return true;
}

// "@FILE[#K][+DX,DY]" without its '@'.
bool parsePictureRef(std::string_view word, PointSpec& out, bool& hasIndex, std::string& problem) {
    // The parts come in a fixed order: @a.png#2+10,-5 gives file a.png, index 2, shift (10, -5).
    // In @a.png+1,2#3 the shift takes the rest, "2#3" is no number, and the reference fails.
    const std::string_view body = word.substr(1);
    auto fail = [&](const std::string& why) {
        problem = "bad picture reference " + quoted(word) + ": " + why;
        return false;
    };
    size_t i = 0;
    if (!body.empty() && body[0] == '"') {
        size_t close = body.find('"', 1);
        if (close == std::string::npos) return fail("unterminated quote");
        out.file.assign(body.substr(1, close - 1));
        i = close + 1;
    } else {
        i = body.find_first_of("#+");
        if (i == std::string::npos) i = body.size();
        out.file.assign(body.substr(0, i));
    }
    // Refuses "@" alone, "@#2" and an empty pair of quotes.
    if (out.file.empty()) return fail("no file name");
    out.isPicture = true;
    // Tells a written #1 from the default index 1; follow needs the difference.
    hasIndex = false;
    if (i < body.size() && body[i] == '#') {
        size_t start = ++i;
        while (i < body.size() && isDigit(body[i])) ++i;
        const std::string_view digits = body.substr(start, i - start);
        // At most seven digits fit in a long, so the conversion below cannot overflow and its
        // result needs no check. 9999999 passes here and fails the range test.
        if (digits.empty() || digits.size() > 7) return fail("the index after '#' is a number from 1");
        long k = 0;
        std::from_chars(digits.data(), digits.data() + digits.size(), k);
        if (k < 1 || k > kMaxPictureIndex) return fail("the index after '#' is a number from 1");
        out.index = static_cast<int>(k);
        hasIndex = true;
    }
    if (i < body.size() && body[i] == '+') {
        // The '+' is only the separator and each number carries its own sign: +-5,3 shifts by (-5,
        // 3). A second comma lands in the DY text and makes it a bad number.
        const std::string_view shift = body.substr(i + 1);
        size_t comma = shift.find(',');
        double dx = 0, dy = 0;
        if (comma == std::string::npos || !parseNumber(shift.substr(0, comma), dx) ||
            !parseNumber(shift.substr(comma + 1), dy))
            return fail("the shift is +DX,DY");
        out.shift = {static_cast<float>(dx), static_cast<float>(dy)};
        i = body.size();
    }
    // Catches leftovers such as the x in @a.png#2x.
    if (i != body.size()) return fail("unexpected " + quoted(body.substr(i)));
    return true;
}

// The values double as bit positions in parseOptions.
enum class Option { By, In, For };

// One row of the grammar. For wait, seed and key, parseArguments returns before it reads points or
// options, so those rows leave them empty.
struct Syntax {
    CommandKind kind;
    int points;                   // points before the options
    std::vector<Option> options;  // options the command accepts
};

struct NamedSyntax {
    const char* name;
    Syntax syntax;
};

// Looked through in order: fourteen short names.
const std::vector<NamedSyntax>& commandTable() {
    // Built on the first call and then kept, so references to a row stay valid during a parse.
    static const std::vector<NamedSyntax> table = {
        {"wait", {CommandKind::Wait, 0, {}}},
        {"tap", {CommandKind::Tap, 1, {}}},
        {"down", {CommandKind::Down, 1, {}}},
        {"move", {CommandKind::Move, 1, {}}},
        {"up", {CommandKind::Up, 1, {}}},
        {"drag", {CommandKind::Drag, 2, {Option::By, Option::In}}},
        {"glide", {CommandKind::Glide, 1, {Option::By, Option::In}}},
        {"rub", {CommandKind::Rub, 2, {Option::By, Option::For}}},
        {"follow", {CommandKind::Follow, 1, {Option::For}}},
        {"key", {CommandKind::KeyBack, 0, {}}},
        {"background", {CommandKind::Background, 0, {}}},
        {"foreground", {CommandKind::Foreground, 0, {}}},
        {"dump", {CommandKind::Dump, 0, {}}},
        {"seed", {CommandKind::Seed, 0, {}}},
    };
    return table;
}

// Reads the words of one line after its command word.
class LineParser {
public:
    // Holds references only: the words and the problem text must outlive the parser.
    LineParser(const std::vector<std::string_view>& words, std::string& problem)
        : words_(words), problem_(problem) {}

    bool atEnd() const { return pos_ >= words_.size(); }
    // Like next(), does no bounds check; call atEnd() first.
    std::string_view peek() const { return words_[pos_]; }
    std::string_view next() { return words_[pos_++]; }

    bool fail(const std::string& why) {
        problem_ = why;
        return false;
    }

    // Uses one word for a picture and two for X Y, so "drag @a.png 100 200" yields two points from
    // three words.
    bool point(const std::string& command, PointSpec& out, bool& hasIndex) {
        hasIndex = false;
        if (atEnd()) return fail(command + " needs a point (X Y or @FILE)");
        const std::string_view first = next();
        if (first[0] == '@') return parsePictureRef(first, out, hasIndex, problem_);
        double x = 0, y = 0;
        if (!parseNumber(first, x)) return fail("bad number " + quoted(first));
        if (atEnd()) return fail("bad point " + quoted(first) + ": expected X Y");
        const std::string_view second = next();
        if (!parseNumber(second, y)) return fail("bad number " + quoted(second));
        out.point = {static_cast<float>(x), static_cast<float>(y)};
        return true;
    }

    bool seconds(std::string_view keyword, double& out) {
        if (atEnd()) return fail(std::string(keyword) + " needs a time in seconds");
        const std::string_view word = next();
        if (!parseNumber(word, out)) return fail("bad number " + quoted(word));
        // NaN cannot slip past these comparisons, because parseNumber accepts finite values only.
        if (out < 0 || out > kMaxScriptSeconds)
            return fail("time out of range " + quoted(word) + " (0 to 86400 seconds)");
        return true;
    }

    bool noMore() {
        if (!atEnd()) return fail("unexpected " + quoted(peek()));
        return true;
    }

private:
    const std::vector<std::string_view>& words_;
    std::string& problem_;
    size_t pos_ = 1;  // after the command word
};

const char* optionWord(Option o) {
    switch (o) {
        case Option::By: return "by";
        case Option::In: return "in";
        case Option::For: return "for";
    }
    return "";
}

bool parseOptions(LineParser& p, const std::string& name, const Syntax& syntax, Command& cmd) {
    // Options may come in any order, but each at most once. By, In and For use bits 1, 2 and 4, so
    // in "in 1 in 2" the second "in" finds bit 2 already set.
    unsigned seen = 0;  // a bit an option
    while (!p.atEnd()) {
        const std::string_view word = p.next();
        const Option* match = nullptr;
        for (const Option& o : syntax.options)
            if (word == optionWord(o)) match = &o;
        // An option that exists but not for this command ends here too: "glide 5 5 for 3" reports
        // 'for' as unexpected.
        if (!match) return p.fail("unexpected " + quoted(word));
        const unsigned bit = 1u << static_cast<unsigned>(*match);
        if (seen & bit) return p.fail("'" + std::string(word) + "' given twice");
        seen |= bit;
        if (*match == Option::By) {
            PointSpec sensor;
            bool hasIndex = false;
            // Checked before point(), which would also accept X Y.
            if (p.atEnd() || p.peek()[0] != '@') return p.fail("by needs a picture reference (@FILE)");
            if (!p.point(name, sensor, hasIndex)) return false;
            cmd.by = std::move(sensor);
        } else if (*match == Option::In) {
            // Replaces the default that parseLine put there.
            if (!p.seconds(word, cmd.seconds)) return false;
        } else {
            if (!p.seconds(word, cmd.forSeconds)) return false;
        }
    }
    return true;
}

bool parseArguments(LineParser& p, const std::string& name, const Syntax& syntax, Command& cmd) {
    switch (syntax.kind) {
        case CommandKind::Wait:
            // noMore() runs only if the time was good, so the first problem is the one reported.
            return p.seconds(name, cmd.seconds) && p.noMore();
        case CommandKind::Seed: {
            if (p.atEnd()) return p.fail("seed needs a number");
            const std::string_view word = p.next();
            if (!parseUnsigned32(word, cmd.seed))
                return p.fail("bad seed " + quoted(word) + " (a whole number 0 to 4294967295)");
            return p.noMore();
        }
        case CommandKind::KeyBack: {
            if (p.atEnd()) return p.fail("key needs a key name (back)");
            const std::string_view word = p.next();
            if (word != "back") return p.fail("unknown key " + quoted(word) + " (only back)");
            return p.noMore();
        }
        default:
            break;
    }
    // Commands with no points, such as dump, skip this loop; parseOptions with an empty option
    // list then rejects any extra word.
    for (int i = 0; i < syntax.points; ++i) {
        PointSpec point;
        bool hasIndex = false;
        if (!p.point(name, point, hasIndex)) return false;
        if (syntax.kind == CommandKind::Follow) {
            if (!point.isPicture) return p.fail("follow needs a picture reference (@FILE)");
            if (hasIndex) return p.fail("follow takes no #K: it follows the lowest shown match");
        }
        cmd.points.push_back(std::move(point));
    }
    return parseOptions(p, name, syntax, cmd);
}

bool parseLine(const std::vector<std::string_view>& words, Command& cmd, std::string& problem) {
    const std::vector<NamedSyntax>& table = commandTable();
    // Needs at least one word, which next() ensures. The match is exact, so "Tap" is unknown.
    auto it = std::find_if(table.begin(), table.end(), [&](const NamedSyntax& s) { return words[0] == s.name; });
    if (it == table.end()) {
        problem = "unknown command " + quoted(words[0]);
        return false;
    }
    cmd.kind = it->syntax.kind;
    // Defaults go in before the arguments are read, so that written times override them. Commands
    // without times carry them too: tap ends up with 0.5 and 3.
    cmd.seconds = cmd.kind == CommandKind::Wait ? 0 : kDefaultMoveSeconds;
    cmd.forSeconds = cmd.kind == CommandKind::Follow ? kDefaultFollowSeconds : kDefaultRubSeconds;
    LineParser p(words, problem);
    return parseArguments(p, it->name, it->syntax, cmd);
}

}  // namespace

std::string PointSpec::describe() const {
    if (!isPicture) return "point";
    // The index is printed even if the script gave none: @a.png reads "a.png#1".
    return printable(file, 120) + "#" + std::to_string(index);
}

bool parseNumber(std::string_view text, double& out) {
    size_t i = 0, n = text.size();
    if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
    // Counts digits on both sides of the dot, so "5." and ".5" pass but "." does not.
    size_t digits = 0;
    while (i < n && isDigit(text[i])) ++i, ++digits;
    if (i < n && text[i] == '.') {
        ++i;
        while (i < n && isDigit(text[i])) ++i, ++digits;
    }
    if (digits == 0) return false;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
        size_t expDigits = 0;
        while (i < n && isDigit(text[i])) ++i, ++expDigits;
        if (expDigits == 0) return false;
    }
    if (i != n) return false;
    double v = 0;
    // The syntax is checked above; from_chars rounds as strtod does, only
    // faster. strtod keeps what it leaves (a leading '+', underflow).
    const char* first = text.data() + (text[0] == '+' ? 1 : 0);
    const std::from_chars_result read = std::from_chars(first, text.data() + n, v);
    // strtod needs a terminated string, hence the copy. For "1e400" from_chars reports out of
    // range, strtod gives infinity, and the test below refuses it.
    if (read.ec != std::errc() || read.ptr != text.data() + n) v = std::strtod(std::string(text).c_str(), nullptr);
    // Points become floats: keep them well inside the float range.
    if (!std::isfinite(v) || std::fabs(v) > 1e30) return false;
    out = v;
    return true;
}

bool parseUnsigned32(std::string_view text, uint32_t& out) {
    // Ten digits are enough for 4294967295, and even 9999999999 fits the 64-bit value, so the
    // comparison below is exact. Extra leading zeros can make a number too long.
    if (text.empty() || text.size() > 10) return false;
    for (char c : text)
        if (!isDigit(c)) return false;
    unsigned long long v = 0;
    std::from_chars(text.data(), text.data() + text.size(), v);
    if (v > 0xFFFFFFFFull) return false;
    out = static_cast<uint32_t>(v);
    return true;
}

std::string printable(const std::string& text, size_t maxLength) {
    // Cuts before escaping, so maxLength applies to the text as given.
    return eng::escaped(eng::echoed(text, maxLength));
}

bool ScriptReader::next(Command& out) {
    // An error is final: later calls read nothing more and keep the first message.
    if (!error_.empty()) return false;
    while (std::getline(in_, line_)) {
        // Counts blank and comment lines too, so messages match an editor's numbering.
        ++lineNumber_;
        // Editors may start a UTF-8 file with a byte order mark.
        if (lineNumber_ == 1 && line_.compare(0, 3, "\xEF\xBB\xBF") == 0) line_.erase(0, 3);
        // The old views became stale when getline replaced the line.
        words_.clear();
        std::string problem;
        // A fresh command that keeps the room of its point list.
        std::vector<PointSpec> points = std::move(out.points);
        points.clear();
        // Happens for blank lines as well, so nothing from an earlier command leaks into the next,
        // and out means nothing after a false return.
        out = Command();
        out.points = std::move(points);
        out.line = lineNumber_;
        // A blank line yields no words and must not reach parseLine, which reads the first one.
        if (!splitWords(line_, words_, problem) || (!words_.empty() && !parseLine(words_, out, problem))) {
            // Passing the name's own size as the limit keeps a long path from being cut at the
            // default 60.
            error_ = printable(name_, name_.size()) + ":" + std::to_string(lineNumber_) + ": " + problem;
            return false;
        }
        if (!words_.empty()) return true;
    }
    // The error stays empty here, which is how callers tell the end from a malformed line.
    return false;
}

std::string checkScript(std::istream& in, const std::string& name) {
    ScriptReader reader(in, name);
    Command cmd;
    while (reader.next(cmd)) {
    }
    return reader.error();
}

bool parseScript(const std::string& text, const std::string& name, Script& out, std::string& error) {
    out.name = name;
    out.commands.clear();
    std::istringstream in(text);
    ScriptReader reader(in, name);
    // Copied into the list rather than moved, as next() reuses the room of its points.
    Command cmd;
    while (reader.next(cmd)) out.commands.push_back(cmd);
    if (reader.error().empty()) return true;
    error = reader.error();
    // Drops the commands before the bad line, so a failed parse leaves no partial script; out.name
    // stays set.
    out.commands.clear();
    return false;
}

}  // namespace sim
