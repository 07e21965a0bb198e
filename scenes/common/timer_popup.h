// The timer popup of a long step: a clock panel on a layer of its own that
// grows from the screen centre, ticks "0 0 : %d %d" every 0.1 s with a looping
// clock sound (the right number runs 0 to 8, the left one goes up on every
// ninth tick), stops on its 55th tick with a ring, and shrinks away when its
// step closes it. The scene owns the timer: it schedules its own tick method
// every 0.1 s after open() and cancels it when tick() answers false.
#pragma once

#include <memory>

#include "engine/label.h"
#include "engine/node.h"
#include "engine/sprite.h"
#include "scenes/common/place.h"

namespace surgery {

struct ClockLook {
    const char* back = "clock_back_dovel.png";
    const char* face = "clock_dovel.png";  // its opacity flags the clock sound: 254 while it runs
    const char* font = "Marker Felt.ttf";
    float fontSize = 40;
    Place centre{384, 512};
    const char* openSound = "pop_up_open.mp3";
    const char* tickSound = "choosing_item_2.mp3";
    const char* ringSound = "Clock Treeing.mp3";
    const char* closeSound = "pop_up_close.mp3";
};

class ClockPopup {
public:
    // Builds the layer with its back, face and label (text "0 0 : 00", blue,
    // left/top aligned), at full scale; the scene adds it and closes it (scale 0).
    std::shared_ptr<eng::Layer> build(const ClockLook& look = {});
    // Counts on a face and a label the scene made itself, with no layer of
    // its own (open and closeAfter are then the scene's to do).
    void attach(eng::Sprite* face, eng::Label* label, const ClockLook& look);
    // Open sound; the layer scales to 1 in 0.5 s.
    void open() const;
    // One tick; false once the clock has stopped (cancel the timer then).
    bool tick();
    // Layer: wait, then scale to 0 in 0.5 s while the close sound plays.
    void closeAfter(float wait) const;

    int seconds() const { return seconds_; }
    int tenths() const { return tenths_; }
    unsigned soundId() const { return soundId_; }
    eng::Layer* layer() const { return layer_; }
    eng::Sprite* face() const { return face_; }
    eng::Label* label() const { return label_; }

private:
    ClockLook look_;
    eng::Layer* layer_ = nullptr;
    eng::Sprite* face_ = nullptr;
    eng::Label* label_ = nullptr;
    int seconds_ = 0, tenths_ = 0;
    unsigned soundId_ = 0;
};

}  // namespace surgery
