/*
 * Starts the shared state at level 1 with no popup open.
 */
#include "app/globals.h"

int whichHero = 1;
int open_check = 0;
eng::Size ResolutionSize;
float Device_Resosultion_Height = 0;
