// Fresh director, test catalog and capturing sink for engine-level tests.
#include "tests/support/engine_fixture.h"

#include "tests/support/temp_folder.h"


#include <filesystem>
#include <fstream>
#include <sstream>

namespace testsupport {

std::vector<eng::Json> CapturingSink::ofKind(const std::string& kind) const {
    std::vector<eng::Json> out;
    for (const auto& e : events)
        if (e.value("ev", "") == kind) out.push_back(e);
    return out;
}

std::string freshTempDir(const std::string& name) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::path(processTempFolder().path()) / name;
    std::error_code ec;
    // The error_code overload reports a failed removal without throwing, and a folder that doesn't
    // exist yet is no error. create_directories takes no such argument, so failing to make the
    // folder throws.
    fs::remove_all(dir, ec);
    fs::create_directories(dir);
    return dir.string();
}

void writeFile(const std::string& path, const std::string& content) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void EngineFixture::SetUp() {
    // The reset comes before the fetch, so that d and everything set on it below belong to the
    // instance the test will use.
    eng::Director::resetInstance();
    eng::Director* d = director();
    d->setTraceSink(&sink);
    d->setOpenGLView(std::make_shared<eng::View>("test", eng::Size(768, 1024)));
    d->getOpenGLView()->setDesignResolution(eng::Size(768, 1024), eng::ResolutionPolicy::ExactFit);

    // This initialiser runs once per process: the first test writes the catalog, and later ones
    // load the same folder into their own director. Calling freshTempDir with "engine-fixture"
    // elsewhere would empty it under them.
    static const std::string catalogDir = [] {
        const std::string dir = freshTempDir("engine-fixture");
        std::string tsv = "# test pictures\n";
        // Each picture becomes a tab-separated row such as box100.png, 100, 100. The casts keep
        // to_string from writing 100.000000.
        for (const TestPicture& p : kTestPictures)
            tsv += std::string(p.file) + "\t" + std::to_string(static_cast<int>(p.width)) + "\t" +
                   std::to_string(static_cast<int>(p.height)) + "\n";
        writeFile(dir + "/pictures.tsv", tsv);
        return dir;
    }();
    d->assets().load(catalogDir);
}

void EngineFixture::TearDown() {
    // The sink is a member of the fixture, so the director must let go of it before the fixture is
    // destroyed.
    director()->setTraceSink(nullptr);
    eng::Director::resetInstance();
}

void EngineFixture::advance(int frames) {
    for (int i = 0; i < frames; ++i) director()->mainLoop();
}

eng::Layer* EngineFixture::runSceneWithLayer() {
    auto scene = eng::Scene::create();
    auto layer = eng::Layer::create();
    scene->addChild(layer);
    director()->runWithScene(scene);
    // The raw pointer outlives the local handles because the scene holds the layer; it must not be
    // used once that scene is gone.
    return layer.get();
}

}  // namespace testsupport
