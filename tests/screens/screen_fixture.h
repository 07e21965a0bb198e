// In-process fixture for screen tests that need to look inside a screen (a
// meter's percentage, a letter's opacity): the game launched as the platform
// would, with the project's pictures and the simulated ad service, then a
// screen of choice run at once.
#pragma once

#include "clinic_paths.h"
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "app/game_app.h"
#include "app/globals.h"
#include "app/orbisk.h"
#include "engine/ad_service_sim.h"
#include "engine/director.h"
#include "engine/renderer.h"
#include "tests/support/engine_fixture.h"

namespace screentest {

class ScreenFixture : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Director::resetInstance();
        eng::Director* d = director();
        d->setTraceSink(&sink);
        d->assets().load(CLINIC_ASSETS_DIR);
        d->setOpenGLView(std::make_shared<eng::View>("test", eng::Size(768, 1024)));
        ads.install(d->bridge(), Orbisk::kBridgeClass);
        whichHero = 1;
        open_check = 0;
        clinicLibraryEntryPoint(nullptr);
        gameApp()->initGLContextAttrs();
        gameApp()->applicationDidFinishLaunching();
    }

    void TearDown() override {
        director()->setTraceSink(nullptr);
        eng::Director::resetInstance();
        destroyGameApp();
    }

    eng::Director* director() const { return eng::Director::getInstance(); }

    // Runs CLASS's scene at once and returns its view.
    template <class T>
    T* show() {
        std::shared_ptr<eng::Scene> scene = T::createScene();
        director()->runWithScene(scene);
        return scene->getChildren().empty() ? nullptr : dynamic_cast<T*>(scene->getChildren()[0].get());
    }

    void advanceFrames(int frames) {
        for (int i = 0; i < frames; ++i) director()->mainLoop();
    }
    void advanceSeconds(double seconds) { advanceFrames(static_cast<int>(std::lround(seconds * 60))); }

    // The K-th node (drawing order) of the running scene of type N made from FILE.
    template <class N>
    N* find(const std::string& file, int k = 1) const {
        for (eng::Node* node : eng::drawingOrder(director()->getRunningScene()))
            if (auto* n = dynamic_cast<N*>(node))
                if ((n->madeFrom() == file || n->pictureFile() == file) && --k == 0) return n;
        return nullptr;
    }

    testsupport::CapturingSink sink;
    eng::SimulatedAdService ads;
};

}  // namespace screentest
