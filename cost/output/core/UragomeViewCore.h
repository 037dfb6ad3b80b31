// The read-only views of the registered backfill ("裏込め工") data of a cost
// file: the unit prices of the price file (category 87: size limits by
// backfill class, prices by mortar thickness) and the daily outputs of the
// labour-rate file (the three backfill classes of the reaction-body common
// block). The caller names a backfill type (0 cross, 1 semi-square,
// 2 square, -1 none); the type is the backfill class minus 1.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "cost/files/BugaRecords.h"
#include "cost/files/PriceRecords.h"

namespace uragomeview {

inline constexpr int kTypes = 3;
inline constexpr std::array<const char*, kTypes> kTypeNames = {"クロスタイプ", "セミスクエアタイプ", "スクエアタイプ"};
inline constexpr int kPriceCode = 87;  // the backfill category of the price file
inline constexpr int kSizeRows = 5;

// One table of one backfill type: a row per size limit, a column per
// mortar thickness. Cells are empty where the file holds no value.
struct Grid {
  std::string corner;                  // heading of the size column
  std::vector<std::string> colHeads;   // thickness texts
  std::vector<std::string> rowHeads;   // size texts
  std::vector<std::vector<std::string>> cells;  // [row][column]
};

Grid PriceGrid(const typPRICE_DATA& d, int type);
Grid BugaGrid(const typBUGA_DATA& d, int type);

// The option buttons of the types: the type asked for is selected and the
// only one enabled; without one (-1 or out of range) the first is selected
// and all are enabled.
struct TypeChoice {
  int selected = 0;
  std::array<bool, kTypes> enabled{};
};
TypeChoice Choose(int16_t index);

// Loads the named file of the cost-data folder for a view without touching
// the component's loaded data. -1 when the name is not among the valid files
// of its kind (nothing loaded); 0 loaded; 1 the file could not be read, with
// the reason (naming the file) in error.
int16_t OpenPrice(const std::string& fileName, typPRICE_DATA& d, std::string& error);
int16_t OpenBuga(const std::string& fileName, typBUGA_DATA& d, std::string& error);

}  // namespace uragomeview
