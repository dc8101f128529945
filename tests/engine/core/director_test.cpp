#include "engine/director/director.h"

#include <functional>
#include <optional>
#include <vector>

#include "engine/actions/actions.h"
#include "engine/director/driver.h"
#include "engine/events/listeners.h"
#include "engine/services/file_locator.h"
#include "engine_fixture.h"

namespace engine {
namespace {

class DirectorTest : public EngineTest {
protected:
    // A scene whose node counts frames of its own timer, so we can tell which scenes run.
    Ref<Scene> countingScene(int& counter) {
        auto scene = Scene::create(timeline(), canvas());
        scene->schedule("count", 0, [&counter](float) { ++counter; });
        return scene;
    }
};

TEST_F(DirectorTest, ReplaceTakesEffectAtTheNextFrameBoundary) {
    int a = 0, b = 0;
    director().runWithScene(countingScene(a));
    Ref<Scene> next = countingScene(b);
    changeTo(next);
    EXPECT_NE(director().runningScene(), next.get());
    frames(1);
    EXPECT_EQ(director().runningScene(), next.get());
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
}

TEST_F(DirectorTest, ReplacedSceneIsReleasedWithEverythingInIt) {
    int a = 0, b = 0;
    director().runWithScene(countingScene(a));
    const int base = Node::liveCount();
    auto scene = countingScene(b);
    for (int i = 0; i < 50; ++i) {
        auto child = Node::create(timeline());
        child->runAction(repeatForever(rotateBy(1, 10)));
        child->schedule("t", 0.5f, [](float) {});
        auto l = TouchListener::create();
        director().events().addListener(l.get(), child.get());
        scene->addChild(child);
    }
    changeTo(scene);
    scene.reset();
    frames(10);
    changeTo(Scene::create(timeline(), canvas()));
    frames(1);
    EXPECT_EQ(Node::liveCount(), base);
    EXPECT_EQ(director().actions().size(), 0u);
    EXPECT_EQ(director().events().listenerCount(), 0u);
}

TEST_F(DirectorTest, FadeStartsTheIncomingSceneAtOnceAndReleasesTheOutgoingAfter) {
    int out = 0, in = 0;
    director().runWithScene(countingScene(out));
    Ref<Scene> incoming = countingScene(in);
    changeTo(incoming, Transition::fade(1.0f));
    Scene* outgoing = director().runningScene();
    Ref<Scene> watchOutgoing(outgoing);
    frames(1);
    EXPECT_EQ(director().runningScene(), incoming.get());
    EXPECT_EQ(in, 1);
    EXPECT_EQ(out, 1);  // the outgoing scene keeps running during the fade
    EXPECT_FALSE(director().events().isEnabled());
    EXPECT_EQ(director().sceneToDraw(), outgoing);
    advance(0.5f);
    EXPECT_NEAR(director().fadeBlackness(), 1.0f, 0.05f);
    EXPECT_EQ(director().sceneToDraw(), incoming.get());
    advance(0.5f);
    EXPECT_FALSE(watchOutgoing->isRunning());
    EXPECT_EQ(watchOutgoing->referenceCount(), 1);  // only our watch holds it now
    EXPECT_TRUE(director().events().isEnabled());
    EXPECT_FLOAT_EQ(director().fadeBlackness(), 0);
    const int outAtEnd = out;
    advance(1);
    EXPECT_EQ(out, outAtEnd);
}

TEST_F(DirectorTest, ReplaceDuringAFadeIsSafeAndTheLastOneWins) {
    int a = 0, b = 0, c = 0, d = 0;
    director().runWithScene(countingScene(a));
    changeTo(countingScene(b), Transition::fade(1.0f));
    frames(10);
    Ref<Scene> third = countingScene(c);
    Ref<Scene> last = countingScene(d);
    changeTo(third, Transition::fade(0.5f));
    changeTo(last, Transition::fade(0.5f));
    advance(1);
    EXPECT_EQ(director().runningScene(), last.get());
    EXPECT_EQ(c, 0);
    EXPECT_FALSE(director().isFading());
    EXPECT_TRUE(director().events().isEnabled());
}

// A room's next button asks for the next room after its 0.4 s pulse; the back key pressed
// 0.1 s into the pulse fades to the level screen, and the pulse's request, made by a scene
// already on its way out, is dropped: one transition, to the level screen.
TEST_F(DirectorTest, BackKeyDuringAButtonsDelayWins) {
    int roomFrames = 0, levelFrames = 0, nextFrames = 0;
    Ref<Scene> level = countingScene(levelFrames);
    Ref<Scene> nextRoom = countingScene(nextFrames);
    director().runWithScene(countingScene(roomFrames));
    Scene* room = director().runningScene();
    auto button = Node::create(timeline());
    room->addChild(button);
    auto keys = KeyboardListener::create();
    keys->onKeyReleased = [&](KeyCode) { changeTo(level, Transition::fade(0.5f)); };
    director().events().addListener(keys.get(), room);
    frames(1);

    button->runAction(
        sequence(delayTime(0.4f), callFunc([&] { changeTo(nextRoom, Transition::fade(1.0f)); })));
    advance(0.1f);
    Driver(director(), director().settings()).keyRelease(KeyCode::Back);
    advance(3);
    EXPECT_EQ(director().runningScene(), level.get());
    EXPECT_EQ(nextFrames, 0);
    EXPECT_FALSE(nextRoom->isRunning());
    EXPECT_FALSE(director().isFading());
    EXPECT_EQ(nextRoom->referenceCount(), 1);  // nothing but this test holds it
}

// A screen made by a plain function, as the game's are: how often it was made, and the last one.
int gScenesMade = 0;
Scene* gLastMade = nullptr;
Ref<Scene> makeScene() {
    ++gScenesMade;
    Ref<Scene> scene = Scene::create(engine::Director::instance().timeline(),
                                     engine::Director::instance().canvasSize());
    gLastMade = scene.get();
    return scene;
}

class WaitingForFiles : public DirectorTest {
protected:
    void SetUp() override {
        DirectorTest::SetUp();
        gScenesMade = 0;
        director().runWithScene(countingScene(titleFrames_));
        title_ = director().runningScene();
    }
    void TearDown() override {
        director().files().setArriving(false);
        DirectorTest::TearDown();
    }
    int titleFrames_ = 0;
    Scene* title_ = nullptr;
};

TEST_F(WaitingForFiles, WithEveryFileInTheSceneIsMadeInTheRequestAndFadedTo) {
    director().changeScene({&makeScene, Transition::fadeOnceFilesIn(1.0f)});
    EXPECT_EQ(gScenesMade, 1);
    frames(1);
    EXPECT_EQ(director().runningScene(), gLastMade);
    EXPECT_TRUE(director().isFading());
}

TEST_F(WaitingForFiles, TheSceneIsMadeAndFadedToInTheFirstFrameOnceTheFilesAreIn) {
    director().files().setArriving(true);
    director().changeScene({&makeScene, Transition::fadeOnceFilesIn(1.0f)});
    frames(30);
    EXPECT_EQ(gScenesMade, 0);
    EXPECT_EQ(director().runningScene(), title_);
    EXPECT_EQ(titleFrames_, 30) << "the game goes on while it waits";
    EXPECT_FALSE(director().isFading());

    director().files().setArriving(false);
    frames(1);
    EXPECT_EQ(gScenesMade, 1);
    EXPECT_EQ(director().runningScene(), gLastMade);
    EXPECT_TRUE(director().isFading());
    advance(2);
    EXPECT_EQ(gScenesMade, 1);
    EXPECT_FALSE(director().isFading());
}

// The last request wins, whichever kind each is.
TEST_F(WaitingForFiles, ALaterRequestReplacesTheWaitingOneAndTheWaitingOneAnEarlierRequest) {
    director().files().setArriving(true);
    int otherFrames = 0;
    Ref<Scene> other = countingScene(otherFrames);
    director().changeScene({&makeScene, Transition::fadeOnceFilesIn(1.0f)});
    changeTo(other);
    frames(1);
    director().files().setArriving(false);
    frames(5);
    EXPECT_EQ(director().runningScene(), other.get());
    EXPECT_EQ(gScenesMade, 0);

    director().files().setArriving(true);
    changeTo(countingScene(titleFrames_));
    director().changeScene({&makeScene, Transition::fadeOnceFilesIn(1.0f)});
    frames(5);
    EXPECT_EQ(director().runningScene(), other.get()) << "the earlier request was taken";
    director().files().setArriving(false);
    frames(1);
    EXPECT_EQ(director().runningScene(), gLastMade);
}

enum class Asker { OutgoingAction, OutgoingTimer, IncomingAction, IncomingTimer, NoNode };
// Who asks for a scene change, when it is set up (a frame number, or at the moment the other
// ask is made) and how long after that it asks.
constexpr int kWhenTheFirstAsks = -1;
struct Ask {
    Asker asker;
    int setUpFrame;
    float delay;
};
struct FadeRequestCase {
    const char* name;
    Ask first;   // asks for B and is taken: the fade from A to B
    Ask second;  // asks for C
    bool honoured;
};
void PrintTo(const FadeRequestCase& c, std::ostream* os) {
    *os << c.name;
}

class FadeRequest : public DirectorTest, public ::testing::WithParamInterface<FadeRequestCase> {};

// A runs; two asks are made by a node of A ("outgoing") or of B ("incoming"), through an action
// or a timer, or by no node at all (input, the host). Each ask changes the game's state in its
// scene's maker, which the director calls only for a request it takes; the scene that runs at the
// end and the state must agree, and only the scene on its way out can no longer ask.
TEST_P(FadeRequest, OnlyTheOutgoingSceneCanNoLongerAskAndItsStateStays) {
    const FadeRequestCase& c = GetParam();
    int a = 0, b = 0, third = 0;
    director().runWithScene(countingScene(a));
    Ref<Scene> outgoing(director().runningScene());
    Ref<Scene> incoming = countingScene(b);
    Ref<Scene> asked = countingScene(third);
    Scene* state = outgoing.get();  // set beside each change the director would take
    auto request = [&](Scene* target, float fade) {
        auto make = [&state, target] {
            state = target;
            return Ref<Scene>(target);
        };
        director().changeScene({make, Transition::fade(fade)});
    };
    std::vector<Ref<Node>> askers;
    std::function<void(const Ask&, Scene*, float)> setUp = [&](const Ask& ask, Scene* target,
                                                               float fade) {
        auto go = [&, target, fade] {
            request(target, fade);
            if (target == incoming.get() && c.second.setUpFrame == kWhenTheFirstAsks)
                setUp(c.second, asked.get(), 0.5f);
        };
        if (ask.asker == Asker::NoNode) {
            ASSERT_EQ(ask.delay, 0) << "input asks at once";
            go();
            return;
        }
        auto node = Node::create(timeline());
        askers.push_back(node);
        const bool ofOutgoing =
            ask.asker == Asker::OutgoingAction || ask.asker == Asker::OutgoingTimer;
        (ofOutgoing ? outgoing : incoming)->addChild(node);
        if (ask.asker == Asker::OutgoingAction || ask.asker == Asker::IncomingAction)
            node->runAction(sequence(delayTime(ask.delay), callFunc(go)));
        else
            node->scheduleOnce("ask", ask.delay, [go](float) { go(); });
    };
    for (int frame = 0; frame < 240; ++frame) {
        if (c.first.setUpFrame == frame) setUp(c.first, incoming.get(), 1.0f);
        if (c.second.setUpFrame == frame) setUp(c.second, asked.get(), 0.5f);
        frames(1);
    }
    EXPECT_GT(b, 0) << "the first ask is always taken";
    EXPECT_EQ(director().runningScene(), c.honoured ? asked.get() : incoming.get());
    EXPECT_EQ(third > 0, c.honoured);
    EXPECT_EQ(state, director().runningScene()) << "the state of a dropped change stayed behind";
    EXPECT_FALSE(director().isFading());
    EXPECT_TRUE(director().events().isEnabled());
}

// Frame 1 is the first frame of a fade asked for in frame 0; 0.2 s is 12 frames.
INSTANTIATE_TEST_SUITE_P(
    Askers, FadeRequest,
    ::testing::Values(
        FadeRequestCase{
            "OutgoingAction", {Asker::NoNode, 0, 0}, {Asker::OutgoingAction, 1, 0.2f}, false},
        FadeRequestCase{
            "OutgoingTimer", {Asker::NoNode, 0, 0}, {Asker::OutgoingTimer, 1, 0.2f}, false},
        FadeRequestCase{
            "IncomingAction", {Asker::NoNode, 0, 0}, {Asker::IncomingAction, 1, 0.2f}, true},
        FadeRequestCase{
            "IncomingTimer", {Asker::NoNode, 0, 0}, {Asker::IncomingTimer, 1, 0.2f}, true},
        FadeRequestCase{"NoNode", {Asker::NoNode, 0, 0}, {Asker::NoNode, 13, 0}, true},
        // A level tile's redirect asks for its room; a second tile, tapped before the frame
        // the room's fade starts, asks half a second later, from the screen on its way out.
        FadeRequestCase{"TileTappedTheFrameAFadeStarts",
                        {Asker::OutgoingTimer, 0, 0.5f},
                        {Asker::OutgoingTimer, kWhenTheFirstAsks, 0.5f},
                        false},
        // A room's next button pulses 0.4 s before it asks; tapped again 0.1 s later, its
        // second pulse ends during the fade the first began.
        FadeRequestCase{"NextTappedTwice",
                        {Asker::OutgoingAction, 0, 0.4f},
                        {Asker::OutgoingAction, 6, 0.4f},
                        false},
        // The back key 0.1 s into a button's pulse during the celebration: the key's fade wins
        // and the pulse, ending in the room on its way out, is dropped.
        FadeRequestCase{"BackDuringTheCelebration",
                        {Asker::NoNode, 6, 0},
                        {Asker::OutgoingAction, 0, 0.4f},
                        false}),
    [](const auto& info) { return std::string(info.param.name); });

// A request's maker is called only when the director takes the request: at once, or for one
// waiting for its files, at the first frame they are all in; never for a declined one nor for a
// waiting one a later request replaced.
enum class Ends { InB, InC, InD };
struct MakerCase {
    const char* name;
    bool duringFade;  // a fade from A to B has begun when the request is made
    Asker asker;      // asks 0.1 s after that (a node of A or B), or at once (no node)
    Transition how;
    bool filesArriving;
    bool laterRequest;  // a plain request for D follows, from no node
    bool taken;
    int madeBeforeFilesIn;  // maker calls by then (half a second after the request)
    int madeAtEnd;
    Ends ends;
};
void PrintTo(const MakerCase& c, std::ostream* os) {
    *os << c.name;
}

class SceneMakers : public DirectorTest, public ::testing::WithParamInterface<MakerCase> {
protected:
    void TearDown() override {
        director().files().setArriving(false);
        DirectorTest::TearDown();
    }
};

TEST_P(SceneMakers, TheMakerIsCalledOnlyForATakenRequest) {
    const MakerCase& c = GetParam();
    int a = 0, made = 0;
    director().runWithScene(countingScene(a));
    Ref<Scene> sceneA(director().runningScene());
    Ref<Scene> sceneB = Scene::create(timeline(), canvas());
    Ref<Scene> sceneC = Scene::create(timeline(), canvas());
    Ref<Scene> sceneD = Scene::create(timeline(), canvas());
    if (c.duringFade) {
        changeTo(sceneB, Transition::fade(1.0f));
        frames(1);
        ASSERT_TRUE(director().isFading());
    }
    director().files().setArriving(c.filesArriving);
    std::optional<bool> taken;
    auto ask = [&] {
        taken = director().changeScene({[&] {
                                            ++made;
                                            return sceneC;
                                        },
                                        c.how});
    };
    auto node = Node::create(timeline());
    if (c.asker == Asker::NoNode) {
        ask();
    } else {
        const bool ofA = c.asker == Asker::OutgoingAction || c.asker == Asker::OutgoingTimer;
        (ofA ? sceneA : sceneB)->addChild(node);
        if (c.asker == Asker::OutgoingAction || c.asker == Asker::IncomingAction)
            node->runAction(sequence(delayTime(0.1f), callFunc(ask)));
        else
            node->scheduleOnce("ask", 0.1f, [&](float) { ask(); });
        advance(0.1f);
    }
    ASSERT_TRUE(taken.has_value()) << "the request was made";
    EXPECT_EQ(*taken, c.taken);
    if (c.laterRequest) changeTo(sceneD);
    advance(0.5f);
    EXPECT_EQ(made, c.madeBeforeFilesIn);
    director().files().setArriving(false);
    advance(2);
    EXPECT_EQ(made, c.madeAtEnd);
    const Scene* ends[] = {sceneB.get(), sceneC.get(), sceneD.get()};
    EXPECT_EQ(director().runningScene(), ends[static_cast<int>(c.ends)]);
    EXPECT_FALSE(director().waitingForFiles());
    EXPECT_FALSE(director().isFading());
}

INSTANTIATE_TEST_SUITE_P(
    Requests, SceneMakers,
    ::testing::Values(
        MakerCase{"FromTheOutgoingSceneDuringAFade", true, Asker::OutgoingAction,
                  Transition::fade(0.5f), false, false, false, 0, 0, Ends::InB},
        MakerCase{"FromTheOutgoingSceneWhileFilesArrive", true, Asker::OutgoingTimer,
                  Transition::fadeOnceFilesIn(0.5f), true, false, false, 0, 0, Ends::InB},
        MakerCase{"FromTheIncomingSceneDuringAFade", true, Asker::IncomingAction,
                  Transition::fade(0.5f), false, false, true, 1, 1, Ends::InC},
        MakerCase{"WaitingForFiles", false, Asker::NoNode, Transition::fadeOnceFilesIn(1.0f), true,
                  false, true, 0, 1, Ends::InC},
        MakerCase{"WaitingWithEveryFileIn", false, Asker::NoNode, Transition::fadeOnceFilesIn(1.0f),
                  false, false, true, 1, 1, Ends::InC},
        MakerCase{"ALaterRequestReplacesAWaitingOne", false, Asker::NoNode,
                  Transition::fadeOnceFilesIn(1.0f), true, true, true, 0, 0, Ends::InD},
        MakerCase{"ALaterRequestReplacesATakenOne", false, Asker::NoNode, Transition::cut(), false,
                  true, true, 1, 1, Ends::InD}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DirectorTest, ReplaceFromInsideACallbackIsSafe) {
    int a = 0;
    director().runWithScene(countingScene(a));
    Scene* first = director().runningScene();
    first->runAction(sequence(delayTime(0.1f),
                              callFunc([this] { changeTo(Scene::create(timeline(), canvas())); })));
    first->scheduleOnce("again", 0.1f,
                        [this](float) { changeTo(Scene::create(timeline(), canvas())); });
    advance(0.5f);
    EXPECT_NE(director().runningScene(), first);
}

TEST_F(DirectorTest, EndStopsTheLoopAndReleasesTheScene) {
    const int base = Node::liveCount();
    int a = 0;
    director().runWithScene(countingScene(a));
    director().end();
    frames(1);
    EXPECT_TRUE(director().hasEnded());
    EXPECT_EQ(director().runningScene(), nullptr);
    EXPECT_EQ(Node::liveCount(), base);
    frames(5);
    EXPECT_EQ(a, 1);
}

struct CanvasCase {
    Size window;
    Size canvas;
    Vec2 view;
    Vec2 expected;
};

class CanvasFit : public EngineTest, public ::testing::WithParamInterface<CanvasCase> {};

TEST_P(CanvasFit, ExactFitFromTheWindowsShapeWithTheOriginBottomLeft) {
    const CanvasCase& c = GetParam();
    director().setView(View::create("gameView", c.window));
    EXPECT_EQ(director().canvasSize(), c.canvas);
    const Vec2 p = director().viewToCanvas(c.view);
    EXPECT_NEAR(p.x, c.expected.x, 1e-3);
    EXPECT_NEAR(p.y, c.expected.y, 1e-3);
    const Vec2 v = director().canvasToView(p);
    EXPECT_NEAR(v.x, c.view.x, 1e-3);
    EXPECT_NEAR(v.y, c.view.y, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, CanvasFit,
    ::testing::Values(CanvasCase{{1024, 768}, {1024, 768}, {0, 0}, {0, 768}},
                      CanvasCase{{1920, 1080}, {1024, 768}, {960, 540}, {512, 384}},
                      CanvasCase{{1920, 1080}, {1024, 768}, {1920, 1080}, {1024, 0}},
                      CanvasCase{{600, 1000}, {768, 1024}, {300, 250}, {384, 768}},
                      CanvasCase{{800, 800}, {768, 1024}, {400, 0}, {384, 1024}}));

TEST_F(DirectorTest, DriverDeliversOneFingerInWindowPixels) {
    director().setView(View::create("gameView", {2048, 1536}));
    auto node = Node::create(timeline());
    stage()->addChild(node);
    auto l = TouchListener::create();
    Vec2 began;
    int moves = 0;
    l->onBegan = [&](const Touch& t) {
        began = t.location();
        return true;
    };
    l->onMoved = [&](const Touch&) { ++moves; };
    director().events().addListener(l.get(), node.get());
    Driver driver(director(), director().settings());
    driver.touchDown({1024, 0});
    driver.touchDown({0, 0});  // a second finger is ignored
    driver.touchMove({10, 10});
    driver.touchUp({10, 10});
    driver.touchMove({20, 20});  // no finger down
    EXPECT_EQ(began, Vec2(512, 768));
    EXPECT_EQ(moves, 1);
}

}  // namespace
}  // namespace engine
