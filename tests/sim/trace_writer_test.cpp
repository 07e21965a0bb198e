// The trace sink: stable numbers, one line an event, errors counted.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "clinic_paths.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/sim_harness.h"
#include "tests/support/temp_folder.h"
#include "tools/clinic-sim/sim.h"
#include "tools/clinic-sim/trace_writer.h"

namespace {

TEST(TraceWriter, RoundsNumbersToFourDecimals) {
    struct Row {
        const char* name;
        double in;
        const char* out;
    } rows[] = {
        {"float noise", static_cast<double>(0.1f), "0.1"},
        {"whole", 384.0, "384.0"},
        {"rounded", 2.718281828, "2.7183"},
        {"negative zero", -0.00001, "0.0"},
        {"negative", -12.345678, "-12.3457"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(sim::roundedNumbers(eng::Json(r.in)).dump(), r.out);
    }
    eng::Json nested = {{"box", {0.30000001192092896, 1}}, {"n", 3}};
    EXPECT_EQ(sim::roundedNumbers(nested).dump(), R"({"box":[0.3,1],"n":3})");
}

// A line's text grows while it is built (a dump is thousands of bytes):
// what was written before the buffer moved stays, pieces of every size and
// room taken but only partly used included; clear() keeps nothing.
TEST(TraceWriter, LineTextKeepsEveryPieceAcrossGrowth) {
    sim::TraceText text;
    std::string expected;
    for (int round = 0; round < 2; ++round) {
        text.clear();
        expected.clear();
        for (size_t n = 0; n < 300; ++n) {
            const std::string piece(n, static_cast<char>('a' + n % 26));
            text.append(piece);
            text.append(',');
            char* room = text.room(n + 8);
            room[0] = '<';
            room[1] = '>';
            text.commit(room + 2);
            expected += piece + ",<>";
        }
        ASSERT_EQ(text.size(), expected.size());
        EXPECT_EQ(text.str(), expected);
    }
}

// The fast path for numbers must give the JSON library's bytes: a sweep of
// every value a step of 1/10,000 apart near zero and near the limit, values
// between steps and halves, and the values it leaves to the library.
TEST(TraceWriter, FastNumbersMatchTheJsonLibrary) {
    const auto viaJson = [](double v) { return sim::roundedNumbers(eng::Json(v)).dump(); };
    const auto written = [](double v) {
        sim::TraceText out;
        sim::appendTraceNumber(out, v);
        return out.str();
    };
    std::vector<double> values;
    for (long k = -200000; k <= 200000; ++k) values.push_back(static_cast<double>(k) / 10000.0);
    for (long k = 99990000; k <= 100000000; ++k) {
        values.push_back(static_cast<double>(k) / 10000.0);
        values.push_back(-static_cast<double>(k) / 10000.0);
    }
    // Every count of digits before and after the point, and each side of a power of ten.
    for (long k = -99999999; k <= 99999999; k += 4999) values.push_back(static_cast<double>(k) / 10000.0);
    for (double ten : {1.0, 10.0, 100.0, 1000.0})
        for (double v : {ten - 0.0001, ten, ten + 0.0001, ten + 0.001, ten + 0.01, ten + 0.1}) {
            values.push_back(v);
            values.push_back(-v);
        }
    for (double v : {0.00005, -0.00005, 0.00004999, 1.23455, 9999.99995, 9999.99994, 123.456789, 0.30000001192092896,
                     static_cast<double>(767.99f), static_cast<double>(1e-7f), -1e-9, 1e4, 1e7, 1e12, 1e13, -5e15,
                     std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()})
        values.push_back(v);
    int mismatches = 0;
    for (double v : values)
        if (written(v) != viaJson(v) && ++mismatches <= 5) ADD_FAILURE() << v << ": " << written(v) << " vs " << viaJson(v);
    EXPECT_EQ(mismatches, 0);
}

TEST(TraceWriter, KeepsOrderAndCountsErrors) {
    sim::TraceWriter w;
    std::string error;
    ASSERT_TRUE(w.open("", error));
    w.write(eng::Json{{"t", 0}, {"f", 0}, {"ev", "log"}, {"tag", "a"}, {"text", "b"}});
    w.write(eng::Json{{"t", 0}, {"f", 1}, {"ev", "error"}, {"text", "first"}});
    w.write(eng::Json{{"t", 0}, {"f", 2}, {"ev", "error"}, {"text", "second"}});
    ASSERT_EQ(w.events().size(), 3u);
    EXPECT_EQ(w.events()[0].begin().key(), "t");
    EXPECT_EQ(w.errorCount(), 2);
    EXPECT_EQ(w.firstError(), "first");
    EXPECT_EQ(w.lastError(), "second");
}

TEST(TraceWriter, WritesOneLineAnEventAndSurvivesBadText) {
    const testsupport::TempFolder folder("trace-writer");
    const std::string path = folder.file("trace.jsonl");
    {
        sim::TraceWriter w;
        std::string error;
        ASSERT_TRUE(w.open(path, error)) << error;
        w.write(eng::Json{{"t", 0.0167}, {"f", 1}, {"ev", "error"}, {"text", "no picture \xff.png"}});
        w.write(eng::Json{{"t", 0.0333}, {"f", 2}, {"ev", "log"}, {"tag", "x"}, {"text", "two\nlines"}});
    }
    EXPECT_EQ(testsupport::readFile(path),
              "{\"t\":0.0167,\"f\":1,\"ev\":\"error\",\"text\":\"no picture \xEF\xBF\xBD.png\"}\n"
              "{\"t\":0.0333,\"f\":2,\"ev\":\"log\",\"tag\":\"x\",\"text\":\"two\\nlines\"}\n");
}

// Each fixed-shape event written straight from its fields gives the bytes
// the JSON path gives (what the trace always held).
TEST(TraceWriter, DirectLinesMatchTheJsonPath) {
    using F = eng::TraceField;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const std::vector<std::string> args{"a", "quote \" and \\ slash", "\xff\xfe broken", "caf\xc3\xa9", ""};
    const std::vector<std::string> noArgs;
    struct Row {
        const char* name;
        double t;
        uint64_t frame;
        const char* kind;
        std::vector<F> fields;
    } rows[] = {
        {"scene", 1.5, 90, "scene", {F::ofText("name", "palmSurgery")}},
        {"director", 0, 0, "director", {F::ofText("op", "replace")}},
        {"input with negative zero and float noise", 0.0167, 1, "input",
         {F::ofText("phase", "began"), F::ofNumber("x", -0.0), F::ofNumber("y", static_cast<double>(0.1f))}},
        {"key input with whole numbers", 2, 120, "input",
         {F::ofText("phase", "key"), F::ofInteger("x", 0), F::ofInteger("y", -7)}},
        {"tiny values round to zero", 3, 180, "input",
         {F::ofText("phase", "moved"), F::ofNumber("x", -0.00004), F::ofNumber("y", 0.00005)}},
        {"huge and non-finite numbers", 1e13, 600000000000000ull, "music",
         {F::ofText("op", "volume"), F::ofNumber("value", 1e13)}},
        {"nan", nan, 5, "effect", {F::ofText("op", "volume"), F::ofNumber("value", nan)}},
        {"infinity", 4, 240, "effect", {F::ofText("op", "volume"), F::ofNumber("value", -inf)}},
        {"effect play", 12.3456789, 741, "effect",
         {F::ofText("op", "play"), F::ofText("file", "Great Job.mp3"), F::ofFlag("loop", false),
          F::ofUnsigned("id", 4294967295u)}},
        {"particles with non-ASCII and control text", 7.25, 435, "particles",
         {F::ofText("op", "start"), F::ofText("file", "sp\xc3\xa4rk\t\n.plist"), F::ofNumber("x", 384.0),
          F::ofNumber("y", 1e12)}},
        {"java with texts, a flag and null", 0.5, 30, "java",
         {F::ofText("class", "org/x/Ads"), F::ofText("method", "bannerHeight"), F::ofText("sig", "()Ljava/lang/String;"),
          F::ofTexts("args", args), F::ofFlag("found", true), F::ofNull("result")}},
        {"java with no args", 0.5, 30, "java",
         {F::ofText("class", "c"), F::ofText("method", "m"), F::ofText("sig", "()V"), F::ofTexts("args", noArgs),
          F::ofFlag("found", false), F::ofText("result", "\x7f\x01")}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        sim::TraceText direct;
        sim::appendFieldsLine(direct, r.t, r.frame, r.kind, r.fields.data(), r.fields.size());
        const eng::Json event = eng::fieldsEvent(r.t, r.frame, r.kind, r.fields.data(), r.fields.size());
        EXPECT_EQ(direct.str(), sim::traceLine(sim::roundedNumbers(event)));
    }
}

// Plain texts are copied as they are and the rest escaped by the library:
// every byte value, anywhere in a text, comes out as the library writes it.
TEST(TraceWriter, EveryByteAnywhereInATextIsWrittenAsTheJsonLibraryWritesIt) {
    int mismatches = 0;
    for (size_t length : {1u, 7u, 8u, 9u, 17u})
        for (size_t at = 0; at < length; ++at)
            for (int byte = 0; byte < 256; ++byte) {
                std::string text(length, 'a');
                text[at] = static_cast<char>(byte);
                sim::TraceText written;
                sim::appendTraceText(written, text);
                const std::string viaJson = sim::traceLine(eng::Json(text));
                if (written.str() != viaJson && ++mismatches <= 5)
                    ADD_FAILURE() << "byte " << byte << " at " << at << " of " << length << ": " << written.str();
            }
    EXPECT_EQ(mismatches, 0);
}

TEST(TraceWriter, NumbersAreWrittenAsTheJsonLibraryWritesThem) {
    std::vector<double> values{0,      1,       -1,     0.5,   2.0,     12.5,   100,    1e12,  999999999999999.0,
                               1e15,   1e16,    1e17,   1e-4,  1e-5,    0.0001, 0.00012, 123.4567, -384.25,
                               1e300,  -1e-300, 5e-324, 1.7976931348623157e308, 0.1,    1.0 / 3, 4294967295.0};
    // Every number a trace writes is rounded to 4 decimals below 1e12.
    std::mt19937_64 random(7);
    for (int i = 0; i < 200000; ++i) {
        const double scale = std::pow(10.0, static_cast<double>(random() % 13));
        const double v = std::round((static_cast<double>(random() % 2000001) - 1000000.0) / 1e6 * scale * 1e4) / 1e4;
        values.push_back(v);
    }
    for (const double v : values) {
        std::string ours;
        sim::appendShortest(ours, v);
        ASSERT_EQ(ours, eng::Json(v).dump()) << std::hexfloat << v;
    }
}

// A run writes the same trace file whether or not it also keeps the events.
TEST(TraceWriter, AWalkthroughWritesTheSameBytesKeptOrNot) {
    const testsupport::TempFolder folder("trace-writer-walk");
    std::string files[2];
    for (int keep = 0; keep < 2; ++keep) {
        sim::Options options = simtest::testOptions();
        options.startClass = "palmSurgery";
        options.traceFile = files[keep] = folder.file(std::to_string(keep) + ".jsonl");
        options.keepTrace = keep == 1;
        const std::string script =
            testsupport::readFile(std::string(CLINIC_SOURCE_DIR) + "/tests/scenes/palm/walkthrough.sim");
        const sim::Result r = sim::run(options, script, "walkthrough.sim");
        ASSERT_EQ(r.exitStatus, 0) << r.message;
    }
    const std::string written = testsupport::readFile(files[0]);
    EXPECT_GT(written.size(), 100000u);
    EXPECT_EQ(written, testsupport::readFile(files[1]));
}

// A trace that cannot be written, whole, is never taken for one: the run
// ends with one line naming the file and the reason. One that cannot be
// created stops the run before the game starts (status 2); one whose writes
// fail ends it when they do (status 1).
TEST(TraceWriter, AFileThatCannotBeWrittenEndsTheRun) {
    const testsupport::TempFolder folder("trace-writer-fail");
    const std::string readOnly = folder.file("read-only.jsonl");
    testsupport::writeFile(readOnly, "");
    std::filesystem::permissions(readOnly, std::filesystem::perms::owner_read);
    // Root writes a read-only file all the same; a kernel file refuses its writes.
    const bool root = ::geteuid() == 0;
    struct Row {
        const char* name;
        std::string path;
        int status;
        const char* reason;
    } rows[] = {
        {"a full device", "/dev/full", 1, "No space left on device"},
        {"a folder", folder.path(), 2, "Is a directory"},
        {"a folder that does not exist", folder.file("none/trace.jsonl"), 2, "No such file or directory"},
        {"a file that cannot be written", root ? "/proc/version" : readOnly, root ? 1 : 2,
         root ? "Input/output error" : "Permission denied"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        sim::Options options = simtest::testOptions();
        options.traceFile = r.path;
        options.keepTrace = false;
        options.seconds = 2;
        const sim::Result result = sim::run(options, "");
        EXPECT_EQ(result.exitStatus, r.status);
        EXPECT_EQ(result.message, "clinic-sim: cannot write the trace file '" + r.path + "': " + r.reason);
    }
}

// A write that fails stops the run (when the buffer it went to is written
// out): the rest of a long script is not played into a trace nobody gets.
TEST(TraceWriter, AFailedWriteStopsTheScript) {
    sim::Options options = simtest::testOptions();
    options.traceFile = "/dev/full";
    options.keepTrace = true;
    const sim::Result result = sim::run(options, "wait 1\nwait 86400\nwait 86400\n");
    EXPECT_EQ(result.exitStatus, 1);
    ASSERT_FALSE(result.trace.empty());
    EXPECT_LT(result.trace.back()["t"].get<double>(), 3600.0);
    // Lines reach the file a few kilobytes at a time: the run stops soon after.
    size_t bytes = 0;
    for (const eng::Json& event : result.trace) bytes += sim::traceLine(event).size() + 1;
    EXPECT_LT(bytes, 16u * 1024);
}

// What the command prints on standard output is checked too.
TEST(TraceWriter, StandardOutputIsCheckedToo) {
    const testsupport::TempFolder folder("trace-writer-stdout");
    const std::string err = folder.file("stderr.txt");
    struct Row {
        const char* args;
        const char* stderrText;
    } rows[] = {
        {"--seconds 1 --trace - --strict", "clinic-sim: cannot write the trace to standard output: No space left on device\n"},
        {"--list-scenes", "clinic-sim: cannot write standard output: No space left on device\n"},
        {"--help", "clinic-sim: cannot write standard output: No space left on device\n"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.args);
        const std::string command = std::string(CLINIC_SIM_PATH) + " " + r.args + " >/dev/full 2>" + err;
        const int raw = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(raw));
        EXPECT_EQ(WEXITSTATUS(raw), 1);
        EXPECT_EQ(testsupport::readFile(err), r.stderrText);
    }
}

}  // namespace
