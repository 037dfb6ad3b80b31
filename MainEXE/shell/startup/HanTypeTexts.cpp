#include "MainEXE/shell/startup/HanTypeTexts.h"

#include <filesystem>
#include <initializer_list>
#include <system_error>
#include <vector>

#include "platform/system/system.h"

namespace bas_hensu {

namespace {
std::string Pick(int16_t v, std::initializer_list<const char*> texts) {
  if (v < 0 || static_cast<size_t>(v) >= texts.size()) return {};
  return texts.begin()[v];
}
}  // namespace

void InitSortKeys(SortKeys& keys) {
  keys.key[1] = 18;
  keys.key[2] = 5;
  keys.key[3] = 6;
  for (int i = 1; i <= 3; ++i) keys.direction[i] = 0;
}

std::string GetHanTypeSuffix(const typHanInf& h, const typHan2Inf& h2) {
  namespace T = hantype;
  switch (h.Type_Han) {
    case T::PC: return Pick(h.Type_PC[0], {"(クロス)", "(セミスクエア)", "(スクエア)"});
    case T::PUC: return Pick(h.Type_PUC[0], {"(クロス)", "(セミスクエア)", "(スクエア)"});
    case T::FIT: return Pick(h.Type_FIT, {"(N型)", "(WEB型)"});
    case T::FFU:
      return Pick(h.Type_FFU,
                  {"(クロス)", "(スクエア)", "(スクエア[RF受圧板])", "(スクエア[複合タイプ])"});
    case T::KTB: return Pick(h.Type_KTB, {"(クロス)", "(セミスクエア)"});
    case T::DCR:
      return Pick(h.Type_DCR, {"(クロス)", "(セミスクエア)", "(スクエア)", "(スクエアミニ)"});
    case T::ACR: return Pick(h.Type_ACR, {"(クロス)", "(セミスクエア)"});
    case T::GET: return Pick(h.Type_GET, {"(ポリゴン)", "(スター)"});
    case T::KAL: return Pick(h.Type_KAL[0], {"", "(クロス[組立型])", "(セミスクエア)"});
    case T::RCC: return Pick(h.Type_RCC, {"(クロス)", "(スクエア)"});
    case T::KIT: return Pick(h.Type_KIT, {"(クロス)", "(セミスクエア)"});
    case T::DSC: return Pick(h.Type_DSC, {"(Dタイプ)", "(DSタイプ)"});
    case T::ASRC: return Pick(h2.Type_ASRC, {"(クロス)", "(スクエア)"});
    case T::ESCON: return Pick(h2.Type_ESCON, {"(クロス)", "(セミスクエア)"});
    default: return {};
  }
}

std::string GetHanTitle(const typHanInf& han, int16_t bare) {
  if (bare == 0) return "(" + han.Han_Title + ")";
  return han.Han_Title;
}

std::string ReportSetFilePath(const std::string& appPath) {
  return sys::NativePath(appPath + "\\KorvelAuto\\" + "ANC_SET.rdf");
}

void DeleteReportSetFile(const std::string& appPath) {
  std::error_code ec;
  std::string path = ReportSetFilePath(appPath);
  if (std::filesystem::is_regular_file(path, ec)) std::filesystem::remove(path, ec);
}

}  // namespace bas_hensu
