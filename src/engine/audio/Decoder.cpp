/*
 * Decodes Ogg Vorbis from memory through libvorbisfile, whose file callbacks work on a string held
 * in File. The constructor only examines the headers, and Seconds reads the length straight from
 * the last page. Seek and Read first complete the opening through StartDecoding.
 */
#include "engine/audio/Decoder.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace engine {

// The codec keeps a pointer to this object and to its stream state, so it lives on the heap and
// stays put even though its owner is a separate object.
struct Decoder::File {
  std::string bytes;
  ogg_int64_t offset = 0;
  OggVorbis_File vorbis{};
  bool decoding = false;

  ~File() { ov_clear(&vorbis); }

  static std::size_t Read(void* into, std::size_t size, std::size_t count, void* self) {
    File& file = *static_cast<File*>(self);
    const std::size_t copied = file.bytes.copy(static_cast<char*>(into), size * count, file.offset);
    file.offset += static_cast<ogg_int64_t>(copied);
    return copied / size;
  }

  static int Seek(void* self, ogg_int64_t offset, int whence) {
    File& file = *static_cast<File*>(self);
    const ogg_int64_t end = std::ssize(file.bytes);
    // Turns an offset from the end or from the current position into one from the start, which is
    // then kept within the bytes.
    if (whence != SEEK_SET) offset += whence == SEEK_END ? end : file.offset;
    file.offset = std::clamp<ogg_int64_t>(offset, 0, end);
    return 0;
  }

  static long Tell(void* self) { return static_cast<File*>(self)->offset; }
};

Decoder::Decoder(std::string encoded) : file_(std::make_unique<File>()) {
  file_->bytes = std::move(encoded);
  // There is no close callback, as the bytes belong to File.
  const ov_callbacks callbacks{File::Read, File::Seek, nullptr, File::Tell};
  const bool opened = ov_test_callbacks(file_.get(), &file_->vorbis, nullptr, 0, callbacks) == 0;
  if (opened) {
    channels_ = ov_info(&file_->vorbis, 0)->channels;
    rate_ = static_cast<int>(ov_info(&file_->vorbis, 0)->rate);
  }
  // The order matters: Seconds divides by the rate and searches for a page, which makes sense only
  // once the headers were accepted.
  if (!opened || channels_ > 2 || Seconds() <= 0) throw std::runtime_error("expected Ogg Vorbis in mono or stereo");
}

Decoder::~Decoder() = default;

// Each page of the file tells how many samples there are up to its end.
double Decoder::Seconds() const {
  constexpr std::string_view kPageMark("OggS\0", 5);
  constexpr std::size_t kPageHeaderBytes = 27;
  // The search starts where a whole page header still fits, so the count read below is complete.
  const std::size_t lastPage = file_->bytes.rfind(kPageMark, file_->bytes.size() - kPageHeaderBytes);
  std::uint64_t samples = 0;
  // The count follows the mark and one byte of flags, at bytes 6 to 13 of the page.
  const std::string count = file_->bytes.substr(lastPage + kPageMark.size() + 1, sizeof(samples));
  // The lowest byte is stored first, so this goes backwards: 44 AC and six zero bytes in hex make
  // 44100 samples, one second at 44100 Hz.
  for (auto byte = count.rbegin(); byte != count.rend(); ++byte)
    samples = samples << 8 | static_cast<std::uint8_t>(*byte);
  return static_cast<double>(static_cast<std::int64_t>(samples)) / Rate();
}

void Decoder::StartDecoding() {
  if (!std::exchange(file_->decoding, true)) ov_test_open(&file_->vorbis);
}

void Decoder::Seek(double seconds) {
  StartDecoding();
  ov_time_seek(&file_->vorbis, seconds);
}

std::vector<std::int16_t> Decoder::Read(double seconds, bool loop) {
  constexpr int kSampleBytes = sizeof(std::int16_t);
  // Half a second of stereo at 44100 Hz is 22050 moments, thus 44100 samples.
  std::vector<std::int16_t> samples(std::lround(seconds * Rate()) * Channels());
  StartDecoding();
  std::size_t filled = 0;
  bool justRewound = false;
  while (filled < samples.size()) {
    // One call may deliver far less than was asked for, so the loop goes on until the samples are
    // filled.
    const long bytes = ov_read(&file_->vorbis, reinterpret_cast<char*>(&samples[filled]),
                               static_cast<int>(samples.size() - filled) * kSampleBytes,
                               std::endian::native == std::endian::big, kSampleBytes, /*sgned=*/1, nullptr);
    if (bytes > 0) {
      filled += bytes / kSampleBytes;
      justRewound = false;
    } else if (!loop || std::exchange(justRewound, true) || ov_raw_seek(&file_->vorbis, 0) != 0) {
      break;
    }
  }
  samples.resize(filled);
  return samples;
}

}  // namespace engine
