#include "cost/output/core/UragomeViewCore.h"

#include "cost/files/BugaFile.h"
#include "cost/files/CostFolder.h"
#include "cost/files/PriceFile.h"
#include "cost/settings/FileLists.h"
#include "platform/vb/vb.h"

namespace uragomeview {

namespace {

bool IsType(int type) { return type >= 0 && type < kTypes; }

std::string PriceText(int32_t v) { return v >= 0 ? vb::Format(v, "#,##0") : std::string(); }

// The file's name as the list holds it, or empty when it is not listed.
std::string Listed(basF_PBFILE2::typFILE_LIST& list, const std::string& name) {
  const int16_t i = basF_PBFILE2::FindFileIndex(list, name, 1);
  return i < 0 ? std::string() : list.strFile[static_cast<size_t>(i)];
}

// Reads a listed file into d on its own, leaving the component's data alone.
template <class Data, class Reader>
int16_t Open(basF_PBFILE2::typFILE_LIST& list, const std::string& fileName, Data& d, std::string& error,
             Reader read, int16_t loaded) {
  const std::string name = Listed(list, fileName);
  if (name.empty()) return -1;
  const auto path = costfile::SorvantPath(costfile::ProgramFolders().MainEXEPath, name);
  if (!path) return -1;
  costfile::History h;
  const auto o = read(*path, name, d, h);
  if (o.result == loaded) return 0;
  error = o.error;
  return 1;
}

}  // namespace

Grid PriceGrid(const typPRICE_DATA& d, int type) {
  Grid g;
  g.corner = "寸法 L (cm以下)";
  if (!IsType(type)) return g;
  const int c = type + 1;
  // Thicknesses: the parts rows of the category from part 1 on.
  if (int p = basF_PRICE::FindPartsIndex(d, kPriceCode, 1); p > 0)
    for (; p <= d.intPartsCount && d.Parts[static_cast<size_t>(p)].intMtCode == kPriceCode; ++p)
      g.colHeads.push_back("t=" + d.Parts[static_cast<size_t>(p)].strPartsHead + "cm");
  // Sizes: five consecutive grade rows from the row of keys (class, 1);
  // prices: the rows in the same order from the price row of those keys.
  const int s0 = basF_PRICE::FindGradeIndex(d, kPriceCode, c, 1);
  const int t0 = basF_PRICE::FindPriceIndex(d, kPriceCode, c, 1);
  if (s0 <= 0) return g;
  for (int k = 0; k < kSizeRows && s0 + k <= d.intStddCount; ++k) {
    const typPRICE_STDD& s = d.Stdd[static_cast<size_t>(s0 + k)];
    if (s.intMtCode != kPriceCode) break;
    g.rowHeads.push_back(s.strStddName);
    std::vector<std::string> row(g.colHeads.size());
    if (t0 > 0 && t0 + k <= d.intTankaCount && d.Tanka[static_cast<size_t>(t0 + k)].intMtCode == kPriceCode) {
      const typPRICE_TANKA& t = d.Tanka[static_cast<size_t>(t0 + k)];
      for (size_t i = 0; i < row.size() && i + 1 < t.lngPrice.size(); ++i) row[i] = PriceText(t.lngPrice[i + 1]);
    }
    g.cells.push_back(std::move(row));
  }
  return g;
}

Grid BugaGrid(const typBUGA_DATA& d, int type) {
  Grid g;
  g.corner = "寸法 L (cm以下)";
  if (!IsType(type)) return g;
  const typBUGA_MATRIX& m = d.FrameCommon;
  const typBUGA_MATRIXSET& set = m.Sets[static_cast<size_t>(type)];
  for (int t = 0; t <= m.intCnt2 && t < static_cast<int>(m.sglVal.size()); ++t)
    g.colHeads.push_back("t=" + vb::CStr(m.sglVal[static_cast<size_t>(t)]) + "cm");
  for (int j = 0; j <= m.intCnt1 && j < static_cast<int>(set.sglA.size()); ++j) {
    g.rowHeads.push_back(vb::CStr(set.sglA[static_cast<size_t>(j)]));
    std::vector<std::string> row(g.colHeads.size());
    if (j < static_cast<int>(set.sglB.size()))
      for (size_t t = 0; t < row.size() && t < set.sglB[static_cast<size_t>(j)].size(); ++t)
        row[t] = vb::CStr(set.sglB[static_cast<size_t>(j)][t]);
    g.cells.push_back(std::move(row));
  }
  return g;
}

TypeChoice Choose(int16_t index) {
  TypeChoice c;
  if (IsType(index)) {
    c.selected = index;
    c.enabled[static_cast<size_t>(index)] = true;
  } else {
    c.enabled.fill(true);
  }
  return c;
}

int16_t OpenPrice(const std::string& fileName, typPRICE_DATA& d, std::string& error) {
  return Open(basF_PBFILE2::PriceFileList(), fileName, d, error, basF_PRICE::ReadPriceFile, basF_PRICE::kLoaded);
}

int16_t OpenBuga(const std::string& fileName, typBUGA_DATA& d, std::string& error) {
  return Open(basF_PBFILE2::BugaFileList(), fileName, d, error, basF_BUGA::ReadBugaFile, basF_BUGA::kLoaded);
}

}  // namespace uragomeview
