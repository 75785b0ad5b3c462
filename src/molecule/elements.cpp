// One table for every fact about an element that a scene, Tab or the renderer needs.
#include "molecule/elements.h"

#include <deque>
#include <string>

// clang-format off
const elementrow Elements[NBELEMENTROWS] = {
    // symbol  colorcode  sphere  cube  colour r, g, b
    {"H",          1,       46,    67,  {255, 255,  51}},  // hydrogen
    {"C",          6,      118,   172,  { 51, 204, 255}},  // carbon
    {"N",          7,       97,   141,  { 51, 255,  51}},  // nitrogen
    {"O",          8,       91,   132,  { 51,  51, 255}},  // oxygen
    {"S",         16,      144,   209,  {204,  51, 255}},  // sulfur
    {"LP",       500,       10,    15,  {255,  51, 133}},  // lone-pair marker of an NH2 group
};
// clang-format on

namespace {

// Deques, so that rows and symbols keep their addresses as more are added.
std::deque<elementrow> AddedRows;
std::deque<std::string> AddedSymbols;

}  // namespace

const elementrow* findelementrow(int colorcode) {
  for (const elementrow& row : Elements)
    if (row.colorcode == colorcode) return &row;
  for (const elementrow& row : AddedRows)
    if (row.colorcode == colorcode) return &row;
  return nullptr;
}

const elementrow& addelementrow(const elementrow& row) {
  AddedSymbols.emplace_back(row.symbol != nullptr ? row.symbol : "");
  AddedRows.push_back(row);
  AddedRows.back().symbol = AddedSymbols.back().c_str();
  return AddedRows.back();
}
