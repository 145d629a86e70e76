// BOKA3, the footing detailing program: the main, the editing driver, the bar-position and
// bar-placement editors, the result builder, the job check and the listings. The job is in
// the shared blocks (fundih, bokgeo, bokbew, boka); PLC, PSC and PLN bytes hold 0 to 127.
#pragma once

#include <cstdint>
#include <string>

#include "rt/array.h"
#include "rt/chars.h"

namespace tes {

// ---- main and editing driver ----

// Boka3: the main routine; ends the program through Chai30 ("AUSG", or "STAPEL" in a batch
// run and on every failure road).
[[noreturn]] void Boka3();
// BOKAR: the two editors in turn, the job saved on finishing, then the job re-read and the
// results rebuilt. Returns BOKPLV's status (0 built).
std::int32_t BOKAR();
// The job read from the work file arb18 into the shared blocks; a job the program refuses
// ends the run on the abort road.
void boka3_read_job();
// The abort road of the program with a message naming the file or the fault: nothing
// further stored, the lock released, "STAPEL", exit 1.
[[noreturn]] void boka3_refuse(const std::string& text);

// ---- bar-position editor, free-shape points ----

// The working bar table of the editors: the bars of the job's round-steel list (the list
// whose name is RSLIST, else the first list), diameters in mm and the list's third values
// (weights per metre, kg/m). bar_table_load reads the lists and fills it.
struct BarTable {
  std::int32_t m = 0;
  rt::Array<float, 40> diameter, third;
};
extern BarTable bar_table;
void bar_table_load();

// BKN3: the bar-position editor; key out: 3 cancelled, otherwise the accept result.
void BKN3(std::int32_t& key);
// Bkn3ed: the highlighted shape picture moved from `last` to `code`.
void Bkn3ed(std::uint8_t& last, std::uint8_t code, std::int32_t screen_row, std::int32_t state);
// BKN3P: the free-shape point editor of bar position r; PSC(r,2) holds the point count after.
void BKN3P(std::int32_t& r);
// Bkn3pv: the preview of the first `count` points of position r in the graphics window.
void Bkn3pv(std::int32_t r, std::int32_t count);

// ---- bar-shape drawing ----

// Bkn3zd: the dimensioned sketch of bar position r in (x0, y0, w, h); mode 1 into the open
// metafile (listing), otherwise on the screen.
void Bkn3zd(float x0, float y0, float w, float h, std::int32_t r, std::int32_t mode);
// BKN3Z: the drawing window of bar position r.
void BKN3Z(std::int32_t r);

// ---- bar-placement editor ----

// BKN4: the bar-placement editor; state in and out: 1 finished, 2 or 5 back to the
// bar-position editor, 3 end the editing.
void BKN4(std::int32_t& state);
// Bkn4rw: the fault mark of placement i at column 6 of the screen row.
void Bkn4rw(std::int32_t i, std::int32_t screen_row);
// Bkn4pt: fault 1 when placement i leaves the footing, else 0.
void Bkn4pt(std::int32_t i, std::int32_t& fault);
// The footing's box in the placement coordinates, lo and hi of x, y and z (axes 0 to 2):
// plan coordinates from the column centre, z downwards from the top of the footing; the
// pocket walls of a pocket footing (type 2) reach up to z = -GEO(19).
struct FootingBox {
  double lo[3], hi[3];
};
FootingBox footing_box();
// Bkn4pa: whether another placement of i's position has kind 1 while k = 6, or 6 while k = 1.
bool Bkn4pa(std::int32_t i, std::int32_t k);
// The drawing windows and the options of the editor.
void Bkn4zw(std::int32_t options);
void Bkn4zf(std::int32_t options, std::int32_t& status);
void BKN4KL(std::int32_t options, std::int32_t column, std::int32_t row0);
void bkn4z(std::int32_t mode);
// Totals, section positions and the bar table. Bkn4sl reads the round-steel lists into the
// working bar table and sums the job's totals; BKN4SL shows the bar table with those totals
// and weights, so it follows a Bkn4sl.
void Bkn4sl();
void BKN4SD();
void BKN4SL();
// The weight per metre (kg/m) of a bar of diameter d (m): that of the working bar table's
// bar of nint(1000 d) mm, else d * d * 6165.376.
float bkn4_weight(float d);

// ---- result builder and job check ----

// The first fault of the job against the limits of the result records, or 0: -11 a
// placement that leaves the footing or names no position (`index` its number), -62 a bar
// position whose shape code lies outside 1 to 13, -88 a bar position whose shape record does
// not fit (`index` the position's number for both), -89 more schedule rows than 60 (`index`
// the count).
struct JobFault {
  std::int32_t message = 0;
  std::int32_t index = 0;
};
JobFault job_check();
// f.index as the messages write it: three places for -89, else two.
std::string job_fault_number(const JobFault& f);
// The fault f as its numbered message (help text f.message) with f.index in its place on
// row 22.
void job_fault_message(const JobFault& f);
// The parts of job_check, in its order: the placements (-11), the shape codes (-62), the
// shape records (-88), the schedule rows (-89).
JobFault placement_check();
JobFault position_check();
JobFault schedule_check();
// The rows the steel schedule makes of the job's placements (bar positions checked).
std::int32_t schedule_rows();

// BOKPLV: the results rebuilt from the job (FU2, FUNB49, ARB10, ARB1, ARB2). Returns 0, or
// the message of the first fault (nothing rewritten then), or, when a file could not be
// written, that transfer's positive status.
std::int32_t BOKPLV();
// The whole end of BOKPLV: the job's fault (with its number for the message), or the failing
// file ("FU2", "ARB10", "ARB1", "ARB2") with its status; all 0 and empty after a build.
struct ResultBuildEnd {
  JobFault fault;
  std::int32_t file_status = 0;
  const char* file = "";
};
ResultBuildEnd rebuild_results();
// Bokplb: FU5 and FU6 from the bar positions, then FU4 from the placements.
void Bokplb(rt::Array<float, 640>& FU4, rt::Array<float, 32>& FU5, rt::Array<float, 500>& FU6);
// Bokplk: PLC(i,4) of the first placement i with PLC(i,1) = p; 0 when none uses p.
std::int32_t Bokplk(std::int32_t p);
// Bokplf: the placement factor of placement i.
float Bokplf(std::int32_t i);

// ---- listings ----

// BOKAI: the input listing; BOKAA: the output listing with its sketches and drawings.
void BOKAI(std::int32_t& status, std::int32_t unit);
void BOKAA(std::int32_t& status, std::int32_t unit);
// Boka_ap: the five plot-file reference records of metafile `name` (14 characters).
void Boka_ap(std::int32_t pp, const rt::Chars<14>& name);
// BOKAA_G: the foundation drawings of the output listing.
void BOKAA_G();
// BOKAIF: the geometry section of the input listing; Bokaif2 and Bokaif1 its lines of two
// values GEO(i), GEO(j) and of one value GEO(i) in the listing's length unit, written with
// text `format` of the current mask and the label text `label`.
void BOKAIF();
void Bokaif2(std::int32_t format, std::int32_t label, std::int32_t i, std::int32_t j);
void Bokaif1(std::int32_t format, std::int32_t label, std::int32_t i);

}  // namespace tes
