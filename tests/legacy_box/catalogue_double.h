// The texts the legacy routines fetch, held in memory for the tests.
#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace legacy_box_test {

// Text n (UTF-8 here, stored as code page 850); numbers not set are empty.
void set_text(std::int32_t n, const std::string& utf8);
void clear_texts();

}  // namespace legacy_box_test
