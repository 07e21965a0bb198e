// The ad bridge: static functions, each calling one static method of the ad
// service's Java bridge class through the engine's call bridge; every call
// looks the method up afresh. When the class or a method is missing every call
// does nothing, and the answering calls give false, false and 0.
#pragma once

class Orbisk {
public:
    // Class path of the ad service's bridge class.
    static const char* const kBridgeClass;

    enum rectangleBannerPostion { kRectangleBannerPosition1 = 1 };

    static void ShowAlertAD();
    static bool isAlertADLoaded();
    static void ShowIconAD();
    static bool isIconADLoaded();
    // Banner height in screen pixels read with formatted-stream rules; 0 when
    // the answer is not a number; clamped to the 32-bit range.
    static int getBannerHeight();
    static void showMoreApps();
    static void showInterstitialAds();
    static void showBannerAdsTop();
    static void showBannerAdsBottom();
    static void hideBannerAds();
    static void showRectangleBanner(rectangleBannerPostion position);
    static void hideRectangleBanner();
    // Icon-ad rectangle in design space, measured to screen pixels.
    static void showIconAd(float x, float y, float width, float height);
    static void hideIconAd();
};
