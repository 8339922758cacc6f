// The check of a movement file before it is sent: the faults each line already shows, found from
// the code lists' own tables, line by line, as the file is read.
//
// Every entry of a code list declares what it can tell from the line alone (`Prediccion`): its
// whole rule, a named part of it, a relation between lines, or nothing. `TRevisor` evaluates those
// parts on each line, with the day of processing where a rule compares with today, and never runs
// the explanations themselves (they change the run's state and give fixed texts). A part that
// gives a text is a fault. Parts of one line that point at the same positions are one finding,
// carrying all their codes.
//
// Before any field check a line must be 700 bytes long and of a record type "01" to "06"; a line
// that is not gets one finding for that and no other. The relations between lines (a detail that
// follows no employee record of its kind, a detail whose CURP differs from its employee record's,
// a key repeated within one employee's details, a second record of one kind for one CURP) are
// followed over the file in bounded state: one set of CURPs per employee record type.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "registro.h"
#include "texto.h"

struct Entrada;

// One fault of one line. Windows-1252 texts.
struct Hallazgo {
  std::vector<int> aCodigos;  // sorted; empty for a fault no code names (the file's first line)
  std::string cTitulo;
  std::string cExplicacion;
  int nDesde = 0;  // the field at fault: first position (1-based) and width; 0 when none
  int nLargo = 0;
  // Where the title quotes the line's value (bytes of `cTitulo`), so that a count by code names
  // the fault without the value of its first line; -1 when it quotes none.
  int nCitaDesde = -1;
  int nCitaLargo = 0;
};

// A set of 18-byte CURPs: the CURPs one after another in blocks that never move, and a table
// (open addressing) of 8-byte cells, each the upper half of a CURP's hash and its place in the
// blocks. A lookup reads one cell and compares a CURP only where the halves agree; the table's
// growth moves cells alone and reads no CURP, for a cell's half of the hash places it. Adding a
// CURP allocates nothing but a new block or the table's rare growth: 30 to 40 MB per million
// CURPs (a place takes 32 bits: fewer than 4,294,967,296 CURPs, a file of terabytes).
class TConjuntoCurp {
 public:
  // Adds the CURP; false when it was already there.
  bool Agrega(std::string_view cCurp);
  // Brings the cell where `Agrega` starts to look for the CURP towards the processor, without
  // waiting for it: a large table's cell is seldom in the cache, and work done in between hides
  // the wait.
  void Anticipa(std::string_view cCurp) const;
  std::size_t Tamano() const { return nUsadas_; }

 private:
  using Curp = std::array<char, registro::kCurp.nLargo>;
  static constexpr std::size_t kPorBloque = 4096;
  const Curp& Guardada(std::size_t i) const { return bloques_[i / kPorBloque][i % kPorBloque]; }
  // The CURP's 18 bytes (NULs after a shorter one), and the upper half of their hash, which
  // places the CURP and which its cell keeps.
  static Curp Copia(std::string_view cCurp);
  static std::uint64_t Mitad(const Curp& curp);
  void Crece();
  std::vector<std::uint64_t> celdas_;  // 0 when free; else the hash's upper half and place + 1
  std::vector<std::unique_ptr<Curp[]>> bloques_;
  std::size_t nUsadas_ = 0;
};

class TRevisor {
 public:
  explicit TRevisor(Date dProceso);
  ~TRevisor();
  TRevisor(const TRevisor&) = delete;
  TRevisor& operator=(const TRevisor&) = delete;

  // Checks the next line of the file. The findings are valid until the next call, in the order of
  // the positions they point at; the caller may take their texts and codes (swapping them with
  // its own), for the next call writes over whatever they hold then.
  std::span<Hallazgo> Revisa(std::string_view cLinea);

  // A line of a known record type carried the validator's status area ("01" or "02" at 690-691):
  // the file already holds the validator's results.
  bool TraeResultados() const { return lTraeResultados_; }

 private:
  struct Parte;
  struct Grupo;

  Hallazgo& Nuevo();
  void Estructura(std::string_view cLinea, std::string_view cTipo);
  void Campos(std::string_view cLinea, unsigned tipo);
  void Secuencia(std::string_view cLinea, TipoRegistro tipo, unsigned bit);
  // The set of CURPs of the employee records of `tipo`, or nullptr for another record type.
  TConjuntoCurp* CurpsDe(TipoRegistro tipo);
  void Dispara(const Entrada& entrada, std::string_view cLinea, std::string_view cCurpAnterior);
  void Une(std::string_view cLinea);

  Date dProceso_;
  std::int64_t nLinea_ = 0;
  bool lTraeResultados_ = false;
  std::vector<Hallazgo> hallazgos_;  // kept from line to line, so their room is reused
  std::size_t nHallazgos_ = 0;
  std::vector<Parte> partes_;
  std::size_t nPartes_ = 0;
  std::vector<std::size_t> orden_;

  // The employee record that governs the detail records after it: its type and its CURP, and
  // whether it had the right length at all.
  TipoRegistro tipoRector_ = TipoRegistro::kNinguno;
  std::string cCurpRector_;
  bool lRectorSano_ = true;
  bool lHayRector_ = false;
  // The keys of the details under its CURP seen since that record, a bit per key, and the keys
  // set (to clear them for the next record).
  std::vector<bool> aClaves_;
  std::vector<int> aClavesPuestas_;
  // The CURPs of the employee records of each type ("02", "04", "06"), 18 bytes each.
  std::array<TConjuntoCurp, 3> curps_;
};
