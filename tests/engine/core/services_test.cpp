// What a case, or a second launch in one process, finds left over: the director's reset clears
// only scenes and time, so a host's files, settings and calls stay as it set them up; the
// engine's reset (the director's, then its services') leaves nothing of the last one.
#include <memory>

#include "engine/core/random.h"
#include "engine/director/services.h"
#include "engine/services/host_calls.h"
#include "engine/services/settings_store.h"
#include "engine_fixture.h"

namespace {

using engine::Director;

class AnswerHost : public engine::NoHost {};

bool hasNoHost(Director& director) {
    return dynamic_cast<AnswerHost*>(&director.host()) == nullptr;
}

uint32_t firstDrawOf(uint64_t seed) {
    engine::Random random(seed);
    return random.next();
}

class EngineReset : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        director().settings().setBool("played", true);
        director().random().seed(7);
        director().setHost(std::make_unique<AnswerHost>());
        director().runWithScene(engine::Scene::create(director().timeline(), {1024, 768}));
    }
};

TEST_F(EngineReset, TheDirectorsResetKeepsTheServicesItWasHanded) {
    director().reset();
    EXPECT_EQ(director().runningScene(), nullptr);
    EXPECT_TRUE(director().settings().getBool("played"));
    EXPECT_EQ(director().random().next(), firstDrawOf(7));
    EXPECT_FALSE(hasNoHost(director()));
}

TEST_F(EngineReset, TheEnginesResetLeavesNothingOfTheLastCase) {
    support::resetEngine();
    EXPECT_EQ(director().runningScene(), nullptr);
    EXPECT_FALSE(director().settings().has("played"));
    EXPECT_EQ(director().random().next(), firstDrawOf(1));
    EXPECT_TRUE(hasNoHost(director()));
}

}  // namespace
