// The few calls that reach the operating system: the local clock, the file-exists test and the
// read-only file access of the file stream. One implementation per platform (POSIX, Windows).
// File names are the platform's own: UTF-8 bytes here, converted to UTF-16 on Windows.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace plataforma {

struct LocalTime {
  int year, month, day;
  int hour, minute, second, millisecond;
};

LocalTime Now();
// When the file `name` was last written, in local time; nothing when it cannot be told (no such
// file, the standard input).
std::optional<LocalTime> ModifiedTime(const std::string& name);

// True when `name` (which may hold the wildcards * and ?) matches at least one existing file that
// is not a directory.
bool MatchesFile(const std::string& name);

// The first existing file (not a directory) that `pattern` matches, in name order, as the folder
// part of the pattern followed by the file's name; "" when none matches. A name without wildcards
// matches only itself.
std::string FirstMatch(const std::string& pattern);

// True when both names lead to one and the same existing file (links, other spellings and
// relative names included).
bool SameFile(const std::string& a, const std::string& b);

// A file opened read-only that does not deny other processes read or write access. Handles are
// positive; -1 means that the open failed. A named pipe (FIFO) waits for its writer, and with
// `cancel` given it watches the flag meanwhile: when it turns true first, the pipe is handed over
// open all the same, still without a writer, so that the caller ends as it does when a read is
// cancelled (reads that watch the flag give nothing).
using Handle = std::int64_t;
Handle OpenRead(const std::string& name, const std::atomic<bool>* cancel = nullptr);
// Bytes read, 0 at the end of the file, -1 on a read error (`LastError` tells which), or
// `kInterrupted` when `cancel` is given and reads true before any byte came: a read that would
// wait (a pipe with nothing in it) watches `cancel` while it waits and gives up within a few
// milliseconds of its turning true, whatever woke or did not wake the process.
inline constexpr std::int64_t kInterrupted = -2;
std::int64_t Read(Handle h, char* into, std::int64_t count,
                  const std::atomic<bool>* cancel = nullptr);
// Moves the offset; returns the new offset, or -1.
std::int64_t SeekTo(Handle h, std::int64_t offset);
std::int64_t SeekEnd(Handle h);
std::int64_t Offset(Handle h);
void Close(Handle h);

// The error number of the last call that failed in this thread (the `errno` of POSIX, the
// `GetLastError` of Windows), and its description in Spanish (UTF-8), short enough to follow a
// colon: "no existe", "es una carpeta", "sin permiso". A number without a text of its own is
// given as "error del sistema número N".
int LastError();
std::string ErrorText(int error);

// Zeroed memory for a large table, taken from the system directly: on Linux in huge pages where
// the system grants them, so that filling it costs a page fault per 2 MB rather than per 4 KB.
// Throws std::bad_alloc when refused. `FreeLarge` gives it back, told the same size.
void* AllocateLarge(std::size_t bytes);
void FreeLarge(void* memory, std::size_t bytes);

// The description in Spanish of a C library error number (`errno`), on every platform: the C
// runtime of Windows sets these numbers too (for `_write`, say).
std::string ErrnoText(int error);

}  // namespace plataforma
