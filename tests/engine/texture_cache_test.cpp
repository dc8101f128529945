// The texture cache: a picture's size at once and its pixels from a worker; missing, broken and
// overridden files as the game has always seen them; pictures nothing uses let go.
#include "engine/pictures/texture_cache.h"

#include <SDL.h>

#include <filesystem>
#include <fstream>

#include "render_fixture.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class TextureCacheTest : public EngineTest {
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
        EngineTest::TearDown();
        fs::remove_all(assets_);
    }
    TextureCache& cache() { return director().textures(); }
    void writeBytes(const fs::path& file, const std::string& bytes) {
        std::ofstream(file, std::ios::binary) << bytes;
    }
    std::string bytesOf(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    fs::path assets_, overrides_;
    LogCapture logs_;
};

TEST_F(TextureCacheTest, SizeAtOnceAndFramedPremultipliedPixelsOnceDecoded) {
    // Left column opaque red, the rest half-transparent white.
    writePicture(assets_ / "p.png", 5, 3, [](int x, int) {
        return x == 0 ? Rgba{255, 0, 0, 255} : Rgba{255, 255, 255, 128};
    });
    Ref<Texture> t = cache().get("p.png");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->width(), 5);
    EXPECT_EQ(t->height(), 3);
    EXPECT_EQ(t->state(), Texture::State::Loading) << "pixels arrive at a frame, never at once";
    EXPECT_FALSE(t->isDrawable());
    cache().finishDecoding();
    ASSERT_EQ(t->state(), Texture::State::Decoded);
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

TEST_F(TextureCacheTest, MissingAndBrokenFilesGiveNoTextureAndOneLogLineEach) {
    writePicture(assets_ / "good.png", 8, 8, [](int, int) { return Rgba{0, 0, 255, 255}; });
    const std::string good = bytesOf(assets_ / "good.png");
    writeBytes(assets_ / "truncated.png", good.substr(0, 16));
    writeBytes(assets_ / "garbage.png", std::string(200, 'x'));
    // A sound PNG header but a body cut short: its size is known, its pixels never come.
    writeBytes(assets_ / "cut.png", good.substr(0, good.size() / 2));
    for (const char* name : {"missing.png", "truncated.png", "garbage.png"}) {
        EXPECT_FALSE(cache().get(name)) << name;
        EXPECT_FALSE(cache().get(name)) << name << " asked again";
        EXPECT_EQ(logs_.countContaining(std::string("\"") + name + "\""), 1) << name;
    }
    EXPECT_TRUE(logs_.contains("Cannot load picture \"missing.png\": file not found"));
    Ref<Texture> cut = cache().get("cut.png");
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->width(), 8);
    cache().finishDecoding();
    EXPECT_EQ(cut->state(), Texture::State::Failed);
    EXPECT_FALSE(cut->isDrawable());
    cache().get("cut.png");
    EXPECT_EQ(logs_.countContaining("\"cut.png\""), 1);
}

TEST_F(TextureCacheTest, AnOverrideFolderWins) {
    writePicture(assets_ / "p.png", 8, 8, [](int, int) { return Rgba{0, 0, 255, 255}; });
    writePicture(overrides_ / "p.png", 3, 2, [](int, int) { return Rgba{0, 255, 0, 255}; });
    Ref<Texture> t = cache().get("p.png");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->width(), 3);
    EXPECT_EQ(t->height(), 2);
    cache().finishDecoding();
    ASSERT_EQ(t->state(), Texture::State::Decoded);
    EXPECT_PRED2(looksLike, pixelAt(t->pixels(), t->border(), t->border()), (Rgba{0, 255, 0, 255}));
}

TEST_F(TextureCacheTest, PicturesNothingUsesAreLetGoExceptThePrefetchedOnes) {
    for (const char* name : {"held.png", "dropped.png", "ahead.png"})
        writePicture(assets_ / name, 4, 4, [](int, int) { return Rgba{9, 9, 9, 255}; });
    Ref<Texture> held = cache().get("held.png");
    cache().get("dropped.png");
    cache().prefetch({"ahead.png", "missing.png"});
    EXPECT_EQ(logs_.countContaining("\"missing.png\""), 1) << "a prefetched missing file";
    cache().finishDecoding();
    cache().releaseUnused();
    Ref<Texture> ahead = cache().get("ahead.png");
    ASSERT_TRUE(ahead);
    EXPECT_EQ(ahead->state(), Texture::State::Decoded) << "kept, decoded ahead of need";
    EXPECT_EQ(cache().get("held.png").get(), held.get());
    Ref<Texture> again = cache().get("dropped.png");
    ASSERT_TRUE(again);
    EXPECT_EQ(again->state(), Texture::State::Loading) << "let go, so loaded anew";
    // Each queued picture once: a let-go one left the upload queue with its cache entry.
    EXPECT_EQ(cache().pendingUploads().size(), 3u);
}

// Pictures found ahead are asked for without the disk: a file gone since is still known by its
// size (its decode then fails, logged once). Missing and broken files are not found ahead, so
// they are looked for and logged as ever, and what was found no longer holds once the folders
// change.
TEST_F(TextureCacheTest, PicturesFoundAheadAreAskedForWithoutTheDisk) {
    auto blue = [](int, int) { return Rgba{0, 0, 255, 255}; };
    writePicture(assets_ / "p.png", 6, 4, blue);
    writePicture(assets_ / "gone.png", 5, 5, blue);
    writeBytes(assets_ / "garbage.png", std::string(200, 'x'));
    cache().findAhead({"p.png", "gone.png", "garbage.png", "missing.png"});
    cache().sizes().waitUntilFound();
    fs::remove(assets_ / "gone.png");

    Ref<Texture> gone = cache().get("gone.png");
    ASSERT_TRUE(gone) << "known by what was found, not looked for again";
    EXPECT_EQ(gone->width(), 5);
    cache().finishDecoding();
    EXPECT_EQ(gone->state(), Texture::State::Failed);
    EXPECT_EQ(logs_.countContaining("\"gone.png\""), 1);
    for (const char* name : {"missing.png", "garbage.png"}) {
        EXPECT_FALSE(cache().get(name)) << name;
        EXPECT_EQ(logs_.countContaining(std::string("\"") + name + "\""), 1) << name;
    }

    writePicture(overrides_ / "p.png", 3, 2, blue);
    director().files().addSearchPath(overrides_.string());  // the folders change
    Ref<Texture> p = cache().get("p.png");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->width(), 3) << "the override, looked for anew";
}

TEST_F(TextureCacheTest, ResetForgetsPicturesStillBeingDecoded) {
    for (int i = 0; i < 20; ++i)
        writePicture(assets_ / ("p" + std::to_string(i) + ".png"), 64, 64, [](int x, int y) {
            return Rgba{x * 4, y * 4, 0, 255};
        });
    for (int i = 0; i < 20; ++i) cache().get("p" + std::to_string(i) + ".png");
    director().reset();
    EXPECT_EQ(cache().size(), 0u);
    cache().update();  // nothing from before the reset arrives
    EXPECT_EQ(cache().size(), 0u);
    EXPECT_FALSE(cache().isLoading());
}

}  // namespace
