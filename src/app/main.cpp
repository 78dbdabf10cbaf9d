#include <cstdio>

int main() {
  std::puts("Stelvane " STELVANE_VERSION);
  return 0;
}
