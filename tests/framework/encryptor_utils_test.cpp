/*
 * Checks the MD5 digests, the AES cipher whose key material comes from a named resource, and the
 * Base64 decoding of its text form. Each cipher is built over a resource reader backed by a map,
 * so a test controls the exact bytes that feed the key and the vector. Enciphering and deciphering
 * are mostly checked as a pair, and one known block pins the actual output.
 */
#include "framework/utils/encryptor_utils.hpp"

#include <gtest/gtest.h>

#include <map>

#include "framework/utils/crypto.hpp"

namespace stelvane {
namespace {

// The returned reader owns the map, so it stays valid after this call. std::less<> allows the
// lookup by string_view without building a string, and an unknown name gives none.
EncryptorUtils::ResourceReader Resources(std::map<std::string, std::string, std::less<>> files) {
  return [files = std::move(files)](std::string_view name) -> std::optional<std::string> {
    const auto found = files.find(name);
    if (found == files.end()) return std::nullopt;
    return found->second;
  };
}

// At 55 characters this fills all sixteen groups of three bytes that the key and vector are taken
// from, so no padding of the resource is involved.
const std::string kKeyText = "the quick brown fox jumps over the lazy dog, twice over";

TEST(EncryptorUtilsTest, DigestsAreStandardMd5InLowercaseHex) {
  // The digest is taken over the raw bytes: "a" and "A" differ, and the last case is one accented
  // letter stored as two UTF-8 bytes.
  const std::pair<const char*, const char*> cases[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"a", "0cc175b9c0f1b6a831c399e269772661"},
      {"A", "7fc56270e7a70fa81a5935b72eacbe29"},
      {"The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6"},
      {"\xC3\xA9", "66ddcd97cfdeabb2f6fb8a999b4bc76f"},
  };
  for (const auto& [text, digest] : cases) EXPECT_EQ(EncryptorUtils::ToMD5(text), digest) << text;
}

TEST(EncryptorUtilsTest, DecipheringUndoesEnciphering) {
  const EncryptorUtils cipher(Resources({{"button", kKeyText}}));
  // The lengths sit around the 16-byte block: nothing, one byte, exactly one block, more than one
  // block, and text that is not ASCII.
  for (const std::string plain :
       {"", "x", "sixteen bytes!!!", "a key of a service: 0123456789abcdef", "\xE6\x97\xA5"}) {
    const std::string enciphered = cipher.AESEncrypt(plain);
    EXPECT_NE(enciphered, plain);
    // Padded Base64 comes in groups of four characters.
    EXPECT_EQ(enciphered.size() % 4, 0u);
    EXPECT_EQ(cipher.AESDecrypt(enciphered), plain) << plain;
  }
}

TEST(EncryptorUtilsTest, ResourceNameIsASetting) {
  // The second argument names the resource to read. The cipher built without it reads "button" and
  // so ends up with another key.
  const EncryptorUtils cipher(Resources({{"button", kKeyText}, {"other", "another key entirely, long enough"}}),
                              "other");
  const EncryptorUtils usual(Resources({{"button", kKeyText}}));
  const std::string enciphered = cipher.AESEncrypt("value");
  EXPECT_EQ(cipher.AESDecrypt(enciphered), "value");
  EXPECT_NE(usual.AESDecrypt(enciphered), std::optional<std::string>("value"));
}

TEST(EncryptorUtilsTest, DecipheringFailsQuietlyWithNone) {
  const EncryptorUtils cipher(Resources({{"button", kKeyText}}));
  const EncryptorUtils otherKey(Resources({{"button", "a different resource of forty-eight bytes or so.."}}));
  const EncryptorUtils noResource(Resources({}));
  const std::string enciphered = cipher.AESEncrypt("secret value");

  EXPECT_EQ(cipher.AESDecrypt("not base64 at all!"), std::nullopt);
  EXPECT_EQ(cipher.AESDecrypt("QUJD"), std::nullopt);  // Base64, but not a whole block
  // The 12-byte text becomes one block of 16 bytes, or 24 characters. Without the last four, 20
  // characters decode to 15 bytes, which is not a whole block.
  EXPECT_EQ(cipher.AESDecrypt(enciphered.substr(0, enciphered.size() - 4)), std::nullopt);
  EXPECT_EQ(noResource.AESDecrypt(enciphered), std::nullopt);
  // A missing resource is handled differently by direction: deciphering gives none, enciphering
  // throws.
  EXPECT_THROW(noResource.AESEncrypt("x"), std::runtime_error);
  // Another key either breaks the padding or gives something else.
  EXPECT_NE(otherKey.AESDecrypt(enciphered), std::optional<std::string>("secret value"));
}

// Turns each pair of hexadecimal digits into one byte; an odd last digit is dropped.
std::vector<std::uint8_t> FromHex(std::string_view hex) {
  std::vector<std::uint8_t> bytes;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
    bytes.push_back(static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
  }
  return bytes;
}

TEST(EncryptorUtilsTest, KeyAndVectorComeFromTheResourceInGroupsOfThree) {
  // The published AES-128-CBC example: its key and vector spread over a resource, the first byte of each
  // group of three for the key and the second for the vector.
  const auto key = FromHex("2b7e151628aed2a6abf7158809cf4f3c");
  const auto iv = FromHex("000102030405060708090a0b0c0d0e0f");
  std::string resource;
  // Sixteen groups make 48 bytes, starting 2b 00 'x' 7e 01 'x'. The 'x' goes into neither the key
  // nor the vector.
  for (std::size_t i = 0; i < 16; ++i) {
    resource += static_cast<char>(key[i]);
    resource += static_cast<char>(iv[i]);
    resource += 'x';
  }
  const EncryptorUtils cipher(Resources({{"button", resource}}));
  const auto plain = FromHex("6bc1bee22e409f96e93d7e117393172a");
  const std::string enciphered = cipher.AESEncrypt(std::string(plain.begin(), plain.end()));
  const auto bytes = Crypto::Base64Decode(enciphered);
  ASSERT_TRUE(bytes);
  ASSERT_EQ(bytes->size(), 32u);  // the block and a whole block of padding
  // Only the first block is compared, because the second holds the enciphered padding.
  EXPECT_EQ(std::vector<std::uint8_t>(bytes->begin(), bytes->begin() + 16),
            FromHex("7649abac8119b246cee98e9b12e9197d"));
}

TEST(EncryptorUtilsTest, Base64RejectsWhatIsNotBase64) {
  EXPECT_EQ(Crypto::Base64Decode("TWFu"), (Crypto::Bytes{'M', 'a', 'n'}));
  EXPECT_EQ(Crypto::Base64Decode("TWE="), (Crypto::Bytes{'M', 'a'}));
  EXPECT_EQ(Crypto::Base64Decode("TQ=="), (Crypto::Bytes{'M'}));
  // Spaces and line breaks are skipped wherever they stand.
  EXPECT_EQ(Crypto::Base64Decode("TW Fu\n"), (Crypto::Bytes{'M', 'a', 'n'}));
  EXPECT_EQ(Crypto::Base64Decode("TW\nFu"), (Crypto::Bytes{'M', 'a', 'n'}));
  // In turn: missing padding, padding in the middle, too much padding, a character outside the
  // standard alphabet, and padding with no data.
  for (const char* bad : {"TWF", "T=Fu", "TQ===", "TW-u", "===="})
    EXPECT_EQ(Crypto::Base64Decode(bad), std::nullopt) << bad;
}

TEST(EncryptorUtilsTest, ShortResourceIsPaddedWithZeros) {
  // A resource shorter than 48 bytes still gives a key; two resources that agree on every byte that
  // feeds the key and the vector give the same cipher.
  const EncryptorUtils shortKey(Resources({{"button", "ab"}}));
  // The explicit length keeps the zero byte, which a plain literal would end at. That third byte
  // belongs to neither the key nor the vector.
  const EncryptorUtils sameBytes(Resources({{"button", std::string("ab\0", 3)}}));
  const std::string enciphered = shortKey.AESEncrypt("value");
  EXPECT_EQ(sameBytes.AESDecrypt(enciphered), "value");
}

}  // namespace
}  // namespace stelvane
