// Writes a surface as a PNG file with every write checked: the picture is
// encoded in memory first, so a full disk or a device that refuses data is an
// error naming the file, never a cut file reported as written.
#pragma once

#include <SDL.h>

#include <string>

namespace sdlfront {

// False with error set ("cannot write FILE: reason").
bool savePng(SDL_Surface* surface, const std::string& file, std::string& error);

}  // namespace sdlfront
