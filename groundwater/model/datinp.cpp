// Datinp: the work file ARB1 into the model block. Groups 1 to 19 are strict; the trailing
// groups 20 to 23 are read as far as the file holds them.
#include <bit>
#include <cmath>
#include <cstdio>

#include "groundwater/model/arb1_groups.h"
#include "groundwater/model/gw_model.h"
#include "rt/fpenv.h"
#include "rt/units.h"

namespace tes {

namespace arb1_detail {

// Not for Text: the first four bytes are read as a number. Reals get nine digits, enough to tell
// any two floats apart; NaN and infinities also show their bits.
std::string value_text(const Field& f, const std::uint8_t* bytes) {
  const std::uint32_t w = get_word(bytes);
  if (f.kind == Kind::Int) return std::to_string(static_cast<std::int32_t>(w));
  const float x = std::bit_cast<float>(w);
  char buf[48];
  if (std::isfinite(x)) {
    std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(x));
  } else {
    std::snprintf(buf, sizeof buf, "%s (0x%08X)", std::isnan(x) ? "NaN" : (x > 0 ? "+Inf" : "-Inf"), w);
  }
  return buf;
}

std::string range_text(const Field& f, const std::uint8_t* bytes) {
  return std::string(kArb1Name) + ": " + f.label() + " = " + value_text(f, bytes) + " ausserhalb " +
         std::to_string(f.lo) + " bis " + std::to_string(f.hi);
}

}  // namespace arb1_detail

namespace {

using arb1_detail::Field;
using arb1_detail::Kind;

struct Decoder {
  const Arb1RecordSource& source;
  rt::Status status;
  std::vector<std::uint8_t> bytes;

  // Takes one record whole or not at all; earlier records stay in the model. False stops the walk,
  // with status set for an error but left alone when a record past group 19 is short or cannot be
  // read.
  bool record(int group, const std::vector<Field>& fields) {
    const bool strict = group <= kArb1LastStrictGroup;
    const rt::Status got = source(bytes);
    // With NZ = 0 the records of groups 14 and 15 have no items: need is 0, yet a record is still
    // consumed.
    std::size_t need = 0;
    for (const Field& f : fields) need += f.bytes();
    // A longer record passes, its surplus bytes ignored.
    if (!got.ok() || bytes.size() < need) {
      // None of a short record is taken. Past group 19 the file may end anywhere.
      if (strict) {
        const std::string what = got.ok() ? "Satz zu kurz (" + std::to_string(bytes.size()) + " statt " +
                                                std::to_string(need) + " Bytes)"
                                          : (got.eof() ? std::string("Dateiende") : got.message);
        status = rt::Status::fail(got.ok() ? rt::IOS_RECORD_SHORT : (got.eof() ? rt::IOS_FRAMING : got.code),
                                  std::string(kArb1Name) + ": Gruppe " + std::to_string(group) + ", " +
                                      (fields.empty() ? std::string("leerer Satz") : fields.front().label()) + ": " + what);
      }
      return false;
    }
    // Every value is checked before any is taken.
    std::size_t at = 0;
    for (const Field& f : fields) {
      const std::uint8_t* p = bytes.data() + at;
      // The walk loops and indexes by these counts straight after, so a bad one must stop here, in
      // the trailing groups too.
      if (f.ranged()) {
        const auto v = static_cast<std::int32_t>(arb1_detail::get_word(p));
        if (v < f.lo || v > f.hi) {
          status = rt::Status::fail(rt::IOS_CONVERSION, arb1_detail::range_text(f, p));
          return false;
        }
      } else if (f.kind == Kind::Real) {
        if (!std::isfinite(std::bit_cast<float>(arb1_detail::get_word(p)))) {
          status = rt::Status::fail(rt::IOS_CONVERSION, std::string(kArb1Name) + ": " + f.label() + " = " +
                                                            arb1_detail::value_text(f, p) + " ist keine Zahl");
          return false;
        }
      }
      at += f.bytes();
    }
    at = 0;
    for (const Field& f : fields) {
      arb1_detail::take(f, bytes.data() + at);
      at += f.bytes();
    }
    return true;
  }

  // The walk calls this before group 20, so a file ending there yields these defaults and not the
  // previous model's values; records that do follow overwrite them.
  void trailing(Aqvocm& m) {
    m.TAILF = 1;
    m.NSECT = 0;
  }
};

}  // namespace

rt::Status arb1_read_model(Aqvocm& m, const Arb1RecordSource& source) {
  Decoder d{source, {}, {}};
  // The walk's answer is dropped: false may be a tolerated early end, and only status tells that
  // from a failure.
  arb1_detail::walk(m, d);
  return d.status;
}

// The unit passed in is not used: it comes back as UARB1.
void Datinp(std::int32_t& unit, std::int32_t& /*status*/) {
  unit = aqvocm.UARB1;
  const int u = unit;
  const rt::Status s = arb1_read_model(aqvocm, [u](std::vector<std::uint8_t>& r) { return rt::read_record(u, r); });
  if (!s.ok()) rt::fatal(s.message);
}

}  // namespace tes
