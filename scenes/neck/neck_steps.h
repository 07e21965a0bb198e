// The step tables the touch routing walks: the two piece steps (bladder tool,
// ointment), the ten later tools and the three mark steps.
#pragma once

#include <vector>

namespace neck {

struct PieceStep;
struct LaterTool;
struct MarkStep;

const PieceStep& bladderStep();
const PieceStep& ointmentStep();
// In the order the touch handlers visit them.
const std::vector<LaterTool>& laterTools();

}  // namespace neck
