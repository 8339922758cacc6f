// What the batch command writes: every result entry as it is created, then the run's summary
// (a readable report or JSON Lines), or the entries alone as CSV.
//
// The output goes to a file descriptor in large blocks, written whole across short writes and
// interrupted calls. Entries are formatted straight into the block, which nothing reallocates. The
// first write that fails ends the writing: nothing more is written, the error is kept and
// `alFallar` is called, so that the run can stop at once instead of reading to the end of its file
// for nobody.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "criterio.h"
#include "json_linea.h"
#include "por_codigo.h"
#include "vista.h"

// What `EscribeTodo` returns when a second Ctrl-C gave up what was left to write.
inline constexpr int kEscrituraAbandonada = -1;

// Writes all of `texto` to the descriptor `destino`; the error number of a write that failed, or 0.
// With `ctrlC` (the Ctrl-C presses so far): after the first press, a write that would wait for a
// reader that does not read watches for the second, which gives up the rest
// (`kEscrituraAbandonada`). On POSIX the press interrupts a write in progress; on Windows it is
// seen between two writes. On Windows a console is written in UTF-16 (`WriteConsoleW`), so that it
// shows every name whole whatever its code page; each text handed to it holds whole characters.
int EscribeTodo(int destino, std::string_view texto, const std::atomic<int>* ctrlC = nullptr);

// The columns of the readable reports: the characters of a UTF-8 text, and the text right-aligned
// in `ancho` characters.
std::size_t Caracteres(std::string_view texto);
std::string Derecha(std::string texto, std::size_t ancho);

// The message for an output that could not be written (UTF-8, without a line end).
std::string MensajeErrorEscritura(int error);

class Salida : public Vista {
 public:
  enum class Formato { kTexto, kJson, kCsv };
  Salida(int destino, Formato formato) : destino_(destino), formato_(formato) {}

  // The entries are the findings of a check before sending, and the summary counts them.
  bool lRevision = false;
  std::function<void()> alFallar;
  // The Ctrl-C presses so far, or nullptr: the second gives up whatever is left to write, which
  // is then lost; that is no write error.
  const std::atomic<int>* pCtrlC = nullptr;
  // Only the entries that pass are written; the summary says how many of all, and why.
  // `cBuscado` is the search as given (UTF-8).
  TCriterio criterio;
  std::string cBuscado;

  void Informa(std::string_view cMensaje) override;
  void Abierto() override;
  void Agrega(const std::shared_ptr<const TResultado>& entrada) override;
  void Final(const TProgreso&) override {}

  // The counters and the rejections by code. CSV has no place for them: its information
  // messages and a final state other than "terminado" go to standard error instead.
  void Resumen(const TResumen& resumen, const std::vector<TFilaCodigo>& porCodigo);
  // Writes what is buffered; false when the output could not be written, now or before (not when
  // its writing was given up).
  bool Cierra();
  // The error number of the write that failed, or 0.
  int Error() const { return error_; }
  // A second Ctrl-C gave up the rest of the output.
  bool Abandonada() const { return abandonada_; }

  const std::vector<std::string>& Avisos() const { return avisos_; }

  // Writes `texto` (UTF-8) through the block, as the entries are written.
  void Escribe(std::string_view texto);

 private:
  void AgregaHallazgo(const TResultado& e);
  // What the narrowing kept, for the readable summary ("" when nothing narrowed it) and for JSON.
  std::string TextoListado() const;
  nlohmann::ordered_json JsonListado() const;
  void ResumenRevision(const TResumen& resumen, const std::vector<TFilaCodigo>& porCodigo);
  // One JSON object and its line end, formatted straight into the block.
  void EscribeJson(std::initializer_list<CampoJson> campos);
  // Writes `texto` unless the output has failed or been given up; records either.
  void Escrito(std::string_view texto);
  // Room for `n` more bytes at the end of the block, writing it out first when needed; nullptr
  // when `n` is more than the block holds.
  char* Hueco(std::size_t n);

  int destino_;
  Formato formato_;
  std::unique_ptr<char[]> bloque_;
  std::size_t usado_ = 0;
  std::vector<std::string> avisos_;  // UTF-8
  std::int64_t nEntradas_ = 0;       // handed on by the run
  std::int64_t nListadas_ = 0;       // of those, written
  std::string fila_;                 // a CSV row, built before it goes into the block
  int error_ = 0;
  bool abandonada_ = false;
};
