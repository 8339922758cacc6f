// Follows a results file through its resubmission: the rejections of an earlier results file
// against those of a later one, which answers the records fixed and sent again.
//
// A record is known by its record type, its CURP (positions 3-20; none for "01") and, for the
// detail records "03" and "05", the perception or deduction key (positions 21-24). A record is
// sent again when the later file holds it accepted or rejected; not-valid and not analysed lines
// are not sent. A record found more than once in one file takes the union of its codes. Every
// rejection (record, code) of either file then gets one situation:
//
//   corregido     rejected before; sent again without that code
//   persiste      rejected before and again for the same code
//   nuevo         rejected now for a code the record was not rejected for before
//   no_reenviado  rejected before; the record is not in the later file
//
// Memory is bounded by the rejections, not by the size of the files: the earlier file's rejected
// records are kept (their keys, codes, first lines and titles, each distinct title once), then the
// later file is streamed, keeping only its new (record, code) pairs, so as to hand each on once.
// A pair takes 44 bytes and its share of a flat index (5 bytes a cell, at most three quarters
// full). Persisting and new
// rejections are handed on as the later file is read; fixed and not resent ones once it has been
// read, in the earlier file's order.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "analizador.h"
#include "registro.h"
#include "tabla_abierta.h"

enum class Situacion { kCorregido, kPersiste, kNuevo, kNoReenviado };
inline constexpr int kSituaciones = 4;

// Their names are in vocabulario.h.

// Record type, CURP and detail key of a line, side by side in 24 bytes.
struct TClaveRegistro {
  std::array<char, registro::kTipo.nLargo + registro::kCurp.nLargo + registro::kClave.nLargo> c{};

  static TClaveRegistro DeLinea(std::string_view cLinea);
  std::string_view Tipo() const { return {c.data(), registro::kTipo.nLargo}; }
  // Empty for the identification record.
  std::string_view Curp() const;
  // Positions 21-24 of a detail record ("03", "05"); empty for the others.
  std::string_view Clave() const;
  // Three words compared: the tables compare keys on every probe.
  bool operator==(const TClaveRegistro& o) const {
    std::uint64_t a[3], b[3];
    std::memcpy(a, c.data(), sizeof a);
    std::memcpy(b, o.c.data(), sizeof b);
    return ((a[0] ^ b[0]) | (a[1] ^ b[1]) | (a[2] ^ b[2])) == 0;
  }
};

// One rejection and its situation, valid while it is handed on.
struct TComparado {
  TClaveRegistro clave;
  int nCodigo = 0;
  Situacion eSituacion = Situacion::kPersiste;
  std::string_view cTitulo;  // the later file's entry when it has one, else the earlier's
  // The earlier line that first rejected the record for the code (for a new code, for any code),
  // and the later line that first held the record (for the code, when it is rejected now); 0 for
  // none.
  std::int64_t nLineaAnterior = 0;
  std::int64_t nLineaActual = 0;
};

// One record type and code: its (record, code) pairs before and now, and by situation.
struct TFilaComparacion {
  std::string cTipo;
  int nCodigo = 0;
  std::string cTitulo;  // as it names the fault on any line ("El R.F.C. '…' no es válido.")
  std::int64_t nSituacion[kSituaciones] = {0, 0, 0, 0};

  std::int64_t Cuenta(Situacion e) const { return nSituacion[static_cast<int>(e)]; }
  std::int64_t Antes() const;  // fixed, persisting and not resent
  std::int64_t Ahora() const;  // persisting and new
};

struct TResumenComparacion {
  std::int64_t nSituacion[kSituaciones] = {0, 0, 0, 0};
  // Most (record, code) pairs first, then by record type and code.
  std::vector<TFilaComparacion> filas;

  std::int64_t Cuenta(Situacion e) const { return nSituacion[static_cast<int>(e)]; }
};

// The comparison fed by two runs, the earlier one first. Each run's view hands on its entries
// and records (`Vista::Agrega`, `Vista::Registro`).
class TComparacion {
 public:
  using Destino = std::function<void(const TComparado&)>;
  explicit TComparacion(Destino destino) : destino_(std::move(destino)) {}

  // A rejection entry (class 1) of the line in progress; other entries are passed over.
  void Entrada(const TResultado& e);
  // The earlier file's record whose entries came before.
  void RegistroAnterior(std::int64_t nLinea, std::string_view cLinea, bool lRechazada);
  // The later file's record: its rejections not seen before in this file are handed on.
  void RegistroActual(std::int64_t nLinea, std::string_view cLinea, bool lRechazada);
  // The later file has been read: the earlier rejections not found again are handed on.
  void Termina();

  TResumenComparacion Resumen() const;
  // The situation of a rejection of the later file: persisting when the earlier file rejected the
  // record for the same code, new otherwise. Meaningful once the earlier file has been read.
  Situacion SituacionActual(const TClaveRegistro& clave, int nCodigo) const;
  // The earlier file's (record, code) pairs kept.
  std::size_t RechazosAnteriores() const { return nAnteriores_; }

  // Watched while a table grows and while the rejections not found again are handed on; none
  // unless set.
  void Vigila(const std::atomic<bool>* pCancelar) {
    pCancelar_ = pCancelar;
    indice_.pCancelar = pCancelar;
    titulos_.indice.pCancelar = pCancelar;
  }
  // `Termina` handed on every rejection not found again (it stops when the watched flag is set).
  bool Terminada() const { return lTerminada_; }

 private:
  // A code of the line in progress, with its entry's title.
  struct Pendiente {
    int nCodigo = 0;
    std::string cTitulo;
    int nCitaDesde = -1;
    int nCitaLargo = 0;
  };
  // A line number in five bytes: a file of 2^40 lines of 700 bytes is out of reach.
  struct Linea40 {
    std::uint32_t nBaja = 0;
    std::uint8_t nAlta = 0;
    std::int64_t Valor() const { return static_cast<std::int64_t>(nAlta) << 32 | nBaja; }
    static Linea40 De(std::int64_t n) {
      return {static_cast<std::uint32_t>(n), static_cast<std::uint8_t>(n >> 32)};
    }
  };
  // One (record, code) pair: of the earlier file, or of the later one when new. The first pair
  // of a record (its head) also holds the record's lines: the earlier line that first rejected it
  // and the later line that first held it. 44 bytes.
  struct Par {
    TClaveRegistro clave;
    std::uint32_t nTitulo = 0;  // the earlier entry's title, in `titulos_`
    Linea40 linea;              // the earlier line that first rejected the record for the code
    Linea40 lineaActual;        // on a head: the first later line holding the record; 0 for none
    std::int16_t nCodigo = 0;
    std::uint8_t nMarcas = 0;
  };
  static constexpr std::uint8_t kPersiste = 1;  // rejected again for the code, handed on
  static constexpr std::uint8_t kNueva = 2;     // a pair of the later file only, handed on
  static constexpr std::uint8_t kCabeza = 4;    // the first pair of its record
  // The earlier titles, each once, with where they quote the line's value.
  struct Titulo {
    const char* pTexto = nullptr;
    std::uint32_t nLargo = 0;
    std::int16_t nCitaDesde = -1;
    std::uint16_t nCitaLargo = 0;
    std::string_view Texto() const { return {pTexto, nLargo}; }
  };
  struct Titulos {
    TTrozos<Titulo> lista;
    TIndiceAbierto indice;
    std::vector<TBloque<char>> bloques;
    char* pLibre = nullptr;  // the room left in the last block
    std::size_t nLibre = 0;
    // The title's number, added unless it was there.
    std::uint32_t Agrega(const Pendiente& p);
    static std::uint64_t Hash(std::string_view cTexto, int nCitaDesde);
  };

  static std::uint64_t HashDe(const TClaveRegistro& k);
  std::uint32_t Cabeza(std::uint64_t nHash, const TClaveRegistro& clave) const;
  std::uint32_t BuscaPar(std::uint64_t nHash, const TClaveRegistro& clave, int nCodigo) const;
  void AgregaPar(std::uint64_t nHash, const Par& par);
  void Entrega(const TClaveRegistro& clave, int nCodigo, Situacion e, std::string_view cTitulo,
               int nCitaDesde, int nCitaLargo, std::int64_t nAnterior, std::int64_t nActual);

  Destino destino_;
  std::vector<Pendiente> pendientes_;  // written over line after line, their room kept
  std::size_t nPendientes_ = 0;
  std::int64_t nLineaPendiente_ = -1;  // the line whose codes `pendientes_` holds
  // Every pair, the earlier file's first, found by the hash of its record alone: the pairs of one
  // record are found in the order they were added, the head first.
  TTrozos<Par> pares_;
  TIndiceAbierto indice_;
  std::size_t nAnteriores_ = 0;
  Titulos titulos_;
  // By record type and code, in their order: the type's two bytes, then the code.
  std::map<std::uint32_t, TFilaComparacion> filas_;
  std::int64_t nSituacion_[kSituaciones] = {0, 0, 0, 0};
  const std::atomic<bool>* pCancelar_ = nullptr;
  bool lTerminada_ = false;
};

// The two files of a comparison as messages name them: 0 the earlier, 1 the later.
inline constexpr const char* kArchivosComparados[2] = {"Archivo anterior", "Archivo actual"};

// Reads both files as the analysis does (plain, ZIP or the standard input for "-"; the same
// refusals and messages) and compares them. The view is told what each run tells, the later
// run's after the earlier's, each message after the name of its file ("Archivo anterior: …");
// its entries go to the comparison.
class TComparaArchivos {
 public:
  TComparaArchivos(Vista& vista, TComparacion::Destino destino);
  ~TComparaArchivos();

  std::optional<Date> dFechaProceso;
  // Stops the run in progress and the comparison after it.
  std::atomic<bool>& Cancelar() { return analizador_.lCancelar; }

  // Which run is in progress or ended last: 0 the earlier file, 1 the later.
  int Archivo() const { return nArchivo_; }
  // Reads the earlier file, then the later one unless the earlier could not be opened or the run
  // was cancelled. True when both were read (completely or not); false when one could not be
  // opened or was refused, which `Archivo()` names. A file none of whose lines went through the
  // validator (a movement file) is refused once it has been read (`Rechazado`): the later file is
  // not read then, or nothing of its comparison is handed on.
  bool Compara(const std::string& cAnterior, const std::string& cActual);
  // The last comparison refused a file that was never through the validator.
  bool Rechazado() const { return lRechazado_; }

  // The two runs' summaries, as each ended.
  const TResumen& ResumenAnterior() const { return resumen_[0]; }
  const TResumen& ResumenActual() const { return resumen_[1]; }
  const TComparacion& Comparacion() const { return *comparacion_; }
  // The comparison, to be kept once the files have been read (the window filters by it).
  std::shared_ptr<const TComparacion> Compartida() const { return comparacion_; }
  // The run of both files: its entries kept (`nGuardaPorClase`, none unless set) are the later
  // file's once the comparison ends, as are its rejections by code.
  const TAnalizador& Analizador() const { return analizador_; }
  TAnalizador& Analizador() { return analizador_; }

 private:
  class Lector;
  std::shared_ptr<TComparacion> comparacion_;
  std::unique_ptr<Lector> lector_;
  TAnalizador analizador_;
  TResumen resumen_[2];
  int nArchivo_ = 0;
  bool lRechazado_ = false;
};
