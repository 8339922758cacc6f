#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <poll.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <new>

#include "plataforma.h"

namespace plataforma {

LocalTime Now() {
  timeval tv{};
  gettimeofday(&tv, nullptr);
  const time_t seconds = tv.tv_sec;
  tm local{};
  localtime_r(&seconds, &local);
  return {local.tm_year + 1900,
          local.tm_mon + 1,
          local.tm_mday,
          local.tm_hour,
          local.tm_min,
          local.tm_sec,
          static_cast<int>(tv.tv_usec / 1000)};
}

std::optional<LocalTime> ModifiedTime(const std::string& name) {
  struct stat st {};
  if (stat(name.c_str(), &st) != 0) return std::nullopt;
  tm local{};
  localtime_r(&st.st_mtime, &local);
  return LocalTime{local.tm_year + 1900,
                   local.tm_mon + 1,
                   local.tm_mday,
                   local.tm_hour,
                   local.tm_min,
                   local.tm_sec,
                   0};
}

namespace {

bool IsRegularFile(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

}  // namespace

bool MatchesFile(const std::string& name) {
  if (name.empty() || name.back() == '\\' || name.back() == '/') return false;
  const auto slash = name.find_last_of('/');
  const std::string leaf = slash == std::string::npos ? name : name.substr(slash + 1);
  if (leaf.find_first_of("*?") == std::string::npos) return IsRegularFile(name);

  // Wildcards apply to the last component only, as on Windows.
  const std::string folder = slash == std::string::npos ? "." : name.substr(0, slash + 1);
  DIR* dir = opendir(folder.c_str());
  if (dir == nullptr) return false;
  bool found = false;
  while (!found) {
    const dirent* entry = readdir(dir);
    if (entry == nullptr) break;
    const std::string entryName = entry->d_name;
    if (entryName == "." || entryName == "..") continue;
    if (fnmatch(leaf.c_str(), entryName.c_str(), FNM_NOESCAPE) != 0) continue;
    found = IsRegularFile((folder == "." && slash == std::string::npos ? "" : folder) + entryName);
  }
  closedir(dir);
  return found;
}

std::string FirstMatch(const std::string& pattern) {
  if (pattern.empty() || pattern.back() == '/') return {};
  const auto slash = pattern.find_last_of('/');
  const std::string leaf = slash == std::string::npos ? pattern : pattern.substr(slash + 1);
  if (leaf.find_first_of("*?") == std::string::npos)
    return IsRegularFile(pattern) ? pattern : std::string();
  const std::string folder =
      slash == std::string::npos ? std::string() : pattern.substr(0, slash + 1);
  DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
  if (dir == nullptr) return {};
  std::string first;
  while (const dirent* entry = readdir(dir)) {
    const std::string entryName = entry->d_name;
    if (entryName == "." || entryName == "..") continue;
    if (fnmatch(leaf.c_str(), entryName.c_str(), FNM_NOESCAPE) != 0) continue;
    if ((first.empty() || entryName < first) && IsRegularFile(folder + entryName))
      first = entryName;
  }
  closedir(dir);
  return first.empty() ? std::string() : folder + first;
}

bool SameFile(const std::string& a, const std::string& b) {
  struct stat sa {
  }, sb{};
  return stat(a.c_str(), &sa) == 0 && stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
         sa.st_ino == sb.st_ino;
}

// How long a wait for input goes without looking at the cancel flag. A signal that sets the flag
// normally ends the wait at once (its handler is installed without SA_RESTART); this bounds the
// delay when it comes just before the wait begins.
constexpr int kVigilanciaMs = 20;

namespace {

// Waits until the named pipe open without blocking at `fd` has had a writer (it brings data, or
// it has come and gone), or until `cancel` reads true.
void EsperaEscritor(int fd, const std::atomic<bool>& cancel) {
  while (!cancel.load()) {
    pollfd espera{fd, POLLIN, 0};
    if (poll(&espera, 1, kVigilanciaMs) > 0) return;
  }
}

}  // namespace

Handle OpenRead(const std::string& name, const std::atomic<bool>* cancel) {
  // A blocking open of a named pipe waits for a writer where no flag can be looked at: with a flag
  // to watch, the pipe is opened at once and its writer waited for here.
  const int flags = O_RDONLY | O_CLOEXEC | (cancel != nullptr ? O_NONBLOCK : 0);
  const int fd = open(name.c_str(), flags);
  if (fd < 0) return -1;
  struct stat st {};
  if (fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {  // a folder is not a results file
    const int error = S_ISDIR(st.st_mode) ? EISDIR : errno;
    close(fd);
    errno = error;  // for `LastError`
    return -1;
  }
  if (cancel != nullptr && S_ISFIFO(st.st_mode)) EsperaEscritor(fd, *cancel);
  // Reads block as usual, except from a pipe whose writer never came: those watch the flag, which
  // reads true for the rest of the run, and a blocking read would take the missing writer for the
  // end of the data.
  if (cancel == nullptr || !cancel->load()) fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  posix_fadvise(fd, 0, 0, POSIX_FADV_SEQUENTIAL);
  return fd + 2;  // keep handles above 1, which stands for the standard input
}

namespace {
int Fd(Handle h) {
  return h == 1 ? 0 : static_cast<int>(h - 2);
}
}  // namespace

std::int64_t Read(Handle h, char* into, std::int64_t count, const std::atomic<bool>* cancel) {
  const int fd = Fd(h);
  for (;;) {
    if (cancel != nullptr) {
      if (cancel->load()) return kInterrupted;
      pollfd espera{fd, POLLIN, 0};
      const int r = poll(&espera, 1, kVigilanciaMs);
      if (r == 0 || (r < 0 && errno == EINTR)) continue;
    }
    const ssize_t n = read(fd, into, static_cast<size_t>(count));
    if (n >= 0) return n;
    if (errno != EINTR && errno != EAGAIN) return -1;
  }
}

std::int64_t SeekTo(Handle h, std::int64_t offset) {
  return lseek(Fd(h), offset, SEEK_SET);
}
std::int64_t SeekEnd(Handle h) {
  return lseek(Fd(h), 0, SEEK_END);
}
std::int64_t Offset(Handle h) {
  return lseek(Fd(h), 0, SEEK_CUR);
}
void Close(Handle h) {
  if (h > 1) close(Fd(h));
}

int LastError() {
  return errno;
}

std::string ErrorText(int error) {
  return ErrnoText(error);
}

namespace {

constexpr std::size_t kPaginaGrande = std::size_t{2} << 20;

}  // namespace

void* AllocateLarge(std::size_t bytes) {
  if (bytes < kPaginaGrande / 2) {
    void* p = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED) throw std::bad_alloc();
    return p;
  }
  // Huge pages need an aligned start: a page more is mapped and what lies outside the aligned
  // range is given back at once.
  const std::size_t total = bytes + kPaginaGrande;
  void* p = mmap(nullptr, total, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (p == MAP_FAILED) throw std::bad_alloc();
  const auto inicio = reinterpret_cast<std::uintptr_t>(p);
  const std::uintptr_t alineado = (inicio + kPaginaGrande - 1) & ~(kPaginaGrande - 1);
  if (alineado > inicio) munmap(p, alineado - inicio);
  const std::uintptr_t fin = inicio + total;
  const std::uintptr_t finUsado = (alineado + bytes + 4095) & ~std::uintptr_t{4095};
  if (fin > finUsado) munmap(reinterpret_cast<void*>(finUsado), fin - finUsado);
  madvise(reinterpret_cast<void*>(alineado), bytes, MADV_HUGEPAGE);  // a hint: ignored if refused
  return reinterpret_cast<void*>(alineado);
}

void FreeLarge(void* memory, std::size_t bytes) {
  if (memory != nullptr) munmap(memory, bytes);
}

}  // namespace plataforma
