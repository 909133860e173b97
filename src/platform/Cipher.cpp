/*
 * Encrypts and decrypts bytes through OpenSSL, and turns them into Base64 or hex text. Both
 * directions of the cipher go through Run, which keeps two kinds of failure apart: it throws for a
 * key of the wrong size or a library that does not work, and returns nothing for input it cannot
 * process. Each call makes its own context, so nothing carries over from one to the next.
 */
#include "platform/Cipher.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/sha.h>

#include <array>
#include <memory>
#include <stdexcept>
#include <utility>

namespace platform::cipher {
namespace {

constexpr std::size_t kBlockBytes = 16;

// The numbers are the ones EVP_CipherInit_ex takes for its direction.
enum class Direction { Decrypt = 0, Encrypt = 1 };

const unsigned char* In(std::string_view bytes) { return reinterpret_cast<const unsigned char*>(bytes.data()); }
unsigned char* Out(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }

std::optional<std::string> Run(Direction direction, std::string_view input, std::string_view key) {
  // OpenSSL gets only a pointer to the key and reads 32 bytes from it, whatever the length of the
  // view.
  if (key.size() != kKeyBytes) throw std::invalid_argument("the key is not 32 bytes long");
  // OpenSSL counts in int. The extra block is included so that the output's length fits as well.
  if (!std::in_range<int>(input.size() + kBlockBytes)) return std::nullopt;

  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                EVP_CIPHER_CTX_free);
  // Padding adds 1 to 16 bytes, so one block more is enough: 15 bytes become 16, and 16 become 32.
  std::string output(input.size() + kBlockBytes, '\0');
  int body = 0;
  int tail = 0;
  // A library that cannot run at all must not pass for a wrong key: the caller would give up on a good file.
  if (!context ||
      !EVP_CipherInit_ex(context.get(), EVP_aes_256_ecb(), nullptr, In(key), nullptr, static_cast<int>(direction)) ||
      !EVP_CipherUpdate(context.get(), Out(output), &body, In(input), static_cast<int>(input.size()))) {
    throw std::runtime_error("AES is not available");
  }
  // When decrypting, this is where a wrong length or wrong padding shows. It writes behind the
  // `body` bytes that are already there.
  if (!EVP_CipherFinal_ex(context.get(), Out(output) + body, &tail)) return std::nullopt;
  output.resize(body + tail);
  return output;
}

}  // namespace

std::string Encrypt(std::string_view plain, std::string_view key) {
  // For input too long for Run, value() throws std::bad_optional_access.
  return Run(Direction::Encrypt, plain, key).value();
}

std::optional<std::string> Decrypt(std::string_view encrypted, std::string_view key) {
  return Run(Direction::Decrypt, encrypted, key);
}

std::string ToBase64(std::string_view bytes) {
  // One more for the terminator that OpenSSL writes.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  // The returned length leaves out the terminator, so the resize cuts it off. Four bytes give (4 +
  // 2) / 3 * 4 = 8 characters.
  text.resize(EVP_EncodeBlock(Out(text), In(bytes), static_cast<int>(bytes.size())));
  return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
  if (!std::in_range<int>(text.size())) return std::nullopt;
  const std::unique_ptr<EVP_ENCODE_CTX, decltype(&EVP_ENCODE_CTX_free)> context(EVP_ENCODE_CTX_new(),
                                                                                EVP_ENCODE_CTX_free);
  if (!context) throw std::bad_alloc();
  EVP_DecodeInit(context.get());
  std::string bytes(text.size(), '\0');
  int body = 0;
  int tail = 0;
  // Zero is no error here: it means that the end of the data was reached. Only a negative answer
  // is bad input.
  if (EVP_DecodeUpdate(context.get(), Out(bytes), &body, In(text), static_cast<int>(text.size())) < 0 ||
      EVP_DecodeFinal(context.get(), Out(bytes) + body, &tail) < 0) {
    return std::nullopt;
  }
  bytes.resize(body + tail);
  return bytes;
}

std::string HexDigest(std::string_view bytes) {
  std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
  SHA256(In(bytes), bytes.size(), digest.data());
  // Two digits for each byte keep leading zeros, so 10 becomes "0a" and the length is the same for
  // any input.
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace platform::cipher
