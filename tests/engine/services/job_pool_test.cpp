#include "engine/services/job_pool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {
namespace {

// A job that writes its letter into a shared log, on whatever thread runs it.
struct Step {
    char letter;
    std::string* log;
    std::mutex* guard;
    std::thread::id ranOn;
};

void runStep(void* subject) {
    auto* step = static_cast<Step*>(subject);
    std::lock_guard<std::mutex> lock(*step->guard);
    step->log->push_back(step->letter);
    step->ranOn = std::this_thread::get_id();
}

class SerialJobPoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        pool.setThreads(0);
        for (char c : std::string("abcde")) steps.push_back({c, &log, &guard, {}});
    }
    JobPool::Job job(size_t i, const void* owner = nullptr) {
        return {runStep, &steps[i], owner ? owner : this, JobPool::Lane::Shared};
    }
    JobPool pool;
    std::string log;
    std::mutex guard;
    std::vector<Step> steps;
};

TEST_F(SerialJobPoolTest, JobsWaitForTheGameThreadAndRunInOrderWithinTheFramesBudget) {
    for (size_t i = 0; i < 4; ++i) pool.submit(job(i));
    pool.submit(job(4), /*urgent=*/true);
    EXPECT_EQ(log, "");
    EXPECT_EQ(pool.runSerial(2), 2);
    EXPECT_EQ(log, "ea");
    EXPECT_EQ(pool.pending(this), 3u);
    EXPECT_EQ(pool.runSerial(10), 3) << "what was left";
    EXPECT_EQ(log, "eabcd");
    EXPECT_EQ(steps[0].ranOn, std::this_thread::get_id());
}

TEST_F(SerialJobPoolTest, HurryRunsAQueuedJobOnceAndOnlyThatOne) {
    for (size_t i = 0; i < 3; ++i) pool.submit(job(i));
    EXPECT_TRUE(pool.hurry(job(1)));
    EXPECT_EQ(log, "b");
    EXPECT_FALSE(pool.hurry(job(1)));  // ran already: nothing queued, nothing under way
    pool.runSerial(10);
    EXPECT_EQ(log, "bac");
}

TEST_F(SerialJobPoolTest, HurryingASoundJobRunsTheLanesEarlierJobsFirst) {
    auto sound = [&](size_t i) {
        JobPool::Job j = job(i);
        j.lane = JobPool::Lane::Sound;
        return j;
    };
    pool.submit(sound(0));  // opening the device, say
    pool.submit(job(1));    // a picture: not in the lane, stays queued
    pool.submit(sound(2));
    pool.submit(sound(3));  // a read that needs the opening done
    EXPECT_TRUE(pool.hurry(sound(3)));
    EXPECT_EQ(log, "acd");
    pool.runSerial(10);
    EXPECT_EQ(log, "acdb");
}

TEST_F(SerialJobPoolTest, CancelAndWaitGoByOwner) {
    int otherOwner = 0;
    pool.submit(job(0));
    pool.submit(job(1, &otherOwner));
    pool.submit(job(2));
    pool.submit(job(3, &otherOwner));
    pool.waitUntilIdle(&otherOwner);
    EXPECT_EQ(log, "bd");
    pool.cancel(this);
    EXPECT_EQ(pool.pending(this), 0u);
    pool.runSerial(10);
    EXPECT_EQ(log, "bd");
}

TEST_F(SerialJobPoolTest, StopRunsWhatIsQueuedAndLaterJobsRunAtOnce) {
    pool.submit(job(0));
    pool.submit(job(1));
    pool.stop();
    EXPECT_EQ(log, "ab");
    pool.submit(job(2));
    EXPECT_EQ(log, "abc");
    pool.stop();  // again: nothing
    EXPECT_EQ(log, "abc");
}

// Jobs on real threads: counts how many of a lane run at once.
struct Overlap {
    std::atomic<int> now{0}, most{0}, done{0};
};

void overlappingJob(void* subject) {
    auto* o = static_cast<Overlap*>(subject);
    const int running = ++o->now;
    int most = o->most.load();
    while (running > most && !o->most.compare_exchange_weak(most, running)) {
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    --o->now;
    ++o->done;
}

struct LaneCase {
    JobPool::Lane lane;
    bool atMostOneAtATime;
};

class ThreadedJobPoolTest : public ::testing::TestWithParam<LaneCase> {};

TEST_P(ThreadedJobPoolTest, EveryJobRunsOnceAndTheSoundLaneNeverOverlaps) {
    JobPool pool;
    pool.setThreads(4);
    constexpr int kJobs = 24;
    // One subject for all: overlap across jobs of the lane is what matters.
    Overlap shared;
    for (int i = 0; i < kJobs; ++i) pool.submit({overlappingJob, &shared, &pool, GetParam().lane});
    pool.waitUntilIdle(&pool);
    EXPECT_EQ(shared.done.load(), kJobs);
    if (GetParam().atMostOneAtATime) {
        EXPECT_EQ(shared.most.load(), 1);
    }
    pool.stop();
}

INSTANTIATE_TEST_SUITE_P(Lanes, ThreadedJobPoolTest,
                         ::testing::Values(LaneCase{JobPool::Lane::Shared, false},
                                           LaneCase{JobPool::Lane::Sound, true}));

TEST(JobPoolThreads, HurryOnTheSoundLaneWaitsForTheLanesJobUnderWay) {
    JobPool pool;
    pool.setThreads(2);
    Overlap lane;
    pool.submit({overlappingJob, &lane, &pool, JobPool::Lane::Sound});
    // Hurried while the first may be under way: it runs here only once the lane is free, and
    // the shared subject counts any overlap.
    pool.submit({overlappingJob, &lane, &pool, JobPool::Lane::Sound});
    pool.hurry({overlappingJob, &lane, &pool, JobPool::Lane::Sound});
    pool.waitUntilIdle(&pool);
    EXPECT_EQ(lane.done.load(), 2);
    EXPECT_EQ(lane.most.load(), 1);
    pool.stop();
}

}  // namespace
}  // namespace engine
