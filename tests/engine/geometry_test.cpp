// Boxes, transforms, the view's pixel/design conversion and the measuring widget.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/geometry.h"
#include "engine/view.h"

namespace {

using eng::Affine;
using eng::Rect;
using eng::Size;
using eng::Vec2;

struct PointCase {
    const char* name;
    Rect box;
    Vec2 point;
    bool inside;
};

// Edges count as inside only when the box has a positive width and height. A plain range check
// would accept x 5 in the zero-width box at x 5, so emptiness has to be tested separately.
TEST(RectTest, ContainsPointEdgesIncludedEmptyNever) {
    const PointCase cases[] = {
        {"centre", Rect(0, 0, 10, 10), {5, 5}, true},
        {"lower left corner", Rect(0, 0, 10, 10), {0, 0}, true},
        {"upper right corner", Rect(0, 0, 10, 10), {10, 10}, true},
        {"just outside right", Rect(0, 0, 10, 10), {10.01f, 5}, false},
        {"below", Rect(0, 0, 10, 10), {5, -0.01f}, false},
        {"zero width at its own x", Rect(5, 0, 0, 10), {5, 5}, false},
        {"zero height at its own y", Rect(0, 5, 10, 0), {5, 5}, false},
        {"negative width", Rect(5, 0, -3, 10), {4, 5}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(c.box.containsPoint(c.point), c.inside) << c.name;
}

struct OverlapCase {
    const char* name;
    Rect a, b;
    bool meets;
};

// Stricter than containsPoint: boxes meeting at x 10 share points on that edge, but the overlap
// has no width and does not count.
TEST(RectTest, IntersectionNeedsPositiveArea) {
    const OverlapCase cases[] = {
        {"overlapping", Rect(0, 0, 10, 10), Rect(5, 5, 10, 10), true},
        {"one inside the other", Rect(0, 0, 10, 10), Rect(2, 2, 1, 1), true},
        {"touching edges only", Rect(0, 0, 10, 10), Rect(10, 0, 10, 10), false},
        {"touching corners only", Rect(0, 0, 10, 10), Rect(10, 10, 5, 5), false},
        {"apart", Rect(0, 0, 10, 10), Rect(20, 20, 5, 5), false},
        {"empty box inside a full one", Rect(0, 0, 10, 10), Rect(5, 5, 0, 3), false},
        {"two empty boxes at one place", Rect(5, 5, 0, 0), Rect(5, 5, 0, 0), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.a.intersectsRect(c.b), c.meets) << c.name;
        // The answer may not depend on which box is asked, which matters most for the row where
        // only one of them is empty.
        EXPECT_EQ(c.b.intersectsRect(c.a), c.meets) << c.name << " (swapped)";
    }
}

// The fields map a point as x' = a*x + c*y + tx and y' = b*x + d*y + ty, so b and c are the cross
// terms and the order of the arguments matters.
Affine makeAffine(float a, float b, float c, float d, float tx, float ty) {
    Affine m;
    m.a = a;
    m.b = b;
    m.c = c;
    m.d = d;
    m.tx = tx;
    m.ty = ty;
    return m;
}

struct InverseCase {
    const char* name;
    Affine m;
};

// Each row has a non-zero determinant a*d - b*c, such as 0.72 + 0.245 = 0.965 in the last one, so
// a real inverse exists. The next test takes the rows that have none.
TEST(AffineTest, InverseUndoesTheTransform) {
    const InverseCase cases[] = {
        {"identity", Affine::identity()},
        {"translate", makeAffine(1, 0, 0, 1, 30, -12)},
        {"scale per axis", makeAffine(2, 0, 0, 0.5f, 4, 5)},
        {"rotate 90 clockwise", makeAffine(0, -1, 1, 0, 100, 200)},
        {"rotate and scale", makeAffine(1.2f, -0.7f, 0.35f, 0.6f, -8, 3)},
    };
    const Vec2 points[] = {{0, 0}, {10, -3}, {384, 512}};
    for (const auto& c : cases) {
        const Affine inv = c.m.inverted();
        for (Vec2 p : points) {
            const Vec2 back = inv.apply(c.m.apply(p));
            // A tolerance is needed because the round trip is done in float and rounds at
            // coordinates as large as 512.
            EXPECT_NEAR(back.x, p.x, 1e-3) << c.name;
            EXPECT_NEAR(back.y, p.y, 1e-3) << c.name;
        }
    }
}

TEST(AffineTest, SingularInverseStaysFiniteAndKeepsTheLiveAxis) {
    // x scaled by 2 around 0, y collapsed onto 100.
    const Affine squash = makeAffine(2, 0, 0, 0, 0, 100);
    // The x axis can still be undone, 50 / 2 = 25. The y axis has scale 0, so the original y is
    // lost and 0 is the agreed answer.
    const Vec2 p = squash.inverted().apply({50, 100});
    EXPECT_FLOAT_EQ(p.x, 25);
    EXPECT_FLOAT_EQ(p.y, 0);
    // With nothing left to invert no particular result is required, only that no division by zero
    // lets infinity or NaN through.
    const Vec2 q = makeAffine(0, 0, 0, 0, 7, 7).inverted().apply({3, 4});
    EXPECT_TRUE(std::isfinite(q.x) && std::isfinite(q.y));
}

TEST(AffineTest, ConcatAppliesTheRightOperandFirst) {
    const Affine scale = makeAffine(2, 0, 0, 2, 0, 0);
    const Affine move = makeAffine(1, 0, 0, 1, 10, 0);
    const Vec2 p = move.concat(scale).apply({1, 1});  // scale, then move
    // Scaling gives (2, 2) and moving gives (12, 2). The other order would give (22, 2).
    EXPECT_EQ(p, Vec2(12, 2));
}

TEST(AffineTest, BoxOfATurnedRectangleIsAxisAligned) {
    // This matrix maps (x, y) to (y, -x): x from 0 to 100 becomes y from -100 to 0, and y from 0
    // to 50 becomes the new x. Width and height therefore swap.
    const Rect box = makeAffine(0, -1, 1, 0, 0, 0).applyToRect(Rect(0, 0, 100, 50));
    EXPECT_FLOAT_EQ(box.minX(), 0);
    EXPECT_FLOAT_EQ(box.minY(), -100);
    EXPECT_FLOAT_EQ(box.size.width, 50);
    EXPECT_FLOAT_EQ(box.size.height, 100);
}

// --- view -------------------------------------------------------------------

struct ViewCase {
    const char* name;
    Size frame;
    bool design;
    Vec2 pixels;
    Vec2 expected;
};

TEST(ViewTest, ViewPixelsToDesignFlipsYAndScalesPerAxis) {
    const ViewCase cases[] = {
        {"no design: y flipped only", Size(768, 1024), false, {10, 24}, {10, 1000}},
        {"same size as design", Size(768, 1024), true, {0, 0}, {0, 1024}},
        {"double size", Size(1536, 2048), true, {768, 1024}, {384, 512}},
        {"exact fit stretches each axis", Size(1080, 1920), true, {1080, 1920}, {768, 0}},
        {"wide screen", Size(2048, 1024), true, {1024, 256}, {384, 768}},
    };
    for (const auto& c : cases) {
        eng::View view("t", c.frame);
        if (c.design) view.setDesignResolution(Size(768, 1024), eng::ResolutionPolicy::ExactFit);
        // View pixels count down from the top, design units up from the bottom. On the wide screen
        // the scales are 2048/768 and 1024/1024, so x is 1024 * 768 / 2048 = 384 and y is 1024 -
        // 256 = 768.
        const Vec2 d = view.viewToDesign(c.pixels);
        EXPECT_NEAR(d.x, c.expected.x, 1e-3) << c.name;
        EXPECT_NEAR(d.y, c.expected.y, 1e-3) << c.name;
        const Vec2 back = view.designToView(d);
        EXPECT_NEAR(back.x, c.pixels.x, 1e-3) << c.name;
        EXPECT_NEAR(back.y, c.pixels.y, 1e-3) << c.name;
    }
}

TEST(ViewTest, ScaleIsOneBeforeADesignResolution) {
    eng::View view("t", Size(1536, 2048));
    EXPECT_EQ(view.scaleX(), 1);
    EXPECT_EQ(view.scaleY(), 1);
    // Only now is there something to scale against: 1536 / 768 and 2048 / 1024 both give 2.
    view.setDesignResolution(Size(768, 1024), eng::ResolutionPolicy::ExactFit);
    EXPECT_EQ(view.scaleX(), 2);
    EXPECT_EQ(view.scaleY(), 2);
}

struct MeasureCase {
    const char* name;
    Size frame;
    Rect design;
    eng::PixelRect expected;
};

TEST(ViewTest, MeasuredRectangleHasItsTopEdgeFromTheTop) {
    const MeasureCase cases[] = {
        {"design size screen", Size(768, 1024), Rect(100, 800, 200, 100), {100, 124, 200, 100}},
        {"double screen", Size(1536, 2048), Rect(100, 800, 200, 100), {200, 248, 400, 200}},
        {"fractions truncate", Size(1080, 1920), Rect(10, 10, 100, 50), {14, 1807, 140, 93}},
        {"whole screen", Size(1080, 1920), Rect(0, 0, 768, 1024), {0, 0, 1080, 1920}},
    };
    for (const auto& c : cases) {
        eng::View view("t", c.frame);
        view.setDesignResolution(Size(768, 1024), eng::ResolutionPolicy::ExactFit);
        const eng::PixelRect r = eng::measureRectOnScreen(view, c.design);
        EXPECT_EQ(r.x, c.expected.x) << c.name;
        // y is the distance from the screen's top to the rectangle's top edge. In the fractions
        // row the vertical scale is 1920 / 1024 = 1.875, so the edge at 10 + 50 = 60 gives 1920 -
        // 112.5 = 1807.5, cut to 1807.
        EXPECT_EQ(r.y, c.expected.y) << c.name;
        EXPECT_EQ(r.width, c.expected.width) << c.name;
        EXPECT_EQ(r.height, c.expected.height) << c.name;
    }
}

TEST(ViewTest, MeasuringAbsurdRectanglesDoesNotOverflow) {
    eng::View view("t", Size(768, 1024));
    view.setDesignResolution(Size(768, 1024), eng::ResolutionPolicy::ExactFit);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Converting NaN or an out-of-range float to int is undefined in C++, so the measuring has to
    // handle them first: NaN becomes 0 and huge values stop at the limits of int.
    const eng::PixelRect r = eng::measureRectOnScreen(view, Rect(nan, 1e30f, 1e30f, -1e30f));
    EXPECT_EQ(r.x, 0);
    EXPECT_EQ(r.width, std::numeric_limits<int>::max());
    EXPECT_EQ(r.height, std::numeric_limits<int>::min());
}

}  // namespace
