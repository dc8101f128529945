// Particle systems from property-list files, stepped in fixed frames and read back as drawn quads.
#include "engine/particles/particle_system.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

#include "engine/particles/particle_config.h"
#include "engine/services/file_locator.h"
#include "render_fixture.h"
#include "tests/support/fresh_engine.h"

using namespace engine;

namespace {

// Every key a particle editor writes, for a still, white, ten-a-second emitter.
const std::map<std::string, std::string> kBase = {
    {"maxParticles", "integer:100"},
    {"duration", "real:-1"},
    {"emitterType", "integer:0"},
    {"angle", "real:90"},
    {"speed", "real:0"},
    {"particleLifespan", "real:10"},
    {"startParticleSize", "real:8"},
    {"finishParticleSize", "real:8"},
    {"startColorRed", "real:1"},
    {"startColorGreen", "real:1"},
    {"startColorBlue", "real:1"},
    {"startColorAlpha", "real:1"},
    {"finishColorRed", "real:1"},
    {"finishColorGreen", "real:1"},
    {"finishColorBlue", "real:1"},
    {"finishColorAlpha", "real:1"},
    {"gravityx", "real:0"},
    {"gravityy", "real:0"},
    {"emissionRate", "real:10"},
    {"positionType", "integer:0"},
    {"blendFuncSource", "integer:770"},
    {"blendFuncDestination", "integer:771"},
    {"textureFileName", "string:dot.png"},
};

// Each test writes its emitter files into a folder of its own, which the director's file search is
// told about. An engine reset forgets that search path, so a test that resets in a loop must add
// it again before it loads anything.
class ParticleSystemTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The process id keeps test programs that run at the same time out of each other's
        // folders.
        folder_ = std::filesystem::temp_directory_path() /
                  ("tidy_particles_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
        director().files().addSearchPath(folder_.string());
        writePicture(folder_ / "dot.png", 4, 4, [](int, int) { return Rgba{255, 255, 255, 255}; });
    }
    void TearDown() override {
        // The engine is reset while the files still exist; the folder goes last.
        EngineTest::TearDown();
        std::filesystem::remove_all(folder_);
    }

    // Writes the base emitter with some keys changed ("" removes one) and returns its name.
    std::string writeEmitter(const std::map<std::string, std::string>& changes) {
        std::map<std::string, std::string> keys = kBase;
        // Keys that the base lacks, such as maxRadius, are added; the others replace the base's
        // value.
        for (const auto& [k, v] : changes) {
            if (v.empty())
                keys.erase(k);
            else
                keys[k] = v;
        }
        std::string body;
        for (const auto& [k, v] : keys) {
            // The part before the colon becomes the tag and the rest its text: "real:-1" under
            // duration gives <key>duration</key><real>-1</real>. Nothing is escaped, so values
            // must not hold markup.
            const size_t colon = v.find(':');
            const std::string kind = v.substr(0, colon);
            body += "<key>" + k + "</key><" + kind + ">" + v.substr(colon + 1) + "</" + kind + ">";
        }
        return writeFile("<plist version=\"1.0\"><dict>" + body + "</dict></plist>");
    }
    std::string writeFile(const std::string& text) {
        // A new name for each file matters because sources are remembered by name: a reused name
        // could bring back the settings of an earlier file. The counter runs on through engine
        // resets within a test.
        const std::string name = "emitter" + std::to_string(++files_) + ".plist";
        std::ofstream(folder_ / name) << text;
        return name;
    }

    // The default position is the 500, 400 that the checks measure from. The returned pointer is
    // not an owner: the scene keeps the system alive, so the pointer is good only until the system
    // is removed or the engine is reset.
    ParticleSystem* addSystem(const std::string& file, Vec2 at = {500, 400}) {
        Ref<ParticleSystem> p =
            ParticleSystem::create(timeline(), director().particleSources(), file);
        p->setPosition(at);
        stage()->addChild(p.get());
        return p.get();
    }

    // The centres of the drawn particles, in canvas points.
    std::vector<Vec2> centres(const ParticleSystem& p) {
        DrawList list;
        p.draw(list, p.nodeToWorldTransform());
        std::vector<Vec2> out;
        const auto& v = list.vertices();
        // Each particle is four vertices in a row, and the mean of its corners is its centre
        // whatever its size or rotation. Testing i + 3 keeps the loop from running at all on an
        // empty list.
        for (size_t i = 0; i + 3 < v.size(); i += 4)
            out.push_back({(v[i].x + v[i + 1].x + v[i + 2].x + v[i + 3].x) / 4,
                           (v[i].y + v[i + 1].y + v[i + 2].y + v[i + 3].y) / 4});
        return out;
    }

    std::filesystem::path folder_;
    int files_ = 0;
};

float lowestY(const std::vector<Vec2>& points) {
    // With no points the result stays at 1e9, which fails a comparison with a real height.
    float y = 1e9f;
    for (Vec2 p : points) y = std::min(y, p.y);
    return y;
}

TEST_F(ParticleSystemTest, EmitterSettingsTable) {
    using Check = std::function<void(ParticleSystem&, const std::vector<Vec2>&)>;
    // One row of the table: the changes to the base emitter, how long to run it, and a check that
    // gets the system and the centres of its particles at that moment.
    struct Case {
        const char* name;
        std::map<std::string, std::string> changes;
        float seconds;
        Check check;
    };
    const Case cases[] = {
        {"gravity pulls the oldest particle down about g t^2 / 2",
         {{"gravityy", "real:-100"}, {"emissionRate", "real:60"}},
         1.0f,
         [](ParticleSystem&, const std::vector<Vec2>& c) {
             // The first particle falls for about a second: 100 * 1 * 1 / 2 = 50 points below the
             // emitter's 400. The margin of 3 allows for time moving in whole frames.
             EXPECT_NEAR(lowestY(c), 400 - 50, 3);
             // With no speed and no sideways gravity, nothing may move a particle off the
             // emitter's x.
             for (Vec2 p : c) EXPECT_NEAR(p.x, 500, 0.01);
         }},
        {"speed and angle move particles in a straight line",
         {{"angle", "real:0"}, {"speed", "real:100"}, {"emissionRate", "real:60"}},
         1.0f,
         [](ParticleSystem&, const std::vector<Vec2>& c) {
             // Angle 0 points along positive x, so the oldest particle is about 100 * 1 = 100
             // points to the right after a second, and the height must not change.
             float farthest = 0;
             for (Vec2 p : c) farthest = std::max(farthest, p.x - 500);
             EXPECT_NEAR(farthest, 100, 3);
             for (Vec2 p : c) EXPECT_NEAR(p.y, 400, 0.01);
         }},
        {"radius mode circles inwards from the max radius",
         {{"emitterType", "integer:1"},
          {"maxRadius", "real:100"},
          {"minRadius", "real:0"},
          {"rotatePerSecond", "real:90"},
          {"particleLifespan", "real:2"},
          {"emissionRate", "real:60"}},
         1.0f,
         [](ParticleSystem&, const std::vector<Vec2>& c) {
             // Without particles the loop below would check nothing and leave nearest at 1e9, so
             // an empty list is reported here first.
             ASSERT_FALSE(c.empty());
             float nearest = 1e9f;
             for (Vec2 p : c) {
                 // The distance from the emitter is the radius, wherever on the circle the
                 // particle has got to.
                 const float r = std::hypot(p.x - 500, p.y - 400);
                 EXPECT_LE(r, 100.01f);
                 nearest = std::min(nearest, r);
             }
             // The radius shrinks from 100 to 0 over two seconds, so the oldest particle is
             // halfway, at 50, after one.
             EXPECT_NEAR(nearest, 50, 3) << "a second into a two-second life";
         }},
        {"emission stops after the duration",
         {{"duration", "real:0.5"}},
         3.0f,
         [](ParticleSystem& p, const std::vector<Vec2>&) {
             EXPECT_FALSE(p.isActive());
             // Ten a second for half a second makes 5. They live for 10 seconds, so all of them
             // are still there after 3.
             EXPECT_NEAR(p.particleCount(), 5, 1);
         }},
        {"-1 emits for ever",
         {{"particleLifespan", "real:0.5"}},
         20.0f,
         [](ParticleSystem& p, const std::vector<Vec2>&) {
             EXPECT_TRUE(p.isActive());
             // Births and deaths balance at rate times life: 10 * 0.5 = 5 alive, however long it
             // runs.
             EXPECT_NEAR(p.particleCount(), 5, 1);
         }},
        {"emission rate defaults to maxParticles / lifespan",
         {{"emissionRate", ""}, {"maxParticles", "integer:20"}},
         1.0f,
         [](ParticleSystem& p, const std::vector<Vec2>&) { EXPECT_NEAR(p.particleCount(), 2, 1); }},
        {"finish size and colour are reached at the end of a life",
         {{"particleLifespan", "real:1"},
          {"finishParticleSize", "real:0"},
          {"finishColorAlpha", "real:0"}},
         0.5f,
         [](ParticleSystem& p, const std::vector<Vec2>&) {
             // Drawn again with an identity transform, as sizes and alpha are wanted here and not
             // places on the canvas.
             DrawList list;
             p.draw(list, Transform());
             ASSERT_FALSE(list.vertices().empty());
             // Size and alpha shrink together from 8 and 255 to nothing over one life.
             const DrawVertex& oldest = list.vertices()[0];
             // The first two vertices of a quad differ in x by its width. At half of a one-second
             // life that is about 4, between the 8 it starts with and 0.
             const float size = std::fabs(list.vertices()[1].x - oldest.x);
             EXPECT_LT(size, 5);
             EXPECT_GT(size, 3);
             // Tying alpha to the measured width avoids guessing the particle's exact age: a width
             // of 4 asks for 255 * 4 / 8 = 127.5.
             EXPECT_NEAR(oldest.a, 255 * size / 8, 2);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row starts from an empty scene and a fresh clock, so neither particles nor time
        // carry over from the row before.
        support::resetEngine();
        director().files().addSearchPath(folder_.string());
        ParticleSystem* p = addSystem(writeEmitter(c.changes));
        // Stops at a file that was refused, as an empty system would fail the checks below for the
        // wrong reason.
        ASSERT_FALSE(p->isEmpty());
        advance(c.seconds);
        c.check(*p, centres(*p));
    }
}

TEST_F(ParticleSystemTest, CountNeverExceedsThePool) {
    // 2000 a second is about 33 a frame against a pool of 5, and lives of 10 seconds outlast the
    // 120 frames, so the pool is under pressure in every frame.
    ParticleSystem* p =
        addSystem(writeEmitter({{"maxParticles", "integer:5"}, {"emissionRate", "real:2000"}}));
    int most = 0;
    for (int i = 0; i < 120; ++i) {
        frames(1);
        // Taking the largest count over all frames catches a pool that overflows for a single
        // frame; that it equals 5 also shows that the pool does fill.
        most = std::max(most, p->particleCount());
    }
    EXPECT_EQ(most, 5);
    // Shrinking the pool while 5 particles are alive must bring the count down to 3, not merely
    // hold back new ones.
    p->setTotalParticles(3);
    frames(10);
    EXPECT_EQ(p->particleCount(), 3);
    EXPECT_EQ(p->totalParticles(), 3);
}

TEST_F(ParticleSystemTest, StopLetsParticlesRunOutAndResetStartsAgain) {
    ParticleSystem* p = addSystem(writeEmitter({{"particleLifespan", "real:1"}}));
    advance(1.0f);
    ASSERT_GT(p->particleCount(), 5);
    // Stopping ends emission at once, while the particles already made are left to age.
    p->stopSystem();
    EXPECT_FALSE(p->isActive());
    advance(0.5f);
    EXPECT_GT(p->particleCount(), 0) << "live particles keep their lives";
    // 1.1 seconds after the stop even the youngest particle has outlived its one second.
    advance(0.6f);
    EXPECT_EQ(p->particleCount(), 0);
    p->resetSystem();
    EXPECT_TRUE(p->isActive());
    // Half a second at ten a second gives 5 again, so the restart neither brings back old
    // particles nor emits a burst.
    advance(0.5f);
    EXPECT_NEAR(p->particleCount(), 5, 1);
}

TEST_F(ParticleSystemTest, TimeStandsStillWhileTheDirectorIsPaused) {
    // Gravity makes any time that slips through visible as a lower height.
    ParticleSystem* p = addSystem(writeEmitter({{"gravityy", "real:-100"}}));
    advance(0.5f);
    const auto before = centres(*p);
    director().pause();
    advance(1.0f);
    // The count and the lowest height must match exactly, with no tolerance, since a paused second
    // may not step the system even once.
    EXPECT_EQ(p->particleCount(), static_cast<int>(before.size()));
    EXPECT_EQ(lowestY(centres(*p)), lowestY(before));
}

TEST_F(ParticleSystemTest, FreeParticlesStayWhereTheyWereEmittedGroupedOnesFollow) {
    // Of the three position types only 2 ties live particles to the emitter; 0 and 1 both leave
    // them where they were made.
    for (const char* type : {"integer:0", "integer:1", "integer:2"}) {
        SCOPED_TRACE(type);
        support::resetEngine();
        director().files().addSearchPath(folder_.string());
        ParticleSystem* p = addSystem(
            writeEmitter({{"positionType", type}, {"emissionRate", "real:60"}}), {100, 100});
        frames(1);  // one particle at the emitter
        ASSERT_EQ(p->particleCount(), 1);
        // No frame runs between this move and the reading, so the difference can come only from
        // how existing particles are placed when drawn: at 300 if they follow, at 100 if not.
        p->setPosition(300, 100);
        const float x = centres(*p).at(0).x;
        if (std::string(type) == "integer:2")
            EXPECT_NEAR(x, 300, 0.01);
        else
            EXPECT_NEAR(x, 100, 0.01);
    }
}

TEST_F(ParticleSystemTest, NegativeVerticalScaleMirrorsTheShower) {
    for (float scaleY : {1.0f, -1.0f}) {
        support::resetEngine();
        director().files().addSearchPath(folder_.string());
        // Straight up, one particle a frame from the first frame.
        ParticleSystem* p =
            addSystem(writeEmitter({{"speed", "real:100"}, {"emissionRate", "real:60"}}));
        // The scale is set before the first frame, so every particle spends its whole life under
        // it.
        p->setScaleY(scaleY);
        advance(1.0f);
        const auto c = centres(*p);
        ASSERT_GT(c.size(), 5u);
        // Both directions include 400 itself, where a particle that has only just been made still
        // sits.
        for (Vec2 point : c) {
            if (scaleY > 0)
                EXPECT_GE(point.y, 400);
            else
                EXPECT_LE(point.y, 400);
        }
        float farthest = 0;
        for (Vec2 point : c) farthest = std::max(farthest, std::fabs(point.y - 400));
        // 59 of the 60 frames at 100 / 60 points each come to about 98.3. The distance is taken
        // without its sign, so the mirrored shower must travel just as far.
        EXPECT_NEAR(farthest, 98, 3) << "a second at 100 points a second";
    }
}

TEST_F(ParticleSystemTest, ColourSettersOverrideTheFile) {
    ParticleSystem* p = addSystem(writeEmitter({}));
    p->setStartColor({1, 0, 0, 1});
    // The end colour is set as well, because particles drift towards it as they age and the file's
    // white would bring green back.
    p->setEndColor({1, 0, 0, 1});
    frames(10);
    DrawList list;
    p->draw(list, Transform());
    ASSERT_FALSE(list.vertices().empty());
    for (const DrawVertex& v : list.vertices()) {
        EXPECT_EQ(v.r, 255);
        EXPECT_EQ(v.g, 0);
    }
    ASSERT_EQ(list.batches().size(), 1u) << "one texture, one blend: one batch";
}

TEST_F(ParticleSystemTest, AdditiveBlendComesFromTheDestinationFactor) {
    // The source factor stays as the base has it, so the destination alone must turn the batch
    // additive.
    ParticleSystem* p = addSystem(writeEmitter({{"blendFuncDestination", "integer:1"}}));
    frames(10);
    DrawList list;
    p->draw(list, Transform());
    ASSERT_EQ(list.batches().size(), 1u);
    EXPECT_EQ(list.batches()[0].blend, BlendMode::Additive);
}

TEST_F(ParticleSystemTest, MissingOrBrokenFilesGiveAnEmptySystemAndOneLogLine) {
    std::string deep;
    // The tags are left open on purpose: a reader that recursed once for each level would run out
    // of stack before it could report anything.
    for (int i = 0; i < 100000; ++i) deep += "<dict>";
    const std::pair<const char*, std::string> cases[] = {
        {"missing file", "no_such_emitter.plist"},
        {"not XML", writeFile("\x01\x02 garbage")},
        {"cut short", writeFile("<plist><dict><key>maxParticles</key><integer>4")},
        {"deep nesting", writeFile("<plist><dict><key>a</key>" + deep)},
        {"huge pool", writeEmitter({{"maxParticles", "integer:999999999"}})},
        {"huge number", writeEmitter({{"speed", "real:1e308"}})},
        {"lifespan missing", writeEmitter({{"particleLifespan", ""}})},
        {"unknown emitter type", writeEmitter({{"emitterType", "integer:7"}})},
        {"number as text", writeEmitter({{"angle", "string:up"}})},
    };
    for (const auto& [name, file] : cases) {
        SCOPED_TRACE(name);
        // A new capture for each case, in place before the system is created, so the count below
        // covers the loading, the frames and the restart.
        LogCapture log;
        // The systems of earlier cases stay in the scene, as nothing is reset in between. Exactly
        // one line per case therefore also shows that they stay silent while frames run.
        ParticleSystem* p = addSystem(file);
        frames(30);
        EXPECT_TRUE(p->isEmpty());
        EXPECT_FALSE(p->isActive());
        EXPECT_EQ(p->particleCount(), 0);
        // A restart must neither wake an empty system nor log the fault a second time.
        p->resetSystem();
        frames(30);
        EXPECT_EQ(p->particleCount(), 0);
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_NE(log.lines()[0].find(file), std::string::npos) << log.lines()[0];
    }
}

// Every number a file gives is refused outside its range: at its bound a file loads, just past
// either end of it the file gives an empty system and one line naming the file and the key. (A
// pool of one keeps the largest sizes within the cover.) So is a pool that could cover more than
// kMostCover at once.
TEST_F(ParticleSystemTest, EachValueIsRefusedBeyondItsBoundAndKeptAtIt) {
    auto withValue = [](const char* key, double v) {
        char text[64];
        // 17 significant digits are enough for a double to read back as the same double, so a
        // value written at its bound is exactly the bound and not a hair beyond it.
        std::snprintf(text, sizeof text, "real:%.17g", v);
        std::map<std::string, std::string> keys = {{"maxParticles", "real:1"}};
        // Written after the pool of one, so that when the key under test is maxParticles itself,
        // its value wins.
        keys[key] = text;
        return keys;
    };
    auto refusedWithOneLine = [&](const std::map<std::string, std::string>& keys, const char* key) {
        // An ASSERT inside a lambda leaves only the lambda, so a failure here still lets the
        // remaining bounds be tried.
        LogCapture log;
        const std::string file = writeEmitter(keys);
        EXPECT_TRUE(
            ParticleSystem::create(timeline(), director().particleSources(), file)->isEmpty());
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_NE(log.lines()[0].find(file), std::string::npos) << log.lines()[0];
        EXPECT_NE(log.lines()[0].find(key), std::string::npos) << log.lines()[0];
    };
    auto loads = [&](const std::map<std::string, std::string>& keys) {
        LogCapture log;
        EXPECT_FALSE(
            ParticleSystem::create(timeline(), director().particleSources(), writeEmitter(keys))
                ->isEmpty())
            << (log.lines().empty() ? "" : log.lines()[0]);
    };
    for (const ParticleBound& b : kParticleBounds) {
        SCOPED_TRACE(b.key);
        // Both ends belong to the range, so each must load.
        for (const double edge : {b.lowest, b.highest}) loads(withValue(b.key, edge));
        // The step outside is a thousandth of the range, so that it suits wide and narrow ranges
        // alike: for 0 to 1000 it tries -1 and 1001.
        const double span = b.highest - b.lowest;
        for (const double beyond : {b.lowest - span / 1000, b.highest + span / 1000})
            refusedWithOneLine(withValue(b.key, beyond), b.key);
    }
    // 36 particles of 256 points cover three canvases exactly; one more is too many, and so is
    // a larger particle at the end of its life.
    std::map<std::string, std::string> cover = {{"startParticleSize", "real:256"},
                                                {"finishParticleSize", "real:256"},
                                                {"maxParticles", "real:36"}};
    // 36 * 256 * 256 = 2359296, which is 3 * 1024 * 768: exactly at the limit, and still accepted.
    loads(cover);
    cover["maxParticles"] = "real:37";
    refusedWithOneLine(cover, "maxParticles");
    cover["maxParticles"] = "real:36";
    // The variance counts in full: the end size may reach 257, and 36 * 257 * 257 = 2377764 is
    // over the limit although the plain sizes are not. The line blames maxParticles here too.
    cover["finishParticleSizeVariance"] = "real:1";
    refusedWithOneLine(cover, "maxParticles");
}

// The game's own files stay at a quarter of each bound or less, and their full pools cover at
// most 60% of the bound on cover (the title's firework is the largest, at 52%).
TEST(ParticleBounds, TheGamesOwnFilesStayFarInside) {
    // Counted so that an empty or wrong folder cannot pass by checking nothing; adding or removing
    // an emitter file means changing the number at the end.
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(TIDY_ASSET_DIR)) {
        if (entry.path().extension() != ".plist") continue;
        ++files;
        SCOPED_TRACE(entry.path().filename().string());
        PlistDict dict;
        std::string error;
        ASSERT_TRUE(readPlistFile(entry.path().string(), dict, error)) << error;
        ParticleConfig config;
        ASSERT_TRUE(parseParticleConfig(dict, config, error)) << error;
        for (const ParticleBound& b : kParticleBounds) {
            // Keys that the file leaves out have no value to compare.
            const auto it = dict.find(b.key);
            if (it == dict.end()) continue;
            const double v = it->second.number;
            if (v == -1 && std::string(b.key) == "duration") continue;  // endless
            EXPECT_LE(v, b.highest / 4) << b.key;
            // For a negative lower bound this is the same quarter: a lowest of -1000 allows down
            // to -250, and a lowest of 0 allows nothing negative.
            EXPECT_GE(v, b.lowest / 4) << b.key;
        }
        // The larger end of a life counts, and a variance widens the size whichever sign it is
        // written with.
        const float largest = std::max(config.startSize + std::fabs(config.startSizeVariance),
                                       config.finishSize + std::fabs(config.finishSizeVariance));
        EXPECT_LE(config.maxParticles * largest * largest, 0.6 * kMostCover);
    }
    EXPECT_EQ(files, 5);
}

// The values of broken or hostile files: each such file costs nothing per frame (no particle is
// ever made) and is reported once, however many values are wrong in it.
TEST_F(ParticleSystemTest, AbsurdValuesGiveAnEmptySystemAndOneLogLine) {
    // The cover case needs two values together: 2000 particles of 120 points come to 28800000
    // square points, over 36 canvases of 1024 by 768.
    const std::pair<const char*, std::map<std::string, std::string>> cases[] = {
        {"particles a billion points across",
         {{"startParticleSize", "real:1e9"}, {"finishParticleSize", "real:1e9"}}},
        {"a pool of a million", {{"maxParticles", "integer:1000000"}}},
        {"a billion a second", {{"emissionRate", "real:1e9"}}},
        {"lives of thirty years", {{"particleLifespan", "real:1e9"}}},
        {"a negative life", {{"particleLifespan", "real:-5"}}},
        {"a full pool covering the screen thirty times over",
         {{"maxParticles", "integer:2000"}, {"startParticleSize", "real:120"}}},
        {"everything at once",
         {{"startParticleSize", "real:1e9"},
          {"maxParticles", "integer:1000000"},
          {"emissionRate", "real:1e9"},
          {"particleLifespan", "real:1e9"},
          {"particleLifespanVariance", "real:1e9"},
          {"duration", "real:1e9"},
          {"speed", "real:1e9"},
          {"sourcePositionVariancex", "real:1e9"}}},
    };
    for (const auto& [name, values] : cases) {
        SCOPED_TRACE(name);
        LogCapture log;
        const std::string file = writeEmitter(values);
        ParticleSystem* p = addSystem(file);
        frames(30);
        EXPECT_TRUE(p->isEmpty());
        EXPECT_EQ(p->particleCount(), 0);
        // No timer at all, which is what makes a refused file free of cost in each frame.
        EXPECT_FALSE(p->isScheduled("particles"));
        // This holds for the last case too, where eight values are wrong: one line per file, not
        // one per value.
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_NE(log.lines()[0].find(file), std::string::npos) << log.lines()[0];
    }
}

}  // namespace

namespace engine {
namespace {

// Sparkles are made on every finished task: their file is read, and a bad one reported, once.
TEST_F(ParticleSystemTest, EachFileIsReadAndReportedOnce) {
    LogCapture logs;
    const std::string good = writeEmitter({});
    // A key without a value is refused by the reader itself, so this failure has to be remembered
    // before there are any settings to keep.
    const std::string bad = writeFile("<plist><dict><key>maxParticles</key></dict></plist>");
    auto first = ParticleSystem::create(timeline(), director().particleSources(), good);
    std::filesystem::remove(folder_ / good);  // later systems must not need the file again
    auto second = ParticleSystem::create(timeline(), director().particleSources(), good);
    EXPECT_FALSE(second->isEmpty());
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(
            ParticleSystem::create(timeline(), director().particleSources(), bad)->isEmpty());
    // Three systems were made from the bad file, so a count of 1 shows that the refusal is
    // remembered and not worked out again each time.
    EXPECT_EQ(logs.countContaining(bad), 1);
    EXPECT_EQ(logs.countContaining(good), 0);
}

// Spent sparkles stay in the scene; they must not cost a timer every frame.
TEST_F(ParticleSystemTest, SpentSystemLetsItsTimerGoUntilRestarted) {
    ParticleSystem* p =
        addSystem(writeEmitter({{"duration", "real:0.5"}, {"particleLifespan", "real:0.5"}}));
    // The timer is there as soon as the system is added, before any frame has run.
    EXPECT_TRUE(p->isScheduled("particles"));
    advance(0.4f);
    EXPECT_GT(p->particleCount(), 0);
    // Emission ends at 0.5 seconds and the last life at about 1.0; at 1.6 the system has been
    // spent for a while and must have given up its timer.
    advance(1.2f);
    EXPECT_EQ(p->particleCount(), 0);
    EXPECT_FALSE(p->isScheduled("particles"));
    // The restart must ask for the timer again, or the system would count as active and yet stand
    // still.
    p->resetSystem();
    EXPECT_TRUE(p->isScheduled("particles"));
    advance(0.2f);
    EXPECT_GT(p->particleCount(), 0);
}

}  // namespace
}  // namespace engine
