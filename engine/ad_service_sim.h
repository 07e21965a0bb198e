// The simulated ad service of the front ends: registers the thirteen bridge
// methods under a class path, records what is asked of it and answers
// bannerHeight and the two "loaded" queries from its settings.
#pragma once

#include <string>
#include <vector>

#include "engine/java_bridge.h"

namespace eng {

struct AdServiceSettings {
    std::string bannerHeight = "0";  // answered verbatim by bannerHeight
    bool alertLoaded = true;         // isAlertLoaded -> "YES" / "NO"
    bool iconLoaded = true;          // isIconLoaded -> "YES" / "NO"
};

// What the game has asked the service to show (for the window's drawing).
struct AdServiceState {
    bool topBannerShown = false;
    bool bottomBannerShown = false;
    bool rectangleBannerShown = false;
    bool iconAdShown = false;
    int interstitials = 0, alerts = 0, moreApps = 0;
    std::vector<float> iconRect;  // last showIconAd arguments, if any
};

class SimulatedAdService {
public:
    // The thirteen static methods: ShowAlertAD, isAlertLoaded, IconAdShow,
    // isIconLoaded, bannerHeight, moreApps, interstitialAd, bannerAdTop,
    // bannerAdBottom, hideBanner, showRectangleBanner, rectangleBannerHide,
    // showIconAd, with the signatures the ad bridge uses.
    void install(JavaBridge& bridge, const std::string& classPath);
    AdServiceSettings settings;
    AdServiceState state;
};

}  // namespace eng
