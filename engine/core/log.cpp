#include "engine/core/log.h"

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#ifdef __ANDROID__
#include <android/log.h>
#endif

namespace engine {

void deliver(const std::string& line);

namespace {
bool gConsole = true;
FILE* gFile = nullptr;
std::string gFilePath;
bool gFileFailed = false;
LogCapture* gCapture = nullptr;

std::string format(const char* fmt, va_list args) {
    va_list copy;
    va_copy(copy, args);
    const int n = std::vsnprintf(nullptr, 0, fmt, copy);
    va_end(copy);
    if (n <= 0) return {};
    std::string line(static_cast<size_t>(n), '\0');
    std::vsnprintf(line.data(), line.size() + 1, fmt, args);
    return line;
}

void emit(const char* tag, const std::string& line) {
    if (gConsole) {
#ifdef __ANDROID__
        __android_log_print(ANDROID_LOG_DEBUG, tag ? tag : "game", "%s", line.c_str());
#else
        if (tag)
            std::fprintf(stderr, "[%s] %s\n", tag, line.c_str());
        else
            std::fprintf(stderr, "%s\n", line.c_str());
#endif
    }
    deliver(line);
}
}  // namespace

void deliver(const std::string& line) {
    if (gFile && !gFileFailed &&
        (std::fprintf(gFile, "%s\n", line.c_str()) < 0 || std::fflush(gFile) != 0)) {
        // Said once, on stderr: the log itself is what failed.
        gFileFailed = true;
        std::fprintf(stderr, "Cannot write the log file \"%s\": %s; no more lines go to it\n",
                     gFilePath.c_str(), std::strerror(errno));
    }
    for (LogCapture* c = gCapture; c; c = c->outer_) c->lines_.push_back(line);
}

void log(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    const std::string line = format(fmt, args);
    va_end(args);
    emit(nullptr, line);
}

void logTagged(const char* tag, const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    const std::string line = format(fmt, args);
    va_end(args);
    emit(tag, line);
}

void setConsoleLog(bool on) {
    gConsole = on;
}

bool setLogFile(const std::string& path) {
    if (gFile) std::fclose(gFile);
    gFile = nullptr;
    gFilePath = path;
    gFileFailed = false;
    if (path.empty()) return true;
    gFile = std::fopen(path.c_str(), "w");
    return gFile != nullptr;
}

bool logFileFailed() {
    return gFileFailed;
}

LogCapture::LogCapture() : outer_(gCapture) {
    gCapture = this;
}

LogCapture::~LogCapture() {
    // Captures end in the reverse order of their start (they live on the stack or in fixtures).
    for (LogCapture** link = &gCapture; *link; link = &(*link)->outer_) {
        if (*link == this) {
            *link = outer_;
            break;
        }
    }
}

int LogCapture::count(std::string_view exact) const {
    int n = 0;
    for (auto& l : lines_) n += l == exact ? 1 : 0;
    return n;
}

int LogCapture::countContaining(std::string_view part) const {
    int n = 0;
    for (auto& l : lines_) n += l.find(part) != std::string::npos ? 1 : 0;
    return n;
}

}  // namespace engine
