// The line reader against a plain reference splitter.
//
// The first bytes choose the buffer capacity, the longest line, word wrap and the sizes of the
// fills; the rest is the data. Whatever the fills, the reader must deliver exactly the lines the
// reference cuts from the whole data at once, account for every byte in `nPosition`, and always
// make progress.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "stream_base.h"
#include "streams/fuente_trozos.h"

namespace {

// Fill sizes drawn from the seed until they cover the data: mostly small, some large, and now and
// then 0 (nothing available right now).
std::vector<std::int64_t> Trozos(std::size_t size, std::uint32_t seed) {
  std::vector<std::int64_t> chunks;
  for (std::size_t covered = 0; covered < size;) {
    seed = seed * 1103515245u + 12345u;
    const std::uint32_t r = (seed >> 16) % 8;
    const std::int64_t n = r < 4 ? r : static_cast<std::int64_t>(seed % 4096) + 1;
    chunks.push_back(n);
    covered += static_cast<std::size_t>(n);
  }
  return chunks;
}

bool IsTerminator(char c) {
  return c == '\r' || c == '\n' || c == '\0';
}

// The lines of `data`, cut byte by byte as the reader's rules say, with the whole data at hand.
std::vector<std::string> Referencia(std::string_view data, std::size_t maximum, bool wrap) {
  std::vector<std::string> lines;
  bool pendingLf = false;
  while (!data.empty()) {
    if (pendingLf) {
      pendingLf = false;
      if (data[0] == '\n') data.remove_prefix(1);
      if (data.empty()) break;
    }
    // 1-based position of the cut.
    std::size_t cut = 0;
    std::size_t lastBlank = SIZE_MAX;
    for (std::size_t i = 0;; ++i) {
      if (i == data.size()) {
        cut = i + 1;
      } else if (IsTerminator(data[i])) {
        cut = i + 1;
      } else if (maximum > 0 && i == maximum) {
        if (!wrap) {
          cut = i + 1;
        } else if (data[i] == ' ') {
          cut = i + 2;
        } else {
          cut = lastBlank == SIZE_MAX ? i + 1 : lastBlank + 2;
        }
      } else {
        if (data[i] == ' ') lastBlank = i;
        continue;
      }
      break;
    }
    std::size_t length = cut - 1;
    if (wrap && cut > 1 && data[cut - 2] == ' ') length = cut - 2;
    lines.emplace_back(data.substr(0, length));
    if (cut <= data.size() && IsTerminator(data[cut - 1])) {
      if (data[cut - 1] == '\r') {
        if (cut == data.size()) {
          pendingLf = true;
        } else if (data[cut] == '\n') {
          ++cut;
        }
      }
      data.remove_prefix(cut);
    } else {
      data.remove_prefix(cut - 1);
    }
  }
  return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  if (size < 4) return 0;
  // Readers keep the longest line below the capacity (two below with word wrap, where the byte
  // after a blank at the maximum must fit too); otherwise a full buffer can hold no cut.
  const bool wrap = bytes[3] & 1;
  const std::int64_t nMax = 3 + bytes[0] % 64 + (bytes[1] & 1 ? 4000 : 0);
  const std::int64_t maximum = 1 + bytes[2] % (nMax - (wrap ? 2 : 1));
  const std::uint32_t seed = bytes[1] * 31u + bytes[3];
  const std::string_view data(reinterpret_cast<const char*>(bytes) + 4, size - 4);

  ChunkStream s(std::string(data), Trozos(data.size(), seed));
  s.nMax = nMax;
  s.New();
  s.nLineLength = maximum;
  s.lWordWrap = wrap;
  std::vector<std::string> lines;
  std::size_t idle = 0;
  while (s.IsActive()) {
    const std::int64_t before = s.nPosition + s.Len();
    s.Fill();
    const bool line = s.IsLine();
    if (line) lines.emplace_back(s.GetLine());
    idle = line || s.nPosition + s.Len() != before ? 0 : idle + 1;
    if (idle > 1000) std::abort();  // no progress
  }
  if (static_cast<std::size_t>(s.nPosition) != data.size()) std::abort();
  if (lines != Referencia(data, static_cast<std::size_t>(maximum), wrap)) std::abort();
  return 0;
}
