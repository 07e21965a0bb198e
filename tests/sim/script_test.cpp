// The script parser: what good lines mean and what bad lines are told.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "tools/clinic-sim/script.h"

namespace {

using sim::Command;
using sim::CommandKind;

// Runs short script texts through sim::parseScript, sim::parseNumber, sim::ScriptReader and
// sim::checkScript, and compares the commands or the exact message that comes back. parseOne
// expects a text to give one command, errorOf expects it to fail and hands back the message, and
// the tables of rows go through these two. Kinds, points, times and line numbers are checked on
// good text. On bad text the message must name the source, the line and the offending word. The
// last test reads from a stream instead, where commands arrive one by one.
Command parseOne(const std::string& line) {
    sim::Script script;
    std::string error;
    EXPECT_TRUE(sim::parseScript(line, "script", script, error)) << line << ": " << error;
    EXPECT_EQ(script.commands.size(), 1u) << line;
    // The EXPECT checks above do not end the test, so an empty script can still get here. front()
    // on an empty vector is undefined, hence the default Command, which lets the caller's own
    // checks go on.
    return script.commands.empty() ? Command() : script.commands.front();
}

// Expects the parse to fail and to leave no commands, even when good lines come before the bad
// one, as in "wait 1" followed later by "bogus". The message is returned whole so that callers can
// compare it word for word.
std::string errorOf(const std::string& text) {
    sim::Script script;
    std::string error;
    EXPECT_FALSE(sim::parseScript(text, "script", script, error)) << text;
    EXPECT_TRUE(script.commands.empty());
    return error;
}

TEST(ScriptParser, Points) {
    // A literal point is checked by x and y only, a picture by file, index and shift only; the
    // fields of the other sort are fillers. A picture without '#K' is expected to have index 1,
    // and one without '+DX,DY' a shift of 0,0.
    struct Row {
        const char* name;
        const char* line;
        bool picture;
        float x, y;
        const char* file;
        int index;
        float dx, dy;
    } rows[] = {
        {"literal", "tap 100 200", false, 100, 200, "", 1, 0, 0},
        {"signs and exponents", "tap -3.5 +1e2", false, -3.5f, 100, "", 1, 0, 0},
        {"leading dot", "tap .5 7.", false, 0.5f, 7, "", 1, 0, 0},
        {"picture", "tap @glove.png", true, 0, 0, "glove.png", 1, 0, 0},
        {"k-th picture", "tap @glove.png#3", true, 0, 0, "glove.png", 3, 0, 0},
        {"shifted picture", "tap @glove.png+10,-5", true, 0, 0, "glove.png", 1, 10, -5},
        {"k-th and shift", "tap @bin.png#2+-1.5,2e1", true, 0, 0, "bin.png", 2, -1.5f, 20},
        {"quoted name with spaces", "tap @\"hand copy.png\"#2", true, 0, 0, "hand copy.png", 2, 0, 0},
        {"quoted name with marks", "tap @\"a#b+c.png\"+1,1", true, 0, 0, "a#b+c.png", 1, 1, 1},
        {"name with dash and brackets", "tap @Neck_tool-plate(1).png", true, 0, 0, "Neck_tool-plate(1).png", 1, 0, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Command c = parseOne(r.line);
        // An ASSERT, because points[0] is read next and would be out of range on an empty list. It
        // leaves the whole test, so later rows are not tried.
        ASSERT_EQ(c.points.size(), 1u);
        const sim::PointSpec& p = c.points[0];
        EXPECT_EQ(p.isPicture, r.picture);
        if (r.picture) {
            EXPECT_EQ(p.file, r.file);
            EXPECT_EQ(p.index, r.index);
            EXPECT_FLOAT_EQ(p.shift.x, r.dx);
            EXPECT_FLOAT_EQ(p.shift.y, r.dy);
        } else {
            EXPECT_FLOAT_EQ(p.point.x, r.x);
            EXPECT_FLOAT_EQ(p.point.y, r.y);
        }
    }
}

// Numbers are read as strtod reads them, to the last bit: the forms the
// syntax allows, values near halfway between doubles, long digit strings,
// underflow, and a sweep of random decimals.
TEST(ScriptParser, NumbersReadAsStrtodReadsThem) {
    // The list aims at rounding: 9007199254740993 is 2^53 + 1, halfway between two doubles, 1e-320
    // is subnormal, and 1e-400 and -1e-400 underflow to zeros of different sign.
    std::vector<std::string> texts{"0", "-0", "+0", "1.", ".5", "+.5", "-7.", "1e5", "1E+5", "2.5e-3", "+1e2",
                                   "0.1", "0.30000000000000004", "9007199254740993", "1e-320", "1e-400", "-1e-400",
                                   "123456789012345678901234567890e-20", "0.1000000000000000055511151231257827",
                                   "00000000000000000000000000000001.5", "1e30", "-1e30", "767.99", "384.00005"};
    // The fixed seed gives the same texts on every run of a build, so a failing text can be met
    // again.
    std::mt19937_64 random(11);
    for (int i = 0; i < 20000; ++i) {
        std::string text = std::to_string(random() % 100000) + "." + std::to_string(random() % 10000000);
        // Every third text gets an exponent from -20 to 19 (random() % 40 is 0 to 39, less 20).
        // Odd ones get a minus sign, so number 3 has both and number 0 only the exponent.
        if (i % 3 == 0) text += "e" + std::to_string(static_cast<int>(random() % 40) - 20);
        if (i % 2) text = "-" + text;
        texts.push_back(text);
    }
    for (const std::string& text : texts) {
        // Starts at -1 so that a call returning true without storing a value is noticed against
        // texts such as "0".
        double read = -1;
        ASSERT_TRUE(sim::parseNumber(text, read)) << text;
        const double expected = std::strtod(text.c_str(), nullptr);
        // Compares bytes, since == takes 0.0 and -0.0 as equal. "-0" and "-1e-400" have to keep
        // their sign to pass.
        ASSERT_EQ(std::memcmp(&read, &expected, sizeof read), 0) << text << ": " << read << " vs " << expected;
    }
}

TEST(ScriptParser, Commands) {
    // 0.5 and 3 are the values expected for seconds and forSeconds when the line gives neither,
    // also on commands that take no time. "wait" and "in" set seconds, "for" sets forSeconds: "rub
    // @a.png @b.png for 4" gives 0.5 and 4.
    struct Row {
        const char* name;
        const char* line;
        CommandKind kind;
        size_t points;
        bool by;
        double seconds, forSeconds;
    } rows[] = {
        {"wait", "wait 1.5", CommandKind::Wait, 0, false, 1.5, 3},
        {"wait zero", "wait 0", CommandKind::Wait, 0, false, 0, 3},
        {"down", "down 1 2", CommandKind::Down, 1, false, 0.5, 3},
        {"move", "move @a.png", CommandKind::Move, 1, false, 0.5, 3},
        {"up", "up 3 4", CommandKind::Up, 1, false, 0.5, 3},
        {"drag defaults", "drag 1 2 @bin.png", CommandKind::Drag, 2, false, 0.5, 3},
        {"drag by, in", "drag @a.png 30 40 by @tip.png in 1.2", CommandKind::Drag, 2, true, 1.2, 3},
        {"drag in, by", "drag @a.png 30 40 in 2 by @tip.png", CommandKind::Drag, 2, true, 2, 3},
        {"glide", "glide 5 6", CommandKind::Glide, 1, false, 0.5, 3},
        {"glide by in", "glide @bin.png by @tip.png in 0.25", CommandKind::Glide, 1, true, 0.25, 3},
        {"rub", "rub @a.png @b.png for 4", CommandKind::Rub, 2, false, 0.5, 4},
        {"rub by", "rub 1 2 3 4 by @tip.png", CommandKind::Rub, 2, true, 0.5, 3},
        {"follow", "follow @star.png for 2", CommandKind::Follow, 1, false, 0.5, 2},
        {"follow shifted", "follow @star.png+0,20", CommandKind::Follow, 1, false, 0.5, 3},
        {"key back", "key back", CommandKind::KeyBack, 0, false, 0.5, 3},
        {"background", "background", CommandKind::Background, 0, false, 0.5, 3},
        {"foreground", "foreground", CommandKind::Foreground, 0, false, 0.5, 3},
        {"dump", "dump", CommandKind::Dump, 0, false, 0.5, 3},
        {"comment after", "tap 1 2 # the play button", CommandKind::Tap, 1, false, 0.5, 3},
        {"tabs and CR", "tap\t1\t2\r", CommandKind::Tap, 1, false, 0.5, 3},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Command c = parseOne(r.line);
        EXPECT_EQ(c.kind, r.kind);
        EXPECT_EQ(c.points.size(), r.points);
        // The picture after "by" is kept apart from the points, so "drag @a.png 30 40 by @tip.png
        // in 1.2" still counts 2 points.
        EXPECT_EQ(c.by.has_value(), r.by);
        EXPECT_DOUBLE_EQ(c.seconds, r.seconds);
        EXPECT_DOUBLE_EQ(c.forSeconds, r.forSeconds);
    }
}

TEST(ScriptParser, SeedsAndSensor) {
    EXPECT_EQ(parseOne("seed 0").seed, 0u);
    // 4294967295 is 2^32 - 1, the largest seed taken; BadLines has the next number up refused.
    EXPECT_EQ(parseOne("seed 4294967295").seed, 4294967295u);
    Command c = parseOne("drag 1 2 3 4 by @tip.png#2+1,1");
    // Must hold before the lines below use c.by, as reading through an empty optional is
    // undefined.
    ASSERT_TRUE(c.by);
    EXPECT_EQ(c.by->file, "tip.png");
    EXPECT_EQ(c.by->index, 2);
    // describe() gives the file and the index but leaves out the shift, here +1,1.
    EXPECT_EQ(c.by->describe(), "tip.png#2");
}

TEST(ScriptParser, LinesCommentsAndBlanks) {
    sim::Script script;
    std::string error;
    ASSERT_TRUE(sim::parseScript("# launch\n\n   \nwait 1\n\t# nothing\ntap 1 2\n", "s", script, error)) << error;
    ASSERT_EQ(script.commands.size(), 2u);
    EXPECT_EQ(script.commands[0].line, 4);
    EXPECT_EQ(script.commands[1].line, 6);
    // Reuses the script that still holds two commands: a parse has to replace what was there, not
    // add to it.
    ASSERT_TRUE(sim::parseScript("", "s", script, error));
    EXPECT_TRUE(script.commands.empty());
}

TEST(ScriptParser, BadLines) {
    // Messages are compared in full, so changing the parser's wording means changing these rows.
    // Some rows differ only in how far the line gets: "tap" has no point at all, "tap 100" has
    // half of one, and "drag 1 2" spends both numbers on its first point and lacks the second. A
    // '#' starts a comment only at the start of a word, so "2#x" is read as one bad number.
    struct Row {
        const char* name;
        std::string text;  // may hold a NUL
        const char* message;
    } rows[] = {
        {"unknown command", "jump 1 2", "script:1: unknown command 'jump'"},
        {"command case", "Tap 1 2", "script:1: unknown command 'Tap'"},
        {"wait without time", "wait", "script:1: wait needs a time in seconds"},
        {"wait bad number", "wait abc", "script:1: bad number 'abc'"},
        {"wait nan", "wait nan", "script:1: bad number 'nan'"},
        {"wait hex", "wait 0x10", "script:1: bad number '0x10'"},
        {"wait negative", "wait -1", "script:1: time out of range '-1' (0 to 86400 seconds)"},
        {"wait too long", "wait 1e9", "script:1: time out of range '1e9' (0 to 86400 seconds)"},
        {"wait extra", "wait 1 2", "script:1: unexpected '2'"},
        {"tap nothing", "tap", "script:1: tap needs a point (X Y or @FILE)"},
        {"tap half point", "tap 100", "script:1: bad point '100': expected X Y"},
        {"tap bad y", "tap 100 y", "script:1: bad number 'y'"},
        {"tap extra", "tap 1 2 3", "script:1: unexpected '3'"},
        {"huge coordinate", "tap 1e300 2", "script:1: bad number '1e300'"},
        {"empty reference", "tap @", "script:1: bad picture reference '@': no file name"},
        {"index zero", "tap @a.png#0", "script:1: bad picture reference '@a.png#0': the index after '#' is a number from 1"},
        {"index missing", "tap @a.png#", "script:1: bad picture reference '@a.png#': the index after '#' is a number from 1"},
        {"half shift", "tap @a.png+5", "script:1: bad picture reference '@a.png+5': the shift is +DX,DY"},
        {"junk after index", "tap @a.png#2x", "script:1: bad picture reference '@a.png#2x': unexpected 'x'"},
        {"unterminated quote", "tap @\"a.png", "script:1: unterminated quote in '@\"a.png'"},
        {"by literal point", "drag 1 2 3 4 by 5 6", "script:1: by needs a picture reference (@FILE)"},
        {"by nothing", "drag 1 2 3 4 by", "script:1: by needs a picture reference (@FILE)"},
        {"in twice", "drag 1 2 3 4 in 1 in 2", "script:1: 'in' given twice"},
        {"drag for", "drag 1 2 3 4 for 1", "script:1: unexpected 'for'"},
        {"drag one point", "drag 1 2", "script:1: drag needs a point (X Y or @FILE)"},
        {"rub in", "rub 1 2 3 4 in 1", "script:1: unexpected 'in'"},
        {"glide for", "glide 1 2 for 1", "script:1: unexpected 'for'"},
        {"in without time", "glide 1 2 in", "script:1: in needs a time in seconds"},
        {"follow point", "follow 1 2", "script:1: follow needs a picture reference (@FILE)"},
        {"follow index", "follow @a.png#2", "script:1: follow takes no #K: it follows the lowest shown match"},
        {"follow by", "follow @a.png by @b.png", "script:1: unexpected 'by'"},
        {"key nothing", "key", "script:1: key needs a key name (back)"},
        {"key home", "key home", "script:1: unknown key 'home' (only back)"},
        {"seed negative", "seed -1", "script:1: bad seed '-1' (a whole number 0 to 4294967295)"},
        {"seed too big", "seed 4294967296", "script:1: bad seed '4294967296' (a whole number 0 to 4294967295)"},
        {"seed fraction", "seed 1.5", "script:1: bad seed '1.5' (a whole number 0 to 4294967295)"},
        {"dump extra", "dump now", "script:1: unexpected 'now'"},
        {"line number", "wait 1\n\n# c\nbogus", "script:4: unknown command 'bogus'"},
        {"first bad line wins", "tap 1\njump", "script:1: bad point '1': expected X Y"},
        {"control bytes", "tap \x01 2", "script:1: bad number '\\x01'"},
        {"nul byte", std::string("tap 1\0x 2", 9), "script:1: bad number '1\\x00x'"},
        {"hash inside a word", "tap 1 2#x", "script:1: bad number '2#x'"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(errorOf(r.text), r.message);
    }
}

TEST(ScriptParser, AByteOrderMarkIsSkipped) {
    sim::Script script;
    std::string error;
    ASSERT_TRUE(sim::parseScript("\xEF\xBB\xBFwait 1\r\ntap 1 2\n", "s", script, error)) << error;
    ASSERT_EQ(script.commands.size(), 2u);
    EXPECT_EQ(script.commands[0].kind, CommandKind::Wait);
    EXPECT_EQ(errorOf("wait 1\n\xEF\xBB\xBFwait 1\n").rfind("script:2: ", 0), 0u) << "only at the start";
}

TEST(ScriptParser, LongWordsAreCutInMessages) {
    // The 500 letters stand where X should be, with a second word after them, so the long word
    // itself is what gets reported.
    std::string error = errorOf("tap " + std::string(500, 'x') + " 1");
    EXPECT_LT(error.size(), 120u);
    EXPECT_NE(error.find("..."), std::string::npos);
}

TEST(ScriptParser, MessageNamesTheFile) {
    sim::Script script;
    std::string error;
    EXPECT_FALSE(sim::parseScript("wait 1\nfly", "tests/walk.txt", script, error));
    EXPECT_EQ(error, "tests/walk.txt:2: unknown command 'fly'");
}

// A reader gives the commands one at a time, each with its own line, and
// stops for good at the first malformed line.
TEST(ScriptReader, GivesOneCommandAtATimeAndStopsAtAMalformedLine) {
    std::istringstream in("wait 1\n\n# a comment\ntap 1 2\nfly\nwait 2\n");
    sim::ScriptReader reader(in, "s");
    sim::Command cmd;
    ASSERT_TRUE(reader.next(cmd));
    EXPECT_EQ(cmd.kind, CommandKind::Wait);
    EXPECT_EQ(cmd.line, 1);
    ASSERT_TRUE(reader.next(cmd));
    EXPECT_EQ(cmd.kind, CommandKind::Tap);
    EXPECT_EQ(cmd.line, 4);
    EXPECT_EQ(cmd.points.size(), 1u);
    EXPECT_FALSE(reader.next(cmd));
    // next() only returns false; the reason is in error(), in the same form as parseScript's
    // messages.
    EXPECT_EQ(reader.error(), "s:5: unknown command 'fly'");
    EXPECT_FALSE(reader.next(cmd));  // not the wait after it
    std::istringstream again("wait 1\nfly\n");
    // checkScript returns the message itself. It gets a stream of its own because the first one
    // has already been read from.
    EXPECT_EQ(sim::checkScript(again, "s"), "s:2: unknown command 'fly'");
}

}  // namespace
