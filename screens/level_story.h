// The story screen of the level in whichHero: an alarm until the panel button
// is tapped, then the monitor, the complaint typed letter by letter and
// spoken, the story popup with the doctor's answer and the patient's thanks,
// and a skip button that opens the level's surgery scene.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/label.h"
#include "engine/node.h"
#include "engine/skeleton.h"
#include "engine/sprite.h"
#include "screens/picture_table.h"
#include "screens/story_texts.h"

class levelStory : public eng::Layer {
public:
    static std::shared_ptr<eng::Scene> createScene();
    std::string typeName() const override { return "levelStory"; }
    bool init() override;

    static constexpr int kTag = 3000;

    // The doctor's turn: the popup opens, the dialogue follows.
    void doctorTreatment(float dt);
    // Typewriter: Method starts the complaint (type, type1, type2 one line
    // each) and its voice; storyMethod starts a dialogue phase (storyType,
    // storyType1) and its voice. Every tick reveals one letter or ends a line.
    void Method(float dt);
    void type(float dt);
    void type1(float dt);
    void type2(float dt);
    void storySound(float dt);
    void storyMethod(float dt);
    void storyType(float dt);
    void storyType1(float dt);
    void storyAckSound(float dt);

    // 0 waiting, 1 intro, 2 typed (skip answers), 3 leaving.
    int storyState() const { return storyState_; }
    // 0 before the doctor's turn, 1 answer, 2 thanks, 3 done.
    int dialoguePhase() const { return dialoguePhase_; }

private:
    static const PictureRow<levelStory> kScreenRows[];
    static const PictureRow<levelStory> kPopupRows[];

    void buildScreen();
    void buildComplaintLabels();
    void buildPopup();
    void showCurrentPatient();
    void listen();
    void onTouchBegan(eng::Vec2 point);
    void skip();
    void pressPanelButton();

    eng::LetterLabel* complaintLabel(int line) const;
    eng::LetterLabel* dialogueLabel(int line) const;
    // One tick of a line: reveals the next letter, or finishes the line
    // (counter back to 0, the tick's timer stopped) and runs lineDone.
    template <class Done>
    void revealTick(eng::LetterLabel* label, const char* timerKey, Done lineDone);
    void every(float seconds, const char* key, void (levelStory::*tick)(float));
    void once(float seconds, const char* key, void (levelStory::*fn)(float));

    eng::Vec2 touchPoint_;
    int storyState_ = 0;
    int dialoguePhase_ = 0;
    int letterCounter_ = 0;
    unsigned effectId_ = 0;

    eng::Sprite* background_ = nullptr;
    eng::SkeletonNode* panelDoctor_ = nullptr;
    eng::Sprite* panelButton_ = nullptr;
    eng::Sprite* pressedButton_ = nullptr;
    eng::Sprite* hintArrow_ = nullptr;
    eng::Sprite* siren_ = nullptr;
    eng::Sprite* greenLight_ = nullptr;
    eng::Sprite* monitor_ = nullptr;
    eng::Sprite* monitorLight_ = nullptr;
    eng::Sprite* monitorPanel_ = nullptr;
    eng::Sprite* patient_ = nullptr;
    std::vector<std::array<eng::LetterLabel*, story::kComplaintLines>> complaint_;  // level k at index k - 1

    eng::Layer* popup_ = nullptr;
    eng::Sprite* popupBackground_ = nullptr;
    std::vector<eng::SkeletonNode*> heroes_;  // level k at index k - 1
    eng::SkeletonNode* popupDoctor_ = nullptr;
    eng::Sprite* bubble1_ = nullptr;
    eng::Sprite* bubble2_ = nullptr;
    eng::Sprite* skip_ = nullptr;
    std::array<std::array<eng::LetterLabel*, story::kDialogueLines>, story::kDialoguePhases> dialogue_{};

    eng::Sprite* moreGames_ = nullptr;
};
