/*
 * Turns the two factor tables of a record into check marks and text for editing, and back into
 * numbers. The record keeps one column number per table where the editing form has three separate
 * marks. CheckKoala is meant to run before StoreKoala, which does no checking of its own.
 */
#include "reaction/tables/editors/ProductSettingsCore.h"

#include "platform/vb/vb.h"

namespace haneditors {

namespace {

KoalaFactorTable TableOf(int16_t check, const std::array<float, 4>& f) {
  KoalaFactorTable t;
  for (int i = 1; i <= 3; ++i) {
    // A stored 2 marks column 2 only; a stored 0 marks none.
    t.checked[static_cast<size_t>(i)] = check == i;
    t.factor[static_cast<size_t>(i)] = vb::Format(f[static_cast<size_t>(i)], "0.0");
  }
  return t;
}

std::string CheckTable(const KoalaFactorTable& t, const char* what) {
  if (!t.checked[1] && !t.checked[2] && !t.checked[3])
    return std::string(what) + "のチェックがされていません。";
  // All three factors must be filled in, not just the one in the checked column.
  for (int i = 1; i <= 3; ++i)
    if (t.factor[static_cast<size_t>(i)].empty()) return std::string(what) + "が入力されていません。";
  return {};
}

void Store(const KoalaFactorTable& t, int16_t& check, std::array<float, 4>& f) {
  // The lowest marked column wins: marks on 2 and 3 store 2.
  check = 0;
  for (int i = 1; i <= 3; ++i)
    if (t.checked[static_cast<size_t>(i)]) {
      check = static_cast<int16_t>(i);
      break;
    }
  // Unmarked columns are stored too. Formatting before the second Val does the rounding, so "1.26"
  // becomes "1.3" and then 1.3.
  for (int i = 1; i <= 3; ++i)
    f[static_cast<size_t>(i)] =
        static_cast<float>(vb::Val(vb::Format(vb::Val(t.factor[static_cast<size_t>(i)]), "0.0")));
}

}  // namespace

KoalaFactorTable KoalaUnpanOf(const typHanInf& h) { return TableOf(h.intKoalaUnpanCheck, h.sngKoalaUnpan); }
KoalaFactorTable KoalaKoubaiOf(const typHanInf& h) { return TableOf(h.intKoalaKoubaiCheck, h.sngKoalaKoubai); }

std::string CheckKoala(const KoalaFactorTable& unpan, const KoalaFactorTable& koubai) {
  if (std::string e = CheckTable(unpan, "横持ち運搬距離の補正係数"); !e.empty()) return e;
  return CheckTable(koubai, "勾配による補正係数");
}

void StoreKoala(const KoalaFactorTable& unpan, const KoalaFactorTable& koubai, int16_t doshitu, typHanInf& h) {
  Store(unpan, h.intKoalaUnpanCheck, h.sngKoalaUnpan);
  Store(koubai, h.intKoalaKoubaiCheck, h.sngKoalaKoubai);
  // Any value other than 0 is stored as 1.
  h.intKoalaDoshitu = doshitu == 0 ? 0 : 1;
}

}  // namespace haneditors
