// A node tree drawn offscreen and saved as a PNG: size, alpha, orientation, replacement.
#include "engine/render/render_texture.h"

#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "engine/scene/layer.h"
#include "render_fixture.h"

using namespace engine;

namespace {

class RenderTextureTest : public RenderTest {
protected:
    // A tree with a red bar along the top edge of a 256x128 canvas and nothing elsewhere.
    Ref<Node> topBar(Color3B colour, uint8_t opacity = 255) {
        Ref<Node> root = Node::create(timeline());
        Ref<ColorLayer> bar = ColorLayer::create(timeline(), colour, opacity, {256, 16});
        bar->setPosition(0, 112);
        root->addChild(bar.get());
        return root;
    }
    bool render(RenderTexture& target, const Node& root, const std::string& file) {
        target.begin();
        target.visit(root);
        target.end();
        return target.saveToPng(file);
    }
    using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
    static Surface load(const std::filesystem::path& file) {
        SDL_Surface* raw = IMG_Load(file.string().c_str());
        SDL_Surface* rgba =
            raw ? SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
        if (raw) SDL_FreeSurface(raw);
        return Surface(rgba, SDL_FreeSurface);
    }
};

TEST_F(RenderTextureTest, PngHasTheSizeIsUprightAndKeepsTransparency) {
    Ref<RenderTexture> target = RenderTexture::create(timeline(), 256, 128);
    const auto file = folder_ / "picture.png";
    ASSERT_TRUE(render(*target, *topBar({255, 0, 0}), file.string()));
    Surface png = load(file);
    ASSERT_TRUE(png);
    EXPECT_EQ(png->w, 256);
    EXPECT_EQ(png->h, 128);
    EXPECT_PRED2(looksLike, pixelAt(png.get(), 10, 2), (Rgba{255, 0, 0, 255}))
        << "top rows: the bar";
    EXPECT_EQ(pixelAt(png.get(), 10, 125).a, 0) << "bottom rows: nothing drawn";
    EXPECT_EQ(pixelAt(png.get(), 255, 127).a, 0) << "a transparent corner stays transparent";
}

TEST_F(RenderTextureTest, HalfTransparentColoursAreSavedUnpremultiplied) {
    Ref<RenderTexture> target = RenderTexture::create(timeline(), 256, 128);
    const auto file = folder_ / "soft.png";
    ASSERT_TRUE(render(*target, *topBar({255, 255, 255}, 128), file.string()));
    Surface png = load(file);
    ASSERT_TRUE(png);
    EXPECT_PRED2(looksLike, pixelAt(png.get(), 100, 5), (Rgba{255, 255, 255, 128}))
        << pixelAt(png.get(), 100, 5);
}

TEST_F(RenderTextureTest, SecondSaveReplacesTheFirstAndLeavesNoTemporaryFile) {
    Ref<RenderTexture> target = RenderTexture::create(timeline(), 256, 128);
    const auto file = folder_ / "again.png";
    ASSERT_TRUE(render(*target, *topBar({255, 0, 0}), file.string()));
    ASSERT_TRUE(render(*target, *topBar({0, 255, 0}), file.string()));
    Surface png = load(file);
    ASSERT_TRUE(png);
    EXPECT_PRED2(looksLike, pixelAt(png.get(), 10, 2), (Rgba{0, 255, 0, 255}))
        << "begin() clears the old drawing and the file is the new one";
    for (const auto& entry : std::filesystem::directory_iterator(folder_))
        EXPECT_EQ(entry.path().extension(), ".png") << entry.path();
}

TEST_F(RenderTextureTest, DrawingOffscreenLeavesTheWindowFrameAlone) {
    Ref<ColorLayer> blue = ColorLayer::create(timeline(), {0, 0, 255}, 255, {1024, 768});
    stage()->addChild(blue.get());
    Ref<RenderTexture> target = RenderTexture::create(timeline(), 256, 128);
    ASSERT_TRUE(render(*target, *topBar({255, 0, 0}), (folder_ / "side.png").string()));
    drawFrame();
    EXPECT_PRED2(looksLike, at(512, 700), (Rgba{0, 0, 255, 255})) << at(512, 700);
    EXPECT_EQ(renderer().lastDrawCalls(), 1);
}

TEST_F(RenderTextureTest, WithoutARendererSavingFailsWithOneLogLine) {
    Renderer* saved = Renderer::current();
    Renderer::setCurrent(nullptr);
    Ref<RenderTexture> target = RenderTexture::create(timeline(), 64, 64);
    LogCapture log;
    target->begin();
    target->visit(*topBar({255, 0, 0}));
    target->end();
    const auto file = folder_ / "never.png";
    EXPECT_FALSE(target->saveToPng(file.string()));
    Renderer::setCurrent(saved);
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.countContaining("never.png"), 1);
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(RenderTextureTest, AFolderThatDoesNotExistIsAFailureNotACrash) {
    Ref<RenderTexture> target = RenderTexture::create(timeline(), 64, 64);
    LogCapture log;
    EXPECT_FALSE(render(*target, *topBar({255, 0, 0}), (folder_ / "no/such/dir/x.png").string()));
    EXPECT_EQ(log.countContaining("x.png"), 1);
}

// A link planted in the data folder, at the picture's name or at the name of a temporary file,
// never gets the picture written through it: the file it points to stays as it was, and the
// picture the host is told to share is a regular file inside the folder.
TEST_F(RenderTextureTest, APlantedLinkIsNeverWrittenThrough) {
    namespace fs = std::filesystem;
    const fs::path data = folder_ / "links" / "data", outside = folder_ / "links" / "outside.txt";
    fs::create_directories(data);
    std::ofstream(outside) << "precious";
    const fs::path picture = data / "imageNameToSave.png";
    fs::create_symlink(outside, picture);
    fs::create_symlink(outside, picture.string() + ".tmp");
    for (int n = 1; n <= 50; ++n)  // names a temporary file of this process may get
        fs::create_symlink(outside, picture.string() + ".tmp." + std::to_string(::getpid()) + "." +
                                        std::to_string(n));

    Ref<RenderTexture> target = RenderTexture::create(timeline(), 256, 128);
    ASSERT_TRUE(render(*target, *topBar({255, 0, 0}), picture.string()));
    std::ostringstream kept;
    kept << std::ifstream(outside).rdbuf();
    EXPECT_EQ(kept.str(), "precious");
    EXPECT_EQ(fs::symlink_status(picture).type(), fs::file_type::regular);
    Surface png = load(picture);
    ASSERT_TRUE(png);
    EXPECT_PRED2(looksLike, pixelAt(png.get(), 10, 2), (Rgba{255, 0, 0, 255}));
}

// Only a regular file (or a link, replaced by the rename) is replaced by a picture: a device, a
// folder or a pipe at the name is refused, named in the log, and left as it was.
TEST_F(RenderTextureTest, ATargetThatIsNotARegularFileIsRefused) {
    namespace fs = std::filesystem;
    struct Case {
        const char* name;
        bool (*make)(const fs::path&);
        fs::file_type type;
        const char* reason;
    };
    const Case cases[] = {
        {"pipe", [](const fs::path& p) { return ::mkfifo(p.c_str(), 0644) == 0; },
         fs::file_type::fifo, "it is a pipe, not a regular file"},
        {"folder", [](const fs::path& p) { return fs::create_directory(p); },
         fs::file_type::directory, "it is a folder, not a regular file"},
    };
    Ref<RenderTexture> target = RenderTexture::create(timeline(), 64, 64);
    for (const Case& c : cases) {
        const fs::path dir = folder_ / "refused" / c.name;
        fs::create_directories(dir);
        const fs::path file = dir / "shot.png";
        ASSERT_TRUE(c.make(file)) << c.name;
        LogCapture log;
        EXPECT_FALSE(render(*target, *topBar({255, 0, 0}), file.string())) << c.name;
        EXPECT_EQ(log.count("Cannot save \"" + file.string() + "\": " + c.reason), 1)
            << (log.lines().empty() ? "no log line" : log.lines()[0]);
        EXPECT_EQ(fs::symlink_status(file).type(), c.type) << c.name;
        EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1)
            << c.name << ": a temporary file was left behind";
    }
}

}  // namespace
