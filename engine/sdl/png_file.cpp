/*
 * Encodes a surface as PNG into a fixed memory buffer, then writes the finished bytes to the file
 * in one go.
 */
#include "engine/sdl/png_file.h"

#include <SDL_image.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

namespace sdlfront {

bool savePng(SDL_Surface* surface, const std::string& file, std::string& error) {
    // Room for the pixels stored uncompressed, a filter byte a row and the chunks around them.
    const size_t room = static_cast<size_t>(surface->w) * surface->h * 4 + surface->h * 8 + 65536;
    // A surface of 100 by 50 pixels gets 20000 + 400 + 65536 = 85936 bytes; the memory stream
    // cannot grow beyond that.
    std::vector<unsigned char> buffer(room);
    SDL_RWops* memory = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
    if (!memory || IMG_SavePNG_RW(surface, memory, 0) != 0) {
        error = "cannot write " + file + ": " + IMG_GetError();
        if (memory) SDL_RWclose(memory);
        return false;
    }
    // The 0 passed to the encoder kept the stream open, so its position still tells the encoded
    // length.
    const Sint64 size = SDL_RWtell(memory);
    SDL_RWclose(memory);
    FILE* out = std::fopen(file.c_str(), "wb");
    if (!out) {
        error = "cannot write " + file + ": " + std::strerror(errno);
        return false;
    }
    const bool wrote = std::fwrite(buffer.data(), 1, static_cast<size_t>(size), out) == static_cast<size_t>(size);
    // Kept because fclose may overwrite errno; fclose also flushes, so a late write error can
    // first show there.
    const int writeErrno = errno;
    const bool closed = std::fclose(out) == 0;
    if (!wrote || !closed) {
        error = "cannot write " + file + ": " + std::strerror(wrote ? errno : writeErrno);
        return false;
    }
    return true;
}

}  // namespace sdlfront
