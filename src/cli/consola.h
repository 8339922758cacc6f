// Where the batch command meets the operating system's command line and console: the arguments
// as UTF-8 and the standard output and error as plain bytes, alike on every platform (a Windows
// console is written in UTF-16 by `EscribeTodo`).
#pragma once

#include <cstdio>
#include <string>
#include <vector>

class Consola {
 public:
  // On Windows the arguments are read again from the UTF-16 command line (the narrow `argv` of
  // the C runtime holds them in the ANSI code page, which may not hold a name's letters) and the
  // standard streams are put in binary mode ("\n" is not turned into "\r\n").
  Consola(int argc, char** argv);
  Consola(const Consola&) = delete;
  Consola& operator=(const Consola&) = delete;

  int Argc() const { return static_cast<int>(punteros_.size()) - 1; }
  char** Argv() { return punteros_.data(); }

  // Ctrl-C calls `manejador` (nullptr: ends the program again). On POSIX a read that waits is
  // interrupted by it rather than resumed, so that the run notices at once; on Windows the
  // handler runs on a thread of its own.
  static void AlInterrumpir(void (*manejador)(int));

  // The error number that writing to the standard output would meet at once (it is closed), or 0.
  static int ErrorSalida();

 private:
  std::vector<std::string> argumentos_;
  std::vector<char*> punteros_;  // argv style: one per argument and a final null
};

// Whether the stream is a terminal (on Windows, a console window) rather than a file, a pipe or a
// device.
bool EsTerminal(std::FILE* flujo);
