// Fixture for engine-level tests: a fresh director on a 768 x 1024 exact-fit
// design resolution, a small picture catalog (kTestPictures) loaded from a
// temporary folder, and a sink that keeps every trace event. Derive a test
// class from EngineFixture, or use it through TEST_F directly.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/director.h"
#include "engine/node.h"
#include "engine/trace.h"

namespace testsupport {

struct TestPicture {
    const char* file;
    float width, height;
};

// The catalog every EngineFixture test starts with.
inline constexpr TestPicture kTestPictures[] = {
    {"box100.png", 100, 100},
    {"wide200x50.png", 200, 50},
    {"small40.png", 40, 40},
    {"bar300x20.png", 300, 20},
    {"button80x40.png", 80, 40},
    {"button_down90x44.png", 90, 44},
    {"frame a.png", 60, 30},
};

// Keeps every event written to the trace.
class CapturingSink : public eng::TraceSink {
public:
    void write(const eng::Json& event) override { events.push_back(event); }
    // The events of one kind ("scene", "director", "input", "error"...), in order.
    std::vector<eng::Json> ofKind(const std::string& kind) const;
    std::vector<eng::Json> events;
};

// A new empty folder NAME inside the process's temporary folder (see
// temp_folder.h), emptied again by each call; removed when the process exits.
// A test that can, holds a TempFolder of its own instead.
std::string freshTempDir(const std::string& name);
// Writes text (or bytes) to path, replacing the file.
void writeFile(const std::string& path, const std::string& content);
// The whole file as bytes; "" when it cannot be read.
std::string readFile(const std::string& path);

class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    eng::Director* director() const { return eng::Director::getInstance(); }
    // Runs n frames of the director's main loop.
    void advance(int frames);
    // A scene holding one plain layer, run at once (the director owns it);
    // returns the layer.
    eng::Layer* runSceneWithLayer();

    CapturingSink sink;
};

}  // namespace testsupport
