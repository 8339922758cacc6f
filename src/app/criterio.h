// What narrows a list of entries, for the window's results list and the batch command alike: the
// class, the record type, the codes, a search text and, after a comparison, the situation of a
// rejection. The search holds where the entry's CURP, code, line number or title holds the text,
// with case and accents ignored.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "compara.h"
#include "resultado.h"

// The classes by the words that name them on the command line and in JSON; "todos" for every
// class (0).
struct NombreClase {
  std::string_view cClave;
  int nClase;
};
inline constexpr NombreClase kNombresClase[] = {
    {"rechazados", kClaseRechazo}, {"no-validas", kClaseNoValida}, {"todos", 0}};
std::string_view ClaveDeClase(int nClase);

// The text folded for a search: upper case, accents dropped (Windows-1252).
std::string PliegaBusqueda(std::string_view cTexto);
// What a search looks for, from what was typed (Windows-1252): folded, blanks around it dropped.
std::string TextoBuscado(std::string_view cTexto);

struct TCriterio {
  int nClase = 0;     // only entries of this class (`kClaseRechazo`, `kClaseNoValida`); 0 all
  std::string cTipo;  // only entries of lines of this record type; "" for any
  std::vector<int> aCodigos;  // only the rejections with one of these codes; none for any
  std::string cBusqueda;      // folded (see `TextoBuscado`), "" for none
  // Only the rejections that persist from the earlier file, or only the new ones, as
  // `comparacion` judges them.
  std::optional<Situacion> situacion;
  std::shared_ptr<const TComparacion> comparacion;

  bool Vacio() const {
    return nClase == 0 && cTipo.empty() && aCodigos.empty() && cBusqueda.empty() && !situacion;
  }
  // Whether the entry passes. `cLinea` is the entry's line (an entry carries it once kept); only
  // the situation needs it.
  bool Pasa(const TResultado& e) const { return Pasa(e, e.cLinea); }
  bool Pasa(const TResultado& e, std::string_view cLinea) const;
  bool operator==(const TCriterio&) const = default;
};
