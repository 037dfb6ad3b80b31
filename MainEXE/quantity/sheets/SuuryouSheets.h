// The quantity sheets of the anchor work built by "計算書作成": the summary,
// the calculation sheet of one anchor of each anchor-length row, the
// aggregate table over all rows and the quantity list per row, from the
// quantity conditions and the cost component's quantity lines.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "MainEXE/quantity/DataSuuryouJyouken.h"
#include "MainEXE/quantity/TendonCatalogue.h"
#include "cost/anchor/CostRecords.h"
#include "cost/anchor/clsSuuryou.h"
#include "cost/output/CondChoice.h"

namespace suuryousheet {

inline constexpr float kNotSet = -9.0e10f;   // a line's quantity not set
inline constexpr float kNotApplies = -1.0f;  // the cost part does not apply
inline constexpr const char* kDash = "－";   // U+FF0D

// The shown texts of the window that the sheets print.
struct SheetTexts {
  std::string sakukouType;  // 削孔方式, "単管" / "二重管"
  std::string yobina;       // 呼び名
  std::string kouzai;       // 鋼材種別
  std::string kumitate;     // 組立加工
  std::string bousyoku;     // the corrosion-protection label
  float tdBox = 0;          // the design-load box as a Single
};

struct QuantitySheets {
  std::shared_ptr<clsSuuryouCollect> Soukatu;
  std::shared_ptr<clsSuuryouList> Keisansyo;
  std::shared_ptr<clsSuuryouCollect> Syukei;
  std::shared_ptr<clsSuuryouList> Ichiran;
  // Set when the cost component gave no lines for some rows: the sheets
  // then carry the take-off without the material lines.
  std::string costProblem;
};

std::string GetKajyuuClassName(float td);
int16_t GetSakukouTyouClass(double length);
std::string GetSakukouTyouClassName(int16_t n);
std::string GetDoshituName(int16_t i);

// The cost component's records for one Keisan2 run: one anchor record per
// row (1-based, element 0 unused), all alike but for the free length.
struct CostRecords {
  typCOND_CHOICE choice{};
  typCOND_COMM comm{};
  std::vector<typCOND_ANC> anc;
};
CostRecords MakeCostRecords(const CDataSuuryouJyouken& q, const std::string& fileB, const std::string& fileT,
                            const suuryoucat::TendonQuantity& tendon);

// Builds the four sheets; writes each row's grout volume into q. L may hold
// fewer groups than rows (a failed cost run).
QuantitySheets BuildSheets(CDataSuuryouJyouken& q, const SheetTexts& t, const clsSuuryouList& L, bool soukatuFlag);

}  // namespace suuryousheet
