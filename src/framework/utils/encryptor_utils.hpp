#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Log;
}

namespace stelvane {

/// Keeps the outside services' configuration values out of the application's plain text, and names cached
/// files by digest. The cipher's key and initialisation vector are not part of the code: each call builds
/// them anew from a text resource of the application, which the tool that enciphers the stored values
/// reads the same way.
class EncryptorUtils {
 public:
  /// Reads an application resource by name; none when it is missing.
  using ResourceReader = std::function<std::optional<std::string>(std::string_view name)>;
  /// The resource the key material is read from, unless the settings name another.
  static constexpr std::string_view kDefaultKeyResource = "button";

  explicit EncryptorUtils(ResourceReader reader, std::string keyResource = std::string(kDefaultKeyResource));

  /// The plain text of Base64 ciphertext, or none on any failure (not Base64, no resource, wrong key, not
  /// UTF-8). Logs nothing, so no value can leak into a log.
  std::optional<std::string> AESDecrypt(std::string_view base64) const;
  /// The plain text of the enciphered setting `name`, or empty when it is unset. One that fails to decipher is
  /// logged by its name (never its value) and reads as empty.
  std::string DecipherSetting(std::string_view name, std::string_view base64, engine::Log& log) const;
  /// The inverse of `AESDecrypt`; throws std::runtime_error when the key resource is missing.
  std::string AESEncrypt(std::string_view plain) const;

  /// The MD5 digest of the text's bytes in lowercase hexadecimal.
  static std::string ToMD5(std::string_view text);

 private:
  ResourceReader _reader;
  std::string _keyResource;
};

}  // namespace stelvane
