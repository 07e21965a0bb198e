// The marker that traces its line by itself once it touches it, and the three
// laser-pen cuts along the second path. Once a path has started nothing stops
// it: a release finds no held tool.
#include <array>
#include <vector>

#include "engine/action.h"
#include "engine/director.h"
#include "scenes/head/head_offers.h"
#include "scenes/head/head_steps.h"
#include "scenes/head/head_surgery.h"

using head::P;
using head::Pic;
using namespace eng;

namespace {

struct AutoPath {
    Vec2 start;
    std::array<Vec2, 6> legs;  // 1 s each
};

const AutoPath kMarkerPath{{539.999084f, 689.577393f},
                           {{{332.3992f, 691.380188f},
                             {275.999237f, 694.084473f},
                             {262.799255f, 814.873108f},
                             {382.799194f, 869.859009f},
                             {532.799072f, 783.323853f},
                             {549.599121f, 708.506958f}}}};

const AutoPath kPenPath{{583.199036f, 521.014099f},
                        {{{393.599152f, 529.12677f},
                          {319.199219f, 536.338074f},
                          {309.599213f, 657.12677f},
                          {389.999146f, 712.112549f},
                          {544.799011f, 664.338013f},
                          {593.999084f, 538.140808f}}}};

// The cut's burst, 6.2 s after the pen starts its path.
struct CutBurst {
    const char* file;
    Vec2 at;
};
const CutBurst kCutBursts[] = {
    {"Butterfly_star_particle.plist", {384, 512}},
    {"bigSparkles.plist", {384, 512}},
    {"Yellow_star_blast.plist", {321, 651}},
};

constexpr float kBurstAfter = 6.2f;

// The tool at the path's start, then the six legs; `ending` follows.
void runPath(Node* tool, const AutoPath& path, std::vector<ActionPtr> ending) {
    tool->setPosition(P(path.start));
    std::vector<ActionPtr> steps;
    for (const Vec2& leg : path.legs) steps.push_back(moveTo(1, P(leg)));
    for (ActionPtr& a : ending) steps.push_back(std::move(a));
    tool->runAction(sequence(std::move(steps)));
}

unsigned playLooped(const char* file) { return Director::getInstance()->audio().playEffect(file, true); }
void stopSound(unsigned id) { Director::getInstance()->audio().stopEffect(id); }

}  // namespace

void Head_Surgery::dragMarker() {
    pic(Pic::MarkerInHand)->setPosition(touchPoint_);
    if (meets(Pic::MarkerInHand, Pic::MarkerLine)) traceMarker();
}

void Head_Surgery::traceMarker() {
    s_.marker = head::kDone;
    const unsigned sound = playLooped("marker.mp3");
    Node* marker = pic(Pic::MarkerInHand);
    std::vector<ActionPtr> ending;
    ending.push_back(callFunc([this, sound] {
        stopSound(sound);
        playSound("magical_stars.mp3");
        sprite(Pic::MarkerLine)->setTexture("marker_line_black_2_quenor.png");
        playSound("tool_back.mp3");
    }));
    ending.push_back(moveTo(0.5f, P(head::kOnPlate)));
    ending.push_back(hide());
    ending.push_back(callFunc([this] { plateGo(head::kClearMarkerThumb); }));
    runPath(marker, kMarkerPath, std::move(ending));
    marker->runAction(sequence(delay(kBurstAfter),
                               callFunc([this] { burst("Pink_Star_Explosion_Particle.plist", {384, 512}); })));
    praiseAfter(kBurstAfter);
}

void Head_Surgery::dragPen(int cut) {
    pic(Pic::PenInHand)->setPosition(touchPoint_);
    // The line's box answers also while the line is hidden (after the first cut).
    if (meets(Pic::PenInHand, Pic::MarkerLine)) runCut(cut);
}

void Head_Surgery::runCut(int cut) {
    s_.cut[static_cast<size_t>(cut - 1)] = head::kDone;
    const unsigned sound = playLooped("x_ray_scan.mp3");
    Node* pen = pic(Pic::PenInHand);
    std::vector<ActionPtr> ending;
    ending.push_back(callFunc([this, sound, cut] {
        stopSound(sound);
        cutEnded(cut);
    }));
    if (cut == 3) {
        ending.push_back(delay(1));
        ending.push_back(callFunc([this] { playSound("tool_back.mp3"); }));
    }
    ending.push_back(moveTo(0.5f, P(head::kOnPlate)));
    ending.push_back(hide());
    ending.push_back(callFunc([this, cut] { plateGo(static_cast<float>(head::kClearMarkerThumb + cut)); }));
    runPath(pen, kPenPath, std::move(ending));
    const CutBurst& b = kCutBursts[cut - 1];
    pen->runAction(sequence(delay(kBurstAfter), callFunc([this, b] { burst(b.file, b.at); })));
    praiseAfter(kBurstAfter);
}

void Head_Surgery::cutEnded(int cut) {
    if (cut == 1) {
        pic(Pic::MarkerLine)->setVisible(false);
        pic(Pic::BackSkin)->setVisible(true);
        pic(Pic::Wound)->setVisible(false);
        playSound("tool_back.mp3");
    } else if (cut == 2) {
        // The flaps come back from the bin at full size for the second tap.
        pic(Pic::FirstFlap)->setScale(1.0f);
        pic(Pic::FirstFlap)->setPosition(P(322.799225f, 652.619629f));
        pic(Pic::SecondFlap)->setScale(1.0f);
        pic(Pic::SecondFlap)->setPosition(P(333.599213f, 651.718262f));
        playSound("tool_back.mp3");
    }
}
