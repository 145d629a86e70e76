// Puts a position into a project without a running program: the installer's demo
// positions. The position takes the first empty slot of the plan file (a slot past the end
// grows the file), gets its plan record with creation stamps and its description file.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tes {

struct NewPosition {
  std::string name;                      // 16 characters at most
  std::string code;                      // program code, e.g. "F.086"
  std::string desc1, desc2;              // first and second description (50)
  std::vector<std::string> description;  // up to 25 lines of 66 (code page 850)
  std::string flags = "10000000000000000000";
  std::string creator = "tes-setup";
  std::string date = "01/01/2000 00:00:00";  // creation and modification date
};

// `project` is the project folder's host path (holding PLANN). Returns the position number,
// or 0 when the plan file cannot be read or written, or `pages` plans hold no empty slot;
// then `why`, when given, says which file failed and why ("path: reason").
std::int32_t Install_position(const std::string& project, const NewPosition& p, std::int32_t pages,
                              std::string* why = nullptr);

}  // namespace tes
