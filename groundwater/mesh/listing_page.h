// The pages of the groundwater input listing: texts and fields described in the legacy
// page block (paracm) and written by the page listing routine, tables closed by their
// control record, and the pictures embedded as metafiles.
#pragma once

#include <cstdint>
#include <array>
#include <functional>
#include <initializer_list>
#include <string_view>

namespace tes::listing {

// Starts a section: no texts, no fields, every field visible.
void begin_section();
// Starts a page of the section: no fields (the texts stay until a head page is written).
void begin_page();
void text(std::int32_t number, std::int32_t row, std::int32_t column);
// Starts a section with these texts (number, row, column).
void section(std::initializer_list<std::array<std::int32_t, 3>> texts);
void int_field(std::int32_t row, std::int32_t column, std::string_view format, std::int32_t value);
void real_field(std::int32_t row, std::int32_t column, std::string_view format, float value);
void text_field(std::int32_t row, std::int32_t column, std::string_view format, std::int32_t length,
                std::string_view value);
// The choice text first + value, as the page passes a choice (texts first + 1 .. last).
void choice_field(std::int32_t row, std::int32_t column, std::int32_t first, std::int32_t last,
                  std::int32_t value);
// Writes the page; mode 1 for a table's head page.
void write(std::int32_t mode);
// A table: the head (texts set by head()) with its first row, then a row per call
// (fields set by row(n)), closed by control record 15; without rows only the record.
void table(const std::function<void()>& head, std::int32_t rows, const std::function<void(std::int32_t)>& row);
// Control record 15, 0: the end of a table.
void end_table();
// A plan drawn into the next listing file as a picture and announced by its records.
void picture(const std::function<void()>& plot);

}  // namespace tes::listing

namespace tes::listing {
// The table of element kind k (1 to 9), when the kind is switched on.
void element_table(int k);
}  // namespace tes::listing
