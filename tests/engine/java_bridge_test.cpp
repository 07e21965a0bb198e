// The Java call bridge: lookup by (class, method, signature), the traced call
// record, and clean failure for whatever is missing.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/java_bridge.h"
#include "tests/support/engine_fixture.h"

namespace {

using eng::Json;

constexpr const char* kClass = "org/example/Bridge";
// A JNI method descriptor: no parameters, returning a String. It is part of the lookup key, so it
// must match character for character.
constexpr const char* kStringSig = "()Ljava/lang/String;";

// Each test starts with three methods on kClass and one on a second class. The handlers write to
// the fixture's own fields, which is how a test sees that a method really ran.
class JavaBridgeTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        bridge.registerMethod(kClass, "echo", "(II)Ljava/lang/String;", [this](const std::vector<std::string>& args) {
            seenArgs = args;
            // Reads a second argument whenever there is a first, so callers pass either none or
            // two.
            return std::optional<std::string>(args.empty() ? "" : args[0] + "+" + args[1]);
        });
        bridge.registerMethod(kClass, "ping", "()V", [this](const std::vector<std::string>&) {
            ++pings;
            return std::nullopt;
        });
        bridge.registerMethod(kClass, "height", kStringSig,
                              [](const std::vector<std::string>&) { return std::optional<std::string>("90"); });
        // Same method name and signature as the one above but a different answer, so a lookup that
        // ignored the class would show up as a wrong value.
        bridge.registerMethod("org/example/Other", "height", kStringSig,
                              [](const std::vector<std::string>&) { return std::optional<std::string>("7"); });
    }
    // Gives the newest call record, or a null Json when nothing has been traced yet.
    Json lastJava() const {
        const auto events = sink.ofKind("java");
        return events.empty() ? Json() : events.back();
    }
    eng::JavaBridge bridge;
    std::vector<std::string> seenArgs;
    int pings = 0;
};

TEST_F(JavaBridgeTest, ACallReachesTheMethodAndIsTraced) {
    const auto r = bridge.callStatic(kClass, "echo", "(II)Ljava/lang/String;", {"3", "-4"});
    EXPECT_TRUE(r.found);
    EXPECT_EQ(r.value, std::optional<std::string>("3+-4"));
    EXPECT_EQ(seenArgs, (std::vector<std::string>{"3", "-4"}));
    const Json e = lastJava();
    EXPECT_EQ(e["class"], kClass);
    EXPECT_EQ(e["method"], "echo");
    EXPECT_EQ(e["sig"], "(II)Ljava/lang/String;");
    // Arguments travel and are traced as strings, even where the signature says int.
    EXPECT_EQ(e["args"], Json::array({"3", "-4"}));
    EXPECT_EQ(e["found"], true);
    EXPECT_EQ(e["result"], "3+-4");
}

TEST_F(JavaBridgeTest, AVoidMethodRunsAndAnswersNull) {
    const auto r = bridge.callStatic(kClass, "ping", "()V");
    EXPECT_TRUE(r.found);
    // `found` tells a void method from a missing one, since both leave the value empty.
    EXPECT_FALSE(r.value.has_value());
    EXPECT_EQ(pings, 1);
    // Leaving out the arguments is traced as an empty array, not as null.
    EXPECT_EQ(lastJava()["args"], Json::array());
    EXPECT_TRUE(lastJava()["result"].is_null());
}

struct MissCase {
    const char* name;
    const char* classPath;
    const char* method;
    const char* signature;
};

TEST_F(JavaBridgeTest, WhatIsMissingFailsCleanlyAndIsTraced) {
    // The first three rows each get one part of a registered key wrong. The fourth joins a known
    // class with a method that only the other class has.
    const MissCase cases[] = {
        {"missing_class", "org/example/Nowhere", "ping", "()V"},
        {"missing_method", kClass, "pong", "()V"},
        {"wrong_signature", kClass, "ping", "(I)V"},
        {"method_of_another_class", "org/example/Other", "ping", "()V"},
        {"empty_names", "", "", ""},
    };
    for (const MissCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(bridge.hasMethod(c.classPath, c.method, c.signature));
        const auto r = bridge.callStatic(c.classPath, c.method, c.signature, {"1"});
        EXPECT_FALSE(r.found);
        EXPECT_FALSE(r.value.has_value());
        const Json e = lastJava();
        EXPECT_EQ(e["found"], false);
        EXPECT_TRUE(e["result"].is_null());
        // The record names the method that was asked for, so a failed call can still be found in
        // the trace.
        EXPECT_EQ(e["method"], c.method);
    }
    // None of the near misses fell through to the real ping.
    EXPECT_EQ(pings, 0);
}

TEST_F(JavaBridgeTest, UnregisteringAClassRemovesAllItsMethodsAndNoOther) {
    bridge.unregisterClass(kClass);
    EXPECT_FALSE(bridge.hasMethod(kClass, "echo", "(II)Ljava/lang/String;"));
    EXPECT_FALSE(bridge.hasMethod(kClass, "ping", "()V"));
    EXPECT_FALSE(bridge.callStatic(kClass, "height", kStringSig).found);
    // The other class keeps its method of the same name and signature.
    EXPECT_EQ(bridge.callStatic("org/example/Other", "height", kStringSig).value, std::optional<std::string>("7"));
}

TEST_F(JavaBridgeTest, RegisteringAgainReplacesTheMethod) {
    bridge.registerMethod(kClass, "height", kStringSig,
                          [](const std::vector<std::string>&) { return std::optional<std::string>("120"); });
    EXPECT_EQ(bridge.callStatic(kClass, "height", kStringSig).value, std::optional<std::string>("120"));
}

TEST_F(JavaBridgeTest, AMethodMayRemoveItsOwnClassWhileRunning) {
    bridge.registerMethod(kClass, "leave", "()V", [this](const std::vector<std::string>&) {
        // This drops the registry entry of the very handler that is running, so the bridge must
        // keep the callable alive until it returns.
        bridge.unregisterClass(kClass);
        return std::nullopt;
    });
    EXPECT_TRUE(bridge.callStatic(kClass, "leave", "()V").found);
    // The first call still reports success although its class was gone by the time it returned;
    // only the next lookup misses.
    EXPECT_FALSE(bridge.callStatic(kClass, "leave", "()V").found);
}

TEST_F(JavaBridgeTest, ClearForgetsEverything) {
    bridge.clear();
    EXPECT_FALSE(bridge.callStatic("org/example/Other", "height", kStringSig).found);
}

}  // namespace
