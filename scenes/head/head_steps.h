// Places and small targets the head surgery's step files share.
#pragma once

#include "app/layout.h"
#include "engine/geometry.h"

namespace head {

inline eng::Vec2 P(eng::Vec2 p) { return layout::point(p); }
inline eng::Vec2 P(float x, float y) { return layout::point(x, y); }

// A small fixed target: its corner is a design point, its size plain.
inline eng::Rect target(float x, float y, float w = 4, float h = 4) {
    const eng::Vec2 at = layout::point(x, y);
    return {at.x, at.y, w, h};
}

// The dustbin's mouth, where a part dropped with the tweezers goes in.
inline eng::Rect binMouth() { return target(194, 270); }
inline const eng::Vec2 kTossStart{194.399277f, 270.422668f};
inline const eng::Vec2 kTossBottom{196.799271f, 198.310028f};

// Where pictures are put out of the way.
inline const eng::Vec2 kAside{2000, 100};
inline const eng::Vec2 kBinOutFront{-2000.599304f, 418.253601f};
inline const eng::Vec2 kBinOutBack{-2000.599304f, 151};
inline const eng::Vec2 kToolsOutRight{2000.599304f, 865.253601f};
inline const eng::Vec2 kBinInBack{142.799332f, 152.338196f};
inline const eng::Vec2 kBinInFront{143.999313f, 151.436829f};

}  // namespace head
