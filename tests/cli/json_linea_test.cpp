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

TEST(JsonLinea, Fields) {
  std::string out;
  AnexaCampoJson(out, "linea", std::int64_t{-12});
  out += ',';
  AnexaCampoJson(out, "tipo", "0\xE9");
  EXPECT_EQ(out, "\"linea\":-12,\"tipo\":\"0\xC3\xA9\"");
}

}  // namespace
