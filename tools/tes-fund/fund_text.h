// The footing fixture tool's library: job files written from a text, and job files and word
// files (ARB1, ARB2, ARB10, FU7) dumped to text and written back, byte for byte. The text
// forms are described in docs/tes-fund.md.
//
// The writer writes whatever its text gives within the file layout, without the programs'
// checks, so that the tests can make the files the programs refuse: any version 0 to 4,
// n up to 50, m up to 21, any byte in a one-byte code. A dump written back gives the file it
// was made of; reals are written so that they read back bit for bit.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/frame/job_file.h"

namespace tesfund {

// ---- job files ----

// Sets the blocks from a job text: every field the text does not give is 0 or blank. False
// with "LINE: message" for a text it cannot read.
bool parse_job(std::string_view text, const tes::JobBlocks& b, std::string& error);
// The job text of the blocks: the version and every field that is not 0 or blank.
std::string job_text(const tes::JobBlocks& b);
// A job file (framed, of the version JOBI(90)) from a job text.
bool job_file_from_text(std::string_view text, std::vector<std::uint8_t>& file, std::string& error);
// The job text of a job file (the layout's checks only, so refused files dump too).
bool job_text_from_file(const std::vector<std::uint8_t>& file, std::string& text, std::string& error);

// ---- word files ----

// How a word file is shown: plain words (texts after their count words shown as texts),
// the titled records of a result file from word 10, or the count and 15-word rows of FU7.
enum class WordKind { Words, Titled, Fu7 };
bool word_kind_from_name(std::string_view name, WordKind& kind);

// The text of a word file (its size must be a whole number of words).
bool word_text_from_file(WordKind kind, const std::vector<std::uint8_t>& file, std::string& text, std::string& error);
// A word file from its text.
bool word_file_from_text(std::string_view text, std::vector<std::uint8_t>& file, std::string& error);

// ---- shared by the two text forms ----

// A real as the shortest text that reads back as the same float (NaN and infinities have no
// such text: false).
bool real_text(float v, std::string& out);
bool parse_real(std::string_view s, float& out);
// A code page 850 text in double quotes: UTF-8 for the code page's letters, \xHH for control
// bytes, \" and \\; and back.
std::string quoted_text(std::string_view cp850);
bool parse_quoted(std::string_view s, std::string& cp850, std::size_t& used);

// The text without blanks, tabs and carriage returns at both ends.
std::string_view trim(std::string_view s);
// The next statement of a text (a trimmed line that is neither blank nor a comment); false
// at the end of the text. `no` counts the lines taken.
bool next_statement(std::string_view& text, std::size_t& no, std::string_view& line);

// Reads a file whole / writes it (replaced atomically): 0 or the system's error number.
int read_bytes(const std::string& host, std::vector<std::uint8_t>& out);
int write_bytes(const std::string& host, const std::vector<std::uint8_t>& bytes);

}  // namespace tesfund
