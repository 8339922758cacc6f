// The batch command where POSIX makes the circumstances easy to arrange: pipes that stall, Ctrl-C
// sent at a chosen moment, outputs that cannot be written, archives that arrive through a pipe.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "archivo_temporal.h"
#include "cli/ejecuta.h"
#include "linea_resultados.h"
#include "streams/zip_prueba.h"

extern char** environ;

namespace {

using Reloj = std::chrono::steady_clock;

std::string Fixture(const std::string& name) {
  return std::string(FIXTURES_DIR) + "/" + name;
}

std::string Lee(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Everything a descriptor gives until its writers have all gone.
std::string LeeTodo(int fd) {
  std::string out;
  char buffer[65536];
  for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;)
    out.append(buffer, static_cast<std::size_t>(n));
  return out;
}

// The batch command started with its standard input, output and error on the descriptors given
// (-1: left closed).
struct Proceso {
  pid_t pid = -1;

  Proceso(const std::vector<std::string>& args, int entrada, int salida, int error) {
    posix_spawn_file_actions_t acciones;
    posix_spawn_file_actions_init(&acciones);
    const int destinos[] = {0, 1, 2};
    const int origenes[] = {entrada, salida, error};
    for (int i = 0; i < 3; ++i) {
      if (origenes[i] >= 0) {
        posix_spawn_file_actions_adddup2(&acciones, origenes[i], destinos[i]);
      } else {
        posix_spawn_file_actions_addclose(&acciones, destinos[i]);
      }
    }
    std::vector<std::string> todo{CLI_PATH};
    todo.insert(todo.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : todo) argv.push_back(a.data());
    argv.push_back(nullptr);
    if (posix_spawn(&pid, CLI_PATH, &acciones, nullptr, argv.data(), environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&acciones);
  }

  int Espera() const {
    int estado = 0;
    waitpid(pid, &estado, 0);
    return WIFEXITED(estado) ? WEXITSTATUS(estado) : 128 + WTERMSIG(estado);
  }
};

struct Tubo {
  int lee = -1, escribe = -1;
  Tubo() {
    int extremos[2];
    if (pipe2(extremos, O_CLOEXEC) == 0) lee = extremos[0], escribe = extremos[1];
  }
  ~Tubo() {
    Cierra(lee);
    Cierra(escribe);
  }
  static void Cierra(int& fd) {
    if (fd >= 0) close(fd);
    fd = -1;
  }
  void Escribe(const std::string& bytes) const {
    for (std::size_t hecho = 0; hecho < bytes.size();) {
      const ssize_t n = write(escribe, bytes.data() + hecho, bytes.size() - hecho);
      if (n <= 0) return;
      hecho += static_cast<std::size_t>(n);
    }
  }
};

std::string UltimaLinea(const std::string& out) {
  const std::size_t fin = out.find_last_not_of('\n');
  if (fin == std::string::npos) return "";
  const std::size_t inicio = out.rfind('\n', fin);
  return out.substr(inicio == std::string::npos ? 0 : inicio + 1,
                    fin - (inicio == std::string::npos ? 0 : inicio));
}

// Everything a descriptor gives until its writers have all gone, and when the last line of a
// summary arrived.
std::string LeeHastaElResumen(int fd, Reloj::time_point& llegada) {
  std::string out;
  char buffer[65536];
  for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) {
    out.append(buffer, static_cast<std::size_t>(n));
    const std::size_t resumen = out.rfind("{\"resumen\":");
    if (resumen != std::string::npos && out.find('\n', resumen) != std::string::npos) {
      llegada = Reloj::now();
      break;
    }
  }
  return out + LeeTodo(fd);
}

// Ctrl-C while the command waits for a pipe that has stopped giving: at every stage of the run its
// output ends within 100 ms with the complete summary of what it had read. (The time is taken when
// the summary arrives: the end of the process may be held up by a sanitizer's checks.)
TEST(CliPosix, CtrlCOnAStalledPipeEndsTheRunAtOnce) {
  using namespace zip_prueba;
  const std::string basico = Lee(Fixture("basico.txt"));
  const std::string miembro = StreamedMember("r.txt", basico);
  struct Case {
    const char* name;
    std::string before;  // what the pipe brings before it stalls
    const char* lineas;
  } cases[] = {
      {"between lines", basico.substr(0, 3 * 702), "\"lineas\":3,"},
      {"inside the first line", basico.substr(0, 100), "\"lineas\":0,"},
      {"inside the local header", miembro.substr(0, 20), "\"lineas\":0,"},
      {"inside the member's data", miembro.substr(0, miembro.size() / 2),
       "\"estado\":\"cancelado\""},
      {"before the descriptor", miembro.substr(0, miembro.size() - 16), "\"lineas\":9,"},
  };
  for (const auto& c : cases) {
    Tubo entrada, salida;
    Proceso p({"--json", "--fecha-proceso", "20240615", "-"}, entrada.lee, salida.escribe,
              salida.escribe);
    ASSERT_GT(p.pid, 0);
    Tubo::Cierra(entrada.lee);
    Tubo::Cierra(salida.escribe);
    entrada.Escribe(c.before);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));  // read, then waiting
    const auto antes = Reloj::now();
    auto llegada = Reloj::time_point::max();
    kill(p.pid, SIGINT);
    const std::string out = LeeHastaElResumen(salida.lee, llegada);
    const int estado = p.Espera();
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(llegada - antes).count();
    EXPECT_EQ(estado, 0) << c.name;
    EXPECT_LT(ms, 100) << c.name;
    const std::string resumen = UltimaLinea(out);
    EXPECT_EQ(resumen.rfind("{\"resumen\":", 0), 0u) << c.name << "\n" << out;
    EXPECT_NE(resumen.find("\"estado\":\"cancelado\""), std::string::npos) << c.name << "\n"
                                                                           << resumen;
    EXPECT_NE(resumen.find(c.lineas), std::string::npos) << c.name << "\n" << resumen;
    EXPECT_NE(resumen.find("\"avisos\":[]"), std::string::npos) << c.name << "\n" << resumen;
  }
}

// Waits, up to `plazo`, until `listo` holds; whether it came to hold.
template <typename Cond>
bool EsperaHasta(Cond listo, std::chrono::seconds plazo) {
  for (const auto fin = Reloj::now() + plazo; !listo();) {
    if (Reloj::now() > fin) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

// Whether SIGINT is in the signal set that the line `campo` of the process's status shows.
bool SigintEn(pid_t pid, const std::string& campo) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string linea; std::getline(status, linea);) {
    if (linea.rfind(campo, 0) == 0)
      return (std::stoull(linea.substr(campo.size()), nullptr, 16) >> (SIGINT - 1) & 1) != 0;
  }
  return false;
}

// The process catches SIGINT: its handler is installed, and Ctrl-C no longer ends it outright.
bool AtiendeCtrlC(pid_t pid) {
  return SigintEn(pid, "SigCgt:");
}

// A SIGINT sent to the process has been delivered (two sent at once would count as one).
bool CtrlCEntregado(pid_t pid) {
  return !SigintEn(pid, "ShdPnd:") && !SigintEn(pid, "SigPnd:");
}

// The process holds `path` open.
bool TieneAbierto(pid_t pid, const std::string& path) {
  std::error_code e;
  for (const auto& fd :
       std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/fd", e)) {
    if (std::filesystem::read_symlink(fd.path(), e) == path) return true;
  }
  return false;
}

// The exit status of `p`, or -1 when it has not ended within `plazo`.
int EsperaFin(const Proceso& p, std::chrono::seconds plazo) {
  int estado = 0;
  if (!EsperaHasta([&] { return waitpid(p.pid, &estado, WNOHANG) == p.pid; }, plazo)) return -1;
  return WIFEXITED(estado) ? WEXITSTATUS(estado) : 128 + WTERMSIG(estado);
}

// A named pipe given by name waits for its writer, and Ctrl-C meanwhile ends the run like a Ctrl-C
// anywhere else: cancelled, with the summary of nothing read. A writer that comes late is read
// whole. Each case starts once the command waits for the writer, its Ctrl-C handler in place.
TEST(CliPosix, ANamedPipeWaitsForItsWriterAndForCtrlC) {
  const std::string basico = Lee(Fixture("basico.txt"));
  for (const bool llegaEscritor : {false, true}) {
    const char* caso = llegaEscritor ? "a writer comes" : "Ctrl-C first";
    ArchivoTemporal dir("");
    const std::string fifo = (dir.Dir() / "resultados.fifo").string();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    Tubo entrada, salida;
    Proceso p({"--json", "--fecha-proceso", "20240615", fifo}, entrada.lee, salida.escribe,
              salida.escribe);
    ASSERT_GT(p.pid, 0);
    Tubo::Cierra(salida.escribe);
    ASSERT_TRUE(EsperaHasta([&] { return AtiendeCtrlC(p.pid); }, std::chrono::seconds(20)));
    // The pipe open and its writer awaited (a command that waits inside the open never holds it:
    // that one gets the signal or the writer after this bound).
    EXPECT_TRUE(EsperaHasta([&] { return TieneAbierto(p.pid, fifo); }, std::chrono::seconds(5)))
        << caso;
    if (llegaEscritor) {
      const int escritor = open(fifo.c_str(), O_WRONLY | O_CLOEXEC);
      ASSERT_GE(escritor, 0);
      EXPECT_EQ(write(escritor, basico.data(), basico.size()), static_cast<ssize_t>(basico.size()));
      close(escritor);
    } else {
      kill(p.pid, SIGINT);
    }
    int estado = EsperaFin(p, std::chrono::seconds(20));
    if (estado < 0) {  // still waiting: a writer that comes and goes lets it end
      close(open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC));
      estado = EsperaFin(p, std::chrono::seconds(20));
    }
    const std::string out = LeeTodo(salida.lee);
    EXPECT_EQ(estado, 0) << caso << "\n" << out;
    if (llegaEscritor) {
      EXPECT_EQ(out, Lee(Fixture("basico.jsonl"))) << caso;
    } else {
      EXPECT_EQ(out.rfind("{\"resumen\":{\"lineas\":0,", 0), 0u) << out;
      EXPECT_NE(out.find("\"estado\":\"cancelado\""), std::string::npos) << out;
    }
  }
}

// An output that cannot be written: the command says so on its error output, with a status of its
// own, and stops at the first block that fails instead of reading on for nobody: the input here is
// a pipe that never ends.
TEST(CliPosix, AnOutputThatCannotBeWrittenStopsTheRun) {
  const std::string basico = Lee(Fixture("basico.txt"));
  struct Case {
    const char* name;
    const char* reason;
  } cases[] = {
      {"full disk", "no queda espacio en el disco"},
      {"closed output", "el archivo no está abierto"},
      {"reader gone, SIGPIPE ignored", "quien leía la salida la ha cerrado"},
  };
  for (const auto& c : cases) {
    Tubo entrada, error, lector;
    int salida = -1;
    const std::string caso = c.name;
    if (caso == "full disk") salida = open("/dev/full", O_WRONLY | O_CLOEXEC);
    if (caso == "reader gone, SIGPIPE ignored") {
      salida = lector.escribe;
      Tubo::Cierra(lector.lee);
    }
    // The child inherits an ignored SIGPIPE.
    struct sigaction ignora {
    }, previa{};
    ignora.sa_handler = SIG_IGN;
    sigaction(SIGPIPE, &ignora, &previa);
    Proceso p({"--json", "-"}, entrada.lee, salida, error.escribe);
    sigaction(SIGPIPE, &previa, nullptr);
    ASSERT_GT(p.pid, 0);
    if (caso == "full disk") close(salida);
    Tubo::Cierra(lector.escribe);
    Tubo::Cierra(entrada.lee);
    Tubo::Cierra(error.escribe);
    // Lines with rejections, until the command stops reading.
    std::thread escritor([&entrada, basico] {
      signal(SIGPIPE, SIG_IGN);
      for (int i = 0; i < 100000; ++i) {
        if (write(entrada.escribe, basico.data(), basico.size()) <= 0) return;
      }
    });
    const int estado = p.Espera();
    Tubo::Cierra(entrada.escribe);
    escritor.join();
    EXPECT_EQ(estado, 4) << c.name;
    EXPECT_EQ(LeeTodo(error.lee), std::string("Error al escribir la salida: ") + c.reason + "\n")
        << c.name;
  }
}

// An output whose reader does not read holds the command in its writes, its input a pipe that
// never ends. Ctrl-C stops the run all the same: once the reader reads, the output ends with the
// summary of a cancelled run; and a second Ctrl-C ends the program before that, what it could not
// write lost, with the status of a cancelled run and no write error. Each case starts once the
// output pipe is full.
TEST(CliPosix, CtrlCWithTheOutputBlocked) {
  const std::string basico = Lee(Fixture("basico.txt"));
  for (const bool dosVeces : {false, true}) {
    const char* caso = dosVeces ? "Ctrl-C twice" : "Ctrl-C, then the reader reads";
    Tubo entrada, salida, error;
    Proceso p({"--json", "--fecha-proceso", "20240615", "-"}, entrada.lee, salida.escribe,
              error.escribe);
    ASSERT_GT(p.pid, 0);
    Tubo::Cierra(entrada.lee);
    Tubo::Cierra(salida.escribe);
    Tubo::Cierra(error.escribe);
    std::thread escritor([&entrada, basico] {
      signal(SIGPIPE, SIG_IGN);
      while (write(entrada.escribe, basico.data(), basico.size()) > 0) {
      }
    });
    ASSERT_TRUE(EsperaHasta([&] { return AtiendeCtrlC(p.pid); }, std::chrono::seconds(20)));
    const int capacidad = fcntl(salida.lee, F_GETPIPE_SZ);
    EXPECT_TRUE(EsperaHasta(
        [&] {
          int pendiente = 0;
          return ioctl(salida.lee, FIONREAD, &pendiente) == 0 && pendiente >= capacidad;
        },
        std::chrono::seconds(20)))
        << caso;
    kill(p.pid, SIGINT);
    int estado = -1;
    std::string out;
    if (dosVeces) {
      EXPECT_TRUE(EsperaHasta([&] { return CtrlCEntregado(p.pid); }, std::chrono::seconds(20)));
      kill(p.pid, SIGINT);
      estado = EsperaFin(p, std::chrono::seconds(20));
      if (estado < 0) kill(p.pid, SIGKILL);  // still held: the test fails, and does not hang
    } else {
      out = LeeTodo(salida.lee);
      estado = EsperaFin(p, std::chrono::seconds(20));
      const std::string resumen = UltimaLinea(out);
      EXPECT_EQ(resumen.rfind("{\"resumen\":", 0), 0u) << caso << "\n" << resumen;
      EXPECT_NE(resumen.find("\"estado\":\"cancelado\""), std::string::npos) << caso;
    }
    Tubo::Cierra(salida.lee);
    if (estado < 0) p.Espera();
    Tubo::Cierra(entrada.escribe);
    escritor.join();
    EXPECT_EQ(estado, 0) << caso;
    EXPECT_EQ(LeeTodo(error.lee), "") << caso;
  }
}

// Ctrl-C while a report's comparison reads the earlier file: the later file is never read, so no
// page is written (it would show the earlier file's start under the later one's name); the error
// output says how far the earlier file was read, and the status is not success.
TEST(CliPosix, AReportStoppedInTheEarlierFileWritesNoPage) {
  const std::string basico = Lee(Fixture("basico.txt"));
  Tubo entrada, salida, error;
  Proceso p({"--informe", "--fecha-proceso", "20240615", "--compara", "-", Fixture("basico.txt")},
            entrada.lee, salida.escribe, error.escribe);
  ASSERT_GT(p.pid, 0);
  Tubo::Cierra(entrada.lee);
  Tubo::Cierra(salida.escribe);
  Tubo::Cierra(error.escribe);
  std::atomic<std::size_t> escritos{0};
  std::thread escritor([&entrada, &escritos, basico] {
    signal(SIGPIPE, SIG_IGN);
    for (ssize_t n; (n = write(entrada.escribe, basico.data(), basico.size())) > 0;)
      escritos += static_cast<std::size_t>(n);
  });
  ASSERT_TRUE(EsperaHasta([&] { return AtiendeCtrlC(p.pid) && escritos > (1u << 20); },
                          std::chrono::seconds(20)));
  kill(p.pid, SIGINT);
  const int estado = EsperaFin(p, std::chrono::seconds(20));
  if (estado < 0) kill(p.pid, SIGKILL);
  const std::string out = LeeTodo(salida.lee), err = LeeTodo(error.lee);
  Tubo::Cierra(entrada.escribe);
  escritor.join();
  EXPECT_EQ(estado, 3);
  EXPECT_EQ(out, "");
  EXPECT_EQ(err.rfind("Comparación cancelada. El archivo anterior se detuvo: se leyó hasta la "
                      "línea ",
                      0),
            0u)
      << err;
  EXPECT_NE(err.find(" El archivo actual no se leyó: no se escribió el informe.\n"),
            std::string::npos)
      << err;
}

// One Ctrl-C while the page waits for a reader of a full pipe: the page is finished once the reader
// reads, whole, and the command ends as the run ended.
TEST(CliPosix, CtrlCWhileThePageWaitsForItsReader) {
  std::string lineas;
  for (int i = 0; i < 3000; ++i) lineas += Linea("02", "02003000000") + "\r\n";
  const ArchivoTemporal archivo(lineas);
  Tubo salida, error;
  // A pipe of one page: the report (some 40 KB) waits for its reader.
  ASSERT_GE(fcntl(salida.lee, F_SETPIPE_SZ, 4096), 4096);
  Proceso p({"--informe", "--fecha-proceso", "20240615", archivo.Path()}, -1, salida.escribe,
            error.escribe);
  ASSERT_GT(p.pid, 0);
  Tubo::Cierra(salida.escribe);
  Tubo::Cierra(error.escribe);
  const int capacidad = fcntl(salida.lee, F_GETPIPE_SZ);
  ASSERT_TRUE(EsperaHasta(
      [&] {
        int pendiente = 0;
        return ioctl(salida.lee, FIONREAD, &pendiente) == 0 && pendiente >= capacidad;
      },
      std::chrono::seconds(20)));
  kill(p.pid, SIGINT);
  EXPECT_TRUE(EsperaHasta([&] { return CtrlCEntregado(p.pid); }, std::chrono::seconds(20)));
  const std::string out = LeeTodo(salida.lee);
  const int estado = EsperaFin(p, std::chrono::seconds(20));
  if (estado < 0) kill(p.pid, SIGKILL);
  EXPECT_EQ(estado, 0);
  EXPECT_GT(out.size(), static_cast<std::size_t>(capacidad));
  EXPECT_EQ(out.substr(out.size() - std::min<std::size_t>(out.size(), 8)), "</html>\n");
  EXPECT_EQ(LeeTodo(error.lee), "");
}

// Runs `cat ARCHIVO | analizador-cli ARGS -`, the way the archive comes through a pipe.
Salida PorTuberia(const std::string& archivo, const std::string& args) {
  return EjecutaShell("cat " + Cita(archivo) + " | " + CLI_PATH + " " + args + " - 2>&1");
}

// Every fixture archive, sound and then with one byte of its member's data changed, gives through
// a pipe what it gives by name: the same entries, the same summary, the same status. Only a stored
// member whose length nothing before its data says cannot come through a pipe, and only by name
// is a symbolic link known as such.
TEST(CliPosix, ArchivesThroughAPipeSayWhatTheySayByName) {
  const std::string args = "--json --fecha-proceso 20240615";
  int cambiados = 0;
  for (const auto& entrada : std::filesystem::directory_iterator(Fixture("zip"))) {
    if (entrada.path().extension() != ".zip") continue;
    const std::string nombre = entrada.path().filename().string();
    const std::string bytes = Lee(entrada.path().string());
    const Salida porNombre = Ejecuta(args + " " + Cita(entrada.path().string()));
    const Salida porTuberia = PorTuberia(entrada.path().string(), args);
    if (nombre == "python_flujo_guardado.zip") {
      EXPECT_EQ(porNombre.status, 0);
      EXPECT_EQ(porTuberia.status, 3);
      EXPECT_NE(porTuberia.out.find("No se puede leer el archivo comprimido desde una tubería"),
                std::string::npos);
      continue;
    }
    // Only the central directory tells a symbolic link from a file...
    // Nor, without it, a local header whose lost flag bit leaves its member empty.
    if (nombre == "bit3_borrado.zip") {
      EXPECT_EQ(porNombre.status, 3);
      EXPECT_EQ(porTuberia.status, 0);
      continue;
    }
    if (nombre == "enlace.zip") {
      EXPECT_NE(porNombre.out.find("\"miembro\":\"resultados.txt\""), std::string::npos);
      EXPECT_NE(porTuberia.out.find("\"miembro\":\"enlace.txt\""), std::string::npos);
      continue;
    }
    EXPECT_EQ(porTuberia.status, porNombre.status) << nombre;
    EXPECT_EQ(porTuberia.out, porNombre.out) << nombre;

    // One byte of the deflated data changed: damage, told alike both ways.
    const std::size_t datos = bytes.rfind(std::string("PK\x03\x04", 4));
    if (datos == std::string::npos || bytes[datos + 8] != 8) continue;
    const std::size_t inicio = datos + 30 + static_cast<unsigned char>(bytes[datos + 26]) +
                               256 * static_cast<unsigned char>(bytes[datos + 27]) +
                               static_cast<unsigned char>(bytes[datos + 28]) +
                               256 * static_cast<unsigned char>(bytes[datos + 29]);
    if (inicio + 60 >= bytes.size()) continue;
    std::string danado = bytes;
    danado[inicio + 50] = static_cast<char>(danado[inicio + 50] ^ 0x20);
    ArchivoTemporal f(danado, nombre);
    const Salida d1 = Ejecuta(args + " " + Cita(f.Path()));
    const Salida d2 = PorTuberia(f.Path(), args);
    EXPECT_EQ(d1.status, 3) << nombre;
    EXPECT_EQ(d2.status, 3) << nombre;
    EXPECT_EQ(UltimaLinea(d2.out).substr(UltimaLinea(d2.out).find("\"estado\"")),
              UltimaLinea(d1.out).substr(UltimaLinea(d1.out).find("\"estado\"")))
        << nombre;
    ++cambiados;
  }
  EXPECT_GE(cambiados, 10);  // the deflated fixtures, each changed once
}

// `command` run by the shell in the folder `dir`, its output and error together.
Salida EnCarpeta(const std::string& dir, const std::string& command) {
  return EjecutaShell("cd " + Cita(dir) + " && " + command + " 2>&1");
}

TEST(CliPosix, StandardInputAndNamesThatBeginWithADash) {
  const std::string esperado = Lee(Fixture("basico.jsonl"));
  const std::string cli = std::string(CLI_PATH) + " --json --fecha-proceso 20240615";
  ArchivoTemporal f(Lee(Fixture("basico.txt")), "-r.txt");
  struct Case {
    const char* name;
    std::string command;
    int status;
    std::string out;
  } cases[] = {
      {"\"-\" reads a pipe", "cat -- -r.txt | " + cli + " -", 0, esperado},
      {"\"-\" reads a redirected file", cli + " - < -r.txt", 0, esperado},
      {"a name with a dash after \"--\"", cli + " -- -r.txt", 0, esperado},
      {"\"-\" after \"--\" is still the standard input", "cat -- -r.txt | " + cli + " -- -", 0,
       esperado},
      {"a name with a dash before \"--\" is an option", cli + " -r.txt", 2,
       "Argumento no esperado: -r.txt\n"},
      {"a check of an input that brings nothing is refused", cli + " --revisar - < /dev/null", 1,
       "El archivo (entrada estándar) está vacío: no hay nada que revisar.\n"},
      {"the analysis reads such an input as a file of no lines", cli + " - < /dev/null", 0,
       "{\"resumen\":{\"lineas\":0,"},
  };
  for (const auto& c : cases) {
    const Salida s = EnCarpeta(f.Dir().string(), c.command);
    EXPECT_EQ(s.status, c.status) << c.name;
    EXPECT_EQ(s.out.substr(0, c.out.size()), c.out) << c.name;
  }
}

// Control characters of a line, a member's name and a file name reach the terminal as escapes in
// the readable report and on standard error; the report's own line breaks stay. JSON escapes them
// by its own rules and CSV keeps the cells exact.
TEST(CliPosix, ControlCharactersFromTheFileAreShownNotObeyed) {
  using namespace zip_prueba;
  const std::string curp =
      "AB\x1b]0;x\x07"
      "CDEFGHIJKL";  // sets a terminal's title
  const std::string linea = Linea("02", std::string("02\x1b\x07\x01") + "000000", curp);
  ArchivoTemporal plano(linea + "\n");
  ArchivoTemporal zip(Member("r\x1b[2J.txt", linea + "\n"), "r.zip");

  const Salida texto = Ejecuta("--fecha-proceso 20240615 " + plano.Path());
  EXPECT_EQ(texto.status, 0);
  EXPECT_NE(texto.out.find("CURP: AB\\x1b]0;x\\x07CDEFGHIJKL\n"), std::string::npos) << texto.out;
  EXPECT_NE(texto.out.find("El código de error '\\x1b\\x07\\x01' podría"), std::string::npos)
      << texto.out;
  const Salida miembro = Ejecuta("--fecha-proceso 20240615 " + zip.Path());
  EXPECT_NE(miembro.out.find("Miembro comprimido: r\\x1b[2J.txt\n"), std::string::npos)
      << miembro.out;
  const Salida falta = Ejecuta(Cita("/no/a\x1b[2Jb.txt"));
  EXPECT_EQ(falta.out, "No se pudo abrir el archivo /no/a\\x1b[2Jb.txt: no existe\n");
  const Salida sobra = Ejecuta("x " + Cita("y\x1b[2J"));
  EXPECT_EQ(sobra.out.rfind("Argumento no esperado: y\\x1b[2J\n", 0), 0u) << sobra.out;
  // Nothing but the line feed of the report's own lines is a control character.
  for (const Salida* s : {&texto, &miembro, &falta, &sobra})
    for (const char c : s->out)
      EXPECT_TRUE(c == '\n' || static_cast<unsigned char>(c) >= 0x20) << static_cast<int>(c);

  const Salida json = Ejecuta("--json --fecha-proceso 20240615 " + plano.Path());
  EXPECT_NE(json.out.find("\"curp\":\"AB\\u001b]0;x\\u0007CDEFGHIJKL\""), std::string::npos)
      << json.out;
  const Salida csv = Ejecuta("--csv --fecha-proceso 20240615 " + plano.Path());
  EXPECT_NE(csv.out.find(curp), std::string::npos) << csv.out;
}

}  // namespace
