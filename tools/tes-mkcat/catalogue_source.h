// The text catalogue: compiling its readable source into "<token>.sqn" and "<token>.rnn".
//
// Source (UTF-8 text, one entry a line):
//
//   # Borehole page            a comment: names the place of the entries that follow
//   425 <=60 "text"            text number 1 to 1400, an optional budget B (the text has at
//                              most B characters), the text in double quotes; a quote
//                              inside is doubled; blanks inside the quotes, trailing ones
//                              included, belong to the text
//
// Empty lines are ignored. Refused, with "NAME:LINE: message" and nothing written: a
// number outside 1 to 1400 or given twice; a text over 80 bytes or over its budget; a
// character that code page 850 lacks, or one that becomes 0x00 or 0xFF there (the
// no-break space does); a "$" that is not followed by "(Iw)" within 10 characters; a
// text beginning with "#" of more than 9 characters (a numbered choice).
//
// "<token>.sqn": one line, the highest number N as "(I5)", CR LF. "<token>.rnn": N records
// of 80 bytes without line ends; record n holds text n in code page 850 and 0x00 to its
// end; a number without a text is an empty record (80 bytes 0x00).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace mkcat {

inline constexpr int kMaxNumber = 1400;
inline constexpr std::size_t kRecord = 80;
inline constexpr std::size_t kChoiceWidth = 9;    // a "#" choice text
inline constexpr std::size_t kPlaceholderReach = 10;  // "$" to the end of its "(Iw)"

struct Entry {
  int number = 0;
  std::string text;  // code page 850 bytes, at most 80
  int budget = 0;    // the source's <=B, 0 when none is given
  int line = 0;      // source line, 0 for entries made in memory
};

// Compiles `source`; on an error returns false with "NAME:LINE: message" in `error`.
// The entries come out in the order of their numbers.
bool compile(std::string_view source, std::string_view name, std::vector<Entry>& out, std::string& error);

// The bytes of the two files for `entries` (any order; the highest number is the count).
// No checks: fixtures may hold texts the source refuses, such as a 0xFF terminator or 80
// bytes without one. A text over 80 bytes is cut.
std::string count_file(const std::vector<Entry>& entries);
std::string text_file(const std::vector<Entry>& entries);

// Writes "<folder>/<token>.sqn" and "<folder>/<token>.rnn" from `entries` (each through a
// temporary file in the same folder, then renamed). False with a message on a failure;
// an existing file is then left as it was. Tests use it for fixture catalogues.
bool write_catalogue(const std::vector<Entry>& entries, const std::string& folder, std::string& error,
                     std::string_view token = "aqvo");

// Compiles the source file into the bytes of the two files (for the installer, which
// writes them itself).
bool catalogue_bytes(const std::string& source_path, std::string& count_bytes, std::string& text_bytes,
                     std::string& error);

// Compiles the source file and writes both files into `out_dir`, named after the source
// ("aqvo.txt" gives "aqvo.sqn" and "aqvo.rnn"); nothing is written on an error.
bool build_catalogue(const std::string& source_path, const std::string& out_dir, std::string& error);

}  // namespace mkcat
