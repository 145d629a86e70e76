// The groundwater mesh over the model block aqvocm: the domain quadrilateral over the
// boreholes, the mesh columns and rows placed at and along the contour elements, the
// element codes at the mesh nodes, the line and segment intersection and the automatic
// triangle net of the boreholes. Every argument is passed by reference, as the callers
// of both groundwater programs do.
//
// Counting: the routines count columns and rows from 0 (column c is XC(c+1), node
// (row r, column c) is YN(c+1, r+1) and KC(c+1, r+1)); NX and NY are the last column
// and row index. The mesh error flag is STATE (0 none, 1 a limit, an overlap or an
// element error, 2 a placement error); the routines only ever raise it.
#pragma once

#include <cstdint>
#include <functional>

namespace tes {

// Run modes of Netzgn.
inline constexpr std::int32_t kMeshCheck = -1;   // input checks: chapters opened on errors
inline constexpr std::int32_t kMeshSilent = 0;   // mesh plot: nothing drawn
inline constexpr std::int32_t kMeshDrawing = 1;  // computation: stages drawn

// Mesh error flag values left in STATE.
inline constexpr std::int32_t kMeshErrLimit = 1;      // a limit, an overlap or an element error
inline constexpr std::int32_t kMeshErrPlacement = 2;  // a column or row could not be placed

// Placement operations of Teilen.
inline constexpr std::int32_t kColumnsLeft = 1;   // end column and graded columns to the left
inline constexpr std::int32_t kColumnsRight = 2;  // end column and graded columns to the right
inline constexpr std::int32_t kRowAlongEdge = 3;  // a row along a listed edge
inline constexpr std::int32_t kRowsThrough = 4;   // rows through a point or a vertical element
inline constexpr std::int32_t kRowsBelow = 5;     // graded rows below
inline constexpr std::int32_t kRowsAbove = 6;     // graded rows above

// Marking shapes of Kennez.
inline constexpr std::int32_t kShapeOutline = 1;
inline constexpr std::int32_t kShapeFilled = 2;
inline constexpr std::int32_t kShapeSegment = 3;
inline constexpr std::int32_t kShapePoint = 4;

// The element chapters the mesh opens after an element error in a check run: the
// contour-element chapter (kinds 1 to 7) and the fixed-height chapter (kinds 8 and 9).
// The input program registers its chapters; unset, opening a chapter does nothing. A
// chapter may rebuild the domain (Minetz(0)), so the mesh code reads no mesh value after
// it has opened one.
void register_mesh_chapters(std::function<void()> konele, std::function<void()> fixgwh);

// The mesh over the boreholes and the switched-on elements (mode kMeshCheck, kMeshSilent
// or any other value for a drawing run). The caller sets STATE to 0 first and, for check
// and drawing runs, opens the legacy graphics window.
void Netzgn(std::int32_t& mode);

// The domain quadrilateral: columns 0 and 1, rows 0 and 1, TOPANG. Mode other than 0
// draws the element plan afterwards.
void Minetz(std::int32_t& mode);
// 0 when (x, y) lies inside or on the domain quadrilateral, else 1.
void Kkonin(float& x, float& y, std::int32_t& result);
// Every switched-on element inside the domain, else the element's message and STATE 1.
void Koninn(std::int32_t& mode);

// Columns: insert at x; found = 1 when x is a column; the nearest column strictly
// between x0 and x (Krecht: the smallest above x0 and below x; Klinks: the largest above x
// and below x0), left in x.
void Spaein(float& x);
void Spavor(float& x, std::int32_t& found);
void Krecht(float& x, float& x0, std::int32_t& found);
void Klinks(float& x, float& x0, std::int32_t& found);

// One placement operation (kColumnsLeft .. kRowsAbove). pos and count are the edge list
// position and length (operation 3), step and xmin..ymax the mesh step and the borehole
// box. shared_end marks an element end shared exactly by a second kind-1 band: it gets
// its column but no graded columns.
void Teilen(std::int32_t& op, std::int32_t& kind, std::int32_t& id, std::int32_t& pos,
            std::int32_t& count, float& x1, float& y1, float& x2, float& y2, float& step,
            float& xmin, float& xmax, float& ymin, float& ymax, bool shared_end = false);

// Writes code into the nodes the shape covers (corners (x1, y1) and (x2, y2)).
void Kennez(std::int32_t& shape, std::int32_t& code, float& x1, float& y1, float& x2,
            float& y2, std::int32_t& mode);

// The line through (x0, y0) with slope m against the segment (x1, y1)-(x2, y2): result 1
// when they meet on the segment (ends included), 0 when beside it, 2 when parallel (xs and
// ys then unchanged).
void sc7000(float& x0, float& y0, float& m, float& x1, float& y1, float& x2, float& y2,
            float& xs, float& ys, std::int32_t& result);

// Replaces the model's triangle net by one grown over the boreholes.
void Gendrk();

}  // namespace tes
