// The text viewer: a listing with its control records and pictures laid out on pages,
// written as PDF and plain text, printed or shown in a window.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace view {

// ---- command line -------------------------------------------------------------------
struct Args {
  bool print = false;      // "/p"
  std::string short_name;  // "/s SHORT" (code page 850)
  std::string folder;      // "/prj FOLDER" (code page 850, a logical path)
  std::string name;        // "/pos NAME" (code page 850)
  std::string file;        // the FILE form: a host path
  std::string out_dir;     // "--out DIR" (host path); empty: $TESSARO_HOME/view
};
// Switches take the tokens up to the next switch, joined with one blank. The arguments
// arrive in code page 1252. False with a message on a malformed line.
bool parse_args(const std::vector<std::string>& argv1252, Args& out, std::string& error);

// ---- finding the listing ------------------------------------------------------------
// The host path of the listing the arguments name; false with a message naming what was
// not found.
bool locate_listing(const Args& a, std::string& host, std::string& error);
// True when the project catalogue maps the folder "<d>:\NAME" to a project.
bool is_display_folder(const std::string& folder);

// ---- layout -------------------------------------------------------------------------
inline constexpr int kColumns = 80;
inline constexpr int kLinesPerPage = 60;

struct Picture {
  std::string name;                   // the metafile's name (code page 850)
  std::array<int, 6> rect{2, 23, 79, 3, 25, 80};  // cell rectangle of the picture
  int lines = 0;                      // reserved lines
  bool refused = false;               // the name was not a plain file name
};

struct Line {
  enum Kind { Text, Heading, PictureStart, PictureRest, Warning } kind = Text;
  std::string text;  // code page 850
  int picture = -1;  // index into Layout::pictures for the picture lines
};

struct Page {
  std::vector<Line> lines;  // Warning lines take no place on the page
};

struct Layout {
  std::vector<Page> pages;
  std::vector<Picture> pictures;
};

// The lines of a listing's bytes without their ends (CR LF or LF).
std::vector<std::string_view> listing_lines(std::string_view listing);
// Lays out the listing's bytes (code page 850, CR LF or LF).
Layout lay_out(std::string_view listing);

// ---- the page frame -----------------------------------------------------------------
// What heads and ends every page (code page 850). The listing itself has no page frame:
// the programs write the position header once, at its start.
struct PageFrame {
  std::string project;   // the display folder's name ("" when it names no project)
  std::string position;  // from the listing's position header, else "/pos NAME"
  std::string title;     // the program title of the position header
  std::string date;      // the listing's date, "dd.mm.yyyy"
  std::array<std::string, 3> footer;  // the office footer lines, centred as written
};
// Position name and title from the listing's position header line ("POS.: " or "PLAN: ",
// the name, three blanks, the title); fields already set stay.
void take_position_header(std::string_view listing, PageFrame& frame);
// The frame for the listing at `listing_host` with its bytes `listing`; the footers come
// from the office settings tesaroKZ.ini.
PageFrame page_frame(const Args& a, const std::string& listing_host, std::string_view listing);
// The two head lines of a page: project and date, position and title (80 columns).
std::array<std::string, 2> page_head(const PageFrame& frame);
// The foot of page `page` (from 0): the non-blank footer lines and "Seite n" centred.
std::vector<std::string> page_foot(const PageFrame& frame, std::size_t page);

// ---- output -------------------------------------------------------------------------
// Writes `<out>.pdf` and `<out>.txt` (each replaced atomically); pictures are read from
// `folder` (host path) with the stroke font `font` (host path, may be missing).
bool write_outputs(const Layout& layout, const PageFrame& frame, const std::string& folder, const std::string& font,
                   const std::string& pdf_path, const std::string& txt_path, std::string& error);
// The plain text of the pages: UTF-8, pages split by form feeds. Each page is its two
// head lines, a rule of 80 "-", its lines, a rule, and its foot.
std::string page_text(const Layout& layout, const PageFrame& frame);

// Runs the print command of tes-view.ini with the PDF path appended: 0 when it ran and
// succeeded, its status otherwise; -1 when none is configured.
int print_pdf(const std::string& pdf_path, std::string& message);

// Shows the pages in a window of the window library: page keys and Esc. Returns the exit
// status.
int show_pages(const Layout& layout, const PageFrame& frame, const std::string& folder, const std::string& font);

}  // namespace view
