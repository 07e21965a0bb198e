// Pictures of the desktop backend: only a file the catalog found whole is
// decoded; a huge header, a torn file or pixels that do not decode give a
// placeholder of the catalogued size and one error line through the game.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <string>

#include "engine/director.h"
#include "engine/sdl/sdl_textures.h"
#include "tests/support/engine_fixture.h"

namespace {

std::string be32(uint32_t v) {
    return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8), static_cast<char>(v)};
}

// Chunk CRCs are left zero: the header reader walks lengths, not checksums.
std::string chunk(const std::string& type, const std::string& data) {
    return be32(static_cast<uint32_t>(data.size())) + type + data + be32(0);
}

std::string png(uint32_t width, uint32_t height, const std::string& idat) {
    const std::string ihdr = be32(width) + be32(height) + std::string("\x08\x06\x00\x00\x00", 5);
    return std::string("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", ihdr) + chunk("IDAT", idat) + chunk("IEND", "");
}

// One row of 2 RGBA pixels in a stored zlib block.
std::string twoPixelRow() {
    const std::string raw("\0\x10\x20\x30\xff\x40\x50\x60\xff", 9);
    uint32_t a = 1, b = 0;
    for (unsigned char c : raw) {
        a = (a + c) % 65521;
        b = (b + a) % 65521;
    }
    return std::string("\x78\x01\x01\x09\x00\xf6\xff", 7) + raw + be32(b << 16 | a);
}

class Textures : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();  // placeholders carry a label
        surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
        renderer = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(renderer, nullptr) << SDL_GetError();
        dir = testsupport::freshTempDir("sdl-textures");
        testsupport::writeFile(dir + "/pictures.tsv", "huge.png\t40\t50\ntorn.png\t40\t50\nno-pixels.png\t40\t50\n");
        testsupport::writeFile(dir + "/real.png", png(2, 1, twoPixelRow()));
        testsupport::writeFile(dir + "/huge.png", png(100000, 100000, twoPixelRow()));
        testsupport::writeFile(dir + "/torn.png", png(2, 1, twoPixelRow()).substr(0, 40));
        testsupport::writeFile(dir + "/no-pixels.png", png(4, 4, std::string("\x78\x9c\x03\x00\x00\x00\x00\x01", 8)));
        director()->assets().load(dir);
    }
    void TearDown() override {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
        TTF_Quit();
        SDL_Quit();
        EngineFixture::TearDown();
    }
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::string dir;
};

TEST_F(Textures, OnlyWholePicturesAreDecoded) {
    struct Case {
        const char* file;
        int width, height;  // the texture: decoded, or the catalogued placeholder
        const char* error;  // the start of its one error line, "" for none
    } cases[] = {
        {"real.png", 2, 1, ""},
        {"huge.png", 40, 50, "picture too large (100000x100000"},
        {"torn.png", 40, 50, "unreadable picture (not a whole PNG): torn.png"},
        {"no-pixels.png", 4, 4, "cannot decode picture no-pixels.png: "},  // its header gives the box
    };
    sdlfront::TextureCache cache(renderer);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        sink.events.clear();
        const eng::Size size = director()->assets().pictureSize(c.file);
        const sdlfront::Texture& t = cache.picture(c.file, size);
        ASSERT_NE(t.texture, nullptr);
        EXPECT_EQ(t.width, c.width);
        EXPECT_EQ(t.height, c.height);
        cache.picture(c.file, size);
        const auto errors = sink.ofKind("error");
        if (*c.error == '\0') {
            EXPECT_TRUE(errors.empty());
        } else {
            ASSERT_EQ(errors.size(), 1u);
            EXPECT_EQ(errors[0]["text"].get<std::string>().rfind(c.error, 0), 0u) << errors[0]["text"];
        }
    }
}

}  // namespace
