// The simulated ad service: its thirteen methods on the bridge, the state
// the window draws from, and its answers.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/ad_service_sim.h"
#include "engine/java_bridge.h"
#include "tests/support/engine_fixture.h"

namespace {

// Each test calls a bridge method by class name, method name and signature, then checks the text
// that comes back or the state the service has recorded. Installing the service registers its
// methods under kClass, so it has to happen before the first call. Settings are inputs that a test
// may change between calls, while state is what the calls leave behind. The fixture supplies one
// installed pair, and the table of banner cases builds its own.
constexpr const char* kClass = "org/example/Ads";
constexpr const char* kStringSig = "()Ljava/lang/String;";

class AdServiceTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ads.install(bridge, kClass);
    }
    // A void method gives an empty value, just as a failed lookup might, so the lookup is checked
    // here through found. The check is non-fatal and names the method, and the test carries on
    // after it.
    std::optional<std::string> call(const char* method, const char* sig, const std::vector<std::string>& args = {}) {
        const auto r = bridge.callStatic(kClass, method, sig, args);
        EXPECT_TRUE(r.found) << method;
        return r.value;
    }
    eng::JavaBridge bridge;
    eng::SimulatedAdService ads;
};

TEST_F(AdServiceTest, InstallsTheThirteenMethodsWithTheirSignatures) {
    // The signature is part of the lookup key: "(IIII)V" means four ints in and nothing out.
    const std::pair<const char*, const char*> methods[] = {
        {"ShowAlertAD", "()V"},        {"isAlertLoaded", kStringSig}, {"IconAdShow", "()V"},
        {"isIconLoaded", kStringSig},  {"bannerHeight", kStringSig},  {"moreApps", "()V"},
        {"interstitialAd", "()V"},     {"bannerAdTop", "()V"},        {"bannerAdBottom", "()V"},
        {"hideBanner", "()V"},         {"showRectangleBanner", "(I)V"}, {"rectangleBannerHide", "()V"},
        {"showIconAd", "(IIII)V"},
    };
    for (const auto& [method, sig] : methods) EXPECT_TRUE(bridge.hasMethod(kClass, method, sig)) << method;
}

// The three flags describe the state after the whole sequence, not after each call.
struct StateCase {
    const char* name;
    std::vector<std::pair<const char*, const char*>> calls;  // method, signature
    bool top, bottom, rectangle;
};

TEST_F(AdServiceTest, BannersFollowTheCallsInOrder) {
    // Top and bottom share one banner, so asking for the bottom clears the top flag. The rectangle
    // is independent: in the last case it comes and goes while the top banner stays shown.
    const std::vector<StateCase> cases = {
        {"nothing_asked", {}, false, false, false},
        {"top_banner", {{"bannerAdTop", "()V"}}, true, false, false},
        {"top_then_hidden", {{"bannerAdTop", "()V"}, {"hideBanner", "()V"}}, false, false, false},
        {"bottom_takes_the_banner", {{"bannerAdTop", "()V"}, {"bannerAdBottom", "()V"}}, false, true, false},
        {"exit_popup_set_up", {{"bannerAdTop", "()V"}, {"hideBanner", "()V"}, {"showRectangleBanner", "(I)V"}},
         false, false, true},
        {"exit_popup_answered",
         {{"showRectangleBanner", "(I)V"}, {"bannerAdTop", "()V"}, {"rectangleBannerHide", "()V"}}, true, false,
         false},
    };
    for (const StateCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new bridge and service for each case keep flags from carrying over.
        eng::JavaBridge b;
        eng::SimulatedAdService s;
        s.install(b, kClass);
        // Arguments cross the bridge as text, so the one int parameter in this table is passed as
        // "1".
        for (const auto& [method, sig] : c.calls)
            b.callStatic(kClass, method, sig, std::string(sig) == "(I)V" ? std::vector<std::string>{"1"}
                                                                         : std::vector<std::string>{});
        EXPECT_EQ(s.state.topBannerShown, c.top);
        EXPECT_EQ(s.state.bottomBannerShown, c.bottom);
        EXPECT_EQ(s.state.rectangleBannerShown, c.rectangle);
    }
}

TEST_F(AdServiceTest, CountsInterstitialsAlertsAndMoreApps) {
    call("interstitialAd", "()V");
    call("interstitialAd", "()V");
    call("ShowAlertAD", "()V");
    call("moreApps", "()V");
    call("moreApps", "()V");
    call("moreApps", "()V");
    // The three totals differ, so a call counted in the wrong place would show.
    EXPECT_EQ(ads.state.interstitials, 2);
    EXPECT_EQ(ads.state.alerts, 1);
    EXPECT_EQ(ads.state.moreApps, 3);
}

TEST_F(AdServiceTest, VoidMethodsAnswerNothing) {
    EXPECT_FALSE(call("moreApps", "()V").has_value());
    EXPECT_FALSE(call("showRectangleBanner", "(I)V", {"1"}).has_value());
}

TEST_F(AdServiceTest, BannerHeightIsAnsweredVerbatim) {
    // The height is handed over as text, unparsed: leading spaces, units and letters all survive.
    for (const char* text : {"0", "90", "  120", "64px", "50.5", "abc", ""}) {
        ads.settings.bannerHeight = text;
        EXPECT_EQ(call("bannerHeight", kStringSig), std::optional<std::string>(text)) << "'" << text << "'";
    }
}

TEST_F(AdServiceTest, LoadedQueriesAnswerYesOrNoFromTheSettings) {
    EXPECT_EQ(call("isAlertLoaded", kStringSig), std::optional<std::string>("YES"));
    EXPECT_EQ(call("isIconLoaded", kStringSig), std::optional<std::string>("YES"));
    // The settings are read at each call, so a change made after install shows in the next answer.
    // The two flags are independent.
    ads.settings.alertLoaded = false;
    EXPECT_EQ(call("isAlertLoaded", kStringSig), std::optional<std::string>("NO"));
    EXPECT_EQ(call("isIconLoaded", kStringSig), std::optional<std::string>("YES"));
    ads.settings.iconLoaded = false;
    EXPECT_EQ(call("isIconLoaded", kStringSig), std::optional<std::string>("NO"));
}

TEST_F(AdServiceTest, IconAdRectangleIsRecordedAndAZeroSizeHidesIt) {
    call("IconAdShow", "()V");
    EXPECT_TRUE(ads.state.iconAdShown);
    call("showIconAd", "(IIII)V", {"10", "20", "64", "48"});
    EXPECT_EQ(ads.state.iconRect, (std::vector<float>{10, 20, 64, 48}));
    EXPECT_TRUE(ads.state.iconAdShown);
    // The rectangle is stored even when it hides the icon; the zero width and height clear the
    // flag, whatever the position.
    call("showIconAd", "(IIII)V", {"0", "1024", "0", "0"});
    EXPECT_EQ(ads.state.iconRect, (std::vector<float>{0, 1024, 0, 0}));
    EXPECT_FALSE(ads.state.iconAdShown);
}

TEST_F(AdServiceTest, MalformedIconArgumentsDoNoHarm) {
    // Too few arguments leave the rectangle unset, whereas four arguments with unreadable text are
    // accepted and "x" becomes 0.
    call("showIconAd", "(IIII)V", {"1", "2"});
    EXPECT_TRUE(ads.state.iconRect.empty());
    call("showIconAd", "(IIII)V", {"x", "2", "30", ""});
    EXPECT_EQ(ads.state.iconRect, (std::vector<float>{0, 2, 30, 0}));
    EXPECT_FALSE(ads.state.iconAdShown);
}

TEST_F(AdServiceTest, AMissingClassLeavesTheStateAlone) {
    // The bridge is called directly here because the helper would fail the test on a method that
    // is not found.
    bridge.unregisterClass(kClass);
    EXPECT_FALSE(bridge.callStatic(kClass, "bannerAdTop", "()V").found);
    EXPECT_FALSE(ads.state.topBannerShown);
}

}  // namespace
