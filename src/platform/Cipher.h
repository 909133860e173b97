#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The cipher of the save file. All strings here are bytes.
namespace platform::cipher {

inline constexpr std::size_t kKeyBytes = 32;

/// AES-256 in electronic-codebook mode, with PKCS7 padding. Both throw std::invalid_argument for a key of another size.
std::string Encrypt(std::string_view plain, std::string_view key);
/// Nothing if the length or the padding is wrong, as it nearly always is under another key.
std::optional<std::string> Decrypt(std::string_view encrypted, std::string_view key);

/// The standard alphabet with padding, on one line.
std::string ToBase64(std::string_view bytes);
/// Line breaks and blanks are skipped.
std::optional<std::string> FromBase64(std::string_view text);

/// The SHA-256 digest as 64 hex digits.
std::string HexDigest(std::string_view bytes);

}  // namespace platform::cipher
