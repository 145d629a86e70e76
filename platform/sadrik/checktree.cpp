// CheckTree: the consistency test of a position's load-transfer tree.
#include "sadrik/checktree.h"

#include <array>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "sadrik/bytes.h"
#include "sadrik/sadrik.h"
#include "sys/io.h"

namespace sadrik {

namespace {

namespace fs = std::filesystem;

struct Finding {
  std::string first, second;
};

// The first finding of each code, in the order of the answer.
struct Findings {
  std::array<std::optional<Finding>, 5> by_rank;
  void note(std::size_t rank, std::string first, std::string second = {}) {
    if (!by_rank[rank]) by_rank[rank] = Finding{std::move(first), std::move(second)};
  }
};
constexpr std::array<std::int32_t, 5> kCodes = {kTreeUnreadable, kTreeLoop, kTreeNoSource, kTreeNotComputed,
                                                kTreeStale};
enum Rank : std::size_t { Unreadable, Loop, NoSource, NotComputed, Stale };

std::string upper(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

// The modification time in nanoseconds.
std::optional<std::int64_t> modified(const std::string& logical) {
  const std::string host = detail::host_of(logical);
  struct stat st {};
  if (host.empty() || sys::io::stat(host, st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  return std::int64_t{st.st_mtim.tv_sec} * 1000000000 + st.st_mtim.tv_nsec;
}

std::int32_t word(const BindRecord& r, std::size_t at) {
  std::uint32_t u = 0;
  for (std::size_t k = 0; k < 4; ++k) u |= static_cast<std::uint32_t>(r[at + k]) << (8 * k);
  return static_cast<std::int32_t>(u);
}

class Walker {
 public:
  Walker(std::string start_base) : start_(upper(start_base)) {}
  Findings found;

  // Walks the links of the position whose data files begin with `base` ("...\datNNNN").
  void walk(const std::string& base) {
    if (!seen_.insert(upper(base)).second) return;  // each position once
    const std::string link_file = base + ".016";
    std::string bytes;
    const std::string host = detail::host_of(link_file);
    struct stat st {};
    if (host.empty() || sys::io::stat(host, st) != 0) return;  // no link file: no links
    std::vector<BindEntry> links;
    if (!detail::read_whole(host, bytes) || parse_link_file(bytes, links) != 0) {
      found.note(Unreadable, link_file);
      return;
    }
    const std::size_t cut = base.find_last_of('\\');
    const std::string folder = cut == std::string::npos ? std::string() : base.substr(0, cut + 1);
    const auto link_time = modified(link_file);
    for (const BindEntry& e : links) {
      if (word(e.record, 12) <= 0) continue;  // stored values and unlinked entries
      const std::string source = folder + e.path;
      if (!plain_name(e.path)) {
        found.note(Unreadable, source);
        continue;
      }
      rt::Chars<260> file;
      if (Get_Position_File(source + '\0', file.ref()) <= 0) {
        found.note(NoSource, source);
        continue;
      }
      const std::string source_base(c_text(file.view()));
      if (upper(source_base) == start_) {
        found.note(Loop, source);
        continue;
      }
      walk(source_base);  // deeper sources are named first
      const std::string results = source_base + ".017";
      const auto result_time = modified(results);
      const auto input_time = modified(source_base + ".001");
      if (!result_time || (input_time && *result_time < *input_time)) {
        found.note(NotComputed, results, link_file);
      } else if (link_time && *link_time < *result_time) {
        found.note(Stale, results, link_file);
      }
    }
  }

 private:
  std::string start_;
  std::set<std::string> seen_;
};

}  // namespace

std::int32_t CheckTree(std::string_view link_file, rt::CharsRef first, rt::CharsRef second) {
  detail::put_name(first, "");
  detail::put_name(second, "");
  std::string path(c_text(link_file));
  const std::size_t dot = path.find_last_of('.');
  if (detail::has_parent_part(path) || dot == std::string::npos || path.find('\\', dot) != std::string::npos) {
    detail::put_name(first, path);
    return kTreeUnreadable;
  }
  const std::string base = path.substr(0, dot);
  Walker w(base);
  w.walk(base);
  for (std::size_t r = 0; r < kCodes.size(); ++r) {
    if (const auto& f = w.found.by_rank[r]) {
      detail::put_name(first, f->first);
      detail::put_name(second, f->second);
      return kCodes[r];
    }
  }
  return kTreeGood;
}

}  // namespace sadrik
