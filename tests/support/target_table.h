// A table of a surgery's steps, each played as a child plays it: a tool's
// tip (a carried piece's centre) brought onto the target the player sees
// counts, the same 150 points outside the target's picture does not, the
// first moves after a pick-up place nothing, and the finger at the end of
// the step's hint counts. A scene's test derives from TargetTable with its
// fixture and picture roles and says what shows that a step took the action.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "app/layout.h"
#include "engine/geometry.h"
#include "engine/node.h"

namespace testsupport {

enum class HintKind { None, Drag, Tap };
// Which side of the target's picture the miss lies on.
enum class Side { Right, Left, Above, Below };
// The way to the miss: straight, or first straight up or down, or first across.
enum class Route { Straight, VerticalFirst, AcrossFirst };

template <class Pic>
struct TargetCase {
    const char* name;
    const char* step;    // the walkthrough step, played until its tool is there
    const char* before;  // script lines played first; a trailing "down" leaves a tool in hand
    const char* pick;    // the picture taken up; "" for a tap or a tool already in hand
    float dx, dy;        // the working point from the finger (design points)
    Pic target;          // the picture the player aims at
    Pic aim;             // where on it a hit is brought (the count role: its centre)
    Side miss;
    HintKind hint;
    int hintNumber;
    int sign = 0;                // which read-out shows that the step took the action (scene's own)
    Route route = Route::Straight;  // the way to the miss, round the target
    Pic held = Pic::Count;       // the picture in hand when `before` leaves a tool held
};

template <class Pic>
void PrintTo(const TargetCase<Pic>& c, std::ostream* os) {
    *os << c.name;
}

inline constexpr float kMissBy = 150;

template <class Fixture, class Pic>
class TargetTable : public Fixture, public ::testing::WithParamInterface<TargetCase<Pic>> {
protected:
    using Case = TargetCase<Pic>;

    // What shows the step took the action: the stage unless the scene says otherwise.
    virtual float sign(int which) = 0;
    virtual void dragHint(int n) = 0;
    virtual void tapHint(int n) = 0;
    virtual eng::Node* hintHand() = 0;
    // Where the finger goes for a hint that ends with the hand at `end`: a
    // hint shows where the tool's working point goes, under the hand's
    // fingertip, the middle of its left edge (its right edge when flipped).
    eng::Vec2 fingerAtHint(eng::Vec2 end) {
        const eng::Node* hand = hintHand();
        const float halfWidth = hand->getBoundingBox().size.width / 2;
        return fingerFor(end + eng::Vec2(handFlipped() ? halfWidth : -halfWidth, 0));
    }
    virtual bool handFlipped() { return false; }
    // A rub counts wherever the tool touches its target, from the first move on.
    virtual bool isRub(int /*which*/) { return false; }

    const Case& row() const { return this->GetParam(); }
    float sign() { return sign(row().sign); }

    void SetUp() override {
        this->game.reachArrived(row().step);
        this->game.play(row().before);
        this->game.wait(0.6);  // a dustbin or ring called by the last line is in place
        if (holding()) finger_ = node(row().held)->getPosition();
    }

    eng::Node* node(Pic role) { return this->scene().picture(role); }
    bool holding() const { return row().held != Pic::Count; }
    bool isTap() const { return std::string(row().pick).empty() && !holding(); }

    // The finger that brings the working point to `point`.
    eng::Vec2 fingerFor(eng::Vec2 point) const {
        return point - eng::Vec2(row().dx * layout::factorX(), row().dy * layout::factorY());
    }
    eng::Vec2 hitPoint() {
        const eng::Rect box = node(row().target)->getBoundingBox();
        return row().aim == Pic::Count ? box.center() : node(row().aim)->getPosition();
    }
    eng::Vec2 missPoint() {
        const eng::Rect box = node(row().target)->getBoundingBox();
        switch (row().miss) {
        case Side::Right: return {box.maxX() + kMissBy, box.midY()};
        case Side::Left: return {box.minX() - kMissBy, box.midY()};
        case Side::Above: return {box.midX(), box.maxY() + kMissBy};
        case Side::Below: return {box.midX(), box.minY() - kMissBy};
        }
        return {};
    }
    // Takes the tool up (or keeps the one in hand) and moves it a little at once.
    void takeUp() {
        eng::Vec2 at = finger_;
        if (!holding()) {
            at = this->game.at(row().pick);
            this->game.down(at);
        }
        for (int i = 1; i <= 3; ++i) this->game.move(at + eng::Vec2(4.0f * i, 3.0f * i));
        finger_ = at + eng::Vec2(12, 9);
    }
    void glideTo(eng::Vec2 to) {
        constexpr int kMoves = 16;
        const eng::Vec2 from = finger_;
        for (int i = 1; i <= kMoves; ++i) this->game.move(from + (to - from) * (static_cast<float>(i) / kMoves));
        finger_ = to;
    }
    // Where the step's hint shows the finger: the hand at the hint's end.
    eng::Vec2 hintEnd() {
        if (row().hint == HintKind::Drag) {
            dragHint(row().hintNumber);
            this->game.wait(2.05);  // its wait, then its glide
        } else {
            hintHand()->stopAllActions();  // the step's own pointer, started earlier
            tapHint(row().hintNumber);
            this->game.wait(0.5);  // its first jump
        }
        return hintHand()->getPosition();
    }

    void missThenHit() {
        if (isTap()) {
            const float before = sign();
            this->game.tap(missPoint());
            EXPECT_EQ(sign(), before) << "a tap 150 outside the target counted";
            this->game.tap(hitPoint());
            EXPECT_NE(sign(), before) << "a tap on the target did not count";
            return;
        }
        takeUp();
        const float held = sign();
        const eng::Vec2 miss = fingerFor(missPoint());
        if (row().route == Route::VerticalFirst) glideTo({finger_.x, miss.y});
        if (row().route == Route::AcrossFirst) glideTo({miss.x, finger_.y});
        glideTo(miss);
        EXPECT_EQ(sign(), held) << "brought 150 outside the target, it counted";
        glideTo(fingerFor(hitPoint()));
        EXPECT_NE(sign(), held) << "brought onto the target, it did not count";
    }
    void firstMoves() {
        if (isTap() || holding()) GTEST_SKIP() << "nothing is picked up here";
        if (isRub(row().sign)) GTEST_SKIP() << "a rub, not a drop";
        this->game.down(this->game.at(row().pick));
        const float held = sign();
        const eng::Vec2 at = this->game.at(row().pick);
        for (int i = 1; i <= 3; ++i) this->game.move(at + eng::Vec2(4.0f * i, 3.0f * i));
        EXPECT_EQ(sign(), held) << "placed by the first moves after its pick-up";
    }
    void hintEndCounts() {
        if (row().hint == HintKind::None) GTEST_SKIP() << "no hint of its own";
        if (isTap()) {
            const eng::Vec2 end = hintEnd();
            const float before = sign();
            this->game.tap(fingerAtHint(end));
            EXPECT_NE(sign(), before) << "a tap where the pointer bounces did not count";
            return;
        }
        takeUp();
        const float held = sign();
        // One move lands there: nothing met on the way can count instead.
        const eng::Vec2 end = fingerAtHint(hintEnd());
        this->game.move(end);
        finger_ = end;
        EXPECT_NE(sign(), held) << "the finger at the hint's end did not count";
    }

    eng::Vec2 finger_;
};

}  // namespace testsupport
