#include "engine/ad_service_sim.h"

#include <charconv>
#include <optional>

namespace eng {

namespace {

constexpr const char* kVoid = "()V";
constexpr const char* kString = "()Ljava/lang/String;";

const char* yesNo(bool v) { return v ? "YES" : "NO"; }

// Bridge arguments arrive as decimal text; anything unreadable counts as 0.
float argAsFloat(const std::string& text) {
    float v = 0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), v);
    return r.ec == std::errc() ? v : 0.0f;
}

}  // namespace

// The service must outlive the bridge's registrations (both live for a run).
void SimulatedAdService::install(JavaBridge& bridge, const std::string& classPath) {
    using Args = std::vector<std::string>;
    auto answer = [&](const char* method, const char* sig, JavaBridge::Method fn) {
        bridge.registerMethod(classPath, method, sig, std::move(fn));
    };
    auto act = [&](const char* method, const char* sig, std::function<void(const Args&)> fn) {
        bridge.registerMethod(classPath, method, sig, [fn](const Args& args) -> std::optional<std::string> {
            fn(args);
            return std::nullopt;
        });
    };

    act("ShowAlertAD", kVoid, [this](const Args&) { ++state.alerts; });
    answer("isAlertLoaded", kString, [this](const Args&) { return yesNo(settings.alertLoaded); });
    act("IconAdShow", kVoid, [this](const Args&) { state.iconAdShown = true; });
    answer("isIconLoaded", kString, [this](const Args&) { return yesNo(settings.iconLoaded); });
    answer("bannerHeight", kString, [this](const Args&) { return settings.bannerHeight; });
    act("moreApps", kVoid, [this](const Args&) { ++state.moreApps; });
    act("interstitialAd", kVoid, [this](const Args&) { ++state.interstitials; });
    // One banner: showing it at one edge takes it from the other.
    act("bannerAdTop", kVoid, [this](const Args&) {
        state.topBannerShown = true;
        state.bottomBannerShown = false;
    });
    act("bannerAdBottom", kVoid, [this](const Args&) {
        state.bottomBannerShown = true;
        state.topBannerShown = false;
    });
    act("hideBanner", kVoid, [this](const Args&) { state.topBannerShown = state.bottomBannerShown = false; });
    act("showRectangleBanner", "(I)V", [this](const Args&) { state.rectangleBannerShown = true; });
    act("rectangleBannerHide", kVoid, [this](const Args&) { state.rectangleBannerShown = false; });
    // x, y, width, height in screen pixels; a zero-size rectangle hides the icon.
    act("showIconAd", "(IIII)V", [this](const Args& args) {
        if (args.size() != 4) return;
        state.iconRect.clear();
        for (const std::string& a : args) state.iconRect.push_back(argAsFloat(a));
        state.iconAdShown = state.iconRect[2] > 0 && state.iconRect[3] > 0;
    });
}

}  // namespace eng
