// The ad bridge: each function's Java method, signature and arguments, the
// "YES" rule, the banner-height reading and a Java side that lacks the class.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <optional>

#include "app/orbisk.h"
#include "engine/ad_service_sim.h"
#include "tests/support/engine_fixture.h"

namespace {

// Puts fake Java answers behind the bridge and reads back the calls that the sink recorded. Tests
// that want no Java side simply register nothing.
class OrbiskTest : public testsupport::EngineFixture {
protected:
    // Registers a string method answering `answer` (nullopt: a null string).
    void answer(const char* method, std::optional<std::string> value) {
        // The lambda keeps its own copy of `value`, since it runs after this function has
        // returned. Table tests register the same method once per row and rely on the newest
        // registration winning.
        director()->bridge().registerMethod(Orbisk::kBridgeClass, method, "()Ljava/lang/String;",
                                            [value](const std::vector<std::string>&) { return value; });
    }
    std::vector<eng::Json> javaEvents() const { return sink.ofKind("java"); }
};

// `name` labels the C++ function and `method` is the Java name it must reach; the two can differ,
// as with ShowIconAD and IconAdShow. `call` drops any return value so that all functions fit one
// table, and `args` holds the arguments as text.
struct CallCase {
    const char* name;
    std::function<void()> call;
    const char* method;
    const char* signature;
    std::vector<std::string> args;
};

TEST_F(OrbiskTest, EachFunctionCallsItsJavaMethod) {
    eng::SimulatedAdService ads;
    ads.install(director()->bridge(), Orbisk::kBridgeClass);
    // Both icon functions go to the same Java method. The vertical position is turned from a
    // bottom-up to a top-down one: for y 200 and height 60 on a 1024-pixel screen, 1024 - 200 - 60
    // = 764.
    const CallCase cases[] = {
        {"ShowAlertAD", [] { Orbisk::ShowAlertAD(); }, "ShowAlertAD", "()V", {}},
        {"isAlertADLoaded", [] { Orbisk::isAlertADLoaded(); }, "isAlertLoaded", "()Ljava/lang/String;", {}},
        {"ShowIconAD", [] { Orbisk::ShowIconAD(); }, "IconAdShow", "()V", {}},
        {"isIconADLoaded", [] { Orbisk::isIconADLoaded(); }, "isIconLoaded", "()Ljava/lang/String;", {}},
        {"getBannerHeight", [] { Orbisk::getBannerHeight(); }, "bannerHeight", "()Ljava/lang/String;", {}},
        {"showMoreApps", [] { Orbisk::showMoreApps(); }, "moreApps", "()V", {}},
        {"showInterstitialAds", [] { Orbisk::showInterstitialAds(); }, "interstitialAd", "()V", {}},
        {"showBannerAdsTop", [] { Orbisk::showBannerAdsTop(); }, "bannerAdTop", "()V", {}},
        {"showBannerAdsBottom", [] { Orbisk::showBannerAdsBottom(); }, "bannerAdBottom", "()V", {}},
        {"hideBannerAds", [] { Orbisk::hideBannerAds(); }, "hideBanner", "()V", {}},
        {"showRectangleBanner", [] { Orbisk::showRectangleBanner(Orbisk::kRectangleBannerPosition1); },
         "showRectangleBanner", "(I)V", {"1"}},
        {"hideRectangleBanner", [] { Orbisk::hideRectangleBanner(); }, "rectangleBannerHide", "()V", {}},
        // The zero rectangle measured on a 1024-pixel-high screen: top edge at 1024.
        {"hideIconAd", [] { Orbisk::hideIconAd(); }, "showIconAd", "(IIII)V", {"0", "1024", "0", "0"}},
        {"showIconAd", [] { Orbisk::showIconAd(100, 200, 50, 60); }, "showIconAd", "(IIII)V",
         {"100", "764", "50", "60"}},
    };
    for (const CallCase& c : cases) {
        // Emptied for each row, so that the count of one below covers this row's call alone.
        sink.events.clear();
        c.call();
        const auto calls = javaEvents();
        ASSERT_EQ(calls.size(), 1u) << c.name;
        EXPECT_EQ(calls[0].value("class", ""), Orbisk::kBridgeClass) << c.name;
        EXPECT_EQ(calls[0].value("method", ""), c.method) << c.name;
        EXPECT_EQ(calls[0].value("sig", ""), c.signature) << c.name;
        // The fallback is false, so an event without the flag fails as well.
        EXPECT_TRUE(calls[0].value("found", false)) << c.name;
        std::vector<std::string> args;
        // Strings are taken without their quotes and other values in their JSON form, so an
        // integer 1 and a string "1" both compare equal to the table's "1".
        for (const eng::Json& a : calls[0]["args"]) args.push_back(a.is_string() ? a.get<std::string>() : a.dump());
        EXPECT_EQ(args, c.args) << c.name;
    }
}

// `answer` is what Java returns, with nullopt standing for a null string.
struct LoadedCase {
    const char* name;
    std::optional<std::string> answer;
    bool loaded;
};

// The match is exact: case and surrounding blanks count, and null means not loaded. Each answer
// goes to both queries because they ask separate Java methods.
TEST_F(OrbiskTest, LoadedOnlyForExactlyYes) {
    const LoadedCase cases[] = {
        {"Yes", "YES", true},          {"LowerCase", "yes", false}, {"TrailingBlank", "YES ", false},
        {"LeadingBlank", " YES", false}, {"Empty", "", false},       {"Null", std::nullopt, false},
        {"No", "NO", false},
    };
    for (const LoadedCase& c : cases) {
        answer("isAlertLoaded", c.answer);
        answer("isIconLoaded", c.answer);
        EXPECT_EQ(Orbisk::isAlertADLoaded(), c.loaded) << c.name;
        EXPECT_EQ(Orbisk::isIconADLoaded(), c.loaded) << c.name;
    }
}

// `answer` is the raw Java text and `height` the number that must come out of it.
struct HeightCase {
    const char* name;
    std::optional<std::string> answer;
    int height;
};

// The reading skips leading blanks, takes at most one sign, then digits up to the first other
// character: "64px" gives 64 and "+-5" gives 0. Without digits the result is 0, and values outside
// int stop at its limits. In the NUL row the literal is split so that \0 isn't read together with
// the 3 and 4 as one octal escape; the length 5 keeps the text after the NUL.
TEST_F(OrbiskTest, BannerHeightReadsALeadingDecimalInteger) {
    const HeightCase cases[] = {
        {"Plain", "90", 90},
        {"LeadingBlanks", "   120", 120},
        {"LeadingTabAndNewline", "\t\n75", 75},
        {"UnitAfter", "64px", 64},
        {"Fraction", "50.5", 50},
        {"PlusSign", "+42", 42},
        {"Negative", "-30", -30},
        {"Letters", "abc", 0},
        {"LettersFirst", "x90", 0},
        {"Empty", "", 0},
        {"BlanksOnly", "   ", 0},
        {"SignOnly", "-", 0},
        {"TwoSigns", "+-5", 0},
        {"BlankAfterSign", "- 5", 0},
        {"EveryBlank", "\v\f\r 7", 7},
        {"LeadingZeros", "007", 7},
        {"NegativeZero", "-0", 0},
        {"TextAfterNul", std::string("12\0" "34", 5), 12},
        {"Null", std::nullopt, 0},
        {"LargestInt", "2147483647", INT_MAX},
        {"BeyondInt", "2147483648", INT_MAX},
        {"FarBeyond", "99999999999999999999999", INT_MAX},
        {"BelowInt", "-2147483649", INT_MIN},
        {"SmallestInt", "-2147483648", INT_MIN},
    };
    for (const HeightCase& c : cases) {
        answer("bannerHeight", c.answer);
        EXPECT_EQ(Orbisk::getBannerHeight(), c.height) << c.name;
    }
}

// The queries must fall back to false and 0, while the void calls only have to return.
TEST_F(OrbiskTest, MissingClassMakesEveryCallANoOp) {
    // No ad service registered at all.
    EXPECT_FALSE(Orbisk::isAlertADLoaded());
    EXPECT_FALSE(Orbisk::isIconADLoaded());
    EXPECT_EQ(Orbisk::getBannerHeight(), 0);
    Orbisk::ShowAlertAD();
    Orbisk::showMoreApps();
    Orbisk::showRectangleBanner(Orbisk::kRectangleBannerPosition1);
    Orbisk::hideIconAd();
    for (const eng::Json& call : javaEvents()) {
        // Here the fallback is true, the reverse of the table test, so that an event lacking the
        // flag fails this check too.
        EXPECT_FALSE(call.value("found", true)) << call.dump();
        EXPECT_TRUE(call["result"].is_null()) << call.dump();
    }
}

// The name is right but the signature returns void instead of a string. A lookup by name alone
// would reach the lambda and give 90, so both the result and the counter show that the signature
// takes part in the match.
TEST_F(OrbiskTest, MissingMethodAnswersZeroWithoutCallingJava) {
    int calls = 0;
    director()->bridge().registerMethod(Orbisk::kBridgeClass, "bannerHeight", "()V",
                                        [&calls](const std::vector<std::string>&) {
                                            ++calls;
                                            return std::optional<std::string>("90");
                                        });
    EXPECT_EQ(Orbisk::getBannerHeight(), 0);  // wrong signature: not the method asked for
    EXPECT_EQ(calls, 0);
}

}  // namespace
