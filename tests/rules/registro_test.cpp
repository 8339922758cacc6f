// The frame of a results line: the record type test and the fields read from lines of any length.
#include "registro.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using enum TipoRegistro;

TEST(Registro, RecordTypeOfEachText) {
  struct Caso {
    const char* nombre;
    std::string texto;
    TipoRegistro tipo;
    bool empleado;
    bool detalle;
  } casos[] = {
      {"identification", "01", kIdentificacion, false, false},
      {"registration", "02", kAlta, true, false},
      {"registration detail", "03", kDetalleAlta, false, true},
      {"modification", "04", kModificacion, true, false},
      {"modification detail", "05", kDetalleModificacion, false, true},
      {"termination", "06", kBaja, true, false},
      {"zero", "00", kNinguno, false, false},
      {"seven", "07", kNinguno, false, false},
      {"ten", "10", kNinguno, false, false},
      {"one digit", "1", kNinguno, false, false},
      {"blank before", " 1", kNinguno, false, false},
      {"blank after", "1 ", kNinguno, false, false},
      {"three characters", "001", kNinguno, false, false},
      {"sign", "-1", kNinguno, false, false},
      {"letter", "0A", kNinguno, false, false},
      {"empty", "", kNinguno, false, false},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(TipoDe(c.texto), c.tipo) << c.nombre;
    EXPECT_EQ(TipoValido(c.texto), c.tipo != kNinguno) << c.nombre;
    EXPECT_EQ(BitDeTipo(c.texto), c.tipo == kNinguno ? 0u : 1u << (c.texto[1] - '0')) << c.nombre;
    EXPECT_EQ(EsEmpleado(c.tipo), c.empleado) << c.nombre;
    EXPECT_EQ(EsDetalle(c.tipo), c.detalle) << c.nombre;
    EXPECT_EQ(LlevaCurp(c.tipo), c.texto != "01") << c.nombre;
  }
}

// The run's test reads a text as a number and back; that rule accepts exactly the six texts the
// quick test accepts, for every text of one, two or three bytes the line may start with.
TEST(Registro, TheNumberRuleAcceptsNoOtherTextThanTheSixTypes) {
  int aceptados = 0;
  std::string texto;
  for (int a = 0; a < 256; ++a) {
    texto.assign(1, static_cast<char>(a));
    EXPECT_FALSE(TipoValidoComoNumero(texto)) << a;
    for (int b = 0; b < 256; ++b) {
      texto.assign({static_cast<char>(a), static_cast<char>(b)});
      const bool valido = TipoValidoComoNumero(texto);
      EXPECT_EQ(valido, TipoDe(texto) != kNinguno) << a << " " << b;
      EXPECT_EQ(TipoValido(texto), valido) << a << " " << b;
      aceptados += valido ? 1 : 0;
      if (a == '0' || a == ' ') {
        texto.push_back('1');
        EXPECT_FALSE(TipoValidoComoNumero(texto)) << a << " " << b;
      }
    }
  }
  EXPECT_EQ(aceptados, 6);
}

// The fields of a whole line, and of lines that end inside or before them: a field is cut where
// the line ends, which the run relies on when it reads a line of another length.
TEST(Registro, FieldsOfLinesOfEveryLength) {
  std::string linea(registro::kLargo, ' ');
  linea.replace(0, 2, "03");
  linea.replace(2, 18, "GOMA800101HDFRRR01");
  linea.replace(20, 4, "0124");
  linea.replace(689, 11, "02012ABC 07");
  struct Caso {
    std::size_t largo;
    std::string tipo, curp, clave, estado, codigos, area;
    std::string codigo[3];
  } casos[] = {
      {700,
       "03",
       "GOMA800101HDFRRR01",
       "0124",
       "02",
       "012ABC 07",
       "02012ABC 07",
       {"012", "ABC", " 07"}},
      {699,
       "03",
       "GOMA800101HDFRRR01",
       "0124",
       "02",
       "012ABC 0",
       "02012ABC 0",
       {"012", "ABC", " 0"}},
      {695, "03", "GOMA800101HDFRRR01", "0124", "02", "012A", "02012A", {"012", "A", ""}},
      {690, "03", "GOMA800101HDFRRR01", "0124", "0", "", "0", {"", "", ""}},
      {689, "03", "GOMA800101HDFRRR01", "0124", "", "", "", {"", "", ""}},
      {22, "03", "GOMA800101HDFRRR01", "01", "", "", "", {"", "", ""}},
      {10, "03", "GOMA8001", "", "", "", "", {"", "", ""}},
      {1, "0", "", "", "", "", "", {"", "", ""}},
      {0, "", "", "", "", "", "", {"", "", ""}},
  };
  for (const Caso& c : casos) {
    const std::string_view l = std::string_view(linea).substr(0, c.largo);
    EXPECT_EQ(registro::Tipo(l), c.tipo) << c.largo;
    EXPECT_EQ(registro::Curp(l), c.curp) << c.largo;
    EXPECT_EQ(registro::Clave(l), c.clave) << c.largo;
    EXPECT_EQ(registro::Estado(l), c.estado) << c.largo;
    EXPECT_EQ(registro::Codigos(l), c.codigos) << c.largo;
    EXPECT_EQ(registro::Area(l), c.area) << c.largo;
    for (int n = 1; n <= 3; ++n) EXPECT_EQ(registro::Codigo(l, n), c.codigo[n - 1]) << c.largo;
    EXPECT_FALSE(registro::SinCodigos(l)) << c.largo;
  }
  linea.replace(691, 9, "000000000");
  EXPECT_TRUE(registro::SinCodigos(linea));
  EXPECT_FALSE(registro::SinCodigos(std::string_view(linea).substr(0, 699)));
}

}  // namespace
