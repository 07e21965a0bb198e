// A fingerprint of everything the renderer reads from a scene: two frames
// with the same fingerprint draw the same picture, so the window can skip
// drawing and presenting the second.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/ad_service_sim.h"
#include "engine/node.h"

namespace sdlfront {

// ORDER is scratch space kept between frames.
uint64_t frameSignature(eng::Node* scene, const eng::SimulatedAdService* ads, std::vector<eng::Node*>& order);

}  // namespace sdlfront
