// The batch command end to end: fixture files in, exact output out.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace {

struct Salida {
  std::string out;
  int status;
};

Salida Ejecuta(const std::string& args) {
  const std::string command = std::string(CLI_PATH) + " " + args + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  std::string out;
  char buffer[4096];
  for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
  const int status = pclose(pipe);
  return {out, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

std::string Lee(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string Fixture(const std::string& name) { return std::string(FIXTURES_DIR) + "/" + name; }

// Every fixture with an expected JSON Lines output beside it.
TEST(Cli, JsonOfFixturesIsExact) {
  for (const char* name : {"basico", "reglas"}) {
    const Salida s = Ejecuta("--json --fecha-proceso 20240615 " + Fixture(std::string(name) + ".txt"));
    EXPECT_EQ(s.status, 0) << name;
    EXPECT_EQ(s.out, Lee(Fixture(std::string(name) + ".jsonl"))) << name;
  }
}

TEST(Cli, ReadableReportEndsWithTheCounters) {
  const Salida s = Ejecuta(Fixture("basico.txt"));
  EXPECT_EQ(s.status, 0);
  EXPECT_NE(s.out.find("Línea 3     Tipo: 03"), std::string::npos);
  EXPECT_NE(s.out.find("Análisis terminado.\nLíneas leídas:      9\n"), std::string::npos);
  EXPECT_EQ(s.out.find('\r'), std::string::npos);
}

TEST(Cli, ErrorsAndUsage) {
  struct Case {
    std::string args;
    int status;
    std::string start;
  } cases[] = {
      {"/no/existe.txt", 1, "No se pudo abrir el archivo /no/existe.txt\n"},
      {FIXTURES_DIR, 1, "No se pudo abrir el archivo " + std::string(FIXTURES_DIR) + "\n"},
      {"", 2, "ARCHIVO is required"},
      {"--fecha-proceso 20241301 x", 2, "--fecha-proceso"},
      {"--fecha-proceso 2024 x", 2, "--fecha-proceso"},
      {"--desconocida x", 2, "The following argument was not expected"},
  };
  for (const auto& c : cases) {
    const Salida s = Ejecuta(c.args);
    EXPECT_EQ(s.status, c.status) << c.args;
    EXPECT_EQ(s.out.rfind(c.start, 0), 0u) << c.args << "\n" << s.out;
  }
}

}  // namespace
