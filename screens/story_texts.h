// The story screen's tables: each level's complaint (three lines, words and
// the leading gap written as tabs), its voice clip and hero skeleton, and the
// doctor's answer and the patient's thanks. Every lookup answers nullptr for a
// level, phase or line outside its table, so no caller reads past one.
#pragma once

namespace story {

constexpr int kLevels = 10;
constexpr int kComplaintLines = 3;
constexpr int kDialoguePhases = 2;
constexpr int kDialogueLines = 2;

inline bool isLevel(int level) { return level >= 1 && level <= kLevels; }

// Line 1..3 of level 1..10 (an empty line is "").
const char* complaintLine(int level, int line);
const char* complaintVoice(int level);

struct HeroSkeleton {
    const char* skeleton;
    const char* atlas;
    float scale;
};
const HeroSkeleton* heroSkeleton(int level);

// Phase 1 the doctor's answer, phase 2 the patient's thanks; lines 1..2.
const char* dialogueLine(int phase, int line);
const char* dialogueVoice(int phase);

}  // namespace story
