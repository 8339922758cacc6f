// Helpers of the stream tests: a source that hands out its data in the chunk sizes given, one
// chunk per fill and then as much as the caller has room for, a line reader and a byte reader.
#pragma once

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "stream_base.h"

class ChunkStream : public TStreamBase {
 public:
  ChunkStream(std::string data, std::vector<std::int64_t> chunks)
      : data_(std::move(data)), chunks_(std::move(chunks)) {}
  ~ChunkStream() override { Close(); }
  bool IsConnected() override { return connected_; }
  std::int64_t RealFill(char* into, std::int64_t count) override {
    if (at_ >= data_.size()) return -1;
    std::int64_t n = next_ < chunks_.size() ? chunks_[next_++] : count;
    n = std::min<std::int64_t>({n, count, static_cast<std::int64_t>(data_.size() - at_)});
    data_.copy(into, static_cast<std::size_t>(n), at_);
    at_ += static_cast<std::size_t>(n);
    return n;
  }
  void Disconnect() override { connected_ = false; }

 private:
  std::string data_;
  std::vector<std::int64_t> chunks_;
  std::size_t next_ = 0;
  std::size_t at_ = 0;
  bool connected_ = true;
};

// Every line of a stream, read the way the analysis reads.
inline std::vector<std::string> Lines(TStreamBase& s) {
  std::vector<std::string> lines;
  while (s.IsActive()) {
    s.Fill();
    if (s.IsLine()) lines.emplace_back(s.GetLine());
  }
  return lines;
}

// The bytes a stream holds buffered.
inline std::string Buffered(const TStreamBase& s) {
  return s.Len() == 0 ? std::string() : std::string(s.Data(), static_cast<std::size_t>(s.Len()));
}

// One fill, then up to `count` of the buffered bytes taken from the front (all of them by default).
inline std::string Take(TStreamBase& s, std::int64_t count = INT64_MAX) {
  s.Fill();
  std::string bytes = Buffered(s);
  if (static_cast<std::int64_t>(bytes.size()) > count)
    bytes.resize(static_cast<std::size_t>(count));
  s.Remove(static_cast<std::int64_t>(bytes.size()));
  return bytes;
}

// The lines of a text, as a stream reads them.
inline std::vector<std::string> Split(const std::string& text) {
  ChunkStream s(text, {});
  s.New();
  return Lines(s);
}

// Lines of varied text, so that deflate data made of them is neither trivial nor tiny.
inline std::string VariedText(int lines) {
  std::string text;
  std::mt19937 random(7);
  for (int i = 0; i < lines; ++i) {
    text += "02LINEA" + std::to_string(i) + " ";
    for (int j = 0; j < 60; ++j) text += static_cast<char>('A' + random() % 26);
    text += "\r\n";
  }
  return text;
}
