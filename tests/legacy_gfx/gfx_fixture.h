// An installation with the screen configuration and the stroke font, and the legacy
// graphics blocks set as the groundwater programs start them.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "incl/gracom.h"
#include "incl/maske.h"
#include "incl/wincom.h"
#include "legacy/graphics.h"
#include "metafile_fixture.h"
#include "stroke_font_fixture.h"
#include "rt/units.h"
#include "window/qw.h"

namespace gfx_test {

class Graphics : public listing_test::Installation {
 protected:
  static constexpr int kPlotUnit = 31;   // plot-record file
  static constexpr int kMetaUnit = 32;   // print metafile

  void SetUp() override {
    Installation::SetUp();
    saved_gracom_ = tes::gracom;
    saved_wincom_ = tes::wincom;
    saved_maske_ = tes::maske;
    tes::gracom = tes::Gracom{};
    tes::wincom = tes::Wincom{};
    tes::gracom.NROWS = 25;
    tes::gracom.NCOLS = 80;
    tes::gracom.PIXW = 640;
    tes::gracom.PIXH = 350;
    tes::gracom.DEFPEN = 9;
    tes::gracom.SCRW = 18.0f;
    tes::gracom.SCRH = 13.7f;
    tes::gracom.PRTW = 21.5f;
    tes::gracom.PRTH = 12.9f;
    old_cwd_ = listing_test::start_screen_drawing(FONT_SOURCE, host("TESSARO/P1W"));
  }
  void TearDown() override {
    std::filesystem::current_path(old_cwd_);
    tes::gracom = saved_gracom_;
    tes::wincom = saved_wincom_;
    tes::maske = saved_maske_;
    Installation::TearDown();
  }

  // Opens the plot-record file and switches the primitives to plot records.
  void open_plot_records(const std::string& name) {
    rt::OpenSpec spec;
    spec.host_path = host("TESSARO/P1W/" + name);
    ASSERT_TRUE(rt::open(kPlotUnit, spec).ok());
    tes::gracom.PLTREC = tes::kPlotRecords;
    tes::gracom.PLTUNIT = kPlotUnit;
  }

  // Starts a print metafile "BILD.MET" of the listing pictures' size (last row 23 from
  // column 2) and sets the world window 0..10 by 0..10 onto its whole window.
  void open_metafile() {
    tes::gracom.GRMODE = tes::kDevicePrint;
    const std::string name = "C:\\TESSARO\\P1W\\BILD.MET";
    tes::Grawou(static_cast<std::int32_t>(name.size()), name, kMetaUnit, 23, 2);
  }
  // Ends the metafile and gives its lines after the head the opening wrote.
  std::vector<std::string> close_metafile() {
    tes::Graclo(0, 0);
    return lines_of("TESSARO/P1W/BILD.MET");
  }

  std::filesystem::path old_cwd_;
  tes::Gracom saved_gracom_;
  tes::Wincom saved_wincom_;
  tes::Maske saved_maske_;
};

}  // namespace gfx_test
