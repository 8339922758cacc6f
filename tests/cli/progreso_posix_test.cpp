// The batch command on a real terminal (a pseudo-terminal): the progress line shows on standard
// error while the output goes elsewhere, and never when the output shares the terminal or when
// standard error is not one.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "archivo_temporal.h"
#include "cli/ejecuta.h"

namespace {

// What the program wrote to the terminal, read until nothing more comes.
std::string LeeTerminal(int maestro) {
  std::string texto;
  char buffer[4096];
  pollfd p{maestro, POLLIN, 0};
  while (poll(&p, 1, 200) > 0 && (p.revents & POLLIN) != 0) {
    const ssize_t n = read(maestro, buffer, sizeof buffer);
    if (n <= 0) break;
    texto.append(buffer, static_cast<std::size_t>(n));
  }
  return texto;
}

TEST(ProgresoTerminal, ShownOnlyWhenStandardErrorIsATerminalOfItsOwn) {
  const int maestro = posix_openpt(O_RDWR | O_NOCTTY);
  ASSERT_GE(maestro, 0);
  ASSERT_EQ(grantpt(maestro), 0);
  ASSERT_EQ(unlockpt(maestro), 0);
  const std::string terminal = ptsname(maestro);
  // Keeps the terminal open between the runs, so that what one run wrote waits to be read.
  const int esclavo = open(terminal.c_str(), O_RDWR | O_NOCTTY);
  ASSERT_GE(esclavo, 0);

  ArchivoTemporal salida("", "salida.csv");
  const std::string archivo = std::string(FIXTURES_DIR) + "/basico.txt";
  struct Case {
    const char* name;
    std::string redirection;
    bool shown;
  } cases[] = {
      {"output to a file, errors to the terminal", ">" + salida.Path() + " 2>" + terminal, true},
      {"output and errors to the terminal", ">" + terminal + " 2>&1", false},
      {"errors to a file", ">" + terminal + " 2>" + salida.Path(), false},
  };
  for (const auto& c : cases) {
    const std::string orden = std::string(CLI_PATH) + " --csv " + archivo + " " + c.redirection;
    ASSERT_EQ(std::system(orden.c_str()), 0) << c.name;
    const std::string texto = LeeTerminal(maestro);
    if (c.shown) {
      EXPECT_EQ(texto.rfind("\r  0 %  0.0 de 5.6 kB", 0), 0u) << c.name << ": " << texto;
      EXPECT_NE(texto.find("\r100 %  5.6 de 5.6 kB  "), std::string::npos)
          << c.name << ": " << texto;
      EXPECT_NE(texto.find(" terminado en 00:00:00\r\n"), std::string::npos)
          << c.name << ": " << texto;
    } else {
      EXPECT_EQ(texto.find(" %  "), std::string::npos) << c.name << ": " << texto;
    }
  }
  close(esclavo);
  close(maestro);
}

}  // namespace
