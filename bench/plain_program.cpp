// What a text export's start is compared with: a C++ program without Qt that reads the file it
// is given and writes it to standard output.
#include <fstream>
#include <iostream>

int main(int argc, char* argv[]) {
  if (argc < 2) return 2;
  std::ifstream file(argv[1], std::ios::binary);
  std::cout << file.rdbuf();
  return file ? 0 : 1;
}
