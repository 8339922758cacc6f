// The rejections of a run counted by record type and code: which faults are most common. Every
// rejection entry of the file counts, kept or not, so the table covers the whole file while the
// run keeps only a few entries.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

struct TResultado;

// One record type and code: how many entries, and the first of them.
struct TFilaCodigo {
  std::string cTipo;
  int nCodigo = 0;
  std::int64_t nEntradas = 0;
  std::int64_t nPrimeraLinea = 0;
  std::string cTitulo;  // the first entry's (titles may quote the line's value)
  // The title as it names the fault on any line: a value it quotes shows as "…".
  std::string cTituloCodigo;
};

// The entries of all the rows: the total the shares of the rows are taken of.
std::int64_t TotalEntradas(const std::vector<TFilaCodigo>& filas);
// The share of `nParte` in `nTotal` in per cent, one decimal, as the summary and the report show
// it: "12.5 %"; "–" (UTF-8) when there is no total.
std::string PorCiento(std::int64_t nParte, std::int64_t nTotal);

class TConteoCodigos {
 public:
  void Limpia();
  // Counts a rejection entry (class 1); entries of other classes are not counted.
  void Cuenta(const TResultado& entrada);
  // The rows, most entries first, then by record type and code.
  std::vector<TFilaCodigo> Filas() const;
  bool Vacio() const { return filas_.empty(); }

 private:
  void Cuenta(const std::string& cTipo, int nCodigo, const TResultado& e);
  // The row of a key: found in a table without comparing texts when the record type is two digits
  // and the code lies from a malformed slot's to the highest (every entry of a movement or results
  // file but those of a line of no known type), through the map otherwise.
  std::size_t Fila(const std::string& cTipo, int nCodigo, const TResultado& e);
  std::size_t NuevaFila(const std::string& cTipo, int nCodigo, const TResultado& e);

  static constexpr int kMenorCodigo = -3;
  static constexpr int kMayorCodigo = 999;
  // Per record type "00" to "99", once met: for each code, its row in `filas_` plus one, or 0.
  std::array<std::vector<std::uint32_t>, 100> porTipo_;
  std::map<std::pair<std::string, int>, std::size_t> indice_;  // the other keys, into `filas_`
  std::vector<TFilaCodigo> filas_;                             // in order of first appearance
};
