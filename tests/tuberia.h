// A pipe that holds the bytes given and is then closed by its writer, for tests of what is read
// from a source that cannot seek. `Path()` names its reading end (/dev/fd/N), which opens like a
// file. Bytes that fit in the pipe are written at once; more are written by a thread of their own
// as the reader takes them. Whatever the reader leaves unread is dropped when the object goes.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <string>
#include <thread>

class Tuberia {
 public:
  explicit Tuberia(std::string bytes) {
    std::signal(SIGPIPE, SIG_IGN);  // a reader that stops early must not end the test program
    int extremos[2];
    if (pipe(extremos) != 0) return;
    lectura_ = extremos[0];
    const int escritura = extremos[1];
#ifdef F_SETPIPE_SZ
    if (bytes.size() > 65536) fcntl(escritura, F_SETPIPE_SZ, static_cast<int>(bytes.size()));
    const int capacidad = fcntl(escritura, F_GETPIPE_SZ);
#else
    const int capacidad = 4096;
#endif
    const auto escribe = [escritura](const std::string& b) {
      for (std::size_t hecho = 0; hecho < b.size();) {
        const ssize_t n = write(escritura, b.data() + hecho, b.size() - hecho);
        if (n <= 0) break;
        hecho += static_cast<std::size_t>(n);
      }
      close(escritura);
    };
    if (capacidad > 0 && bytes.size() <= static_cast<std::size_t>(capacidad)) {
      escribe(bytes);
    } else {
      hilo_ = std::thread([escribe, bytes = std::move(bytes)] { escribe(bytes); });
    }
  }
  ~Tuberia() {
    if (lectura_ >= 0) close(lectura_);
    if (hilo_.joinable()) hilo_.join();
  }
  Tuberia(const Tuberia&) = delete;
  Tuberia& operator=(const Tuberia&) = delete;

  std::string Path() const {
    return "/dev/fd/" + std::to_string(lectura_);
  }

 private:
  int lectura_ = -1;
  std::thread hilo_;
};
