// describe-ohead FILE: writes the description of Ohead, made from the head parameter tables, to
// FILE. The build runs it after laying out the plug-in folder, so the object always describes the
// parameters that the module maps. An unchanged file is left alone.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "headDescription.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: describe-ohead FILE\n");
    return 2;
  }
  const std::string text = HeadDescriptionText();
  {
    std::ifstream in(argv[1], std::ios::binary);
    const std::string old((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (old == text) return 0;
  }
  std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
  out << text;
  out.close();
  if (!out) {
    std::fprintf(stderr, "describe-ohead: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
