// The batch command end to end: fixture files in, exact output out.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "archivo_temporal.h"
#include "cli/ejecuta.h"
#include "version.h"

namespace {

std::string Lee(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string Fixture(const std::string& name) {
  return std::string(FIXTURES_DIR) + "/" + name;
}

// Every fixture with an expected JSON Lines output beside it.
TEST(Cli, JsonOfFixturesIsExact) {
  for (const char* name : {"basico", "reglas"}) {
    const Salida s =
        Ejecuta("--json --fecha-proceso 20240615 " + Fixture(std::string(name) + ".txt"));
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

// A fixture that needs every rule of the format: the byte order mark and the header, quotes
// doubled, commas and line breaks inside quotes, the field columns empty or not, a not-valid line.
TEST(Cli, CsvOfAFixtureIsExact) {
  const Salida s = Ejecuta("--csv --fecha-proceso 20240615 " + Fixture("exporta.txt"));
  EXPECT_EQ(s.status, 0);
  EXPECT_EQ(
      s.out,
      "\xEF\xBB\xBFLínea,Código,Clase,Tipo,CURP,Título,Explicación,Desde,Largo\r\n"
      "1,7,1,01,,Fecha de transmisión incorrecta.,\"En el registro de identificación, fecha de "
      "transmisión '        ' (posiciones 25 a 32) no es válida. Debe especificar una fecha, en "
      "formato AAAAMMDD.\",25,8\r\n"
      "2,2,1,02,\"GOMA8001\"\"1HDFRR,01\",\"La clave CURP 'GOMA8001\"\"1HDFRR,01' es incorrecta.\","
      "\"Las posiciones 5 a 10 del CURP deben ser números.\r\nLas posiciones 12 a 16 del CURP "
      "deben "
      "ser letras.\",3,18\r\n"
      "2,5,1,02,\"GOMA8001\"\"1HDFRR,01\",\"El apellido paterno 'PÉREZ, LÓPEZ' no es válido.\","
      "El apellido paterno contiene caracteres no válidos.,42,50\r\n"
      "3,0,2,06,GOMA800101HDFRRR01,Tamaño distinto a 700 bytes.,,,\r\n");
}

// The table by code against the entries it counts: every rejection entry once, the first line and
// title of each record type and code, and the order.
TEST(Cli, RejectionsByCodeAgreeWithTheEntries) {
  const Salida s = Ejecuta("--json --fecha-proceso 20240615 " + Fixture("reglas.txt"));
  ASSERT_EQ(s.status, 0);
  std::vector<nlohmann::json> entradas;
  nlohmann::json resumen;
  std::istringstream lineas(s.out);
  for (std::string linea; std::getline(lineas, linea);) {
    nlohmann::json j = nlohmann::json::parse(linea);
    if (j.contains("resumen"))
      resumen = j["resumen"];
    else
      entradas.push_back(std::move(j));
  }
  const nlohmann::json& tabla = resumen["por_codigo"];
  ASSERT_TRUE(tabla.is_array());
  // The top rows, and the order of two rows with the same count.
  EXPECT_EQ(
      tabla[0],
      nlohmann::json::parse(
          R"({"tipo":"03","codigo":2,"entradas":2,"primera_linea":3,"titulo":"Cambió la clave CURP del detalle de alta."})"));
  EXPECT_EQ(tabla[1]["codigo"], 44);
  EXPECT_EQ(
      tabla[2],
      nlohmann::json::parse(
          R"({"tipo":"01","codigo":2,"entradas":1,"primera_linea":2,"titulo":"Identificador de servicio incorrecto. Debe ser '01'."})"));
  std::int64_t contadas = 0;
  for (std::size_t i = 0; i < tabla.size(); ++i) {
    const nlohmann::json& fila = tabla[i];
    contadas += fila["entradas"].get<std::int64_t>();
    std::int64_t entradasDeFila = 0;
    const nlohmann::json* primera = nullptr;
    for (const nlohmann::json& e : entradas) {
      if (e["clase"] != 1 || e["tipo"] != fila["tipo"] || e["codigo"] != fila["codigo"]) continue;
      if (++entradasDeFila == 1) primera = &e;
    }
    EXPECT_EQ(entradasDeFila, fila["entradas"]) << fila;
    ASSERT_NE(primera, nullptr) << fila;
    EXPECT_EQ((*primera)["linea"], fila["primera_linea"]) << fila;
    EXPECT_EQ((*primera)["titulo"], fila["titulo"]) << fila;
    if (i > 0) {
      const nlohmann::json& antes = tabla[i - 1];
      const auto clave = [](const nlohmann::json& f) {
        return std::make_tuple(-f["entradas"].get<std::int64_t>(), f["tipo"].get<std::string>(),
                               f["codigo"].get<int>());
      };
      EXPECT_LT(clave(antes), clave(fila)) << antes << " / " << fila;
    }
  }
  std::int64_t rechazos = 0;
  for (const nlohmann::json& e : entradas) rechazos += e["clase"] == 1;
  EXPECT_EQ(contadas, rechazos);
  EXPECT_GT(rechazos, 50);
}

TEST(Cli, ReadableReportEndsWithTheTableByCode) {
  const Salida s = Ejecuta("--fecha-proceso 20240615 " + Fixture("basico.txt"));
  const std::string tabla =
      "Bytes leídos:       5,626 de 5,626\n"
      "\n"
      "Rechazos por código:\n"
      " Entradas  Tipo     Código  Primera línea  Título\n"
      "        1  02          099              2  Error código 099\n"
      "        1  02          500              2  Error código 500\n"
      "        1  03    no válido              3  El primer código de error no es válido.\n"
      "        1  03          001              3  El tipo de registro no es correcto.\n"
      "        1  03          048              3  El registro tiene una longitud diferente de 700 "
      "caracteres.\n";
  ASSERT_GE(s.out.size(), tabla.size());
  EXPECT_EQ(s.out.substr(s.out.size() - tabla.size()), tabla) << s.out;

  std::string aceptada(700, ' ');
  aceptada.replace(0, 2, "01").replace(689, 11, "01000000000");
  ArchivoTemporal sinRechazos(aceptada + "\n");
  const Salida vacia = Ejecuta(sinRechazos.Path());
  EXPECT_NE(vacia.out.find("Válidas:            1\n"), std::string::npos) << vacia.out;
  const std::string ninguno = "\nRechazos por código: ninguno.\n";
  EXPECT_EQ(vacia.out.substr(vacia.out.size() - ninguno.size()), ninguno) << vacia.out;
}

TEST(Cli, ErrorsAndUsage) {
  // Windows tells a missing folder from a missing file.
#ifdef _WIN32
  const std::string sinCarpeta = "no existe la carpeta que lo contiene";
#else
  const std::string sinCarpeta = "no existe";
#endif
  struct Case {
    std::string args;
    int status;
    std::string start;
  } cases[] = {
      {"/no/existe.txt", 1, "No se pudo abrir el archivo /no/existe.txt: " + sinCarpeta + "\n"},
      {FIXTURES_DIR, 1,
       "No se pudo abrir el archivo " + std::string(FIXTURES_DIR) + ": es una carpeta\n"},
      {"", 2, "Falta el ARCHIVO que analizar.\n"},
      {"--fecha-proceso 20241301 x", 2,
       "--fecha-proceso debe ser una fecha válida AAAAMMDD: \"20241301\" no lo es.\n"},
      {"--fecha-proceso 2024 x", 2,
       "--fecha-proceso debe ser una fecha válida AAAAMMDD: \"2024\" no lo es.\n"},
      {"--fecha-proceso " + Cita("") + " x", 2,
       "--fecha-proceso debe ser una fecha válida AAAAMMDD: \"\" no lo es.\n"},
      {"--desconocida x", 2, "Argumento no esperado: --desconocida\n"},
      {"--csv --json x", 2, "--json y --csv no se pueden usar juntas: elija una de las dos.\n"},
      {"--version", 0, std::string("analizador-cli ") + kVersion + "\n"},
  };
  for (const auto& c : cases) {
    const Salida s = Ejecuta(c.args);
    EXPECT_EQ(s.status, c.status) << c.args;
    EXPECT_EQ(s.out.rfind(c.start, 0), 0u) << c.args << "\n" << s.out;
  }
}

// A flag is there or not: any value given to it, an unknown option beside "--version" and a date
// option without its date are usage errors whose message says what is wrong.
TEST(Cli, FlagMisuseIsAUsageError) {
  struct Case {
    const char* name;
    std::string args;
    int status;
    std::string words;  // the message's key words, on its first line
  } cases[] = {
      {"a flag given -1", "--csv=-1 x", 2, "--csv no lleva ningún valor: \"--csv=-1\""},
      {"a flag given 0", "--json=0 x", 2, "--json no lleva ningún valor: \"--json=0\""},
      {"a flag given false", "--csv=false x", 2, "--csv no lleva ningún valor"},
      {"a flag given true", "--json=true x", 2, "--json no lleva ningún valor"},
      {"a flag given nothing after =", "--json= x", 2, "--json no lleva ningún valor"},
      {"version given a value", "--version=1", 2, "--version no lleva ningún valor"},
      {"the comparison given nothing after =", "--compara= a x", 2,
       "Falta el archivo ANTERIOR de --compara. \"--compara=\" no trae ninguno."},
      {"the date given nothing after =", "--fecha-proceso= 20240101 x", 2,
       "Falta la fecha AAAAMMDD de --fecha-proceso. \"--fecha-proceso=\" no trae ninguno."},
      {"the date option took the file for its date", "--fecha-proceso x", 2,
       "Falta la fecha AAAAMMDD de --fecha-proceso: \"x\" no es una fecha."},
      {"the date option last, without its date", "x --fecha-proceso", 2,
       "Falta la fecha AAAAMMDD de --fecha-proceso."},
      {"the date option twice", "--fecha-proceso 20240101 --fecha-proceso 20240102 x", 2,
       "--fecha-proceso se da una sola vez."},
      {"an unknown option before --version", "--bogus --version", 2,
       "Argumento no esperado: --bogus"},
      {"an unknown option after --version", "--version --bogus", 2,
       "Argumento no esperado: --bogus"},
      {"the check given a value", "--revisar=1 x", 2, "--revisar no lleva ningún valor"},
      {"the check with a comparison", "--revisar --compara a x", 2,
       "--revisar revisa un archivo por enviar: no se puede usar con --compara ni con --informe."},
      {"the check with a report", "--informe --revisar x", 2,
       "--revisar revisa un archivo por enviar: no se puede usar con --compara ni con --informe."},
      {"a file named like a flag with a value, after --", "-- --json=0", 1,
       "No se pudo abrir el archivo --json=0: no existe"},
  };
  for (const auto& c : cases) {
    const Salida s = Ejecuta(c.args);
    EXPECT_EQ(s.status, c.status) << c.name;
    const std::string primera = s.out.substr(0, s.out.find('\n'));
    EXPECT_NE(primera.find(c.words), std::string::npos) << c.name << "\n" << s.out;
  }
}

// The summary of a plain file's analysis as it reads when the file came out of an archive.
std::string ConMiembro(std::string salida, const std::string& miembro) {
  const std::string sinMiembro = "\"miembro\":null";
  const auto at = salida.rfind(sinMiembro);
  if (at != std::string::npos)
    salida.replace(at, sinMiembro.size(), "\"miembro\":\"" + miembro + "\"");
  return salida;
}

// Archives made from basico.txt by the archivers people use (fixtures/zip/genera.sh): each
// analyses exactly like the plain file.
TEST(Cli, ArchivesOfRealToolsAnalyseLikeThePlainFile) {
  const std::string plain = Lee(Fixture("basico.jsonl"));
  struct Case {
    const char* file;
    const char* member;
  } cases[] = {
      {"infozip_carpetas.zip", "carpeta/sub/resultados.txt"},
      {"infozip_guardado.zip", "resultados.txt"},
      {"infozip_flujo.zip", "carpeta/sub/resultados.txt"},
      {"infozip_flujo_guardado.zip", "carpeta/sub/resultados.txt"},
      {"infozip_entrada.zip", "-"},
      {"infozip_entrada_flujo.zip", "-"},
      {"python_flujo.zip", "datos/resultados.txt"},
      {"python_flujo_guardado.zip", "datos/resultados.txt"},
      {"bsdtar.zip", "carpeta/sub/resultados.txt"},
      {"bsdtar_guardado.zip", "carpeta/sub/resultados.txt"},
  };
  for (const auto& c : cases) {
    const Salida s =
        Ejecuta("--json --fecha-proceso 20240615 " + Fixture(std::string("zip/") + c.file));
    EXPECT_EQ(s.status, 0) << c.file;
    EXPECT_EQ(s.out, ConMiembro(plain, c.member)) << c.file;
  }
}

bool Disponible(const char* tool) {
  return std::system((std::string("command -v ") + tool + " >/dev/null").c_str()) == 0;
}

// A results file of a few megabytes, compressed now by each tool: members much larger than every
// buffer, read over many fills, descriptors far from the header.
TEST(Cli, LargeArchivesOfRealToolsAnalyseLikeThePlainFile) {
#ifdef _WIN32
  GTEST_SKIP() << "the archivers and the shell that make these archives are the build machine's";
#endif
  for (const char* tool : {"zip", "python3", "bsdtar"})
    if (!Disponible(tool))
      GTEST_SKIP() << tool << " no está instalado (scripts/dependencias.sh test)";
  const std::string basico = Lee(Fixture("basico.txt"));
  std::string grande;
  for (int i = 0; i < 400; ++i) grande += basico + "99 repeticion " + std::to_string(i) + "\r\n";
  ArchivoTemporal f(grande, "grande.txt");
  const std::string dir = f.Dir().string();
  const std::string python =
      "import io, sys, zipfile\n"
      "class Flujo(io.RawIOBase):\n"
      "    def __init__(self, f): self.f = f\n"
      "    def writable(self): return True\n"
      "    def seekable(self): return False\n"
      "    def write(self, b): return self.f.write(b)\n"
      "metodo = zipfile.ZIP_STORED if sys.argv[1] == '0' else zipfile.ZIP_DEFLATED\n"
      "with open(sys.argv[2], 'wb') as salida, zipfile.ZipFile(Flujo(salida), 'w', metodo) as z:\n"
      "    z.write('grande.txt')\n";
  std::ofstream(dir + "/flujo.py") << python;
  struct Case {
    const char* archive;
    const char* command;
  } cases[] = {
      {"zip.zip", "zip -q -X zip.zip grande.txt"},
      {"zip0.zip", "zip -q -X -0 zip0.zip grande.txt"},
      {"zipflujo.zip", "zip -q -X - grande.txt | cat > zipflujo.zip"},
      {"zipentrada.zip", "zip -q -X - - < grande.txt | cat > zipentrada.zip"},
      {"python.zip", "python3 flujo.py 8 python.zip"},
      {"python0.zip", "python3 flujo.py 0 python0.zip"},
      {"bsdtar.zip", "bsdtar --format zip -cf bsdtar.zip grande.txt"},
      {"bsdtar0.zip",
       "bsdtar --format zip --options zip:compression=store -cf bsdtar0.zip grande.txt"},
  };
  const Salida plain = Ejecuta("--json --fecha-proceso 20240615 " + f.Path());
  ASSERT_EQ(plain.status, 0);
  ASSERT_NE(plain.out.find("\"bytes_total\":" + std::to_string(grande.size()) + ","),
            std::string::npos);
  for (const auto& c : cases) {
    ASSERT_EQ(std::system(("cd " + dir + " && " + c.command).c_str()), 0) << c.command;
    const Salida s = Ejecuta("--json --fecha-proceso 20240615 " + dir + "/" + c.archive);
    EXPECT_EQ(s.status, 0) << c.archive;
    const std::string member =
        std::string(c.archive).rfind("zipentrada", 0) == 0 ? "-" : "grande.txt";
    EXPECT_TRUE(s.out == ConMiembro(plain.out, member)) << c.archive << "\n"
                                                        << s.out.substr(s.out.rfind("{\"resumen"));
  }
}

TEST(Cli, DamagedArchiveKeepsTheLinesReadAndWarnsOnce) {
  std::string archive = Lee(Fixture("zip/infozip_guardado.zip"));
  archive.resize(30 + 14 + 3000);  // header, name and the first lines of the stored data
  ArchivoTemporal f(archive, "dañado.zip");
  const Salida s = Ejecuta("--json --fecha-proceso 20240615 " + f.Path());
  EXPECT_EQ(s.status, 3);
  const std::string plain = Lee(Fixture("basico.jsonl"));
  // The entries of the five whole lines read, as in the plain file's analysis; the sixth line
  // is cut.
  const std::string entries = plain.substr(0, plain.find("{\"linea\":6,"));
  EXPECT_EQ(s.out.substr(0, entries.size()), entries);
  EXPECT_NE(s.out.find("\"lineas\":6,"), std::string::npos) << s.out;
  EXPECT_NE(s.out.find("\"bytes_total\":5626,\"bytes_leidos\":3000,\"estado\":\"incompleto\","
                       "\"miembro\":\"resultados.txt\",\"avisos\":[\"¡¡¡ El archivo ZIP parece "
                       "estar dañado !!!\"],"
                       "\"por_codigo\":["),
            std::string::npos)
      << s.out;

  const Salida texto = Ejecuta(f.Path());
  EXPECT_EQ(texto.status, 3);
  EXPECT_NE(
      texto.out.find(
          "Aviso: ¡¡¡ El archivo ZIP parece estar dañado !!!\nMiembro comprimido: resultados.txt\n"
          "Análisis incompleto.\n"),
      std::string::npos)
      << texto.out;

  // CSV has no summary: the rows, then the messages on standard error.
  const Salida csv = Ejecuta("--csv " + f.Path());
  EXPECT_EQ(csv.status, 3);
  EXPECT_EQ(csv.out.rfind("\xEF\xBB\xBFLínea,", 0), 0u) << csv.out;
  const std::string aviso = "\r\nAviso: ¡¡¡ El archivo ZIP parece estar dañado !!!\n";
  ASSERT_GE(csv.out.size(), aviso.size());
  EXPECT_EQ(csv.out.substr(csv.out.size() - aviso.size()), aviso) << csv.out;
}

// Files that were once analysed as if all were well, made by the tools that write them
// (fixtures/zip/genera.sh). A file that is not a results file at all is refused as one that cannot
// be opened: status 1 and the reason alone. Anything else ends with its summary: how the run ended,
// the notices, the lines read and the member.
TEST(Cli, FilesThatAreNotWhatTheySeemAreSaidSo) {
  const std::string kDanado = "¡¡¡ El archivo ZIP parece estar dañado !!!";
  const std::string kUtf16 =
      "El archivo está guardado como texto UTF-16; guárdelo como texto Windows-1252 (ANSI) y "
      "analícelo de nuevo.";
  const auto comprimido = [](const std::string& formato) {
    return "El archivo está comprimido con " + formato + "; descomprímalo o envíe el ZIP original.";
  };
  const auto contenedor = [](const std::string& formato) {
    return "El archivo es un archivo " + formato +
           " que guarda otros archivos; extraiga de él el archivo de resultados o envíe el ZIP "
           "original.";
  };
  const std::string kBom =
      "El archivo se guardó como texto UTF-8: se pasó por alto la marca de 3 bytes (EF BB BF) que "
      "el editor "
      "puso al principio. Si al guardarlo se cambiaron letras con acento o eñes, esas líneas ya no "
      "miden 700 "
      "bytes.";
  const std::string plain = Lee(Fixture("basico.jsonl"));
  const std::string entradas = plain.substr(0, plain.rfind("{\"resumen\""));
  struct Case {
    const char* file;
    int status;
    std::string estado;  // "" when the file is refused
    std::vector<std::string> avisos;
    std::int64_t lineas;
    std::string miembro;
    std::int64_t bytes = -1;  // bytes read and byte total, where they matter
  } cases[] = {
      {"basico.txt.gz", 1, "", {comprimido("gzip")}, 0, ""},
      {"basico.txt.bz2", 1, "", {comprimido("bzip2")}, 0, ""},
      {"basico.txt.xz", 1, "", {comprimido("xz")}, 0, ""},
      {"basico.txt.zst", 1, "", {comprimido("zstd")}, 0, ""},
      {"basico.7z", 1, "", {contenedor("7z")}, 0, ""},
      {"basico.tar", 1, "", {contenedor("tar")}, 0, ""},
      {"basico_utf16.txt", 1, "", {kUtf16}, 0, ""},
      {"basico_utf16le.txt", 1, "", {kUtf16}, 0, ""},
      {"anidado_zip.zip",
       3,
       "incompleto",
       {"El primer archivo del ZIP es a su vez un archivo comprimido (interno.zip)."},
       0,
       "interno.zip"},
      {"anidado_gzip.zip",
       3,
       "incompleto",
       {"El primer archivo del ZIP es a su vez un archivo comprimido (basico.txt.gz)."},
       0,
       "basico.txt.gz"},
      {"basico_bom.txt", 0, "terminado", {kBom}, 9, ""},
      {"bom.zip", 0, "terminado", {kBom}, 9, "resultados_bom.txt"},
      {"enlace.zip", 0, "terminado", {}, 9, "resultados.txt"},
      {"carpeta_barra_invertida.zip", 0, "terminado", {}, 9, "carpeta\\resultados.txt"},
      {"bit3_borrado.zip", 3, "incompleto", {kDanado}, 0, "datos/resultados.txt"},
      // Stopped where the inflated data pass the 1,000 bytes both headers say: one whole line and a
      // piece of the next.
      {"tamano_falso.zip", 3, "incompleto", {kDanado}, 2, "resultados.txt", 1000},
  };
  for (const auto& c : cases) {
    const Salida s =
        Ejecuta("--json --fecha-proceso 20240615 " + Fixture(std::string("zip/") + c.file));
    EXPECT_EQ(s.status, c.status) << c.file;
    if (c.estado.empty()) {
      EXPECT_EQ(s.out, c.avisos.at(0) + "\n") << c.file;
      continue;
    }
    const auto at = s.out.rfind("{\"resumen\"");
    ASSERT_NE(at, std::string::npos) << c.file << "\n" << s.out;
    const nlohmann::json r = nlohmann::json::parse(s.out.substr(at))["resumen"];
    EXPECT_EQ(r["estado"], c.estado) << c.file;
    EXPECT_EQ(r["avisos"], c.avisos) << c.file;
    EXPECT_EQ(r["lineas"], c.lineas) << c.file;
    if (c.bytes >= 0) {
      EXPECT_EQ(r["bytes_leidos"], c.bytes) << c.file;
      EXPECT_EQ(r["bytes_total"], c.bytes) << c.file;
    }
    if (c.miembro.empty()) {
      EXPECT_TRUE(r["miembro"].is_null()) << c.file;
    } else {
      EXPECT_EQ(r["miembro"], c.miembro) << c.file;
    }
    // A file read whole gives the entries of the plain file it holds.
    if (c.estado == "terminado") {
      EXPECT_EQ(s.out.substr(0, at), entradas) << c.file;
    }
  }
}

}  // namespace

namespace {

// The check before sending, end to end: the findings as JSON, CSV and text, and the exit status a
// script reads before it uploads the file.
TEST(Cli, TheCheckBeforeSendingWritesItsFindingsAndSaysSoInItsStatus) {
  const std::string fecha = "--fecha-proceso 20240615 ";
  const Salida json = Ejecuta("--revisar --json " + fecha + Fixture("movimientos.txt"));
  EXPECT_EQ(json.status, 5);
  EXPECT_EQ(json.out, Lee(Fixture("movimientos.jsonl")));

  const Salida csv = Ejecuta("--revisar --csv " + fecha + Fixture("movimientos.txt"));
  EXPECT_EQ(csv.status, 5);
  EXPECT_EQ(
      csv.out.substr(0, csv.out.find("\r\n", csv.out.find("\r\n") + 2) + 2),
      "\xEF\xBB\xBFLínea,Códigos,Tipo,CURP,Título,Explicación,Desde,Largo\r\n"
      "2,\"013, 231, 235\",02,GOMA800101MDFRRN09,La fecha de ingreso '        ' no es válida.,"
      "No se especificó la fecha de ingreso.,207,8\r\n");

  const Salida texto = Ejecuta("--revisar " + fecha + Fixture("movimientos.txt"));
  EXPECT_EQ(texto.status, 5);
  EXPECT_NE(
      texto.out.find("Línea 2     Tipo: 02     CURP: GOMA800101MDFRRN09\nCódigos 013, 231, 235: "),
      std::string::npos);
  EXPECT_NE(
      texto.out.find("Revisión terminada.\nLíneas leídas:         6\nLíneas con hallazgos:  4\n"
                     "Hallazgos:             4\n"),
      std::string::npos);

  const Salida sano = Ejecuta("--revisar --json " + fecha + Fixture("movimientos-sano.txt"));
  EXPECT_EQ(sano.status, 0);
  const auto resumen = nlohmann::json::parse(sano.out)["resumen"];
  EXPECT_EQ(resumen["hallazgos"], 0);
  EXPECT_EQ(resumen["lineas"], 4);
  EXPECT_EQ(resumen["estado"], "terminado");
}

// What the analysis refuses, the check refuses in the same words; a file with results and one
// that is no movement file at all are checked and say what they are.
TEST(Cli, TheCheckSaysWhatItsFileIs) {
  const Salida gzip = Ejecuta("--revisar " + Fixture("zip/basico.txt.gz"));
  EXPECT_EQ(gzip.status, 1);
  EXPECT_NE(
      gzip.out.find("El archivo está comprimido con gzip; descomprímalo o envíe el ZIP original."),
      std::string::npos);
  const Salida falta = Ejecuta("--revisar " + Fixture("no-existe.txt"));
  EXPECT_EQ(falta.status, 1);
  EXPECT_NE(falta.out.find("No se pudo abrir el archivo"), std::string::npos);
  // A check of nothing would call the file fit to send: it is refused, and nothing else is said.
  const ArchivoTemporal vacio("", "vacio.txt");
  const Salida nada = Ejecuta("--revisar --json " + Cita(vacio.Path()));
  EXPECT_EQ(nada.status, 1);
  EXPECT_EQ(nada.out, "El archivo " + vacio.Path() + " está vacío: no hay nada que revisar.\n");

  const Salida resultados = Ejecuta("--revisar --json " + Fixture("basico.txt"));
  EXPECT_EQ(resultados.status, 5);
  EXPECT_NE(
      resultados.out.find(
          "El archivo ya trae los resultados del validador; se revisó como archivo por enviar."),
      std::string::npos);

  const ArchivoTemporal ajeno("Hola.\nEsto no es un archivo de movimientos.\n");
  const Salida otro = Ejecuta("--revisar --json " + Cita(ajeno.Path()));
  EXPECT_NE(
      otro.out.find(
          "El archivo no es un archivo de movimientos: ninguna de sus líneas es de un tipo de "
          "registro conocido (01 a 06)."),
      std::string::npos);
}

}  // namespace
