// The monkey's checks on hand-built scenes that break one invariant each, and
// its generator.
#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <set>

#include "engine/touch.h"
#include "tests/sim/stage.h"
#include "tools/clinic-sim/monkey.h"

namespace {

using simtest::Stage;

// Each test plants one fault behind a touch listener, lets the monkey play a bounded number of
// events and checks its report, where an empty string means that nothing was found. The faults
// fire only when a touch begins, so they depend on the monkey touching the scene. Tests that match
// a report reseed the session with 5 first, because the expected text names that seed.
void onEveryTouch(eng::Node* node, std::function<void()> fn) {
    auto listener = eng::TouchListener::create();
    listener->onTouchBegan = [fn](const eng::Touch&) {
        fn();
        return true;
    };
    node->addTouchListener(listener);
}

// A scene whose touches replace it by a fresh one; `keep` (when given) holds
// on to every scene, as a leak would.
std::shared_ptr<eng::Scene> replacingScene(std::vector<std::shared_ptr<eng::Scene>>* keep) {
    auto scene = eng::Scene::create();
    auto layer = eng::Layer::create();
    scene->addChild(layer);
    // The next scene is made only when a touch arrives, so the recursion goes one step per touch.
    // `keep` is a bare pointer held by the listener, and the vector must outlive the last touch.
    onEveryTouch(layer.get(), [keep] { eng::Director::getInstance()->replaceScene(replacingScene(keep)); });
    if (keep) keep->push_back(scene);
    return scene;
}

void expectReport(const std::string& report, const std::string& problem) {
    std::smatch m;
    // The whole report has to match, and `problem` is itself a pattern, so callers escape literal
    // parentheses.
    EXPECT_TRUE(std::regex_match(report, m, std::regex("monkey: seed 5, event [0-9]+ \\(.+\\): " + problem)))
        << report;
}

TEST(Monkey, ReportsTheFirstErrorEvent) {
    Stage s;
    s.session->reseed(5);
    s.picture("bed.png", {768, 1024}, {384, 512});
    onEveryTouch(s.layer, [] { eng::reportError("boom"); });
    expectReport(sim::runMonkey(*s.session, 200), "error event: boom");
}

// Tolerated, asset errors are counted and play goes on; any other error
// still stops the monkey.
TEST(Monkey, ToleratesAssetErrorsOnlyWhenAskedAndNothingElse) {
    struct Row {
        const char* name;
        bool tolerate;
        // A missing picture counts once however many touches ask for it. A name of its own for
        // each row keeps one row's request from affecting the other's.
        const char* missingPicture;  // asked for on every touch; nullptr: a plain error instead
        const char* problem;         // "" when the run must pass
    } rows[] = {
        {"asset_error_fails_by_default", false, "ghost-1.png", "error event: missing picture: ghost-1.png"},
        {"asset_error_tolerated", true, "ghost-2.png", ""},
        {"other_error_still_fails", true, nullptr, "error event: boom"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Stage s;
        s.session->reseed(5);
        s.picture("bed.png", {768, 1024}, {384, 512});
        // Only the growth is checked, so errors counted before the run do not matter.
        const int assetErrorsBefore = s.session->assetErrorCount();
        const char* missing = row.missingPicture;
        onEveryTouch(s.layer, [missing] {
            if (missing) eng::Director::getInstance()->assets().pictureSize(missing);
            else eng::reportError("boom");
        });
        const std::string report = sim::runMonkey(*s.session, 200, row.tolerate);
        if (*row.problem == '\0') {
            EXPECT_EQ(report, "");
            EXPECT_EQ(s.session->assetErrorCount() - assetErrorsBefore, 1) << "the missing picture, once";
        } else {
            expectReport(report, row.problem);
        }
    }
}

TEST(Monkey, ReportsTooManyNodes) {
    Stage s;
    s.session->reseed(5);
    // At 1000 nodes a touch, a handful of touches passes the limit of 5000, well within the 500
    // events.
    onEveryTouch(s.layer, [&s] {
        for (int i = 0; i < 1000; ++i) s.layer->addChild(eng::Node::create());
    });
    expectReport(sim::runMonkey(*s.session, 500), "[0-9]+ nodes in the running scene \\(limit 5000\\)");
}

TEST(Monkey, ReportsLeakedScenes) {
    Stage s;
    s.session->reseed(5);
    // Owning every scene keeps replaced ones alive, so the count of live scenes climbs with each
    // touch.
    std::vector<std::shared_ptr<eng::Scene>> leaked;
    eng::Director::getInstance()->runWithScene(replacingScene(&leaked));
    expectReport(sim::runMonkey(*s.session, 500), "[0-9]+ scenes alive \\(at most 3\\)");
}

TEST(Monkey, ReleasedScenesAreNotALeak) {
    Stage s;
    // The same replacing without an owner: old scenes are freed, and the report stays empty. No
    // seed is set, since none is matched.
    eng::Director::getInstance()->runWithScene(replacingScene(nullptr));
    EXPECT_EQ(sim::runMonkey(*s.session, 300), "");
    EXPECT_LE(s.session->aliveSceneCount(), 2);
}

TEST(Monkey, SameSeedSameEvents) {
    // Every call builds its own stage and returns the trace as text, so runs share only the seed.
    auto play = [](uint32_t seed) {
        Stage s;
        s.picture("bed.png", {300, 300}, {384, 512});
        s.session->reseed(seed);
        sim::runMonkey(*s.session, 100);
        std::string lines;
        for (const eng::Json& e : s.trace.events()) lines += sim::traceLine(e) + "\n";
        return lines;
    };
    std::string first = play(9);
    EXPECT_EQ(first, play(9));
    // Shows that the seed matters; a generator that ignored it would pass the check above.
    EXPECT_NE(first, play(10));
}

TEST(MonkeyRandom, RangesAndSpread) {
    sim::MonkeyRandom r(1);
    std::set<int> seen;
    // below(7) must stay within 0 to 6, and between(2, 3) includes 2 but not 3.
    for (int i = 0; i < 1000; ++i) {
        int v = r.below(7);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 7);
        seen.insert(v);
        double d = r.between(2, 3);
        ASSERT_GE(d, 2);
        ASSERT_LT(d, 3);
    }
    // With 1000 draws over seven values, a missing one means that part of the range is not
    // reached.
    EXPECT_EQ(seen.size(), 7u);
    EXPECT_EQ(sim::MonkeyRandom(42).next(), sim::MonkeyRandom(42).next());
}

}  // namespace
