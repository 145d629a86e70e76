// Loadmenu: the load-transfer side of a load value field, between the link table, the
// load-menu block and the window system's dialog parameter store.
#include <utility>

#include "framework/project/loadbind.h"
#include "framework/screen/screen.h"
#include "incl/compos.h"
#include "incl/tes_mqw.h"
#include "ostrel/boxes.h"

namespace tes {

LoadMenu loadmenu;
rt::Chars<260> loadmenu_position;

namespace {

BindParamsFn& params_fn() {
  static BindParamsFn fn;
  return fn;
}

// The fields that the block and a link record share, in either direction.
template <class From, class To>
void copy_link(const From& f, To& t) {
  t.link = f.link;
  t.support = f.support;
  t.load = f.load;
  t.reaction = f.reaction;
  t.factor = f.factor;
  t.value = f.value;
  t.word1 = f.word1;
  t.word2 = f.word2;
  t.word3 = f.word3;
}


}  // namespace

void set_bind_dialog_params(BindParamsFn fn) { params_fn() = std::move(fn); }

std::int32_t Loadmenu(std::int32_t mode, std::int32_t i, std::int32_t j, std::int32_t k, std::int32_t i2,
                      std::int32_t j2, std::int32_t k2) {
  LoadMenu& b = loadmenu;
  LinkRecord* e = lw_record(i, j, k);
  if (b.kind == 0 || !e) {
    b.copy_request = 0;
    return 0;
  }
  rt::Chars<260>& ref = *lw_ref(i, j, k);
  if (mode == 1) {
    copy_link(*e, b);
    // An unsafe reference is never joined to the folder.
    const std::string name = lw_reference(ref);
    lw_set_reference(b.source_path, lw_project_folder() + (lw_safe_reference(name) ? name : std::string()));
    lw_set_reference(loadmenu_position, compos.pos_name.view());
  }
  if (params_fn()) params_fn()(mode == 1 ? 1 : 0, b, loadmenu_position);
  if (mode != 1) lw_set_reference(b.source_path, lw_last_part(b.source_path));

  const std::int32_t on = mode == 1 && e->link == 0 ? 1 : 0;
  menufont3(on, kCmdLoadTransfer);
  menufont3(on, kCmdLoadTransfer2);

  if (mode == 0) {
    if (b.accepted != 0) {
      const std::string name = lw_reference(b.source_path);
      if (lw_safe_reference(name) || b.link == 0) {
        copy_link(b, *e);
        lw_set_reference(ref, name);
      } else {
        ostrel::box("Error by Loadtransfer", "Unzul\x84ssige Quellposition: " + name, ostrel::BoxIcon::Warning);
      }
      b.accepted = 0;
    }
    if (b.link == 0) {
      copy_link(LoadMenu{}, *e);
      lw_set_reference(ref, "");
    } else {
      b.link = 0;
    }
    const LinkRecord* above = lw_record(i2, j2, k2);
    if (b.copy_request != 0 && above && above->link != 0 && *lw_group(i, j, k) == *lw_group(i2, j2, k2)) {
      const bool stored = above->link < 0;
      Lwcopy(i2, j2, k2, i, j, k);
      std::int32_t neg = 0, pos = 0;
      Lwfrei(neg, pos);
      e->link = stored ? -neg : pos;
      b.copy_request = 0;
      return 1;
    }
  }
  b.copy_request = 0;
  return 0;
}

}  // namespace tes
