#include "app/orbisk.h"

#include <algorithm>
#include <climits>
#include <optional>
#include <string>
#include <vector>

#include "engine/director.h"
#include "engine/view.h"

const char* const Orbisk::kBridgeClass = "org/clinic/game/AdBridge";

namespace {

// A missing class or method is a failed lookup: nothing is called.
void callVoid(const char* method, const char* signature, const std::vector<std::string>& args = {}) {
    eng::Director::getInstance()->bridge().callStatic(Orbisk::kBridgeClass, method, signature, args);
}

// The answer of a string method; nullopt when the lookup failed. A null
// answer reads as the empty string.
std::optional<std::string> callString(const char* method) {
    const eng::JavaBridge::Result r = eng::Director::getInstance()->bridge().callStatic(
        Orbisk::kBridgeClass, method, "()Ljava/lang/String;");
    if (!r.found) return std::nullopt;
    return r.value.value_or(std::string());
}

bool answersYes(const char* method) { return callString(method).value_or("") == "YES"; }

// One decimal integer from the start with stream rules: blanks skipped, an
// optional sign, digits up to the first non-digit; no number reads as 0 and
// out-of-range values saturate at the 32-bit limits. Read by hand: the banner
// is polled every second and a stream costs thousands of instructions a read.
int readLeadingInt(const std::string& text) {
    const char* c = text.c_str();  // ends in a NUL, which is neither blank, sign nor digit
    while (*c == ' ' || (*c >= '\t' && *c <= '\r')) ++c;
    const bool negative = *c == '-';
    if (*c == '-' || *c == '+') ++c;
    if (*c < '0' || *c > '9') return 0;
    constexpr long long kPastInt = 1LL << 32;  // any value beyond an int saturates alike
    long long value = 0;
    for (; *c >= '0' && *c <= '9'; ++c)
        if (value < kPastInt) value = value * 10 + (*c - '0');
    if (negative) value = -value;
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

void sendIconRect(float x, float y, float width, float height) {
    eng::View* view = eng::Director::getInstance()->getOpenGLView();
    if (!view) return;
    const eng::PixelRect px = eng::measureRectOnScreen(*view, eng::Rect(x, y, width, height));
    callVoid("showIconAd", "(IIII)V",
             {std::to_string(px.x), std::to_string(px.y), std::to_string(px.width), std::to_string(px.height)});
}

}  // namespace

void Orbisk::ShowAlertAD() { callVoid("ShowAlertAD", "()V"); }
bool Orbisk::isAlertADLoaded() { return answersYes("isAlertLoaded"); }
void Orbisk::ShowIconAD() { callVoid("IconAdShow", "()V"); }
bool Orbisk::isIconADLoaded() { return answersYes("isIconLoaded"); }

int Orbisk::getBannerHeight() {
    const std::optional<std::string> answer = callString("bannerHeight");
    return answer ? readLeadingInt(*answer) : 0;
}

void Orbisk::showMoreApps() { callVoid("moreApps", "()V"); }
void Orbisk::showInterstitialAds() { callVoid("interstitialAd", "()V"); }
void Orbisk::showBannerAdsTop() { callVoid("bannerAdTop", "()V"); }
void Orbisk::showBannerAdsBottom() { callVoid("bannerAdBottom", "()V"); }
void Orbisk::hideBannerAds() { callVoid("hideBanner", "()V"); }

void Orbisk::showRectangleBanner(rectangleBannerPostion position) {
    callVoid("showRectangleBanner", "(I)V", {std::to_string(static_cast<int>(position))});
}

void Orbisk::hideRectangleBanner() { callVoid("rectangleBannerHide", "()V"); }

void Orbisk::showIconAd(float x, float y, float width, float height) { sendIconRect(x, y, width, height); }
void Orbisk::hideIconAd() { sendIconRect(0, 0, 0, 0); }
