#include "engine/core/log.h"

#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <mutex>

#ifdef __ANDROID__
#include <android/log.h>
#endif

namespace engine {

void deliver(const char* line);

namespace {
// Any thread may log, and a host may set the file from any thread (one that rotates its log):
// the file, its state and the captures are used under this lock, so a line is written whole to
// the file that is open, and a close never meets a write.
std::mutex& fileLock() {
    static std::mutex* lock = new std::mutex;  // never destroyed: threads may log at exit
    return *lock;
}
std::atomic<bool> gConsole{true};
FILE* gFile = nullptr;
std::string gFilePath;
bool gFileFailed = false;
LogCapture* gCapture = nullptr;

// A line is formatted on the stack when it fits (the game logs in the middle of play, and a
// frame does not go to the heap for it), else on the heap.
constexpr size_t kShortLine = 512;

struct Line {
    char shortText[kShortLine];
    std::string longText;
    const char* text = shortText;
};

void format(Line& line, const char* fmt, va_list args) {
    va_list copy;
    va_copy(copy, args);
    const int n = std::vsnprintf(line.shortText, sizeof line.shortText, fmt, copy);
    va_end(copy);
    if (n < 0) {
        line.shortText[0] = '\0';
    } else if (static_cast<size_t>(n) >= sizeof line.shortText) {
        line.longText.assign(static_cast<size_t>(n), '\0');
        std::vsnprintf(line.longText.data(), line.longText.size() + 1, fmt, args);
        line.text = line.longText.c_str();
    }
}

void emit(const char* tag, const char* line) {
    if (gConsole) {
#ifdef __ANDROID__
        __android_log_print(ANDROID_LOG_DEBUG, tag ? tag : "game", "%s", line);
#else
        if (tag)
            std::fprintf(stderr, "[%s] %s\n", tag, line);
        else
            std::fprintf(stderr, "%s\n", line);
#endif
    }
    deliver(line);
}
}  // namespace

void deliver(const char* line) {
    std::lock_guard<std::mutex> lock(fileLock());
    if (gFile && !gFileFailed &&
        (std::fprintf(gFile, "%s\n", line) < 0 || std::fflush(gFile) != 0)) {
        // Said once, on stderr: the log itself is what failed.
        gFileFailed = true;
        std::fprintf(stderr, "Cannot write the log file \"%s\": %s; no more lines go to it\n",
                     gFilePath.c_str(), std::strerror(errno));
    }
    for (LogCapture* c = gCapture; c; c = c->outer_) c->lines_.emplace_back(line);
}

void log(const char* fmt, ...) {
    Line line;
    va_list args;
    va_start(args, fmt);
    format(line, fmt, args);
    va_end(args);
    emit(nullptr, line.text);
}

void logTagged(const char* tag, const char* fmt, ...) {
    Line line;
    va_list args;
    va_start(args, fmt);
    format(line, fmt, args);
    va_end(args);
    emit(tag, line.text);
}

void setConsoleLog(bool on) {
    gConsole = on;
}

bool setLogFile(const std::string& path) {
    std::lock_guard<std::mutex> lock(fileLock());
    if (gFile) std::fclose(gFile);
    gFile = nullptr;
    gFilePath = path;
    gFileFailed = false;
    if (path.empty()) return true;
    gFile = std::fopen(path.c_str(), "w");
    return gFile != nullptr;
}

bool logFileFailed() {
    std::lock_guard<std::mutex> lock(fileLock());
    return gFileFailed;
}

LogCapture::LogCapture() {
    std::lock_guard<std::mutex> lock(fileLock());
    outer_ = gCapture;
    gCapture = this;
}

LogCapture::~LogCapture() {
    std::lock_guard<std::mutex> lock(fileLock());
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
