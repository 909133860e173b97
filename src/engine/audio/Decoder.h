#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

/// Reads Ogg Vorbis, mono or stereo, from bytes that outlive it.
class Decoder {
 public:
  /// Throws if the bytes are anything else.
  explicit Decoder(std::string_view encoded);
  ~Decoder();

  int Channels() const;
  int Rate() const;
  double Seconds() const;

  void Seek(double seconds);
  /// That much more of the sound, channels interleaved. Less at its end, unless it is to `loop` back to the start.
  std::vector<std::int16_t> Read(double seconds, bool loop = false);

 private:
  struct File;
  std::unique_ptr<File> file_;
};

}  // namespace engine
