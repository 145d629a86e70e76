// Datout: the model block to the work file ARB1, group by group.
#include "groundwater/model/arb1_groups.h"
#include "groundwater/model/gw_model.h"
#include "rt/units.h"

namespace tes {

namespace {

Arb1CheckHook g_check = nullptr;

// Packs each record's items; refuses a count outside its range before the walk uses it.
struct Encoder {
  std::vector<Arb1Record>& out;
  bool with_items;
  rt::Status status;

  bool record(int group, const std::vector<arb1_detail::Field>& fields) {
    Arb1Record r;
    r.group = group;
    for (const arb1_detail::Field& f : fields) {
      const std::size_t at = r.bytes.size();
      r.bytes.resize(at + f.bytes());
      arb1_detail::give(f, r.bytes.data() + at);
      if (f.ranged()) {
        const auto v = static_cast<std::int32_t>(arb1_detail::get_word(r.bytes.data() + at));
        if (v < f.lo || v > f.hi) {
          status = rt::Status::fail(rt::IOS_CONVERSION, arb1_detail::range_text(f, r.bytes.data() + at));
          return false;
        }
      }
      if (with_items && f.kind != arb1_detail::Kind::Text) {
        r.items.push_back({f.label(), at, f.kind == arb1_detail::Kind::Int});
      }
    }
    out.push_back(std::move(r));
    return true;
  }
  void trailing(Aqvocm&) {}
};

}  // namespace

void set_datout_check(Arb1CheckHook hook) { g_check = hook; }

void arb1_raise_boundaries(Aqvocm& m) {
  for (int b = 1; b <= m.NB; ++b) {
    for (int c = 1; c <= m.NL; ++c) {
      // Not greater: equal boundaries are raised too, so none reaches the file twice.
      if (!(m.HT(b, c) > m.HT(b, c - 1))) {
        m.HT(b, c) = static_cast<float>(static_cast<double>(m.HT(b, c - 1)) + static_cast<double>(0.001f));
      }
    }
  }
}

rt::Status arb1_records(Aqvocm& m, std::vector<Arb1Record>& out, bool with_items) {
  out.clear();
  Encoder e{out, with_items, {}};
  arb1_detail::walk(m, e);
  return e.status;
}

rt::Status Datout(std::int32_t& unit, std::int32_t& check_flag) {
  if (check_flag == 0 && g_check != nullptr) g_check();
  unit = aqvocm.UARB1;
  // The counts are checked before any boundary is touched.
  std::vector<Arb1Record> records;
  if (rt::Status s = arb1_records(aqvocm, records); !s.ok()) return s;
  arb1_raise_boundaries(aqvocm);
  if (rt::Status s = arb1_records(aqvocm, records); !s.ok()) return s;
  for (const Arb1Record& r : records) {
    if (rt::Status s = rt::write_record(unit, r.bytes); !s.ok()) return s;
  }
  return rt::Status::good();
}

}  // namespace tes
