// The neck surgery's stage values: what ToolCome and ToolOut do next. Touches
// act through the tool states, not the stage. An offer value makes ToolCome
// bring that tool; the done value a finished step sets makes ToolOut clear it
// and move on to the next offer. In the lab the two meet: the value a step
// sets when it is done is also the one at which ToolCome brings the next.
#pragma once

namespace neck {

enum Stage : int {
    kSettingUp = 0,          // until init() sets the first offer
    kSyringeOffer = 1,
    kSyringeDone = 2,        // ToolOut clears the syringe, then ToolCome brings the lab
    kLabSyringeDone = 3,     // ToolCome brings the microscope
    kSlideDone = 4,          // ToolCome opens the microscope view with the white cells
    kScannerOffer = 5,
    kScannerDone = 6,
    kGreenLiquidOffer = 7,   // the neck close-up with the green liquid
    kGreenLiquidDone = 8,
    kBladderOffer = 9,
    kBladderDone = 10,
    kOintmentOffer = 11,
    kOintmentDone = 12,
    kFirstClockWait = 13,
    kLaserPenDone = 14,
    kLaserPenOffer = 15,     // set when the first clock has run down
    kUseToolOffer = 17,
    kUseToolDone = 18,
    kPumpOffer = 19,
    kPumpDone = 20,
    kPluckerOffer = 21,
    kPluckerDone = 22,
    kCottonOffer = 23,
    kCottonDone = 24,
    kSecondClockWait = 25,
    kCurrentOffer = 27,      // set when the second clock has run down
    kCurrentDone = 28,
    kLaser2Offer = 29,
    kLaser2Done = 30,
    kBloodRemoverOffer = 31,
    kBloodRemoverDone = 32,
    kScanLaserOffer = 33,
    kScanLaserDone = 34,
    kClosing = 35,           // the neck closes; kFinalOffer is set at its end
    kLensDone = 36,          // every white cell found: ToolOut clears the microscope view
    kFinalOffer = 37,
};

}  // namespace neck
