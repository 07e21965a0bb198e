// The trace sink: stable numbers, one line an event, errors counted.
#include "clinic_paths.h"
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "tests/support/engine_fixture.h"
#include "tests/support/sim_harness.h"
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

// The fast path for numbers must give the JSON library's bytes: a sweep of
// every value a step of 1/10,000 apart near zero and near the limit, values
// between steps and halves, and the values it leaves to the library.
TEST(TraceWriter, FastNumbersMatchTheJsonLibrary) {
    const auto viaJson = [](double v) { return sim::roundedNumbers(eng::Json(v)).dump(); };
    const auto written = [](double v) {
        std::string out;
        sim::appendTraceNumber(out, v);
        return out;
    };
    std::vector<double> values;
    for (long k = -200000; k <= 200000; ++k) values.push_back(static_cast<double>(k) / 10000.0);
    for (long k = 99990000; k <= 100000000; ++k) {
        values.push_back(static_cast<double>(k) / 10000.0);
        values.push_back(-static_cast<double>(k) / 10000.0);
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
    std::string path = ::testing::TempDir() + "trace_writer_test_" + std::to_string(::getpid()) + ".jsonl";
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
    std::remove(path.c_str());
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
        std::string direct;
        sim::appendFieldsLine(direct, r.t, r.frame, r.kind, r.fields.data(), r.fields.size());
        const eng::Json event = eng::fieldsEvent(r.t, r.frame, r.kind, r.fields.data(), r.fields.size());
        EXPECT_EQ(direct, sim::traceLine(sim::roundedNumbers(event)));
    }
}

// A run writes the same trace file whether or not it also keeps the events.
TEST(TraceWriter, AWalkthroughWritesTheSameBytesKeptOrNot) {
    const std::string base = ::testing::TempDir() + "trace_writer_walk_" + std::to_string(::getpid());
    std::string files[2];
    for (int keep = 0; keep < 2; ++keep) {
        sim::Options options = simtest::testOptions();
        options.startClass = "palmSurgery";
        options.traceFile = files[keep] = base + std::to_string(keep) + ".jsonl";
        options.keepTrace = keep == 1;
        const std::string script =
            testsupport::readFile(std::string(CLINIC_SOURCE_DIR) + "/tests/scenes/palm/walkthrough.sim");
        const sim::Result r = sim::run(options, script, "walkthrough.sim");
        ASSERT_EQ(r.exitStatus, 0) << r.message;
    }
    const std::string written = testsupport::readFile(files[0]);
    EXPECT_GT(written.size(), 100000u);
    EXPECT_EQ(written, testsupport::readFile(files[1]));
    for (const std::string& f : files) std::remove(f.c_str());
}

TEST(TraceWriter, UnwritableFileIsAnError) {
    sim::TraceWriter w;
    std::string error;
    EXPECT_FALSE(w.open("/nonexistent-dir/trace.jsonl", error));
    EXPECT_NE(error.find("/nonexistent-dir/trace.jsonl"), std::string::npos);
}

}  // namespace
