// Small aids for the shell and menu tests: the running screen's layer, a host that records what
// it is asked, and reading the audio calls.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/recording_audio.h"
#include "engine/director/director.h"
#include "engine/services/host_calls.h"

// The layer of type T that is the running scene's only child, or null.
template <class T>
T* runningLayer() {
    engine::Scene* scene = engine::Director::instance().runningScene();
    if (!scene || scene->children().empty()) return nullptr;
    return dynamic_cast<T*>(scene->children().front().get());
}

// Stands in for the host activity: notes each method asked for, and can look at the game's
// state at the moment of the call.
class RecordingHost : public engine::HostCalls {
public:
    std::vector<std::string> calls;
    std::function<void(const std::string&)> onCall;

    void callStaticVoid(const std::string& classPath, const std::string& method,
                        const std::string& signature) override {
        calls.push_back(classPath + "." + method + signature);
        if (onCall) onCall(method);
    }
    int count(const std::string& method) const {
        int n = 0;
        for (auto& c : calls) n += c == std::string(TIDY_HOST_CLASS_PATH) + "." + method + "()V";
        return n;
    }
};

// Installs a RecordingHost in the director and returns it (the director owns it).
inline RecordingHost& installRecordingHost() {
    auto host = std::make_unique<RecordingHost>();
    RecordingHost& ref = *host;
    engine::Director::instance().setHost(std::move(host));
    return ref;
}

// The last value given to a volume ("musicVolume" or "effectsVolume"), or -1 if none.
inline float lastVolume(const engine::RecordingAudio& audio, const std::string& op) {
    float v = -1;
    for (auto& c : audio.calls)
        if (c.op == op) v = c.value;
    return v;
}

// The effect files played, in order.
inline std::vector<std::string> effectsPlayed(const engine::RecordingAudio& audio) {
    std::vector<std::string> files;
    for (auto& c : audio.calls)
        if (c.op == "playEffect") files.push_back(c.file);
    return files;
}

#include "game/app/globals.h"
#include "game_harness.h"

// The harness with the game's process-wide flags back at their load values.
class ShellHarness : public GameHarness {
protected:
    void SetUp() override {
        GameHarness::SetUp();
        whichLevel = 0;
        Music = 1;
        SFX = 0;
        isIphone5 = false;
    }
};
