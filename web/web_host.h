// The host in a browser: answers the game's host calls as the stand-in host does (a log line
// for each, the rewarded video closes after a second), and offers the saved picture as a
// download when the game shares it.
#pragma once

#include <string>

#include "engine/services/host_calls.h"
#include "host/stand_in_host.h"

namespace web {

class WebHost : public engine::HostCalls {
public:
    explicit WebHost(host::HostAnswers answers) : standIn_(std::move(answers)) {}

    void callStaticVoid(const std::string& classPath, const std::string& method,
                        const std::string& signature) override;

private:
    host::StandInHost standIn_;  // the answers and log lines of the desktop runner's host
};

}  // namespace web
