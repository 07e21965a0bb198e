// The trace sink: stable numbers, one line an event, errors counted.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>

#include "tests/support/engine_fixture.h"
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

TEST(TraceWriter, UnwritableFileIsAnError) {
    sim::TraceWriter w;
    std::string error;
    EXPECT_FALSE(w.open("/nonexistent-dir/trace.jsonl", error));
    EXPECT_NE(error.find("/nonexistent-dir/trace.jsonl"), std::string::npos);
}

}  // namespace
