// The neck surgery's state: the stage that selects what ToolCome and ToolOut
// do, one state per tool, and the counters and flags of the steps.
#pragma once

#include <array>

#include "engine/geometry.h"
#include "scenes/neck/neck_stages.h"

namespace neck {

// The eighteen tools, in the order the touch handlers visit them.
enum class Tool : int {
    Syringe, LabSyringe, Slide, Lens, Scanner, GreenLiquid, Bladder, Ointment,
    LaserPen, UseTool, Pump, Plucker, Cotton, Current, Laser2, BloodRemover, ScanLaser, Final,
    Count
};
constexpr int kToolCount = static_cast<int>(Tool::Count);

// Tool states.
constexpr int kReady = 0, kHeld = 1, kDone = 2;

// Opacity flags: a thumbnail at kFresh has not been picked up in its offer; a
// piece at kFresh is still to be treated.
constexpr int kFresh = 255, kUsed = 254, kBinned = 253, kFaint = 1;

struct State {
    int stage = kSettingUp;
    eng::Vec2 touchPoint;
    eng::Vec2 returnPosition;
    eng::Vec2 secondReturnPosition;
    std::array<int, kToolCount> tool{};

    bool slideReady = false;  // the microscope has been offered
    int progress = 0;         // the microscope bar's percentage
    int cellsFound = 0;
    int onButtonTaps = 0;
    int spotCount = 0, spotsFinished = 0;  // green liquid
    int bladderCount = 0, ointmentCount = 0, lastTarget = 0;
    int dirtCount = 0;
    int binCount = 0, heldPiece = 0, carrying = 0;
    int cottonCount = 0;
    int currentCount = 0, laser2Count = 0, bloodCount = 0;
    int markCount = 0, scanLock = 0;

    int& of(Tool t) { return tool[static_cast<size_t>(t)]; }
    int of(Tool t) const { return tool[static_cast<size_t>(t)]; }
};

}  // namespace neck
