// The whole game played headless by the end-to-end script that goes from the title through all
// seven rooms, frame by frame as the desktop runner plays it (input, tick, draw, present). Reports
// each frame's main-thread CPU time (median, p99, max, frames over 8 ms and 16.7 ms, the first
// three frames of the process aside), the heap allocations of the main thread per frame, and the
// process's resident peak. Set GAME_BENCH_VERBOSE=1 to list the slowest and allocating frames.
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench_support.h"
#include "desktop/script.h"
#include "desktop/script_player.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/director/application.h"
#include "engine/director/director.h"
#include "engine/platform/frame_pump.h"
#include "engine/services/file_locator.h"
#include "engine/services/settings_store.h"
#include "game/bridge/host_callbacks.h"
#include "host/native_entry.h"
#include "host/stand_in_host.h"
#include "tests/support/fresh_engine.h"

namespace {

using engine::Director;
using engine::Vec2;

// Only turns a frame's index into seconds for the verbose listing: frame 120 is shown as 2.00 s.
// The pump keeps its own step.
constexpr float kFrame = 1.0f / 60;
// Frames 0, 1 and 2 stay out of the time and allocation figures, but the "frames" counter and the
// verbose lists include them.
constexpr int kFramesAside = 3;  // the process's first frames (first uploads)

// Input from the script, delivered as the runner delivers it: canvas points to window pixels,
// into the one frame pump every host drives.
class ScriptedInput : public desktop::ScriptTarget {
public:
    // Keeps a reference, so the pump must outlive this object; the benchmark declares the pump
    // first for that reason.
    explicit ScriptedInput(engine::FramePump& pump) : pump_(pump) {}
    void down(Vec2 c) override { pump_.touchDown(Director::instance().canvasToView(c)); }
    void move(Vec2 c) override { pump_.touchMove(Director::instance().canvasToView(c)); }
    void up(Vec2 c) override { pump_.touchUp(Director::instance().canvasToView(c)); }
    void cancel(Vec2 c) override { pump_.touchCancel(Director::instance().canvasToView(c)); }
    void backKey() override { pump_.backKey(); }
    void background() override { pump_.enterBackground(); }
    void foreground() override { pump_.enterForeground(); }
    // Calls the game directly, on the benchmark's own thread. Every value other than ScaleMyView
    // takes the second branch, so a new callback needs a branch of its own.
    void host(desktop::HostCallback callback, bool result) override {
        if (callback == desktop::HostCallback::ScaleMyView)
            callScaleMyView(result);
        else
            callSetRewardedVideoClosed(result);
    }
    void shot(const std::string&) override {}  // pictures are the end-to-end test's business

private:
    engine::FramePump& pump_;
};

// One frame's cost, as differences of the calling thread's running totals. The driver's
// allocations are kept apart and are not part of the first count.
struct Frame {
    int index;
    double cpuMs;
    long allocations;
    long driverAllocations;
};

// Each iteration sets the engine up afresh, plays the script to its end and keeps one record per
// frame; the counters are worked out from those records after the loop. It needs the window that
// runHeadless opens, since the pump is built on it.
void BM_WholeGameHeadless(benchmark::State& state) {
    std::vector<desktop::ScriptCommand> script;
    std::string error;
    if (!desktop::loadScript(TIDY_SCENARIO_DIR "/whole_game.script", script, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    // Ends in a slash because file names are appended to it directly. The whole folder is deleted
    // before and after a play, so nothing worth keeping may live there.
    const std::string dataDir =
        (std::filesystem::temp_directory_path() / "tidy-game-bench").string() + "/";
    std::vector<Frame> frames;
    for (auto _ : state) {
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        Director& director = Director::instance();
        support::resetEngine();
        auto& files = director.files();
        files.clearSearchPaths();
        files.addSearchPath(TIDY_ASSET_DIR);
        files.setWritablePath(dataDir);
        // Must follow setWritablePath, as the path is built from it. The folder was just emptied,
        // so no settings from an earlier play carry over.
        director.settings().open(files.writablePath() + "settings.txt");
        // The fixed seed goes with the pump's fixed step: both keep the play from depending on the
        // clock, so the script's timed input meets the same game on each run.
        director.random().seed(1);
        director.setHost(std::make_unique<host::StandInHost>(
            host::HostAnswers{callScaleMyView, callSetRewardedVideoClosed}));

        engine::FramePump pump(engine::Director::instance(), *bench::platform(),
                               /*fixedStep=*/true);
        ScriptedInput input(pump);
        desktop::ScriptPlayer player(script, input);
        frames.clear();
        // Room for 72,000 frames, 20 minutes at 60 a second, so the list does not regrow during a
        // play of up to that length.
        frames.reserve(60 * 60 * 20);
        // Creates the application object that the next line launches, so the order matters.
        tidyrooms_native_init(nullptr);
        if (!engine::Application::current()->onLaunched()) {
            state.SkipWithError("the game did not launch");
            return;
        }
        // There is no frame limit: the loop ends when the pump stops taking input, the game ends
        // or the script is finished.
        for (int index = 0;; ++index) {
            const double cpuBefore = bench::threadCpuMs();
            const long allocationsBefore = threadAllocations();
            const long driverBefore = threadDriverAllocations();
            // Read before the pump moves on, so the script gets the time at which this frame
            // starts.
            const double clock = pump.clock();
            if (!pump.takeInput()) break;
            // Between takeInput and advance, so scripted input arrives before the frame it belongs
            // to is advanced.
            player.runFrame(clock);
            if (pump.advance() == engine::FramePump::Frame::Ended) break;
            // The braces evaluate from left to right and before push_back runs, so storing the
            // record is not charged to the frame. A frame that ended the game has already left the
            // loop unrecorded.
            frames.push_back({index, bench::threadCpuMs() - cpuBefore,
                              threadAllocations() - allocationsBefore,
                              threadDriverAllocations() - driverBefore});
            if (player.finished()) break;
        }
        support::resetEngine();
    }
    std::filesystem::remove_all(dataDir);

    std::vector<double> cpu;
    long over8 = 0, over16 = 0, allocatingFrames = 0, allocations = 0, mostAllocations = 0,
         driverAllocations = 0;
    for (const Frame& f : frames) {
        if (f.index < kFramesAside) continue;
        cpu.push_back(f.cpuMs);
        over8 += f.cpuMs > 8;
        // The limits overlap: a frame of 17 ms counts here and in the 8 ms figure too.
        over16 += f.cpuMs > 1000.0 / 60;
        allocatingFrames += f.allocations > 0;
        allocations += f.allocations;
        driverAllocations += f.driverAllocations;
        mostAllocations = std::max(mostAllocations, f.allocations);
    }
    state.counters["frames"] = static_cast<double>(frames.size());
    state.counters["cpu_median_ms"] = bench::percentile(cpu, 0.5);
    // With 1,000 counted frames this is the sorted value at index 990, so nine frames are slower
    // or equal.
    state.counters["cpu_p99_ms"] = bench::percentile(cpu, 0.99);
    state.counters["cpu_max_ms"] = cpu.empty() ? 0 : *std::max_element(cpu.begin(), cpu.end());
    state.counters["frames_over_8ms"] = static_cast<double>(over8);
    state.counters["frames_over_16.7ms"] = static_cast<double>(over16);
    state.counters["allocating_frames"] = static_cast<double>(allocatingFrames);
    state.counters["allocations"] = static_cast<double>(allocations);
    state.counters["most_allocations_in_a_frame"] = static_cast<double>(mostAllocations);
    state.counters["gl_driver_allocs_per_frame"] =
        cpu.empty() ? 0 : static_cast<double>(driverAllocations) / static_cast<double>(cpu.size());
    // The peak of the whole process since it started, so loading and the first three frames are in
    // it.
    state.counters["resident_peak_MB"] = bench::residentPeakMb();

    // Only the variable's presence is tested, so any value turns the listing on, even 0.
    if (std::getenv("GAME_BENCH_VERBOSE")) {
        std::vector<Frame> slowest = frames;
        std::sort(slowest.begin(), slowest.end(),
                  [](const Frame& a, const Frame& b) { return a.cpuMs > b.cpuMs; });
        for (size_t i = 0; i < std::min<size_t>(12, slowest.size()); ++i)
            std::fprintf(stderr, "slow frame %d (t=%.2f s): %.2f ms, %ld allocations\n",
                         slowest[i].index, slowest[i].index * kFrame, slowest[i].cpuMs,
                         slowest[i].allocations);
        for (const Frame& f : frames)
            if (f.allocations > 0)
                std::fprintf(stderr, "allocating frame %d (t=%.2f s): %ld allocations\n", f.index,
                             f.index * kFrame, f.allocations);
    }
}

// One iteration is one whole play. With more, the frame figures would describe the last play only,
// as the list is cleared each time.
BENCHMARK(BM_WholeGameHeadless)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::runHeadless("game_bench", argc, argv, true);
}
