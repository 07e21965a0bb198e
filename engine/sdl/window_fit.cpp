/*
 * Both mouse mappings recompute the picture's rectangle with fitScreen on each call, so nothing
 * goes stale on a resize, and its empty result for a non-positive size stops them before they
 * divide by it.
 */
#include "engine/sdl/window_fit.h"

#include <algorithm>
#include <cmath>

namespace sdlfront {

FitRect fitScreen(eng::Size output, eng::Size screen) {
    if (output.width <= 0 || output.height <= 0 || screen.width <= 0 || screen.height <= 0) return {};
    // The tighter axis decides: 768 x 1024 in 1000 x 1024 gives scale 1 and side bars of 116.
    const float scale = std::min(output.width / screen.width, output.height / screen.height);
    const float w = screen.width * scale, h = screen.height * scale;
    return {(output.width - w) / 2, (output.height - h) / 2, w, h};
}

namespace {

// Output pixels of a window-unit position, then screen pixels (unclamped).
eng::Vec2 toScreen(eng::Vec2 mouse, eng::Size window, eng::Size output, eng::Size screen, const FitRect& fit) {
    // The floor of 1 avoids dividing by a zero window size.
    const float px = mouse.x * output.width / std::max(1.0f, window.width);
    const float py = mouse.y * output.height / std::max(1.0f, window.height);
    return {(px - fit.x) * screen.width / fit.width, (py - fit.y) * screen.height / fit.height};
}

}  // namespace

std::optional<eng::Vec2> windowToScreen(eng::Vec2 mouse, eng::Size window, eng::Size output, eng::Size screen) {
    const FitRect fit = fitScreen(output, screen);
    if (fit.width <= 0 || fit.height <= 0) return std::nullopt;
    const eng::Vec2 p = toScreen(mouse, window, output, screen, fit);
    // The far edges are excluded: x = 768 on a 768-wide screen is already bar.
    if (p.x < 0 || p.y < 0 || p.x >= screen.width || p.y >= screen.height) return std::nullopt;
    return p;
}

eng::Vec2 windowToScreenClamped(eng::Vec2 mouse, eng::Size window, eng::Size output, eng::Size screen) {
    const FitRect fit = fitScreen(output, screen);
    if (fit.width <= 0 || fit.height <= 0) return {0, 0};
    const eng::Vec2 p = toScreen(mouse, window, output, screen, fit);
    // Here the far edge itself can come back, unlike in windowToScreen.
    return {std::clamp(p.x, 0.0f, screen.width), std::clamp(p.y, 0.0f, screen.height)};
}

eng::Size windowSizeFor(eng::Size screen, float scale, eng::Size usableDisplay) {
    if (scale <= 0) {
        // For 768 x 1024 on 1920 x 1080, height decides: 993.6 / 1024 = 0.97, giving 745 x 994.
        scale = std::min(usableDisplay.width * 0.95f / screen.width, usableDisplay.height * 0.92f / screen.height);
        scale = std::min(1.0f, scale);
    }
    // Each side has its own minimum, so a tiny window may lose the screen's proportions; fitScreen
    // then adds bars.
    return eng::Size(std::max(64.0f, std::round(screen.width * scale)), std::max(64.0f, std::round(screen.height * scale)));
}

}  // namespace sdlfront
