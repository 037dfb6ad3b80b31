// Look-ups of the quantity take-off in the anchor catalogue databases: the
// steel types, methods, grades and nominal names of the material
// lists, the tendon values of the quantity sheets, and the reference lists
// of drilling diameters, tension allowances and bearing plates. Every code
// reaches SQL as a bound parameter; all queries only read.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/db/db.h"

namespace suuryoucat {

struct ListItem {
  std::string text;
  int16_t data = -1;
  bool operator==(const ListItem&) const = default;
};

// "<program folder>\KorvelData\AncDB00\<name>" in native form.
std::string AncDbPath(const std::string& fileName);

std::vector<ListItem> KouzaiList(db::Connection& tmst);
std::vector<ListItem> KouhouList(db::Connection& tmst, int16_t steel);
struct KikakuList {
  bool enabled = true;  // false: one grade, the list stays empty
  std::vector<ListItem> items;
};
KikakuList GetKikakuList(db::Connection& tmst, int16_t steel, int16_t method);
// grade -1: every tendon of the method.
std::vector<ListItem> YobinaList(db::Connection& tendon, int16_t steel, int16_t method, int16_t grade);

// Tendon values of the quantity sheets, mm; a value the catalogue does not
// give keeps what the caller passed.
struct TendonQuantity {
  float man = 0, fix = 0, rng = 0;
  float rsi = 0, ssl = 0, wedge = 0;
};
// grade -1 (a method of one grade) takes the nominal name's row
// whatever its grade number, as the nominal list does.
bool GetTendonQuantityData(db::Connection& tendon, int16_t steel, int16_t method, int16_t grade,
                           int16_t nominal, int16_t longType, TendonQuantity& out);

// The method-specific input group of the window.
enum class MethodGroup { None, SEEE, SSL, KTB, RSI, SSLMP, Kusabi };
MethodGroup GetMethodGroup(int16_t steel, int16_t method, int16_t grade);
// False when the reaction-body kind is shown and is a PC frame (0) or a
// super metal frame (1).
bool IsPlateInputNeeded(MethodGroup g, int hanryokuIndex);
// "" / "簡易防食" / "二重防食" for the corrosion-protection type -1 / 0 / other.
std::string BousyokuLabel(int16_t type);

// Drilling-diameter reference: the standard column (2..6, 0 none), the
// headings of the five drilling types and the tendons' diameters (0 none).
struct SakukoukeiTable {
  int standardCol = 0;
  std::array<std::string, 5> headings{" ", " ", " ", " ", " "};
  struct Row {
    std::string name;
    std::array<int32_t, 5> saku{};
  };
  std::vector<Row> rows;
};
SakukoukeiTable LoadSakukoukei(db::Connection& tmst, db::Connection& tendon, int16_t steel, int16_t method,
                               int16_t grade);
// Tension allowances (mm, 0 none) by nominal name.
std::vector<std::pair<std::string, int32_t>> LoadYotyou(db::Connection& tendon, int16_t steel, int16_t method,
                                                        int16_t grade);
// Plate-type names of the method (NAME table) and the plate sizes of plate
// type index (0-based) per tendon.
std::vector<std::string> LoadPlateTypes(db::Connection& name, int16_t steel, int16_t method);
struct PlateRow {
  std::string name;
  int32_t side = 0, thick = 0;
};
std::vector<PlateRow> LoadPlateSizes(db::Connection& tendon, int16_t steel, int16_t method, int16_t grade,
                                     int plateTypeIndex);

}  // namespace suuryoucat
