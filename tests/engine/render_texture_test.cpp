// A node tree drawn offscreen and saved as a PNG: size, alpha, orientation, replacement.
#include "engine/render/render_texture.h"

#include "engine/scene/layer.h"
#include "render_fixture.h"

using namespace engine;

namespace {

// A test builds a small node tree with topBar, and render draws it into a RenderTexture and saves
// it. load then reads the PNG back from disk, so the probes see what was really written and not
// what the renderer holds. The tests of failures look at the log and at what is left in the file
// system instead. All files go below folder_, which the suite's tests share and which is removed
// only at the end.
class RenderTextureTest : public RenderTest {
protected:
    // A tree with a red bar along the top edge of a 256x128 canvas and nothing elsewhere.
    Ref<Node> topBar(Color3B colour, uint8_t opacity = 255) {
        Ref<Node> root = Node::create();
        Ref<ColorLayer> bar = ColorLayer::create(colour, opacity, {256, 16});
        // Canvas y goes up, so a 16-point bar at 112 reaches the top edge, 112 + 16 = 128, and
        // fills rows 0 to 15 of the saved picture.
        bar->setPosition(0, 112);
        root->addChild(bar.get());
        return root;
    }
    // The order is fixed: begin() clears what an earlier drawing left, visit() draws between
    // begin() and end(), and the file is saved last. The result is that of the save alone.
    bool render(RenderTexture& target, const Node& root, const std::string& file) {
        target.begin();
        target.visit(root);
        target.end();
        return target.saveToPng(file);
    }
    using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
    // The picture is converted because pixelAt reads four bytes per pixel in RGBA order, and a PNG
    // may load in another layout. Returns null if loading or converting fails, so callers check
    // before probing.
    static Surface load(const std::filesystem::path& file) {
        SDL_Surface* raw = IMG_Load(file.string().c_str());
        SDL_Surface* rgba =
            raw ? SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
        if (raw) SDL_FreeSurface(raw);
        return Surface(rgba, SDL_FreeSurface);
    }
};

TEST_F(RenderTextureTest, PngHasTheSizeIsUprightAndKeepsTransparency) {
    Ref<RenderTexture> target = RenderTexture::create(256, 128);
    const auto file = folder_ / "picture.png";
    ASSERT_TRUE(render(*target, *topBar({255, 0, 0}), file.string()));
    Surface png = load(file);
    ASSERT_TRUE(png);
    EXPECT_EQ(png->w, 256);
    EXPECT_EQ(png->h, 128);
    // Row 2 is inside the bar and row 125 far below it; a picture saved upside down would swap the
    // two and fail both checks.
    EXPECT_PRED2(looksLike, pixelAt(png.get(), 10, 2), (Rgba{255, 0, 0, 255}))
        << "top rows: the bar";
    EXPECT_EQ(pixelAt(png.get(), 10, 125).a, 0) << "bottom rows: nothing drawn";
    EXPECT_EQ(pixelAt(png.get(), 255, 127).a, 0) << "a transparent corner stays transparent";
}

TEST_F(RenderTextureTest, HalfTransparentColoursAreSavedUnpremultiplied) {
    Ref<RenderTexture> target = RenderTexture::create(256, 128);
    const auto file = folder_ / "soft.png";
    ASSERT_TRUE(render(*target, *topBar({255, 255, 255}, 128), file.string()));
    Surface png = load(file);
    ASSERT_TRUE(png);
    // Blended onto a clear canvas, white at opacity 128 is held as about (128, 128, 128, 128). PNG
    // stores colours not multiplied by alpha, so saving has to divide: 128 * 255 / 128 = 255.
    // Without that step the probe would find grey.
    EXPECT_PRED2(looksLike, pixelAt(png.get(), 100, 5), (Rgba{255, 255, 255, 128}))
        << pixelAt(png.get(), 100, 5);
}

TEST_F(RenderTextureTest, SecondSaveReplacesTheFirstAndLeavesNoTemporaryFile) {
    Ref<RenderTexture> target = RenderTexture::create(256, 128);
    const auto file = folder_ / "again.png";
    ASSERT_TRUE(render(*target, *topBar({255, 0, 0}), file.string()));
    ASSERT_TRUE(render(*target, *topBar({0, 255, 0}), file.string()));
    Surface png = load(file);
    ASSERT_TRUE(png);
    EXPECT_PRED2(looksLike, pixelAt(png.get(), 10, 2), (Rgba{0, 255, 0, 255}))
        << "begin() clears the old drawing and the file is the new one";
    // Looks at everything in the folder, not just this test's file. Since the suite shares it,
    // whatever an earlier test leaves there must have the .png extension too.
    for (const auto& entry : std::filesystem::directory_iterator(folder_))
        EXPECT_EQ(entry.path().extension(), ".png") << entry.path();
}

TEST_F(RenderTextureTest, DrawingOffscreenLeavesTheWindowFrameAlone) {
    Ref<ColorLayer> blue = ColorLayer::create({0, 0, 255}, 255, {1024, 768});
    stage()->addChild(blue.get());
    Ref<RenderTexture> target = RenderTexture::create(256, 128);
    ASSERT_TRUE(render(*target, *topBar({255, 0, 0}), (folder_ / "side.png").string()));
    drawFrame();
    EXPECT_PRED2(looksLike, at(512, 700), (Rgba{0, 0, 255, 255})) << at(512, 700);
    // The one call is the blue layer's. The bar drawn offscreen must not be counted in the
    // window's frame, nor end up in it.
    EXPECT_EQ(renderer().lastDrawCalls(), 1);
}

TEST_F(RenderTextureTest, WithoutARendererSavingFailsWithOneLogLine) {
    // Kept so that it can be put back below: the fixture and later tests reach the renderer
    // through Renderer::current(). Checks made before it is restored must be EXPECT, since a
    // failing ASSERT would leave the test with no renderer set.
    Renderer* saved = Renderer::current();
    Renderer::setCurrent(nullptr);
    Ref<RenderTexture> target = RenderTexture::create(64, 64);
    LogCapture log;
    target->begin();
    target->visit(*topBar({255, 0, 0}));
    target->end();
    const auto file = folder_ / "never.png";
    EXPECT_FALSE(target->saveToPng(file.string()));
    Renderer::setCurrent(saved);
    // begin(), visit() and end() ran without a renderer as well, yet the only line logged is the
    // one that names the file.
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.countContaining("never.png"), 1);
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(RenderTextureTest, AFolderThatDoesNotExistIsAFailureNotACrash) {
    Ref<RenderTexture> target = RenderTexture::create(64, 64);
    LogCapture log;
    // The parent folders are not created on the way; the save returns false and the log names the
    // picture once.
    EXPECT_FALSE(render(*target, *topBar({255, 0, 0}), (folder_ / "no/such/dir/x.png").string()));
    EXPECT_EQ(log.countContaining("x.png"), 1);
}

}  // namespace
