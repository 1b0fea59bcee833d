/*
 * Checks that picture files are refused, with a reason, when they are damaged, of another kind or
 * too large, and that whole ones still decode. Byte strings are made from a tiny PNG or a bare
 * JPEG header and given straight to the decoder or header reader, or written to a temporary
 * directory for the functions that take a path. A refusal is a null surface plus a text in why,
 * and the last test follows that text on into the log.
 */
#include "engine/render/PictureFile.h"
#include "engine/render/Textures.h"
#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// A whole 1x1 RGBA PNG.
const std::string ONE_PIXEL_PNG(
    "\x89PNG\r\n\x1a\n\x00\x00\x00\x0dIHDR\x00\x00\x00\x01\x00\x00\x00\x01\x08\x06\x00\x00\x00\x1f\x15\xc4\x89"
    "\x00\x00\x00\x0dIDAT\x78\xda\x63\x64\x60\xf8\x5f\x0f\x00\x02\x87\x01\x80\xeb\x47\xba\x92"
    "\x00\x00\x00\x00IEND\xae\x42\x60\x82",
    70);

// The PNG with its header's width and height replaced (the header's checksum goes stale).
std::string pngClaiming(std::uint32_t w, std::uint32_t h) {
    // The width starts at byte 16, after the 8 byte signature and the chunk's length and type, and
    // the height follows at 20. Both are stored high byte first, so 640 becomes 00 00 02 80.
    std::string b = ONE_PIXEL_PNG;
    for (int i = 0; i < 4; ++i) {
        b[16 + i] = static_cast<char>((w >> (24 - 8 * i)) & 0xFF);
        b[20 + i] = static_cast<char>((h >> (24 - 8 * i)) & 0xFF);
    }
    return b;
}

// A JPEG's start: an APP0 segment, then a frame header of `w` x `h` (nothing decodable after).
std::string jpegClaiming(std::uint16_t w, std::uint16_t h) {
    // The lengths are passed explicitly because the bytes contain zeros, which would end a plain
    // literal early. The segment's 0x10 counts its own two bytes and the 14 after them.
    std::string b("\xFF\xD8\xFF\xE0\x00\x10JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00", 20);
    b += std::string("\xFF\xC0\x00\x11\x08", 5);
    // A JPEG frame header stores the height before the width, each high byte first. The frame's
    // length of 0x11 covers these four bytes and the ten added at the end, so changing either
    // piece means changing it too.
    b += static_cast<char>(h >> 8);
    b += static_cast<char>(h & 0xFF);
    b += static_cast<char>(w >> 8);
    b += static_cast<char>(w & 0xFF);
    b += std::string("\x03\x01\x22\x00\x02\x11\x01\x03\x11\x01", 10);
    return b;
}

// Gives each test an empty directory of its own, named after the process so that test programs
// running side by side do not share one.
class PictureFile : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("corvalon3-picture-" + std::to_string(::getpid()));
        fs::create_directories(dir_);
    }
    void TearDown() override {
        std::error_code ec;
        // With an error code the removal reports failure instead of throwing, so a leftover file
        // cannot fail a test that passed.
        fs::remove_all(dir_, ec);
    }
    fs::path write(const std::string& name, const std::string& bytes) {
        // The stream is a temporary and closes at the end of this statement, so the bytes are on
        // file before the path is returned.
        std::ofstream(dir_ / name, std::ios::binary) << bytes;
        return dir_ / name;
    }
    fs::path dir_;
};

TEST_F(PictureFile, RefusesDamagedStrangeAndHugePicturesBeforeDecoding) {
    struct Case {
        std::string bytes;
        const char* reason;  // a fragment of the refusal
        const char* why;
    };
    // The cuts follow the PNG's layout: 8 bytes of signature, a header chunk up to byte 33, then
    // the pixels, and 12 bytes of end chunk. The added chunk goes in at 33 and claims 0x600006
    // bytes while bringing six. The width of 0xFFFFFFFF must be reported unsigned, not as -1.
    const Case cases[] = {
        {"", "is empty", "an empty file"},
        {"GIF89a\x01\x00\x01\x00", "not a PNG or JPEG", "another kind of picture"},
        {"{\"gladiatorData\":{}}", "not a PNG or JPEG", "a wrong file under a picture's name"},
        {ONE_PIXEL_PNG.substr(0, 8), "damaged PNG", "a PNG cut after its signature"},
        {ONE_PIXEL_PNG.substr(0, 20), "damaged PNG", "a PNG cut inside its header"},
        {ONE_PIXEL_PNG.substr(0, 40), "damaged PNG", "a PNG cut inside its pixels"},
        {ONE_PIXEL_PNG.substr(0, ONE_PIXEL_PNG.size() - 12), "damaged PNG picture (cut short)", "a PNG without its end chunk"},
        {ONE_PIXEL_PNG.substr(0, 33) + std::string("\x00\x60\x00\x06bKGD\x00\xff\x00\xff\x00\xff", 14) +
             ONE_PIXEL_PNG.substr(33),
         "a chunk runs past the end", "a chunk claiming more than the file holds (the decoder went round forever)"},
        {pngClaiming(0, 1), "claims 0x1 pixels", "a PNG with no width"},
        {pngClaiming(100000, 100000), "claims 100000x100000", "a small PNG claiming a huge picture"},
        {pngClaiming(8193, 1), "claims 8193x1", "one pixel over the side limit"},
        {pngClaiming(0xFFFFFFFFu, 1), "claims 4294967295x1", "a width no int holds"},
        {jpegClaiming(40000, 30000), "claims 40000x30000", "a JPEG claiming a huge picture"},
        {jpegClaiming(64, 64), "cannot be decoded", "a JPEG frame header with no picture after it"},
        {std::string("\xFF\xD8\xFF\xE0\x00\x01", 6), "damaged JPEG", "a JPEG segment shorter than its own length field"},
        {std::string("\xFF\xD8\xFF\xDA\x00\x08", 6), "damaged JPEG", "a JPEG scan before any frame header"},
        {std::string("\xFF\xD8\xFF", 3), "damaged JPEG", "a JPEG cut after its first marker"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        std::string why;
        SDL_Surface* s = engine::decodePicture(c.bytes, why);
        EXPECT_EQ(s, nullptr);
        // The check above does not stop the test, so a picture decoded by mistake is freed here.
        if (s) SDL_FreeSurface(s);
        EXPECT_NE(why.find(c.reason), std::string::npos) << why;
    }
}

TEST_F(PictureFile, ReadsTheHeaderSizeOfBothKinds) {
    std::string why;
    // The header's checksum no longer matches and the JPEG has no picture data, yet both sizes
    // must come back: this function reads the claim without decoding.
    const auto png = engine::readPictureHeader(pngClaiming(640, 360), why);
    ASSERT_TRUE(png) << why;
    EXPECT_EQ(png->width, 640);
    EXPECT_EQ(png->height, 360);
    const auto jpeg = engine::readPictureHeader(jpegClaiming(2560, 720), why);
    ASSERT_TRUE(jpeg) << why;
    EXPECT_EQ(jpeg->width, 2560);
    EXPECT_EQ(jpeg->height, 720);
}

TEST_F(PictureFile, DecodesPngAndJpegFilesAsWritten) {
    // The sides differ so that a swapped width and height would show. Only the size is compared
    // afterwards, as JPEG does not keep colours exactly.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 12, 5, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(s, nullptr);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 200, 20, 30, 255));
    ASSERT_EQ(IMG_SavePNG(s, (dir_ / "a.png").c_str()), 0);
    ASSERT_EQ(IMG_SaveJPG(s, (dir_ / "a.jpg").c_str(), 90), 0);
    SDL_FreeSurface(s);
    for (const char* name : {"a.png", "a.jpg"}) {
        SCOPED_TRACE(name);
        std::string why;
        SDL_Surface* read = engine::readPictureFile(dir_ / name, why);
        ASSERT_NE(read, nullptr) << why;
        EXPECT_EQ(read->w, 12);
        EXPECT_EQ(read->h, 5);
        SDL_FreeSurface(read);
    }
    std::string why;
    // The unaltered PNG must decode, which shows that the refusals of its cut and changed forms
    // come from the damage.
    SDL_Surface* one = engine::decodePicture(ONE_PIXEL_PNG, why);
    ASSERT_NE(one, nullptr) << why;
    SDL_FreeSurface(one);
}

TEST_F(PictureFile, AnOverSizeFileIsRefusedUnreadAndDrawnAsAPlaceholder) {
    const fs::path big = write("big.png", ONE_PIXEL_PNG);
    // The file still begins with a whole PNG, so its size is the only ground for refusing it.
    fs::resize_file(big, engine::MAX_PICTURE_BYTES + 1);  // sparse: nothing is written
    std::string why;
    EXPECT_EQ(engine::readPictureFile(big, why), nullptr);
    EXPECT_NE(why.find("is larger than"), std::string::npos) << why;

    // The same refusal reaches the console through the picture cache, with a stand-in drawn.
    const fs::path bomb = write("bomb.png", pngClaiming(60000, 60000));
    engine::Textures::reset();
    // The two files take different paths to refusal: one by its length on disk, the other, only 70
    // bytes long, by the size its header claims. Capturing starts before loading so that both
    // messages are caught.
    engine::LogCapture capture;
    for (const fs::path& p : {big, bomb}) {
        SCOPED_TRACE(p.string());
        auto tex = engine::loadTexture(p.string());
        EXPECT_TRUE(tex->isPlaceholder());
    }
    EXPECT_TRUE(capture.contains("big.png: it is larger than"));
    EXPECT_TRUE(capture.contains("bomb.png: it claims 60000x60000 pixels"));
    engine::Textures::reset();
}

}  // namespace
