// The standard tables of the reaction-body component: the catalogue files of
// HanData (deformed bars, steel sections, allowable stresses, ground, the
// ZIVOV members and the product size tables), read through a sheet the way
// the grid loaded them, and the plate and section database dbHanryoku.mdb.
//
// The tables live in one KikakuTables value. The component keeps one for the
// process (basKikaku::Tables()); the calculations take the tables they read
// as parameters, so tests hand them tables of their own.
//
// A table is loaded whole or not at all: a file whose cells cannot be read
// leaves its table as it was and is reported with the file and cell.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sheet/Sheet.h"
#include "platform/vb/vb.h"
#include "reaction/model/DataDanmenList.h"
#include "reaction/model/HanRecords.h"

namespace basKikaku {

// ------------------------------------------------------------- row records

struct typKoIkeiRow {
  bool IsUse = false;
  std::string Yobikei;  // nominal name, "D13"
  double UnitMass = 0;  // kg/m (column 4)
  double Phai = 0;      // nominal diameter, mm (column 3)
  double As = 0;        // nominal area, cm2
  double Perimeter = 0; // nominal perimeter, cm
  bool operator==(const typKoIkeiRow&) const = default;
};

// A steel section: the offered flag and N numbers from column 2 on.
template <size_t N>
struct typKouzaiRow {
  bool IsUse = false;
  std::array<double, N> v{};  // v[0] is column 2
  bool operator==(const typKouzaiRow&) const = default;
};
using typKoHRow = typKouzaiRow<13>;
using typKoMizoRow = typKouzaiRow<12>;
using typKoYamagataRow = typKouzaiRow<11>;

// The texts of ZIVOV.dat and, in row 1, the current ZIVOV plate choice.
struct typZivovRow {
  std::array<std::string, 12> Text;  // columns 1 to 12
  std::string RC;        // RC plate name
  float RC_B = 0;        // side, mm
  float RC_t = 0;        // thickness, mm
  std::string BP;        // base plate name
  float BP_B = 0;
  float BP_t = 0;
  std::string KS;        // lower sole plate name (KabuShikiitaTable row)
  float KS_b = 0;        // its side, mm
  int16_t TekkinNum = 0; // main bars
  bool operator==(const typZivovRow&) const = default;
};

struct typConConRow {
  std::array<double, 6> Grav{};  // columns 1 to 6
  std::string GravText;          // column 7, always 15 characters
  std::array<double, 6> SI{};    // columns 8 to 13
  std::string SIText;            // column 14
  bool operator==(const typConConRow&) const = default;
};

// Allowable stresses of a steel: gravitational long and short term (never
// filled), then the SI long term (column 1) and short term (column 2).
struct typKozaiKyoyoRow {
  std::array<double, 4> v{};
  bool operator==(const typKozaiKyoyoRow&) const = default;
};

struct typJibanRow {
  std::array<double, 8> v{};
  bool operator==(const typJibanRow&) const = default;
};

// One size of a precast product; dimensions in cm.
struct typNijiSizeRow {
  bool IsUse = false;
  std::string Yobina;
  double Tate = 0;
  double Yoko = 0;
  double Naname = 0;
  double Height = 0;
  double Extra = 0;  // the ACR frame's unfilled number; 0 for every product
  double Area = 0;   // m2
  double Ta = 0;     // kN per anchor
  double FrameW = 0; // t
  bool operator==(const typNijiSizeRow&) const = default;
};

struct typRCPlateRow {
  int16_t ID = 0;
  std::string Yobina;
  int16_t IndexHenchou = 0;
  float Henchou = 0;
  float Atusa = 0;
  bool operator==(const typRCPlateRow&) const = default;
};

struct typBasePlateRow {
  int16_t ID = 0;
  std::string Yobina;
  float Henchou = 0;
  std::array<float, 4> Atusa{};  // 1 to 3
  int32_t Kingaku = 0;
  bool operator==(const typBasePlateRow&) const = default;
};

struct typKabuShikiitaRow {
  int16_t ID = 0;
  std::string Yobina;
  float Henchou = 0;
  float Atusa = 0;
  float NukianaHankei = 0;
  int32_t Kingaku = 0;
  int16_t SakkouType = 0;
  std::string SakkouJouken;
  bool operator==(const typKabuShikiitaRow&) const = default;
};

// ------------------------------------------------------------ the tables

// Row counts of the fixed tables; tables index from 1 (element 0 unused).
inline constexpr int kKoIkeiRows = 12;
inline constexpr int kKoHMaxRows = 99;
inline constexpr int kKoMizoMaxRows = 99;
inline constexpr int kKoTohenRows = 40;
inline constexpr int kKoHutoRows = 13;
inline constexpr int kZivovRows = 14;
inline constexpr int kConConRows = 90;
inline constexpr int kKozaiRows = 2;
inline constexpr int kJibanRows = 19;

struct KikakuTables {
  KikakuTables();

  std::vector<typKoIkeiRow> KoIkeiTable;
  std::vector<typKoHRow> KoHTable;
  int16_t KoHCount = 0;
  std::vector<typKoMizoRow> KoMizoTable;
  int16_t KoMizoCount = 0;
  std::vector<typKoYamagataRow> KoTohenTable;
  std::vector<typKoYamagataRow> KoHutoTable;
  std::vector<typZivovRow> ZivovTable;
  std::vector<typConConRow> ConConTable;
  std::vector<typKozaiKyoyoRow> KozaiSS400Table;
  std::vector<typKozaiKyoyoRow> KozaiSS490Table;
  std::vector<typJibanRow> JibanTable;
  // Product size tables by reaction-body type (6 to 23); the others empty.
  std::array<std::vector<typNijiSizeRow>, hantype::kCount> Niji;

  // dbHanryoku.mdb; plate tables have one row per database row (from 1).
  std::vector<typRCPlateRow> RCPlateTable;
  std::vector<typBasePlateRow> BasePlateTable;
  std::vector<typKabuShikiitaRow> KabuShikiitaTable;
  std::shared_ptr<CDataGenbaFrameList> GenbaFrameList;
  std::shared_ptr<CDataGenbaFrameList> GenbaFrameUniversalList;

  // The section lists compare as the same objects.
  bool operator==(const KikakuTables&) const = default;
};

// The component's tables (one copy for the process).
KikakuTables& Tables();
// Back to empty tables (tests).
void DataInit();

// A catalogue cell or a database value that cannot be read: number
// vb::errTypeMismatch, a Japanese text naming the file and the cell.
class KikakuError : public vb::VbError {
 public:
  using vb::VbError::VbError;
};

// ------------------------------------------------------------ cell readers

// Row and column count from 1; a cell outside the sheet reads as empty.
bool GetCellFlag(const sheet::Sheet& grid, int32_t row, int32_t col);
std::string GetCellValue(const sheet::Sheet& grid, int32_t row, int32_t col);
std::string GetCellDisplayText(const sheet::Sheet& grid, int32_t row, int32_t col);
// 0 for an empty cell; raises KikakuError for text that is no number (the
// file name names the cell's file in the message).
double GetCellDouble(const sheet::Sheet& grid, int32_t row, int32_t col,
                     std::string_view fileName = {});

// ------------------------------------------------------- catalogue loaders

// Each copies the grid into its table (the whole table, or nothing: on a
// KikakuError the table keeps what it held).
void LoadKoIkei(const sheet::Sheet& g, KikakuTables& t);
void LoadKoH(const sheet::Sheet& g, KikakuTables& t);
void LoadKoMizo(const sheet::Sheet& g, KikakuTables& t);
void LoadKoTohen(const sheet::Sheet& g, KikakuTables& t);
void LoadKoHuto(const sheet::Sheet& g, KikakuTables& t);
void LoadZIVOV(const sheet::Sheet& g, KikakuTables& t);
void LoadConCon(const sheet::Sheet& g, KikakuTables& t);
void LoadKozaiSS400(const sheet::Sheet& g, KikakuTables& t);
void LoadKozaiSS490(const sheet::Sheet& g, KikakuTables& t);
void LoadJiban(const sheet::Sheet& g, KikakuTables& t);
// The size table of a product type (6 to 23 with a file; others do nothing).
void LoadNiji(int16_t typeHan, const sheet::Sheet& g, KikakuTables& t);

// Reads the size rows of a product's sheet (its fixed row count, from 1).
std::vector<typNijiSizeRow> ReadNijiRows(int16_t typeHan, const sheet::Sheet& g);

// The catalogue files in load order, with their loaders.
struct CatalogueFile {
  const char* name;
  // Puts its table(s) in place only once every cell has read: a cell that
  // fails leaves t as it was.
  void (*load)(const sheet::Sheet&, KikakuTables&);
  int16_t typeHan;  // product type for the size tables, -1 otherwise
};
const std::vector<CatalogueFile>& CatalogueFiles();

// Loads every catalogue file of the data folder (a path ending in a
// separator, backslashes allowed) into t, in the fixed order, then the plate
// tables and the section lists of dbHanryoku.mdb. A missing file empties its
// table; a damaged file or cell leaves its table as it was. Returns one
// Japanese line per problem (empty when all loaded).
std::vector<std::string> LoadAll(const std::string& dataPath, KikakuTables& t);

// The catalogue files' sheets read before LoadAll, on any thread: reading
// them touches no table and shows nothing. A file that does not read is
// left out (LoadAll reads it itself and says what is wrong with it).
struct SheetsAhead {
  struct Read {
    std::string path;
    std::filesystem::file_time_type time;  // of the file before it was read
    std::uintmax_t size = 0;
    sheet::Sheet sheet;
  };
  std::vector<Read> reads;
};
SheetsAhead ReadSheetsAhead(const std::string& dataPath);
// LoadAll taking the sheets read ahead: each in place of reading its file,
// while the file's time and size are those it had before it was read.
std::vector<std::string> LoadAll(const std::string& dataPath, KikakuTables& t, SheetsAhead* ahead);
// Loads one catalogue file into t; "" when it loaded (or is missing, which
// empties its table), else the problem.
std::string LoadCatalogueFile(const std::string& dataPath, const CatalogueFile& f, KikakuTables& t,
                              SheetsAhead* ahead = nullptr);

// The tab-joined bar names of rows 1 to 12 of the bar table.
std::string GetTekkinNameList(const KikakuTables& t);

// ------------------------------------------------------------ row functions

// Size-table blocks of the product sub-types. Row (which 0 first, 1 last,
// sub-type) and Count (sub-type); 0 for a sub-type or `which` beyond them.
int32_t GetNijiPUCRow(int16_t which, int16_t sub);
int32_t GetNijiFFURow(int16_t which, int16_t sub);
int32_t GetNijiFFUCount(int16_t sub);
int32_t GetNijiKTBRow(int16_t which, int16_t sub);
int32_t GetNijiKTBCount(int16_t sub);
int32_t GetNijiDCRRow(int16_t which, int16_t sub);
int32_t GetNijiDCRCount(int16_t sub);
int32_t GetNijiACRRow(int16_t which, int16_t sub);
int32_t GetNijiACRCount(int16_t sub);
int32_t GetNijiGETRow(int16_t which, int16_t sub);
int32_t GetNijiGETCount(int16_t sub);
int32_t GetNijiKALRow(int16_t which, int16_t sub);
int32_t GetNijiKALCount(int16_t sub);
int32_t GetNijiRCCRow(int16_t which, int16_t sub);
int32_t GetNijiRCCCount(int16_t sub);
int32_t GetNijiKITRow(int16_t which, int16_t sub);
int32_t GetNijiKITCount(int16_t sub);
int32_t GetNijiDSCRow(int16_t which, int16_t sub);
int32_t GetNijiDSCCount(int16_t sub);
int32_t GetNijiASRCRow(int16_t which, int16_t sub);
int32_t GetNijiASRCCount(int16_t sub);
int32_t GetNijiESCONRow(int16_t which, int16_t sub);
int32_t GetNijiESCONCount(int16_t sub);

// Fixed row count of a product's size table (0 for types without one).
int NijiRowCount(int16_t typeHan);
// The size file of a product type ("NijiPC.dat"), empty when none.
std::string NijiFileName(int16_t typeHan);

}  // namespace basKikaku
