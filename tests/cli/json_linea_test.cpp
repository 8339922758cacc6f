#include "json_linea.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "cp1252.h"

namespace {

TEST(JsonLinea, WritesWhatTheJsonLibraryWrites) {
  std::string every;
  for (int b = 0; b < 256; ++b) every += static_cast<char>(b);
  for (const std::string& texto : {every, std::string("Línea \"3\"\\\r\n"), std::string()}) {
    std::string out;
    AnexaCadenaJson(out, texto);
    EXPECT_EQ(out, nlohmann::json(cp1252::ToUtf8(texto)).dump());
  }
}

// Plain text goes sixteen or eight bytes at a time: every byte, at every place of a block among
// plain ones, is written as the library writes it; the bytes right below and above the ones
// replaced too.
TEST(JsonLinea, EveryByteAtEveryPlaceOfAWord) {
  const std::string llano = "ABCDEFGHIJKLMNOPQRSTUVWXYZ abcdefghijklm";
  for (int b = 0; b < 256; ++b) {
    for (std::size_t i = 0; i < llano.size(); ++i) {
      std::string texto = llano;
      texto[i] = static_cast<char>(b);
      std::string out;
      AnexaCadenaJson(out, texto);
      ASSERT_EQ(out, nlohmann::json(cp1252::ToUtf8(texto)).dump()) << b << " at " << i;
    }
  }
}

TEST(JsonLinea, Fields) {
  std::string out;
  AnexaCampoJson(out, "linea", std::int64_t{-12});
  out += ',';
  AnexaCampoJson(out, "tipo", "0\xE9");
  EXPECT_EQ(out, "\"linea\":-12,\"tipo\":\"0\xC3\xA9\"");
}

// Objects written through a pointer: what the JSON library writes, never beyond the room made.
TEST(JsonLinea, ObjectsFitTheRoomMadeForThem) {
  const std::string controles("\x01\x02\x1F\x00\x7F", 5);
  std::string todos;
  for (int b = 0; b < 256; ++b) todos += static_cast<char>(b);
  struct Case {
    const char* name;
    std::int64_t numero;
    std::string texto;
  } cases[] = {
      {"longest escapes", INT64_MIN, std::string(300, '\x01')},
      {"every byte", INT64_MAX, todos},
      {"controls and quotes", -1, controles + std::string("\"\\") + controles},
      {"three-byte characters", 0, std::string(100, '\x80')},
      {"empty", 7, ""},
  };
  for (const auto& c : cases) {
    const std::initializer_list<CampoJson> campos{
        {"n", c.numero}, {"texto", c.texto}, {"", std::string_view()}};
    std::string escrito(CotaObjetoJson(campos), '#');
    const char* fin = EscribeObjetoJson(escrito.data(), campos);
    ASSERT_LE(fin, escrito.data() + escrito.size()) << c.name;
    escrito.resize(static_cast<std::size_t>(fin - escrito.data()));
    nlohmann::ordered_json j;
    j["n"] = c.numero;
    j["texto"] = cp1252::ToUtf8(c.texto);
    j[""] = "";
    EXPECT_EQ(escrito, j.dump()) << c.name;
    std::string anexado = "x";
    AnexaObjetoJson(anexado, campos);
    EXPECT_EQ(anexado.substr(1), j.dump()) << c.name;
    EXPECT_EQ(anexado[0], 'x') << c.name;
  }
  std::string vacio;
  AnexaObjetoJson(vacio, {});
  EXPECT_EQ(vacio, "{}");
}

}  // namespace
