// A fresh installation folder with a catalogue written by the generator's library, and
// the catalogue state of txtvux restored after each test.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue_source.h"
#include "home_fixture.h"
#include "incl/allgpf.h"
#include "incl/paracm.h"
#include "incl/txtvux.h"
#include "rt/units.h"

namespace catalogue_test {

inline constexpr const char* kFolder = "drives/c/TESSARO/P1W";

class CatalogueFixture : public testing_home::HomeFixture {
 protected:
  void SetUp() override {
    HomeFixture::SetUp();
    make_dir(kFolder);
    saved_paths_ = tes::allgpf;
    set_path(8, "\\TESSARO\\P1W\\");
    tes::txtvux = tes::Txtvux{};
    tes::txtvux.TOKEN = "aqvo";
    tes::txtvux.MAXTXT = 1400;
    tes::txtvux.CAPAC = 9800;
  }
  void TearDown() override {
    rt::close_all();
    tes::txtvux = tes::Txtvux{};
    tes::allgpf = saved_paths_;
    HomeFixture::TearDown();
  }

  static void set_path(int k, std::string_view folder) {
    tes::allgpf.path[static_cast<std::size_t>(k - 1)] = folder;
    tes::allgpf.path_len[static_cast<std::size_t>(k - 1)] = static_cast<std::int16_t>(folder.size());
  }
  // Writes the catalogue into the installation's program folder.
  void install(const std::vector<mkcat::Entry>& entries) {
    std::string error;
    ASSERT_TRUE(mkcat::write_catalogue(entries, (home_ / kFolder).string(), error)) << error;
  }
  std::filesystem::path file(const std::string& name) const { return home_ / kFolder / name; }

  tes::Allgpf saved_paths_;
};

}  // namespace catalogue_test
