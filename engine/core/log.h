// printf-style log lines, each exactly as formatted, to the console (the Android log on Android),
// and to a file or a test capture when asked.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logTagged(const char* tag, const char* format, ...) __attribute__((format(printf, 2, 3)));

void setConsoleLog(bool on);
// Appends every line to the file; an empty path closes it. Returns false if it cannot be opened.
bool setLogFile(const std::string& path);
// True once a line could not be written to the log file (a full disk, /dev/full). The first such
// failure is reported on stderr, once; no more lines go to that file.
bool logFileFailed();

// Collects the lines logged while it lives. Captures nest: each one alive hears every line.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& lines() const { return lines_; }
    int count(std::string_view exactLine) const;
    int countContaining(std::string_view part) const;
    bool contains(std::string_view exactLine) const { return count(exactLine) > 0; }
    void clear() { lines_.clear(); }

private:
    friend void deliver(const char* line);
    std::vector<std::string> lines_;
    LogCapture* outer_ = nullptr;
};

}  // namespace engine
