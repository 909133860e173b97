#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// Reads Ogg Vorbis, mono or stereo.
class Decoder {
 public:
  /// Throws if the bytes are anything else.
  explicit Decoder(std::string encoded);
  ~Decoder();

  int Channels() const { return channels_; }
  int Rate() const { return rate_; }
  double Seconds() const;

  void Seek(double seconds);
  /// That much more of the sound, channels interleaved. Less at its end, unless it is to `loop` back to the start.
  std::vector<std::int16_t> Read(double seconds, bool loop = false);

 private:
  struct File;

  /// Sets up the codec, which is most of the cost of opening a clip, and needless for asking its length.
  void StartDecoding();

  std::unique_ptr<File> file_;
  int channels_ = 0;
  int rate_ = 0;
};

}  // namespace engine
