// The dustbin of the removal steps: its pictures slide in from the left and
// back out, and a dropped piece is tossed in (a hop up to the rim, then a turn
// down into the bin while it shrinks to nothing, then hidden).
#pragma once

#include <functional>
#include <vector>

#include "engine/node.h"
#include "scenes/common/place.h"

namespace surgery {

struct DustbinRoute {
    Place in, out;
    float seconds = 0.5f;
    const char* comeSound = "tool_come.mp3";
    const char* outSound = "tool_back.mp3";
};

class Dustbin {
public:
    // pieces: the bin's pictures, in the order they start moving.
    void attach(std::vector<eng::Node*> pieces, const DustbinRoute& route);
    void come() const;
    void out() const;

private:
    void slide(const char* sound, Place to) const;
    std::vector<eng::Node*> pieces_;
    DustbinRoute route_;
};

struct TossPath {
    Place rim;               // the hop's end
    float hopHeight = 20;
    int hops = 1;
    float rimScale = 0.5f;   // plain scale reached on the hop
    Place bottom;            // where it sinks to while turning
    float turn = 360;
    float seconds = 0.5f;    // each half
    const char* sound = "item_dust 11.mp3";
};

// Tosses item into the bin. landed runs (after the sound) when the second half
// starts, one half after the drop; the item is hidden at the end.
void tossIntoBin(eng::Node* item, const TossPath& path, std::function<void()> landed = {});

}  // namespace surgery
