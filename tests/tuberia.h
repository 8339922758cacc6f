// A pipe that a thread of its own fills with the bytes given and then closes, for tests of what
// is read from a source that cannot seek. `Path()` names its reading end (/dev/fd/N), which opens
// like a file. Whatever the reader leaves unread is dropped when the object goes.
#pragma once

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
    hilo_ = std::thread([escritura, bytes = std::move(bytes)] {
      for (std::size_t hecho = 0; hecho < bytes.size();) {
        const ssize_t n = write(escritura, bytes.data() + hecho, bytes.size() - hecho);
        if (n <= 0) break;
        hecho += static_cast<std::size_t>(n);
      }
      close(escritura);
    });
  }
  ~Tuberia() {
    if (lectura_ >= 0) close(lectura_);
    if (hilo_.joinable()) hilo_.join();
  }
  Tuberia(const Tuberia&) = delete;
  Tuberia& operator=(const Tuberia&) = delete;

  std::string Path() const { return "/dev/fd/" + std::to_string(lectura_); }

 private:
  int lectura_ = -1;
  std::thread hilo_;
};
