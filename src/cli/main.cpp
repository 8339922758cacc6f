// analizador-cli: the analysis of a results file for scripts and servers.
//
//   analizador-cli [--json | --csv] [--fecha-proceso AAAAMMDD] ARCHIVO
//   analizador-cli --version
//
// Prints every result entry as it is created and then the counters and the rejections by code,
// as a readable report or as JSON Lines, or the entries alone as CSV, in UTF-8. Ctrl-C stops the
// run after the line in progress, like "Detener". While the output goes to a file or a pipe, a
// terminal on standard error shows the progress.
#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "analizador.h"
#include "consola.h"
#include "cp1252.h"
#include "progreso_terminal.h"
#include "salida.h"
#include "version.h"

namespace {

TAnalizador* gAnalizador = nullptr;

extern "C" void AlInterrumpir(int) {
  if (gAnalizador != nullptr) gAnalizador->lCancelar.store(true, std::memory_order_relaxed);
}

}  // namespace

int main(int argc, char** argv) {
  Consola consola(argc, argv);
  CLI::App app{"Explica los rechazos de un archivo de resultados (texto o ZIP)."};
  bool json = false;
  bool csv = false;
  std::string fecha;
  std::string archivo;
  // On Windows the parser would take "/x" for an option; here it is a path from the root, the
  // same command line on every platform.
  app.allow_windows_style_options(false);
  app.set_version_flag("--version", std::string("analizador-cli ") + kVersion, "Muestra la versión y termina");
  auto* opcionJson =
      app.add_flag("--json", json, "Salida en JSON Lines: una entrada por línea y un resumen final");
  app.add_flag("--csv", csv, "Salida en CSV para una hoja de cálculo: una fila por entrada")->excludes(opcionJson);
  app.add_option("--fecha-proceso", fecha, "Fecha que las reglas toman como hoy (AAAAMMDD)");
  app.add_option("ARCHIVO", archivo, "Archivo de resultados a analizar")->required();
  try {
    app.parse(consola.Argc(), consola.Argv());
    if (!fecha.empty() && (fecha.size() != 8 || fecha.find_first_not_of("0123456789") != std::string::npos ||
                           YearOf(DateFromDigits(fecha)) == 0))
      throw CLI::ValidationError("--fecha-proceso", "debe ser una fecha válida AAAAMMDD");
  } catch (const CLI::CallForHelp&) {
    std::fputs(app.help().c_str(), stdout);
    return 0;
  } catch (const CLI::CallForVersion& e) {
    std::printf("%s\n", e.what());
    return 0;
  } catch (const CLI::ParseError& e) {
    std::fprintf(stderr, "%s\n\n%s", e.what(), app.help().c_str());
    return 2;
  }

  Salida salida(stdout, json  ? Salida::Formato::kJson
                       : csv ? Salida::Formato::kCsv
                             : Salida::Formato::kTexto);
  // The progress line shares no terminal with the output: a report on the screen shows itself.
  const bool progreso = EsTerminal(stderr) && !EsTerminal(stdout);
  ProgresoTerminal medidor(salida, [](std::string_view texto) {
    std::fwrite(texto.data(), 1, texto.size(), stderr);
    std::fflush(stderr);
  });
  TAnalizador analizador(progreso ? static_cast<Vista&>(medidor) : salida);
  analizador.nGuardaPorClase = 0;  // entries are written out as they come, never kept
  if (!fecha.empty()) analizador.dFechaProceso = DateFromDigits(fecha);
  // The window pumps to stay responsive; here a pump only costs time, unless it draws the
  // progress line (twice as often as it is drawn, so that a drawing is never late by much).
  analizador.nBombeoMs = progreso ? 50 : 1000;

  gAnalizador = &analizador;
  std::signal(SIGINT, AlInterrumpir);
  analizador.AnalizarArchivo2(archivo);
  std::signal(SIGINT, SIG_DFL);
  gAnalizador = nullptr;

  if (!analizador.Resumen().lAbierto) {
    std::fprintf(stderr, "No se pudo abrir el archivo %s\n", archivo.c_str());
    return 1;
  }
  salida.Resumen(analizador.Resumen(), analizador.PorCodigo().Filas());
  return salida.Cierra() ? 0 : 1;
}
