// The story screen's texts: each level's complaint (three lines, words and
// the leading gap written as tabs), its voice clip and hero skeleton, read
// from the level table, and the doctor's answer and the patient's thanks.
// Every lookup answers nullptr for a level, phase or line outside its table,
// so no caller reads past one.
#pragma once

#include "app/levels.h"

namespace story {

constexpr int kComplaintLines = levels::kComplaintLines;
constexpr int kDialoguePhases = 2;
constexpr int kDialogueLines = 2;

using HeroSkeleton = levels::HeroSkeleton;

// Line 1..3 of a level (an empty line is "").
const char* complaintLine(int level, int line);
const char* complaintVoice(int level);
const HeroSkeleton* heroSkeleton(int level);

// Phase 1 the doctor's answer, phase 2 the patient's thanks; lines 1..2.
const char* dialogueLine(int phase, int line);
const char* dialogueVoice(int phase);

}  // namespace story
