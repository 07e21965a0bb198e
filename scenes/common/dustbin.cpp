/*
 * Runs the bin's slides and the toss as engine actions on the nodes, so each call returns at once
 * and the motion plays out over later frames.
 */
#include "scenes/common/dustbin.h"

#include "engine/action.h"
#include "engine/director.h"

namespace surgery {

void Dustbin::attach(std::vector<eng::Node*> pieces, const DustbinRoute& route) {
    pieces_ = std::move(pieces);
    route_ = route;
}

void Dustbin::come() const { slide(route_.comeSound, route_.in); }

void Dustbin::out() const { slide(route_.outSound, route_.out); }

void Dustbin::slide(const char* sound, Place to) const {
    if (sound) eng::Director::getInstance()->audio().playEffect(sound);
    // moveTo takes an absolute point, so pieces that started apart all end on the same spot.
    for (eng::Node* piece : pieces_) piece->runAction(eng::moveTo(route_.seconds, to.laidOut()));
}

void tossIntoBin(eng::Node* item, const TossPath& path, std::function<void()> landed) {
    const char* sound = path.sound;
    auto callback = [sound, landed = std::move(landed)] {
        if (sound) eng::Director::getInstance()->audio().playEffect(sound);
        if (landed) landed();
    };
    const float d = path.seconds;
    // With 0.5 s halves the hop fills 0 to 0.5 s, callback fires at 0.5 s and hide at 1 s, leaving
    // the item at scale 0.
    item->runAction(eng::sequence(
        eng::spawn(eng::jumpTo(d, path.rim.laidOut(), path.hopHeight, path.hops),
                   eng::scaleTo(d, path.rimScale)),
        eng::spawn(eng::rotateBy(d, path.turn), eng::moveTo(d, path.bottom.laidOut()),
                   eng::scaleTo(d, 0.0f), eng::callFunc(callback)),
        eng::hide()));
}

}  // namespace surgery
