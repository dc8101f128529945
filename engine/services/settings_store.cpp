#include "engine/services/settings_store.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/log.h"

namespace engine {

namespace {

constexpr const char* kHeader = "tidy-settings 1";

// Keys are written with spaces, newlines and '%' escaped, so any key survives a round trip.
std::string encodeKey(const std::string& key) {
    std::string out;
    for (unsigned char c : key) {
        if (c <= ' ' || c == '%' || c == 0x7f) {
            char buf[4];
            std::snprintf(buf, sizeof buf, "%%%02X", c);
            out += buf;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

bool decodeKey(const std::string& in, std::string& out) {
    out.clear();
    for (size_t i = 0; i < in.size(); ++i) {
        if (in[i] != '%') {
            out += in[i];
            continue;
        }
        if (i + 2 >= in.size()) return false;
        char hex[3] = {in[i + 1], in[i + 2], 0};
        char* end = nullptr;
        const long v = std::strtol(hex, &end, 16);
        if (end != hex + 2) return false;
        out += static_cast<char>(v);
        i += 2;
    }
    return !out.empty();
}

// Parses the whole file or nothing: a file with any bad line counts as corrupt.
bool parse(const std::string& text, std::map<std::string, std::variant<bool, float>>& values) {
    std::istringstream in(text);
    std::string line;
    if (!std::getline(in, line) || line != kHeader) return false;
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        std::istringstream fields(line);
        std::string type, rawKey, value, extra;
        if (!(fields >> type >> rawKey >> value) || (fields >> extra)) return false;
        std::string key;
        if (!decodeKey(rawKey, key)) return false;
        if (type == "b" && (value == "0" || value == "1")) {
            values[key] = value == "1";
        } else if (type == "f") {
            char* end = nullptr;
            errno = 0;
            const float f = std::strtof(value.c_str(), &end);
            if (end != value.c_str() + value.size() || errno == ERANGE) return false;
            values[key] = f;
        } else {
            return false;
        }
    }
    return true;
}

bool writeAll(int fd, const std::string& data) {
    size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

void syncFolder(const std::string& path) {
    const std::string dir = std::filesystem::path(path).parent_path().string();
    const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

void SettingsStore::open(const std::string& path) {
    values_.clear();
    path_ = path;
    if (path_.empty()) return;
    std::ifstream file(path_, std::ios::binary);
    if (!file) return;  // a missing file reads as empty
    std::ostringstream text;
    text << file.rdbuf();
    if (parse(text.str(), values_)) return;
    values_.clear();
    const std::string aside = path_ + ".corrupt";
    std::error_code ec;
    std::filesystem::rename(path_, aside, ec);
    log("Settings file \"%s\" is unreadable; it was set aside as \"%s\"", path_.c_str(),
        aside.c_str());
}

bool SettingsStore::getBool(const std::string& key, bool fallback) const {
    auto it = values_.find(key);
    if (it == values_.end() || !std::holds_alternative<bool>(it->second)) return fallback;
    return std::get<bool>(it->second);
}

void SettingsStore::setBool(const std::string& key, bool value) {
    if (!key.empty()) values_[key] = value;
}

float SettingsStore::getFloat(const std::string& key, float fallback) const {
    auto it = values_.find(key);
    if (it == values_.end() || !std::holds_alternative<float>(it->second)) return fallback;
    return std::get<float>(it->second);
}

void SettingsStore::setFloat(const std::string& key, float value) {
    if (!key.empty()) values_[key] = value;
}

bool SettingsStore::flush() {
    if (path_.empty()) return true;
    std::string data = std::string(kHeader) + "\n";
    for (const auto& [key, value] : values_) {
        char buf[64];
        if (std::holds_alternative<bool>(value))
            std::snprintf(buf, sizeof buf, " %d\n", std::get<bool>(value) ? 1 : 0);
        else
            std::snprintf(buf, sizeof buf, " %.9g\n", static_cast<double>(std::get<float>(value)));
        data += (std::holds_alternative<bool>(value) ? "b " : "f ") + encodeKey(key) + buf;
    }
    // Temporary file in the same folder, synced, then renamed over the old one.
    const std::string temp = path_ + ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        log("Cannot write settings \"%s\": %s", temp.c_str(), std::strerror(errno));
        return false;
    }
    const bool ok = writeAll(fd, data) && ::fsync(fd) == 0;
    ::close(fd);
    if (!ok || std::rename(temp.c_str(), path_.c_str()) != 0) {
        log("Cannot write settings \"%s\": %s", path_.c_str(), std::strerror(errno));
        ::unlink(temp.c_str());
        return false;
    }
    syncFolder(path_);
    return true;
}

}  // namespace engine
