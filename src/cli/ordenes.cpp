#include "ordenes.h"

#include <CLI/CLI.hpp>

#include "cp1252.h"
#include "version.h"
#include "visible.h"
#include "vocabulario.h"

namespace {

constexpr const char* kPie =
    "\"-\" como ARCHIVO lee la entrada estándar; un nombre que empieza con \"-\" va después de "
    "\"--\".\n"
    "Estado de salida: 0 análisis terminado o cancelado con Ctrl-C (con --revisar: archivo leído\n"
    "entero y sin hallazgos), 1 no se pudo abrir el archivo o se rechazó (otro formato, una\n"
    "revisión de un archivo vacío, una comparación de un archivo consigo mismo o con uno sin\n"
    "resultados del validador), 2 error en la línea de órdenes,\n"
    "3 análisis incompleto (archivo ZIP dañado o que no se puede leer, error de lectura; con\n"
    "--revisar, también cancelada antes de hallar nada; con --informe --compara, cancelado\n"
    "antes de leer el archivo actual), 4 error al escribir la salida,\n"
    "5 la revisión (--revisar) encontró hallazgos.";

// The help text's labels; the group names are the options' own.
void Etiquetas(CLI::App& app) {
  auto formato = std::make_shared<CLI::Formatter>();
  formato->label("Usage", "Uso");
  formato->label("OPTIONS", "OPCIONES");
  formato->label("Positionals", "Argumentos");
  formato->label("REQUIRED", "OBLIGATORIO");
  formato->label("TEXT", "TEXTO");
  formato->label("Excludes", "Excluye a");
  formato->column_width(28);
  app.formatter(formato);
}

bool FechaValida(const std::string& fecha) {
  return fecha.size() == 8 && fecha.find_first_not_of("0123456789") == std::string::npos &&
         YearOf(DateFromDigits(fecha)) != 0;
}

// What an option that takes a value lacks, said as when its value is missing at the end.
std::string FaltaValor(const std::string& nombre) {
  if (nombre == "--compara") return "Falta el archivo ANTERIOR de --compara.";
  if (nombre == "--fecha-proceso") return "Falta la fecha AAAAMMDD de --fecha-proceso.";
  if (nombre == "--clase") return "Falta la CLASE de --clase (rechazados, no-validas o todos).";
  if (nombre == "--tipo") return "Falta el TIPO de registro de --tipo (por ejemplo 02).";
  if (nombre == "--codigo") return "Falta el código N de --codigo (de 1 a 999).";
  if (nombre == "--buscar") return "Falta el TEXTO de --buscar.";
  if (nombre == "--situacion")
    return "Falta la SITUACIÓN de --situacion (corregido, persiste, nuevo o no_reenviado).";
  return "Falta el valor de " + nombre + ".";
}

// The options that narrow the entries written, read into `o`: the message of the first that is
// wrong, or "".
std::string LeeCriterio(Ordenes& o, const std::vector<std::string>& codigos,
                        const std::vector<std::string>& situaciones) {
  for (const std::string& nombre : situaciones) {
    const auto todas = Situaciones();
    const auto s = std::find_if(todas.begin(), todas.end(),
                                [&nombre](const auto& x) { return x.cClave == nombre; });
    if (s == todas.end())
      return "--situacion admite corregido, persiste, nuevo o no_reenviado: \"" +
             NombreVisible(nombre) + "\" no es ninguna.";
    if (std::find(o.aSituaciones.begin(), o.aSituaciones.end(), s->situacion) ==
        o.aSituaciones.end())
      o.aSituaciones.push_back(s->situacion);
  }
  if (!o.aSituaciones.empty() && (!o.cAnterior || o.lInforme))
    return "--situacion elige filas de una comparación: va con --compara y sin --informe.";
  if (!o.cClase.empty()) {
    const auto* clase = std::find_if(std::begin(kNombresClase), std::end(kNombresClase),
                                     [&o](const NombreClase& c) { return o.cClase == c.cClave; });
    if (clase == std::end(kNombresClase))
      return "--clase admite rechazados, no-validas o todos: \"" + NombreVisible(o.cClase) +
             "\" no es ninguna.";
    o.criterio.nClase = clase->nClase;
  }
  if (!o.criterio.cTipo.empty() && o.criterio.cTipo.size() != 2)
    return "--tipo lleva el tipo de registro, dos caracteres (por ejemplo 02): \"" +
           NombreVisible(o.criterio.cTipo) + "\" no lo es.";
  for (const std::string& codigo : codigos) {
    const bool numero = !codigo.empty() && codigo.size() <= 3 &&
                        codigo.find_first_not_of("0123456789") == std::string::npos;
    const int n = numero ? std::stoi(codigo) : 0;
    if (n < 1)
      return "--codigo lleva un código de rechazo de 1 a 999: \"" + NombreVisible(codigo) +
             "\" no lo es.";
    o.criterio.aCodigos.push_back(n);
  }
  if (!o.cBuscar.empty()) {
    o.criterio.cBusqueda = TextoBuscado(cp1252::FromUtf8(o.cBuscar));
    if (o.criterio.cBusqueda.empty())
      return "--buscar lleva un texto que buscar, no solo espacios.";
  }
  if (!o.criterio.Vacio() && (o.cAnterior || o.lInforme))
    return "--clase, --tipo, --codigo y --buscar no se pueden usar con --compara ni con --informe.";
  return {};
}

// A flag given a value ("--json=0", "--csv=false"): CLI11 would take the value as the flag's
// true or false, but a flag here is there or not, so any value is a usage error. An option given
// "=" and nothing ("--compara= A B"): CLI11 would take the next argument for its value, so that
// the command meant something else than it says. The message, or "" when every option is given
// as it should be. Nothing after "--" is an option.
std::string FlagConValor(const CLI::App& app, int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view argumento = argv[i];
    if (argumento == "--") break;
    const std::size_t igual = argumento.find('=');
    if (argumento.substr(0, 2) != "--" || igual == std::string_view::npos) continue;
    const std::string nombre(argumento.substr(0, igual));
    const CLI::Option* opcion = app.get_option_no_throw(nombre);
    if (opcion != nullptr && opcion->get_items_expected_max() == 0)
      return nombre + " no lleva ningún valor: \"" + NombreVisible(argumento) + "\" no es válido.";
    if (opcion != nullptr && igual + 1 == argumento.size())
      return FaltaValor(nombre) + " \"" + NombreVisible(argumento) + "\" no trae ninguno.";
  }
  return {};
}

// The arguments CLI11 could not place, as the message names them, or "" when there are none.
std::string Sobrantes(const CLI::App& app) {
  std::string sobran;
  int cuantos = 0;
  for (const std::string& argumento : app.remaining()) {
    if (argumento == "--") continue;
    sobran += " " + NombreVisible(argumento);  // a file name, most likely: any bytes
    ++cuantos;
  }
  if (cuantos == 0) return {};
  return (cuantos > 1 ? "Argumentos no esperados:" : "Argumento no esperado:") + sobran;
}

// What went wrong, from the kind of error CLI11 found (its own words are English). Arguments
// it could not place are named first: a file name taken for an option also leaves ARCHIVO missing.
// A missing ARCHIVO while the date option holds no date means the date option took the file name
// for its date: what is missing is the date.
std::string Motivo(const CLI::ParseError& error, const CLI::App& app, const CLI::Option& fecha,
                   const std::string& cFecha) {
  if (std::string sobran = Sobrantes(app); !sobran.empty()) return sobran;
  if (dynamic_cast<const CLI::RequiredError*>(&error) != nullptr) {
    if (fecha.count() > 0 && !FechaValida(cFecha))
      return "Falta la fecha AAAAMMDD de --fecha-proceso: \"" + NombreVisible(cFecha) +
             "\" no es una fecha.";
    return "Falta el ARCHIVO que analizar.";
  }
  if (dynamic_cast<const CLI::ArgumentMismatch*>(&error) != nullptr) {
    for (const char* nombre :
         {"--compara", "--clase", "--tipo", "--codigo", "--buscar", "--situacion"})
      if (std::string_view(error.what()).find(nombre) != std::string_view::npos) {
        // An option that takes one value, given twice; a repeatable one lacks its value.
        const CLI::Option* opcion = app.get_option(nombre);
        return opcion->count() > 1 && opcion->get_items_expected_max() == 1
                   ? std::string(nombre) + " se da una sola vez."
                   : FaltaValor(nombre);
      }
    return fecha.count() > 1 ? "--fecha-proceso se da una sola vez."
                             : FaltaValor("--fecha-proceso");
  }
  if (dynamic_cast<const CLI::ExcludesError*>(&error) != nullptr) {
    if (app.get_option("--revisar")->count() > 0 &&
        (app.get_option("--informe")->count() > 0 || app.get_option("--compara")->count() > 0))
      return "--revisar revisa un archivo por enviar: no se puede usar con --compara ni con "
             "--informe.";
    return app.get_option("--informe")->count() > 0
               ? "--informe no se puede usar con --json ni con --csv: elija una salida."
               : "--json y --csv no se pueden usar juntas: elija una de las dos.";
  }
  if (dynamic_cast<const CLI::ConversionError*>(&error) != nullptr)
    return "--revisar, --json, --csv, --informe y --version no llevan ningún valor.";
  return "La línea de órdenes no es válida.";
}

}  // namespace

LecturaOrdenes LeeOrdenes(int argc, char** argv) {
  CLI::App app{"Explica los rechazos de un archivo de resultados (texto o ZIP)."};
  Etiquetas(app);
  app.footer(kPie);
  // On Windows the parser would take "/x" for an option; here it is a path from the root, the
  // same command line on every platform.
  app.allow_windows_style_options(false);
  app.set_help_flag("-h,--help", "Muestra esta ayuda y termina")->group("Opciones");
  LecturaOrdenes lectura;
  Ordenes& o = lectura.ordenes;
  std::string fecha;
  app.set_version_flag("--version", std::string("analizador-cli ") + kVersion,
                       "Muestra la versión y termina")
      ->group("Opciones");
  CLI::Option* opcionRevisar =
      app.add_flag("--revisar", o.lRevisar,
                   "Revisa un archivo de movimientos antes de enviarlo: las faltas que sus líneas "
                   "ya muestran")
          ->group("Opciones");
  CLI::Option* opcionJson =
      app.add_flag("--json", o.lJson,
                   "Salida en JSON Lines: una entrada por línea y un resumen final")
          ->group("Opciones");
  CLI::Option* opcionCsv =
      app.add_flag("--csv", o.lCsv, "Salida en CSV para una hoja de cálculo: una fila por entrada")
          ->excludes(opcionJson)
          ->group("Opciones");
  app.add_flag("--informe", o.lInforme,
               "Salida en HTML: un informe para imprimir o guardar como PDF")
      ->excludes(opcionJson)
      ->excludes(opcionCsv)
      ->excludes(opcionRevisar)
      ->group("Opciones");
  CLI::Option* opcionFecha =
      app.add_option("--fecha-proceso", fecha,
                     "Fecha que las reglas toman como hoy (por omisión, la de hoy)")
          ->type_name("AAAAMMDD")
          ->group("Opciones");
  CLI::Option* opcionCompara =
      app.add_option("--compara", o.cAnterior,
                     "Compara ARCHIVO con un archivo de resultados ANTERIOR: qué se corrigió, "
                     "qué persiste, qué es nuevo")
          ->type_name("ANTERIOR")
          ->excludes(opcionRevisar)
          ->group("Opciones");
  app.add_option("--clase", o.cClase,
                 "Escribe solo las entradas de una clase: rechazados, no-validas o todos")
      ->type_name("CLASE")
      ->group("Opciones");
  app.add_option("--tipo", o.criterio.cTipo,
                 "Escribe solo las entradas de líneas de un tipo de registro (01 a 06)")
      ->type_name("TIPO")
      ->group("Opciones");
  std::vector<std::string> codigos;
  app.add_option("--codigo", codigos,
                 "Escribe solo los rechazos con el código N (se puede dar varias veces)")
      ->type_name("N")
      ->allow_extra_args(false)
      ->group("Opciones");
  app.add_option("--buscar", o.cBuscar,
                 "Escribe solo las entradas cuya CURP, código, número de línea o título contiene "
                 "TEXTO, sin distinguir mayúsculas ni acentos")
      ->type_name("TEXTO")
      ->group("Opciones");
  std::vector<std::string> situaciones;
  app.add_option("--situacion", situaciones,
                 "Con --compara, escribe solo las filas de esas situaciones, separadas por comas: "
                 "corregido, persiste, nuevo, no_reenviado")
      ->type_name("LISTA")
      ->delimiter(',')
      ->allow_extra_args(false)
      ->group("Opciones");
  app.add_option("ARCHIVO", o.cArchivo,
                 "Archivo de resultados a analizar, o de movimientos a revisar (texto o ZIP)")
      ->required()
      ->type_name("");
  if (std::string motivo = FlagConValor(app, argc, argv); !motivo.empty()) {
    lectura.eQue = LecturaOrdenes::Que::kError;
    lectura.cTexto = motivo + "\n\n" + app.help();
    return lectura;
  }
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    lectura.eQue = LecturaOrdenes::Que::kAyuda;
    lectura.cTexto = app.help();
    return lectura;
  } catch (const CLI::CallForVersion& version) {
    // CLI11 answers "--version" before it looks at the rest: an unknown argument beside it is
    // still a usage error.
    if (std::string sobran = Sobrantes(app); !sobran.empty()) {
      lectura.eQue = LecturaOrdenes::Que::kError;
      lectura.cTexto = sobran + "\n\n" + app.help();
      return lectura;
    }
    lectura.eQue = LecturaOrdenes::Que::kVersion;
    lectura.cTexto = std::string(version.what()) + "\n";
    return lectura;
  } catch (const CLI::ParseError& error) {
    lectura.eQue = LecturaOrdenes::Que::kError;
    lectura.cTexto = Motivo(error, app, *opcionFecha, fecha) + "\n\n" + app.help();
    return lectura;
  }
  if (opcionFecha->count() > 0) {
    if (!FechaValida(fecha)) {
      lectura.eQue = LecturaOrdenes::Que::kError;
      lectura.cTexto = "--fecha-proceso debe ser una fecha válida AAAAMMDD: \"" +
                       NombreVisible(fecha) + "\" no lo es.\n\n" + app.help();
      return lectura;
    }
    o.dFechaProceso = DateFromDigits(fecha);
  }
  if (std::string motivo = LeeCriterio(o, codigos, situaciones); !motivo.empty()) {
    lectura.eQue = LecturaOrdenes::Que::kError;
    lectura.cTexto = motivo + "\n\n" + app.help();
    return lectura;
  }
  if (opcionCompara->count() > 0 && o.cAnterior == "-" && o.cArchivo == "-") {
    lectura.eQue = LecturaOrdenes::Que::kError;
    lectura.cTexto =
        "Solo uno de los dos archivos de --compara puede ser la entrada estándar (\"-\").\n\n" +
        app.help();
  }
  return lectura;
}
