// The picture cache: a picture asked for comes decoded, declared ones decode on the job pool;
// missing, broken, refused and overridden files as the game has always seen them; pictures
// nothing uses let go, declared ones kept.
#include "engine/pictures/picture_cache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <utility>

#include "engine/services/file_locator.h"
#include "engine/services/job_pool.h"
#include "render_fixture.h"
#include "tests/support/fresh_engine.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class PictureCacheTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        assets_ = fs::temp_directory_path() / ("tidy_cache_" + std::to_string(::getpid()));
        overrides_ = assets_ / "overrides";
        fs::create_directories(overrides_);
        director().files().addSearchPath(assets_.string());
        director().files().addSearchPath(overrides_.string());
    }
    void TearDown() override {
        cache().setBudget(PictureCache::kDefaultBudget);
        EngineTest::TearDown();
        fs::remove_all(assets_);
    }
    PictureCache& cache() { return director().pictures(); }
    // A PNG signature and a header that declares w x h, and nothing after it.
    void writeHeaderOnly(const fs::path& file, uint32_t w, uint32_t h) {
        std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
        for (uint32_t v : {w, h})
            for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(char(v >> shift));
        bytes += std::string("\x08\x06\0\0\0", 5);
        bytes.resize(100, '\0');
        writeBytes(file, bytes);
    }
    void writeBytes(const fs::path& file, const std::string& bytes) {
        std::ofstream(file, std::ios::binary) << bytes;
    }
    // p0.png, p1.png...: `count` 64x64 pictures in the asset folder.
    std::vector<std::string> writeGradients(int count) {
        std::vector<std::string> names;
        for (int i = 0; i < count; ++i) {
            names.push_back("p" + std::to_string(i) + ".png");
            writePicture(assets_ / names.back(), 64, 64, [](int x, int y) {
                return Rgba{x * 4, y * 4, 0, 255};
            });
        }
        return names;
    }
    std::string bytesOf(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    fs::path assets_, overrides_;
    LogCapture logs_;
};

// PNGs that decode to RGB or to a palette are converted; RGBA ones are framed straight away.
// Every kind gives the same pixels, in the same channel order.
TEST_F(PictureCacheTest, EveryKindOfPngGivesTheSameFramedPixels) {
    const Rgba colours[2] = {{200, 100, 50, 255}, {10, 220, 130, 255}};
    auto save = [&](const char* name, Uint32 format) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 2, 1, 32, format);
        if (s->format->palette) {
            SDL_Color palette[2];
            for (int i = 0; i < 2; ++i)
                palette[i] = {static_cast<Uint8>(colours[i].r), static_cast<Uint8>(colours[i].g),
                              static_cast<Uint8>(colours[i].b), 255};
            SDL_SetPaletteColors(s->format->palette, palette, 0, 2);
        }
        for (int x = 0; x < 2; ++x) {
            const Rgba c = colours[x];
            const Uint32 value =
                s->format->palette
                    ? static_cast<Uint32>(x)
                    : SDL_MapRGBA(s->format, static_cast<Uint8>(c.r), static_cast<Uint8>(c.g),
                                  static_cast<Uint8>(c.b), 255);
            auto* p = static_cast<uint8_t*>(s->pixels) + x * s->format->BytesPerPixel;
            std::memcpy(p, &value, s->format->BytesPerPixel);
        }
        ASSERT_EQ(IMG_SavePNG(s, (assets_ / name).string().c_str()), 0) << name;
        SDL_FreeSurface(s);
    };
    const std::pair<const char*, Uint32> kinds[] = {{"rgba.png", SDL_PIXELFORMAT_RGBA32},
                                                    {"rgb.png", SDL_PIXELFORMAT_RGB24},
                                                    {"palette.png", SDL_PIXELFORMAT_INDEX8}};
    auto same = [](Rgba got, Rgba want) { return within(got, want, 0); };
    for (const auto& [name, format] : kinds) {
        save(name, format);
        Ref<Picture> t = cache().get(name);
        ASSERT_TRUE(t && t->state() == Picture::State::Decoded) << name;
        const int b = t->border();
        for (int x = 0; x < 2; ++x)
            EXPECT_PRED2(same, pixelAt(t->pixels(), b + x, b), colours[x]) << name << " " << x;
        EXPECT_PRED2(same, pixelAt(t->pixels(), 0, 0), colours[0]) << name << ": the frame";
    }
    EXPECT_TRUE(logs_.lines().empty());
}

TEST_F(PictureCacheTest, APictureComesDecodedWithItsSizeAndFramedPremultipliedPixels) {
    // Left column opaque red, the rest half-transparent white.
    writePicture(assets_ / "p.png", 5, 3, [](int x, int) {
        return x == 0 ? Rgba{255, 0, 0, 255} : Rgba{255, 255, 255, 128};
    });
    Ref<Picture> t = cache().get("p.png");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->width(), 5);
    EXPECT_EQ(t->height(), 3);
    ASSERT_EQ(t->state(), Picture::State::Decoded) << "its size is that of its pixels";
    EXPECT_FALSE(t->isDrawable()) << "not on a page yet";
    SDL_Surface* framed = t->pixels();
    const int b = t->border();
    ASSERT_GT(b, 0);
    ASSERT_EQ(framed->w, 5 + 2 * b);
    ASSERT_EQ(framed->h, 3 + 2 * b);
    EXPECT_PRED2(looksLike, pixelAt(framed, b + 2, b + 1), (Rgba{128, 128, 128, 128}))
        << "premultiplied";
    // The frame repeats the edge: corners, the left column, the right column.
    EXPECT_PRED2(looksLike, pixelAt(framed, 0, 0), (Rgba{255, 0, 0, 255}));
    EXPECT_PRED2(looksLike, pixelAt(framed, 0, b + 1), (Rgba{255, 0, 0, 255}));
    EXPECT_PRED2(looksLike, pixelAt(framed, framed->w - 1, framed->h - 1),
                 (Rgba{128, 128, 128, 128}));
    EXPECT_EQ(cache().get("p.png").get(), t.get()) << "decoded once";
    EXPECT_TRUE(logs_.lines().empty());
}

// Every file that cannot give a picture gives what a missing one gives: no texture (an empty
// sprite, size 0, never picked), one log line naming it, however often it is asked for or
// declared. A header larger than the largest picture is refused before anything is decoded.
TEST_F(PictureCacheTest, BadFilesGiveNoTextureAndOneLogLineEach) {
    writePicture(assets_ / "good.png", 40, 30, [](int x, int y) {
        return Rgba{x * 6, y * 8, 255, 255};
    });
    const std::string good = bytesOf(assets_ / "good.png");
    writeBytes(assets_ / "short.png", good.substr(0, 16));
    writeBytes(assets_ / "cut.png", good.substr(0, std::min<size_t>(300, good.size() - 20)));
    writeBytes(assets_ / "garbage.png", std::string(200, 'x'));
    writeHeaderOnly(assets_ / "huge.png", 60000, 60000);
    writeHeaderOnly(assets_ / "wide.png", 16384, 16384);
    writePicture(assets_ / "real_wide.png", PictureCache::kLargestPicture + 1, 1, [](int, int) {
        return Rgba{1, 2, 3, 255};
    });
    struct Case {
        const char* name;
        const char* says;
    };
    const Case cases[] = {
        {"missing.png", "file not found"},
        {"short.png", "\"short.png\": not a PNG picture"},
        {"cut.png", "\"cut.png\": "},
        {"garbage.png", "\"garbage.png\": not a PNG picture"},
        {"huge.png", "60000x60000 is larger than 4096x4096"},
        {"wide.png", "16384x16384 is larger than 4096x4096"},
        {"real_wide.png", "4097x1 is larger than 4096x4096"},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> list = {c.name};
        cache().declare(list);
        cache().finishDecoding();
        EXPECT_FALSE(cache().get(c.name)) << c.name;
        EXPECT_FALSE(cache().get(c.name)) << c.name << " asked again";
        cache().declare(list);
        cache().finishDecoding();
        EXPECT_EQ(logs_.countContaining(std::string("\"") + c.name + "\""), 1) << c.name;
        EXPECT_EQ(logs_.countContaining(c.says), 1) << c.name;
    }
    EXPECT_TRUE(logs_.contains("Cannot load picture \"missing.png\": file not found"));
    EXPECT_TRUE(cache().get("good.png")) << "the good file beside them";
}

// The decoded pictures stay under their budget, each counted from its header with its frame: past
// it a picture is refused before it is decoded, with one line, and is a missing picture from then
// on; pictures let go give their share back.
TEST_F(PictureCacheTest, PicturesPastTheBudgetAreRefusedAsMissingOnes) {
    const std::vector<std::string> names = writeGradients(5);
    const size_t each = (64 + 2 * PictureCache::kBorder) * (64 + 2 * PictureCache::kBorder) * 4;
    cache().setBudget(2 * each + each / 2);
    const std::vector<std::string> shows(names.begin(), names.begin() + 3);
    cache().declare(shows);
    cache().finishDecoding();
    int decoded = 0;
    for (const std::string& name : shows) decoded += cache().get(name) != nullptr;
    EXPECT_EQ(decoded, 2);
    EXPECT_EQ(cache().decodedBytes(), 2 * each);
    EXPECT_EQ(logs_.lines().size(), 1u);
    EXPECT_EQ(logs_.countContaining(
                  "\": 64x64 would take the decoded pictures past their budget of 46240 bytes"),
              1);
    // Undeclared, asked for on the spot: refused the same way, once.
    EXPECT_FALSE(cache().get(names[3]));
    EXPECT_FALSE(cache().get(names[3]));
    EXPECT_EQ(logs_.countContaining("\"" + names[3] + "\""), 1);
    EXPECT_EQ(logs_.lines().size(), 2u);

    // Once the screen is left its pictures give their bytes back, and another one fits.
    cache().declare({});
    cache().releaseUnused();
    EXPECT_EQ(cache().decodedBytes(), 0u);
    const std::vector<std::string> next = {names[4]};
    cache().declare(next);
    cache().finishDecoding();
    ASSERT_TRUE(cache().get(names[4]));
    EXPECT_EQ(cache().get(names[4])->state(), Picture::State::Decoded);
    EXPECT_EQ(cache().decodedBytes(), each);
    EXPECT_EQ(logs_.lines().size(), 2u);
    cache().clear();
    EXPECT_EQ(cache().decodedBytes(), 0u);
}

TEST_F(PictureCacheTest, AnOverrideFolderWins) {
    writePicture(assets_ / "p.png", 8, 8, [](int, int) { return Rgba{0, 0, 255, 255}; });
    writePicture(overrides_ / "p.png", 3, 2, [](int, int) { return Rgba{0, 255, 0, 255}; });
    Ref<Picture> t = cache().get("p.png");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->width(), 3);
    EXPECT_EQ(t->height(), 2);
    ASSERT_EQ(t->state(), Picture::State::Decoded);
    EXPECT_PRED2(looksLike, pixelAt(t->pixels(), t->border(), t->border()), (Rgba{0, 255, 0, 255}));
}

TEST_F(PictureCacheTest, PicturesNothingUsesAreLetGoExceptTheDeclaredOnes) {
    for (const char* name : {"held.png", "dropped.png", "ahead.png", "later.png"})
        writePicture(assets_ / name, 4, 4, [](int, int) { return Rgba{9, 9, 9, 255}; });
    Ref<Picture> held = cache().get("held.png");
    cache().get("dropped.png");
    const std::vector<std::string> shows = {"ahead.png", "missing.png"}, next = {"later.png"};
    cache().declare(shows, {&next});
    cache().finishDecoding();
    EXPECT_EQ(logs_.countContaining("\"missing.png\""), 1) << "a declared missing file";
    cache().releaseUnused();
    EXPECT_EQ(cache().size(), 4u) << "held, ahead, later, missing (remembered); dropped let go";
    Ref<Picture> ahead = cache().get("ahead.png");
    ASSERT_TRUE(ahead);
    EXPECT_EQ(ahead->state(), Picture::State::Decoded) << "kept, decoded ahead of need";
    EXPECT_EQ(cache().get("held.png").get(), held.get());
    Ref<Picture> again = cache().get("dropped.png");
    ASSERT_TRUE(again);
    EXPECT_EQ(again->state(), Picture::State::Decoded) << "let go, so loaded anew";
    // A picture of a screen that may follow is made ready, not decoded, until it is declared.
    EXPECT_EQ(director().jobs().pending(&cache()), 0u);
    EXPECT_FALSE(cache().isLoading());
    cache().declare(next);
    EXPECT_EQ(logs_.countContaining("\"later.png\""), 0);
    cache().finishDecoding();
    EXPECT_EQ(cache().get("later.png")->state(), Picture::State::Decoded);
}

// Declared pictures are decoded on the engine's job pool and arrive at a frame: the game's
// thread only hands them over.
TEST_F(PictureCacheTest, DeclaredPicturesDecodeOnTheJobPoolAndArriveAtAFrame) {
    const std::vector<std::string> names = writeGradients(12);
    cache().declare(names);
    director().jobs().waitUntilIdle(&cache());
    EXPECT_TRUE(cache().isLoading()) << "decoded, not yet handed over";
    frames(1);
    EXPECT_FALSE(cache().isLoading());
    for (const std::string& name : names) {
        Ref<Picture> t = cache().get(name);
        ASSERT_TRUE(t) << name;
        EXPECT_EQ(t->state(), Picture::State::Decoded) << name;
    }
    EXPECT_EQ(cache().waitingForPages().size(), names.size()) << "in the order declared, for pages";
    EXPECT_EQ(cache().waitingForPages().front()->name(), names.front());
}

// Without threads (a browser build without them) the game's thread decodes a few declared
// pictures each frame, and asking for one decodes it there and then.
TEST_F(PictureCacheTest, WithoutThreadsAFewDeclaredPicturesDecodeEachFrame) {
    SerialJobs serial;
    std::vector<std::string> names;
    for (int i = 0; i < 6; ++i) {
        names.push_back("s" + std::to_string(i) + ".png");
        writePicture(assets_ / names.back(), 8, 8, [](int, int) { return Rgba{1, 2, 3, 255}; });
    }
    cache().declare(names);
    auto decoded = [this] {
        int n = 0;
        for (const auto& t : cache().waitingForPages()) n += t->state() == Picture::State::Decoded;
        return n;
    };
    EXPECT_EQ(decoded(), 0) << "nothing runs until a frame";
    frames(1);
    EXPECT_EQ(decoded(), 3) << "three jobs a frame";
    EXPECT_EQ(cache().get(names.back())->state(), Picture::State::Decoded) << "asked for: now";
    EXPECT_EQ(decoded(), 4);
    frames(1);
    EXPECT_EQ(decoded(), 6);
}

TEST_F(PictureCacheTest, ResetForgetsPicturesStillBeingDecoded) {
    const std::vector<std::string> names = writeGradients(20);
    cache().declare(names);
    support::resetEngine();
    EXPECT_EQ(cache().size(), 0u);
    cache().update();  // nothing from before the reset arrives
    EXPECT_EQ(cache().size(), 0u);
    EXPECT_FALSE(cache().isLoading());
}

}  // namespace
