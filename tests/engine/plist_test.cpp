// The property-list reader: what a valid description yields, and one clear
// line (never a crash) for every kind of malformed text.
#include <gtest/gtest.h>

#include <string>

#include "engine/plist.h"
#include "tests/support/engine_fixture.h"

namespace {

std::string wrap(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Example//DTD PLIST 1.0//EN\" \"plist.dtd\">\n"
           "<plist version=\"1.0\">\n<dict>\n" +
           body + "</dict>\n</plist>\n";
}

TEST(PlistTest, ReadsEveryValueKind) {
    const eng::PlistResult r = eng::parsePlist(wrap(
        "  <key>duration</key> <real>-1.5</real>\n"
        "  <key>maxParticles</key> <integer>200</integer>\n"
        "  <key>textureFileName</key> <string>star dust.png</string>\n"
        "  <key>on</key> <true/>\n"
        "  <key>off</key> <false/>\n"
        "  <key>blob</key> <data>AAEC</data>\n"
        "  <key>inner</key> <dict><key>x</key><real>3</real></dict>\n"
        "  <key>list</key> <array><integer>1</integer><string>two</string><array/></array>\n"));
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.root.at("duration").asNumber(), -1.5);
    EXPECT_EQ(r.root.at("maxParticles").asNumber(), 200);
    EXPECT_EQ(r.root.at("textureFileName").asString(), "star dust.png");
    // Booleans answer asNumber as 1 and 0, so a flag can be read like a number.
    EXPECT_EQ(r.root.at("on").asNumber(), 1);
    EXPECT_EQ(r.root.at("off").asNumber(), 0);
    // A data element comes back as the characters between its tags, not as decoded bytes.
    EXPECT_EQ(r.root.at("blob").asString(), "AAEC");
    const eng::PlistDict* inner = r.root.at("inner").asDict();
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->at("x").asNumber(), 3);
    // The array is reached through the variant itself. get_if gives null when the value holds
    // another kind, which the next check turns into a clean stop instead of a null dereference.
    const auto* list = std::get_if<std::shared_ptr<eng::PlistArray>>(&r.root.at("list").value);
    ASSERT_NE(list, nullptr);
    // The empty inner array counts as an element, hence three. This check must also stop the test
    // on failure, because at(1) needs a second element.
    ASSERT_EQ((*list)->size(), 3u);
    EXPECT_EQ((*list)->at(1).asString(), "two");
    // Asking a number for its dict gives null, so callers have to test the pointer before using
    // it.
    EXPECT_EQ(r.root.at("duration").asDict(), nullptr);
}

// Keys are decoded as well as values: the key written a&amp;b is looked up as a&b. The numeric
// form &#65; becomes the letter A.
TEST(PlistTest, EntitiesInTextAreDecoded) {
    const eng::PlistResult r = eng::parsePlist(wrap("<key>a&amp;b</key><string>&lt;x&gt; &#65;</string>"));
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.root.at("a&b").asString(), "<x> A");
}

// A repeated key is not an error. The second value, 2, overwrites the first.
TEST(PlistTest, ALaterKeyReplacesAnEarlierOne) {
    const eng::PlistResult r = eng::parsePlist(wrap("<key>k</key><real>1</real><key>k</key><real>2</real>"));
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.root.at("k").asNumber(), 2);
}

// The value field is compared only when ok is true; rejected rows carry 0 there merely to fill the
// column.
struct NumberCase {
    const char* name;
    const char* element;
    const char* text;
    bool ok;
    double value;
};

// Apart from blanks around it, the whole text has to be one finite number. The element decides the
// grammar: 1e3 is 1000 as a real but is refused as an integer. An integer of 30 digits, too long
// for 64 bits, is still accepted and rounded to the nearest double.
TEST(PlistTest, NumbersAreReadStrictly) {
    const NumberCase cases[] = {
        {"real", "real", "0.25", true, 0.25},
        {"real_with_blanks", "real", "  12.5\n", true, 12.5},
        {"real_exponent", "real", "1e3", true, 1000},
        {"real_plus_sign", "real", "+2", true, 2},
        {"negative_integer", "integer", "-40", true, -40},
        {"huge_integer", "integer", "123456789012345678901234567890", true, 1.2345678901234568e29},
        {"letters", "real", "abc", false, 0},
        {"empty", "real", "", false, 0},
        {"trailing_junk", "real", "1.5x", false, 0},
        {"two_signs", "real", "+-1", false, 0},
        {"out_of_range", "real", "1e999", false, 0},
        {"not_a_number", "real", "nan", false, 0},
        {"infinity", "real", "inf", false, 0},
        {"integer_with_fraction", "integer", "2.5", false, 0},
        {"integer_with_exponent", "integer", "1e3", false, 0},
        {"hex_integer", "integer", "0x10", false, 0},
    };
    for (const NumberCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string element = c.element;
        const eng::PlistResult r =
            eng::parsePlist(wrap("<key>speed</key>\n<" + element + ">" + c.text + "</" + element + ">\n"));
        EXPECT_EQ(r.ok, c.ok) << r.error;
        if (c.ok) {
            EXPECT_DOUBLE_EQ(r.root.at("speed").asNumber(), c.value);
        } else {
            EXPECT_NE(r.error.find("key speed"), std::string::npos) << r.error;
            EXPECT_NE(r.error.find("line 6"), std::string::npos) << r.error;
        }
    }
}

struct BadCase {
    const char* name;
    // A std::string rather than a C string, because the binary_junk row begins with a zero byte.
    // Its length of 5 is given explicitly, otherwise the text would end before its first
    // character.
    std::string text;
    const char* mentions;  // part of the error line
};

TEST(PlistTest, MalformedTextGivesOneLineNamingTheProblem) {
    // The rows run from text that is not XML, through a wrong root, to faults inside the dict. An
    // error names the nearest enclosing key: an array element has none of its own, so its list is
    // named, while a number in an inner dict is reported under i, not o. For two keys in a row,
    // the line is that of the key left without a value, 5 and not 6.
    const BadCase cases[] = {
        {"empty_text", "", "not XML"},
        {"not_xml", "just some words", "not XML"},
        {"binary_junk", std::string("\x00\xff\xfe<\x01", 5), "not XML"},
        {"truncated", "<plist><dict><key>a</key><real>1</re", "not XML"},
        {"root_not_plist", "<dict><key>a</key><real>1</real></dict>", "root is <dict>"},
        {"plist_holding_array", "<plist><array/></plist>", "holds <array>"},
        {"empty_plist", "<plist></plist>", "holds no <dict>"},
        {"key_without_value_at_end", wrap("<key>duration</key>\n"), "key duration has no value"},
        {"key_followed_by_key", wrap("<key>a</key>\n<key>b</key><real>1</real>\n"), "line 5: key a has no value"},
        {"value_without_key", wrap("<real>1</real>\n"), "<real> without a key"},
        {"unknown_element", wrap("<key>angle</key><float>1</float>\n"), "key angle: unknown element <float>"},
        {"stray_text", wrap("loose words <key>a</key><real>1</real>\n"), "text outside a value"},
        {"bad_number_in_array", wrap("<key>list</key><array><real>x</real></array>\n"), "key list: bad number 'x'"},
        {"bad_number_in_inner_dict", wrap("<key>o</key><dict>\n<key>i</key><integer>q</integer></dict>\n"),
         "line 6: key i: bad number"},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.name);
        const eng::PlistResult r = eng::parsePlist(c.text);
        EXPECT_FALSE(r.ok);
        EXPECT_NE(r.error.find(c.mentions), std::string::npos) << r.error;
        EXPECT_EQ(r.error.find('\n'), std::string::npos) << r.error;
        // A failed parse hands back an empty root, so a caller cannot pick up half-read entries.
        EXPECT_TRUE(r.root.empty());
    }
}

// Builds dicts inside one another: a depth of 2 gives k holding a dict whose k holds an empty
// dict. The root dict from wrap adds one more level.
std::string nested(int depth) {
    std::string open, close;
    for (int i = 0; i < depth; ++i) {
        open += "<key>k</key><dict>";
        close += "</dict>";
    }
    return wrap(open + close);
}

// The exact limit is left open here: 20 levels must pass and 100000 must be refused. A reader that
// recursed once per level without a limit could exhaust the stack on the second text.
TEST(PlistTest, DeepNestingIsRefusedNotRecursedWithoutEnd) {
    EXPECT_TRUE(eng::parsePlist(nested(20)).ok);
    const eng::PlistResult deep = eng::parsePlist(nested(100000));
    EXPECT_FALSE(deep.ok);
    EXPECT_NE(deep.error.find("nesting deeper than"), std::string::npos) << deep.error;
}

struct ConversionCase {
    const char* name;
    eng::PlistValue value;
    double number;
    const char* text;
};

TEST(PlistTest, ValuesConvertToNumbersAndText) {
    // The type of the argument selects the variant alternative, which is why the string rows pass
    // a std::string.
    auto make = [](auto v) {
        eng::PlistValue p;
        p.value = v;
        return p;
    };
    // The number -3 marks rows with no numeric reading, since it is the fallback handed to
    // asNumber below; a plain 0 would look the same as false. Blanks around a numeric string are
    // skipped for the number but kept in the text, and a whole real prints without decimals.
    const ConversionCase cases[] = {
        {"real", make(2.5), 2.5, "2.5"},
        {"whole_real", make(200.0), 200, "200"},
        {"true", make(true), 1, "true"},
        {"false", make(false), 0, "false"},
        {"numeric_string", make(std::string(" 7.25")), 7.25, " 7.25"},
        {"word", make(std::string("seven")), -3, "seven"},
        {"nothing", eng::PlistValue{}, -3, ""},
        {"dict", make(std::make_shared<eng::PlistDict>()), -3, ""},
    };
    for (const ConversionCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.value.asNumber(-3), c.number);
        EXPECT_EQ(c.value.asString(), c.text);
    }
}

TEST(PlistTest, FilesThatCannotBeReadAreNamed) {
    const std::string dir = testsupport::freshTempDir("plist");
    // The second path is a directory. Some platforms let one be opened and fail only on the read,
    // so checking the open alone would not be enough.
    for (const std::string& path : {dir + "/missing.plist", dir}) {
        const eng::PlistResult r = eng::parsePlistFile(path);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.error, "cannot read " + path);
    }
}

TEST(PlistTest, FilesAreParsedAsText) {
    const std::string path = testsupport::freshTempDir("plist-file") + "/burst.plist";
    testsupport::writeFile(path, wrap("<key>speed</key><real>80</real>\n"));
    const eng::PlistResult r = eng::parsePlistFile(path);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.root.at("speed").asNumber(), 80);
    // An empty file can be read, so this failure comes from parsing rather than from file access.
    testsupport::writeFile(path, "");
    EXPECT_FALSE(eng::parsePlistFile(path).ok);
}

}  // namespace
