// Files read from and written into folders the game does not control: reads take only regular
// files of a bounded size (never a device, a pipe or a folder), and new files are created
// exclusively, never through a symbolic link, then renamed into place.
#pragma once

#include <cstddef>
#include <string>

namespace engine {

enum class ReadOutcome { Read, Missing, TooLarge, Unreadable };

// Reads the whole of a regular file of at most `limit` bytes into text. Anything but Read comes
// with a reason in error ("not a regular file", "larger than 1 MB", the system's message).
ReadOutcome readRegularFile(const std::string& path, size_t limit, std::string& text,
                            std::string& error);

// "64 KB", "1 MB": a limit as a person reads it.
std::string sizeText(size_t bytes);

// Creates a new, empty file with a name of its own beside `path` (same folder, so a rename onto
// path is atomic), exclusively and never through a link. Returns its descriptor and sets
// tempPath, or -1 with errno set. The file stays locked until the descriptor is closed.
int createTempBeside(const std::string& path, std::string& tempPath);

// Removes a temporary file that createTempBeside made and a crash left behind, and only such a
// file: one that a live process (this or another) is still writing is locked and stays. A
// symbolic link at the name is removed itself, never what it points to.
void removeAbandonedTemp(const std::string& tempPath);

// True when path may be replaced by a rename: nothing is there, or a regular file, or a symbolic
// link (the rename replaces the link, never what it points to). False with the reason otherwise
// (a device, a folder, a pipe).
bool mayReplace(const std::string& path, std::string& error);

// Flushes a folder's entries to disk, so a rename in it survives a power cut.
void syncFolderOf(const std::string& path);

}  // namespace engine
