// Why a run could not read its whole file, as a type: the archive step finds most reasons, the run
// the others (a read error, a file cut while it was read), and the window, the batch command and
// its JSON summary all read the same value. Each reason's Spanish text is written once, in the
// table of `motivo_incompleto.cpp`.
#pragma once

#include <string>
#include <string_view>

enum class MotivoIncompleto {
  kNinguno,            // the run was not kept from reading anything
  kDanado,             // damage in the archive's headers or in its data
  kAcortado,           // another program cut the file while it was read
  kMetodo,             // the member is compressed by a method this tool does not read
  kCifrado,            // the member is encrypted
  kSinArchivo,         // the archive holds no file
  kSinLargoEnTuberia,  // a stored member whose length only a file read again could tell
  kMiembroUtf16,       // the first member is UTF-16 text
  kMiembroComprimido,  // the first member is itself an archive or a compressor's output
  kErrorLectura,       // the platform failed to read the file
};

// A reason and the figure its text quotes: the bytes read and the size ("1,000 de 2,000"), the
// method ("12 (BZIP2)"), the member's name (as `NombreVisible` shows it) or the platform's error
// text. UTF-8, as the texts are: a member's name may hold any character.
struct FallaLectura {
  MotivoIncompleto eMotivo = MotivoIncompleto::kNinguno;
  std::string cDetalle;

  // The sentence the user reads, as the run informs it ("" for `kNinguno`). UTF-8.
  std::string Texto() const;
  // The same reason as the middle of a sentence ("el archivo ZIP está dañado"): no opening capital,
  // no closing mark. UTF-8.
  std::string EnFrase() const;

  bool operator==(const FallaLectura&) const = default;
};
