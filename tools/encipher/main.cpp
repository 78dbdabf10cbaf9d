// encipher KEY_RESOURCE_FILE: reads one plain setting value a line from standard input and prints, a line each,
// the Base64 ciphertext that the settings file's `services:` section takes for it. The game builds its cipher
// from the same resource, shipped in the content (`button` by default).
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>

#include "framework/utils/encryptor_utils.hpp"

int main(int argc, char** argv) {
  if (argc != 2 || std::string(argv[1]) == "--help") {
    std::cerr << "usage: encipher KEY_RESOURCE_FILE < values\n";
    return argc == 2 ? 0 : 2;
  }
  std::ifstream file(argv[1], std::ios::binary);
  if (!file) {
    std::cerr << "encipher: cannot read " << argv[1] << "\n";
    return 1;
  }
  const std::string resource{std::istreambuf_iterator<char>(file), {}};
  const stelvane::EncryptorUtils cipher([&](std::string_view) -> std::optional<std::string> { return resource; });
  std::string line;
  while (std::getline(std::cin, line)) std::cout << cipher.AESEncrypt(line) << "\n";
  return 0;
}
