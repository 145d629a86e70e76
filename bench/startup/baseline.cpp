// The baseline of the start-up benchmark: a process that starts, uses the C++ library and
// ends, with no library of the suite.
#include <iostream>
#include <string>

int main(int argc, char** argv) {
  const std::string name = argc > 0 ? argv[0] : "";
  if (name.empty()) std::cout << "no name\n";
  return 0;
}
