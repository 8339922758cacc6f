// Runs the batch command for the tests: a command-line tail in, what it wrote to its standard
// output and error (in order) and its exit status out. On POSIX the tail goes through the shell;
// on Windows it is the tail of the command line that the program splits itself. `Cita` quotes
// one argument for either, so that any byte of a file name reaches the program as it is.
#pragma once

#include <cstdio>
#include <string>

#ifdef _WIN32
#include <windows.h>

#include "utf16.h"
#else
#include <sys/wait.h>
#endif

struct Salida {
  std::string out;
  int status;
};

#ifdef _WIN32

// The command-line rules of Windows programs: inside quotes, backslashes are literal except
// before a quote, where each needs doubling.
inline std::string Cita(const std::string& arg) {
  std::string quoted = "\"";
  std::size_t backslashes = 0;
  for (const char c : arg) {
    if (c == '\\') {
      ++backslashes;
      continue;
    }
    quoted.append(c == '"' ? 2 * backslashes + 1 : backslashes, '\\');
    backslashes = 0;
    quoted += c;
  }
  quoted.append(2 * backslashes, '\\');
  return quoted + "\"";
}

inline Salida Ejecuta(const std::string& args) {
  SECURITY_ATTRIBUTES heredable{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  HANDLE lectura = nullptr;
  HANDLE escritura = nullptr;
  if (!CreatePipe(&lectura, &escritura, &heredable, 0)) return {"CreatePipe", -1};
  SetHandleInformation(lectura, HANDLE_FLAG_INHERIT, 0);

  STARTUPINFOW inicio{};
  inicio.cb = sizeof inicio;
  inicio.dwFlags = STARTF_USESTDHANDLES;
  inicio.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
  inicio.hStdOutput = escritura;
  inicio.hStdError = escritura;
  std::wstring linea = L"\"" + utf16::FromUtf8(CLI_PATH).value_or(L"") + L"\" " +
                       utf16::FromUtf8(args).value_or(L"?");
  PROCESS_INFORMATION proceso{};
  const BOOL creado = CreateProcessW(nullptr, linea.data(), nullptr, nullptr, TRUE, 0, nullptr,
                                     nullptr, &inicio, &proceso);
  CloseHandle(escritura);
  if (!creado) {
    CloseHandle(lectura);
    return {"CreateProcessW", -1};
  }
  std::string out;
  char buffer[4096];
  for (DWORD n = 0; ReadFile(lectura, buffer, sizeof buffer, &n, nullptr) && n > 0;)
    out.append(buffer, n);
  CloseHandle(lectura);
  WaitForSingleObject(proceso.hProcess, INFINITE);
  DWORD status = 0;
  GetExitCodeProcess(proceso.hProcess, &status);
  CloseHandle(proceso.hThread);
  CloseHandle(proceso.hProcess);
  return {out, static_cast<int>(status)};
}

#else

inline std::string Cita(const std::string& arg) {
  std::string quoted = "'";
  for (const char c : arg) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// A whole shell command line run: what it wrote and its exit status.
inline Salida EjecutaShell(const std::string& command) {
  FILE* pipe = popen(command.c_str(), "r");
  std::string out;
  char buffer[4096];
  for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
  const int status = pclose(pipe);
  return {out, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

inline Salida Ejecuta(const std::string& args) {
  return EjecutaShell(std::string(CLI_PATH) + " " + args + " 2>&1");
}

#endif
