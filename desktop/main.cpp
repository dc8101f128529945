// tidy-rooms: the game on the desktop, in a window or headless, played by a person or a script.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "desktop/asset_folder.h"
#include "desktop/options.h"
#include "desktop/recorder.h"
#include "desktop/runner.h"
#include "desktop/script.h"
#include "desktop/sound_log.h"
#include "desktop/title_pictures.h"
#include "engine/core/log.h"
#include "engine/director/director.h"
#include "game/bridge/host_callbacks.h"
#include "host/host_session.h"
#include "host/stand_in_host.h"

namespace {

// Exit status for a command line or script that is refused before the log, the data folder or the
// game is touched.
constexpr int kBadInput = 2;
constexpr int kCannotStart = 1;

// Hands the status straight back, so a caller can print and exit in one statement. A status of 0
// only prints the message.
int fail(int status, const std::string& message) {
    std::fprintf(stderr, "tidy-rooms: %s\n", message.c_str());
    return status;
}

// Gives a script's host command straight to the game's callback, without going through the host
// object. Everything but ScaleMyView takes the second branch, so a new HostCallback value needs
// its own branch here.
void deliverHost(desktop::HostCallback callback, bool result) {
    if (callback == desktop::HostCallback::ScaleMyView)
        callScaleMyView(result);
    else
        callSetRewardedVideoClosed(result);
}

}  // namespace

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
    // The error already holds one NAME:LINE entry for each bad line, so it is printed without the
    // prefix that fail adds.
    if (!options.scriptFile.empty() && !desktop::loadScript(options.scriptFile, script, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return kBadInput;
    }

    // Opened ahead of the session so that the lines written during launch reach the file.
    if (!options.logFile.empty() && !engine::setLogFile(options.logFile))
        return fail(kCannotStart, "cannot write the log file " + options.logFile);

    std::string dataDir = options.dataDir.empty() ? desktop::defaultDataDir() : options.dataDir;
    if (dataDir.empty())
        return fail(kCannotStart, "no data folder: set HOME or XDG_DATA_HOME, or give --data");
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    // This check decides, not the error code of the call above: a folder that already exists
    // passes, while a plain file of that name fails.
    if (!std::filesystem::is_directory(dataDir, ec))
        return fail(kCannotStart, "cannot create the data folder " + dataDir);
    const std::filesystem::path exe = desktop::executablePath();
    const std::string packDir = desktop::assetFolderFor(exe, TIDY_BUILD_DIR, TIDY_ASSET_DIR);
    // A missing pack folder is fatal only when --assets gives no other. The message names the
    // folder two levels up from the program: for /usr/bin/tidy-rooms it is /usr/share/tidy-rooms.
    if (packDir.empty() && options.assetsDir.empty())
        return fail(kCannotStart,
                    "cannot find the game's assets: no folder " +
                        (exe.parent_path().parent_path() / "share" / "tidy-rooms").string() +
                        " beside the program; give --assets DIR");

    desktop::Recorder recorder;
    if (!options.recordFile.empty() && !recorder.open(options.recordFile, error))
        return fail(kCannotStart, error);

    session::SessionOptions start;
    start.platform.width = options.width;
    start.platform.height = options.height;
    start.platform.headless = options.headless;
    start.platform.sound = options.sound;
    // Frames follow the clock unless a headless run plays in fixed steps as fast as it can.
    start.platform.holdToClock = !(options.headless && options.fixedStep);
    if (!packDir.empty()) start.assetDirs.push_back(packDir);
    if (!options.assetsDir.empty()) start.assetDirs.push_back(options.assetsDir);  // the override
    start.writableDir = dataDir;
    start.seed = options.seed;
    start.fixedStep = options.fixedStep;
    auto host = std::make_unique<host::StandInHost>(
        host::HostAnswers{callScaleMyView, callSetRewardedVideoClosed});
    // Taken before the pointer is moved away. The move changes the owner but not the object's
    // address, so the banner call after the start can still use it.
    host::StandInHost& standInHost = *host;
    start.host = std::move(host);
    // Not an owner: the audio object holds the log once it is installed. Stays null when no sound
    // log was asked for.
    desktop::SoundLog* soundLog = nullptr;
    if (!options.soundLogFile.empty()) {
        // Puts the log between the game and the real backend: takeBackend gives up the real one,
        // the log wraps it, and setBackend installs the log in its place. The lambda captures
        // locals of main by reference, so it must not be called after main returns.
        start.beforeLaunch = [&](std::string& why) {
            engine::Audio& audio = Director::instance().audio();
            auto log = desktop::SoundLog::open(options.soundLogFile, audio.takeBackend(), why);
            if (!log) return false;
            soundLog = log.get();
            audio.setBackend(std::move(log));
            return true;
        };
    }

    // Every exit from here on ends the game in the session's one order, then closes the log.
    auto shutDown = [&](int status) {
        // The log file is closed second, so lines written while the game stops still reach it.
        session::stop();
        engine::setLogFile("");
        return status;
    };
    // The argument is evaluated first, so the reason is printed before the game is taken down. The
    // session is stopped even when its start failed, so stop has to cope with a partly started
    // one.
    if (!session::start(std::move(start), error)) return shutDown(fail(kCannotStart, error));
    // A seed given by the user is not repeated; one picked by the session is printed, since the
    // run could not be replayed without it.
    if (!options.seed)
        std::fprintf(stderr, "tidy-rooms: random seed %llu (replay with --seed)\n",
                     static_cast<unsigned long long>(session::seed()));
    // Launching writes to both logs: one that cannot take a line is a failure to start.
    if (engine::logFileFailed())
        return shutDown(fail(kCannotStart, "cannot write the log file " + options.logFile));
    if (soundLog && soundLog->hasFailed())
        return shutDown(fail(kCannotStart, "cannot write the sound log " + options.soundLogFile));
    const engine::FileLocator& files = Director::instance().files();
    if (const std::string missing = desktop::missingTitlePictures(files); !missing.empty())
        fail(0, missing);  // said once; the game still runs
    if (options.banner) standInHost.loadBanner();

    desktop::LoopOptions loop;
    loop.fixedStep = options.fixedStep;
    loop.quitAfter = options.quitAfter;
    loop.deliverHost = deliverHost;
    // Needs a started session, because it keeps a reference to the session's platform.
    desktop::Runner runner(*session::platform(), loop);
    if (!options.scriptFile.empty()) runner.setScript(std::move(script));
    if (recorder.isOpen()) runner.setRecorder(&recorder);
    const int status = runner.run(error);
    if (status != 0) fail(status, error);

    return shutDown(status);
}
