// tidy-rooms: the game on the desktop, in a window or headless, played by a person or a script.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "android/native_entry.h"
#include "desktop/asset_folder.h"
#include "desktop/desktop_host.h"
#include "desktop/options.h"
#include "desktop/recorder.h"
#include "desktop/runner.h"
#include "desktop/script.h"
#include "desktop/sound_log.h"
#include "desktop/title_pictures.h"
#include "engine/core/application.h"
#include "engine/core/director.h"
#include "engine/core/log.h"
#include "engine/platform/platform.h"
#include "game/bridge/host_callbacks.h"

namespace {

constexpr int kBadInput = 2;
constexpr int kCannotStart = 1;

int fail(int status, const std::string& message) {
    std::fprintf(stderr, "tidy-rooms: %s\n", message.c_str());
    return status;
}

std::string withSlash(std::string dir) {
    if (dir.empty() || dir.back() != '/') dir += '/';
    return dir;
}

void deliverHost(desktop::HostCallback callback, bool result) {
    if (callback == desktop::HostCallback::ScaleMyView)
        callScaleMyView(result);
    else
        callSetRewardedVideoClosed(result);
}

}  // namespace

// Holds the window for the rest of the process (see the end of main). A global with external
// linkage, so the compiler cannot drop the store and a leak checker sees it reachable.
engine::Platform* gWindowKeptOpen = nullptr;

int main(int argc, char** argv) {
    using engine::Director;
    desktop::RunnerOptions options;
    std::string error;
    if (!desktop::parseOptions(std::vector<std::string>(argv + 1, argv + argc), options, error))
        return fail(kBadInput, error);
    if (options.help) {
        std::fputs(desktop::helpText().c_str(), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("tidy-rooms %s\n", TIDY_ROOMS_VERSION);
        return 0;
    }
    // The whole script is read before anything runs, so a bad line starts nothing.
    std::vector<desktop::ScriptCommand> script;
    if (!options.scriptFile.empty() && !desktop::loadScript(options.scriptFile, script, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return kBadInput;
    }

    if (!options.logFile.empty() && !engine::setLogFile(options.logFile))
        return fail(kCannotStart, "cannot write the log file " + options.logFile);

    std::string dataDir = options.dataDir.empty() ? desktop::defaultDataDir() : options.dataDir;
    if (dataDir.empty())
        return fail(kCannotStart, "no data folder: set HOME or XDG_DATA_HOME, or give --data");
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    if (!std::filesystem::is_directory(dataDir, ec))
        return fail(kCannotStart, "cannot create the data folder " + dataDir);
    if (!options.assetsDir.empty() && !std::filesystem::is_directory(options.assetsDir, ec))
        return fail(kCannotStart, "the asset folder " + options.assetsDir + " does not exist");
    const std::filesystem::path exe = desktop::executablePath();
    const std::string packDir = desktop::assetFolderFor(exe, TIDY_BUILD_DIR, TIDY_ASSET_DIR);
    if (packDir.empty() && options.assetsDir.empty())
        return fail(kCannotStart,
                    "cannot find the game's assets: no folder " +
                        (exe.parent_path().parent_path() / "share" / "tidy-rooms").string() +
                        " beside the program; give --assets DIR");

    desktop::Recorder recorder;
    if (!options.recordFile.empty() && !recorder.open(options.recordFile, error))
        return fail(kCannotStart, error);

    if (options.headless) {
        // No screen and no sound device, whatever the environment asks for.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    Director& director = Director::instance();
    auto& files = director.files();
    files.clearSearchPaths();
    if (!packDir.empty()) files.addSearchPath(packDir);
    if (!options.assetsDir.empty()) files.addSearchPath(options.assetsDir);  // takes priority
    files.setWritablePath(withSlash(dataDir));
    director.settings().open(files.writablePath() + "settings.txt");

    engine::PlatformOptions platformOptions;
    platformOptions.width = options.width;
    platformOptions.height = options.height;
    platformOptions.headless = options.headless;
    platformOptions.sound = options.sound;
    std::unique_ptr<engine::Platform> platform = engine::Platform::open(platformOptions, error);
    if (!platform) return fail(kCannotStart, error);

    desktop::SoundLog* soundLog = nullptr;
    if (!options.soundLogFile.empty()) {
        auto log =
            desktop::SoundLog::open(options.soundLogFile, director.audio().takeBackend(), error);
        if (!log) return fail(kCannotStart, error);
        soundLog = log.get();
        director.audio().setBackend(std::move(log));
    }

    uint64_t seed = 0;
    if (options.seed) {
        seed = *options.seed;
    } else {
        seed = static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
        std::fprintf(stderr, "tidy-rooms: random seed %llu (replay with --seed)\n",
                     static_cast<unsigned long long>(seed));
    }
    director.random().seed(seed);

    auto host = std::make_unique<desktop::DesktopHost>(
        desktop::HostAnswers{callScaleMyView, callSetRewardedVideoClosed});
    desktop::DesktopHost& desktopHost = *host;
    director.setHost(std::move(host));

    // Every exit from here on: the scenes and the sound go before the window. The window itself
    // is left to the end of the process: the GL driver frees its memory only when it is
    // unloaded, which a leak checker would blame on us.
    auto shutDown = [&](int status) {
        director.reset();
        director.audio().setBackend(nullptr);
        gWindowKeptOpen = platform.release();
        engine::setLogFile("");
        return status;
    };
    tidyrooms_native_init(nullptr);
    engine::Application* app = engine::Application::current();
    if (!app) return shutDown(fail(kCannotStart, "the game did not create its application object"));
    if (!app->onLaunched())
        return shutDown(fail(kCannotStart, "the game did not finish launching"));
    // Launching writes to both logs: one that cannot take a line is a failure to start.
    if (engine::logFileFailed())
        return shutDown(fail(kCannotStart, "cannot write the log file " + options.logFile));
    if (soundLog && soundLog->hasFailed())
        return shutDown(fail(kCannotStart, "cannot write the sound log " + options.soundLogFile));
    if (const std::string missing = desktop::missingTitlePictures(files); !missing.empty())
        fail(0, missing);  // said once; the game still runs
    if (options.banner) desktopHost.loadBanner();

    desktop::LoopOptions loop;
    loop.fixedStep = options.fixedStep;
    loop.waitForClock = !(options.headless && options.fixedStep);
    loop.quitAfter = options.quitAfter;
    loop.deliverHost = deliverHost;
    desktop::Runner runner(*platform, loop);
    if (!options.scriptFile.empty()) runner.setScript(std::move(script));
    if (recorder.isOpen()) runner.setRecorder(&recorder);
    const int status = runner.run(error);
    if (status != 0) fail(status, error);

    return shutDown(status);
}
