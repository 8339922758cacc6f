// The Windows side of the platform calls, on the Windows API. File names arrive as UTF-8 and
// reach the API as UTF-16, so a folder such as "Nómina" opens whatever the system's code page.
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <new>
#include <optional>
#include <string>

#include "plataforma.h"
#include "utf16.h"

namespace plataforma {

LocalTime Now() {
  SYSTEMTIME now{};
  GetLocalTime(&now);
  return {now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond, now.wMilliseconds};
}

namespace {

bool EndsInSeparator(const std::string& name) {
  return !name.empty() && (name.back() == '\\' || name.back() == '/');
}

// The UTF-16 name handed to the API, or nothing for a name that no file can have: empty, not
// valid UTF-8, or holding a NUL (which would end the name early inside the API). A name near the
// classic limit of 260 characters (folders stop 12 short of it) is made absolute and given the
// \\?\ prefix, which lifts that limit on every Windows version.
std::optional<std::wstring> ApiName(const std::string& name) {
  if (name.empty() || name.find('\0') != std::string::npos) return std::nullopt;
  std::optional<std::wstring> wide = utf16::FromUtf8(name);
  if (!wide || wide->size() < MAX_PATH - 12 || wide->rfind(LR"(\\?\)", 0) == 0) return wide;
  const DWORD size = GetFullPathNameW(wide->c_str(), 0, nullptr, nullptr);
  if (size == 0) return wide;
  std::wstring full(size, L'\0');
  const DWORD length = GetFullPathNameW(wide->c_str(), size, full.data(), nullptr);
  if (length == 0 || length >= size) return wide;
  full.resize(length);
  if (full.rfind(LR"(\\)", 0) == 0) return LR"(\\?\UNC\)" + full.substr(2);  // \\server\share\...
  return LR"(\\?\)" + full;
}

// Kernel handles are small positive multiples of four: moved up by two they never meet 1 (the
// standard input) nor the "not open" values 0 and -1.
Handle FromApi(HANDLE h) {
  return static_cast<Handle>(reinterpret_cast<std::uintptr_t>(h)) + 2;
}

HANDLE ToApi(Handle h) {
  if (h == 1) return GetStdHandle(STD_INPUT_HANDLE);
  if (h < 2) return INVALID_HANDLE_VALUE;
  return reinterpret_cast<HANDLE>(static_cast<std::uintptr_t>(h - 2));
}

std::int64_t Move(Handle h, std::int64_t distance, DWORD from) {
  LARGE_INTEGER to{};
  to.QuadPart = distance;
  LARGE_INTEGER now{};
  if (!SetFilePointerEx(ToApi(h), to, &now, from)) return -1;
  return now.QuadPart;
}

}  // namespace

bool MatchesFile(const std::string& name) {
  if (EndsInSeparator(name)) return false;
  const std::optional<std::wstring> wide = ApiName(name);
  if (!wide) return false;
  // The wildcards * and ? are the API's own, in the last part of the name.
  WIN32_FIND_DATAW entry{};
  const HANDLE find = FindFirstFileW(wide->c_str(), &entry);
  if (find == INVALID_HANDLE_VALUE) return false;
  bool found = false;
  do {
    found = (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
  } while (!found && FindNextFileW(find, &entry));
  FindClose(find);
  return found;
}

std::string FirstMatch(const std::string& pattern) {
  if (EndsInSeparator(pattern)) return {};
  const std::optional<std::wstring> wide = ApiName(pattern);
  if (!wide) return {};
  WIN32_FIND_DATAW entry{};
  const HANDLE find = FindFirstFileW(wide->c_str(), &entry);
  if (find == INVALID_HANDLE_VALUE) return {};
  std::wstring first;
  do {
    if ((entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) continue;
    const std::wstring found = entry.cFileName;
    // Name order as the system sorts names: letters alike in either case.
    if (first.empty() ||
        CompareStringOrdinal(found.c_str(), -1, first.c_str(), -1, TRUE) == CSTR_LESS_THAN)
      first = found;
  } while (FindNextFileW(find, &entry));
  FindClose(find);
  if (first.empty()) return {};
  // The folder as the pattern wrote it: up to its last separator or drive colon.
  const auto end = pattern.find_last_of("\\/:");
  return (end == std::string::npos ? std::string() : pattern.substr(0, end + 1)) +
         utf16::ToUtf8(first);
}

namespace {

// The volume and index that tell one file from every other, or nothing when it cannot be opened.
std::optional<std::pair<DWORD, std::uint64_t>> FileIdentity(const std::string& name) {
  const std::optional<std::wstring> wide = ApiName(name);
  if (!wide) return std::nullopt;
  const HANDLE h =
      CreateFileW(wide->c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                  OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (h == INVALID_HANDLE_VALUE) return std::nullopt;
  BY_HANDLE_FILE_INFORMATION info{};
  const bool ok = GetFileInformationByHandle(h, &info) != 0;
  CloseHandle(h);
  if (!ok) return std::nullopt;
  return std::make_pair(
      info.dwVolumeSerialNumber,
      (static_cast<std::uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow);
}

}  // namespace

bool SameFile(const std::string& a, const std::string& b) {
  const auto ia = FileIdentity(a);
  return ia && ia == FileIdentity(b);
}

namespace {

// The error a failed open leaves for `LastError`: a folder says so rather than "access denied",
// which is what opening one as a file gives.
Handle FailedOpen(const std::optional<std::wstring>& wide, DWORD error) {
  if (wide && (error == ERROR_ACCESS_DENIED || error == ERROR_INVALID_NAME)) {
    const DWORD attributes = GetFileAttributesW(wide->c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
      error = ERROR_DIRECTORY;
  }
  SetLastError(error);
  return -1;
}

}  // namespace

// Only files on disk are opened (below), and opening them never waits: there is no flag to watch.
std::optional<LocalTime> ModifiedTime(const std::string& name) {
  const std::optional<std::wstring> wide = ApiName(name);
  WIN32_FILE_ATTRIBUTE_DATA data{};
  if (!wide || !GetFileAttributesExW(wide->c_str(), GetFileExInfoStandard, &data))
    return std::nullopt;
  SYSTEMTIME utc{};
  SYSTEMTIME local{};
  if (!FileTimeToSystemTime(&data.ftLastWriteTime, &utc) ||
      !SystemTimeToTzSpecificLocalTime(nullptr, &utc, &local))
    return std::nullopt;
  return LocalTime{local.wYear,   local.wMonth,  local.wDay, local.wHour,
                   local.wMinute, local.wSecond, 0};
}

Handle OpenRead(const std::string& name, const std::atomic<bool>* /*cancel*/) {
  const std::optional<std::wstring> wide = ApiName(name);
  if (EndsInSeparator(name) || !wide) return FailedOpen(wide, ERROR_INVALID_NAME);
  // Read-only, and other programs may go on reading and writing the file meanwhile.
  const HANDLE h =
      CreateFileW(wide->c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
  if (h == INVALID_HANDLE_VALUE) return FailedOpen(wide, GetLastError());
  // Only a file on disk is a results file: not a folder, nor a device such as CON or NUL, which
  // would read as empty or wait for the keyboard.
  BY_HANDLE_FILE_INFORMATION info{};
  const bool disk = GetFileType(h) == FILE_TYPE_DISK;
  if (!disk || !GetFileInformationByHandle(h, &info) ||
      (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    DWORD error = GetLastError();
    if (!disk)
      error = ERROR_BAD_FILE_TYPE;
    else if ((info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
      error = ERROR_DIRECTORY;
    CloseHandle(h);
    SetLastError(error);
    return -1;
  }
  return FromApi(h);
}

std::int64_t Read(Handle h, char* into, std::int64_t count, const std::atomic<bool>* cancel) {
  const HANDLE handle = ToApi(h);
  if (handle == INVALID_HANDLE_VALUE || handle == nullptr || count < 0) {
    SetLastError(ERROR_INVALID_HANDLE);
    return -1;
  }
  // Ctrl-C reaches the program on a thread of its own, which cannot wake a read that waits on a
  // pipe: the pipe is looked at until it holds something, has ended or `cancel` turns true.
  if (cancel != nullptr && GetFileType(handle) == FILE_TYPE_PIPE) {
    for (;;) {
      if (cancel->load()) return kInterrupted;
      DWORD waiting = 0;
      if (!PeekNamedPipe(handle, nullptr, 0, nullptr, &waiting, nullptr) || waiting > 0) break;
      Sleep(10);
    }
  }
  const auto wanted = static_cast<DWORD>(std::min<std::int64_t>(count, 1 << 30));
  DWORD read = 0;
  if (ReadFile(handle, into, wanted, &read, nullptr)) return read;
  // A pipe whose writer has gone has simply ended.
  return GetLastError() == ERROR_BROKEN_PIPE ? 0 : -1;
}

std::int64_t SeekTo(Handle h, std::int64_t offset) {
  return Move(h, offset, FILE_BEGIN);
}
std::int64_t SeekEnd(Handle h) {
  return Move(h, 0, FILE_END);
}
std::int64_t Offset(Handle h) {
  return Move(h, 0, FILE_CURRENT);
}
void Close(Handle h) {
  if (h > 1) CloseHandle(ToApi(h));
}

int LastError() {
  return static_cast<int>(GetLastError());
}

std::string ErrorText(int error) {
  switch (static_cast<DWORD>(error)) {
    case ERROR_FILE_NOT_FOUND:
      return "no existe";
    case ERROR_PATH_NOT_FOUND:
      return "no existe la carpeta que lo contiene";
    case ERROR_INVALID_DRIVE:
      return "no existe la unidad";
    case ERROR_ACCESS_DENIED:
      return "sin permiso";
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
      return "otro programa lo tiene abierto y no deja leerlo";
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return "no queda espacio en el disco";
    case ERROR_INVALID_NAME:
      return "el nombre no es válido";
    case ERROR_DIRECTORY:
      return "es una carpeta";
    case ERROR_FILENAME_EXCED_RANGE:
      return "el nombre es demasiado largo";
    case ERROR_TOO_MANY_OPEN_FILES:
      return "demasiados archivos abiertos";
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
      return "no hay memoria suficiente";
    case ERROR_WRITE_PROTECT:
      return "el disco está protegido contra escritura";
    case ERROR_NOT_READY:
      return "la unidad no está lista";
    case ERROR_CRC:
    case ERROR_IO_DEVICE:
      return "error de entrada o salida del dispositivo";
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
      return "no se encuentra la ruta de red";
    case ERROR_NETNAME_DELETED:
    case ERROR_UNEXP_NET_ERR:
      return "se perdió la conexión de red";
    case ERROR_BROKEN_PIPE:
    case ERROR_NO_DATA:
      return "la tubería se ha cerrado";
    case ERROR_BAD_FILE_TYPE:
      return "no es un archivo en disco";
    case ERROR_CANT_RESOLVE_FILENAME:
      return "demasiados enlaces simbólicos en la ruta";
    case ERROR_INVALID_HANDLE:
      return "el archivo no está abierto";
    default:
      break;
  }
  return "error del sistema número " + std::to_string(error);
}

void* AllocateLarge(std::size_t bytes) {
  void* p = VirtualAlloc(nullptr, bytes, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
  if (p == nullptr) throw std::bad_alloc();
  return p;
}

void FreeLarge(void* memory, std::size_t) {
  if (memory != nullptr) VirtualFree(memory, 0, MEM_RELEASE);
}

}  // namespace plataforma
