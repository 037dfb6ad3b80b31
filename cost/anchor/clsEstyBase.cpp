/*
 * Numbers, prices and stores the lines of an estimate, finds rows in the price tables and gathers
 * what could not be priced into one message. Add is the single path for new lines: it works out
 * each line's codes from the last line in the shared collection, so the order of calls decides the
 * numbering. Conditions and cost data have to be set first, because the look-ups, the exchange
 * rate and the step sizing read the stored copies. Gaps collect in a list that NoteUnpricedStep
 * checks after a step and DataProblems turns into text.
 */
#include "cost/anchor/clsEstyBase.h"

#include "cost/anchor/basMath.h"
#include "cost/files/PriceFile.h"
#include "platform/vb/vb.h"

using basMath::kNL;
using basMath::kNS;

namespace {
// The six leading spaces matter: Add compares the whole string, and NoteUnpricedStep skips names
// that begin with six spaces.
const char* const kEstyBaseTotalName = "      合　計";
}

// The collection is held by shared pointer, so a copy of this object adds its lines to the same
// collection.
clsEstyBase::clsEstyBase() : col_(std::make_shared<clsAmountCol>()) {}

void clsEstyBase::SetCondChoice(const typCOND_CHOICE& c) {
  choice_ = c;
  // The rate is worked out once here and stamped on lines as they are added; lines added earlier
  // keep the rate they had.
  exchangeRate_ = basMath::GetExchangeRate(c.ExchangeRateType, c.CalendarDay, c.WorkDay, c.ExchangeRate);
}

void clsEstyBase::CleanComm(typCOND_COMM& comm) {
  if (comm.intStepNumAnc < 0) comm.intStepNumAnc = -1;
  if (comm.intStepNumFrame < 0) comm.intStepNumFrame = -1;
  if (comm.intStepNo < 0) comm.intStepNo = -1;
}

void clsEstyBase::SetCondComm(typCOND_COMM& comm) {
  CleanComm(comm);
  comm_ = comm;
}

// Reads the stored step counts, so SetCondComm has to come first. Values above 2 change nothing.
void clsEstyBase::SetAmountColStep(uint8_t ancORframe) {
  if (ancORframe == 0)
    col_->RedimStartIndex(comm_.intStepNumAnc);
  else if (ancORframe == 1)
    col_->RedimStartIndex(comm_.intStepNumFrame);
  else if (ancORframe == 2)
    col_->RedimStartIndex(1);
}

// Works from the last line only, so it is meant to be asked once the closing line is in. An amount
// of 1,200,000 over a quantity of 40 gives 30,000.
int32_t clsEstyBase::KoujiTanka() const {
  if (withItem_ == 0 || !col_ || col_->Count() == 0) return kNL;
  const clsAmount& a = *col_->LastItem();
  // A quantity of 0 gives no unit price.
  if (a.sglSuryo == kNS || a.lngKingaku == kNL || a.sglSuryo == 0) return kNL;
  return basMath::ToLongEven(static_cast<double>(a.lngKingaku) / a.sglSuryo);
}

int32_t clsEstyBase::AddAmt(uint8_t additem, uint8_t zappi, const std::string& Name, const std::string& Kikaku,
                            const std::string& Tani, float suryo, int32_t tanka, int32_t kingaku,
                            const std::string& Bikou, float day, float construct, int16_t geo, uint8_t kouhi) {
  return Add(additem, zappi, Name, Kikaku, Tani, suryo, tanka, kingaku, Bikou, day, construct, kNS, geo, kouhi,
             false);
}

int32_t clsEstyBase::AddAmtGene(uint8_t additem, uint8_t zappi, const std::string& Name,
                                const std::string& Kikaku, const std::string& Tani, float suryo, int32_t tanka,
                                int32_t kingaku, const std::string& Bikou, float day, float construct,
                                float calenderday, int16_t geo, uint8_t kouhi) {
  return Add(additem, zappi, Name, Kikaku, Tani, suryo, tanka, kingaku, Bikou, day, construct, calenderday, geo,
             kouhi, true);
}

int32_t clsEstyBase::Add(uint8_t additem, uint8_t zappi, const std::string& Name, const std::string& Kikaku,
                         const std::string& Tani, float suryo, int32_t tanka, int32_t kingaku,
                         const std::string& Bikou, float day, float construct, float calenderday, int16_t geo,
                         uint8_t kouhi, bool given) {
  // Without kept lines, or without a name, nothing is stored and the caller gets "not set", so it
  // can't take its amount from the return value in that mode.
  if (withItem_ == 0 || Name.empty()) return kNL;
  auto a = std::make_shared<clsAmount>();
  AmountPtr last = col_->LastItem();
  const uint8_t lastKind = last ? last->ItemKind() : 0;
  bool recordStart = false;
  // Level 0 lines stand outside the steps. The first one after a step takes that step's number as
  // intItemNum and general code 1; further ones count the general code up. They leave newStep_
  // untouched.
  if (additem == 0) {
    a->intGeneralCode = 0;
    a->intItemCode = 0;
    a->intClassCode = 0;
    if (!last) {
      a->intItemNum = 0;
    } else if (last->intStepCode >= 1) {
      a->intItemNum = last->intStepCode;
      a->intGeneralCode = 1;
    } else {
      a->intItemNum = last->intItemNum;
      a->intGeneralCode = static_cast<int16_t>(last->intGeneralCode + 1);
    }
  } else if (newStep_ || !last) {
    newStep_ = false;
    a->intNo = 1;
    a->intGeneralCode = 1;
    a->intItemCode = additem == 1 ? 0 : 1;
    a->intClassCode = additem == 3 ? 1 : 0;
    a->intItemNum = 0;
    recordStart = true;
  } else {
    // Details come before the line that closes them. Levels 3, 3, 2, 1 in a new step get
    // general/item/class codes 1/1/1, 1/1/2, 1/1/0 and 1/0/0.
    a->intNo = static_cast<int16_t>(last->intNo + 1);
    // A level 1 line closes its group, so whatever follows opens the next general code and needs a
    // start index.
    if (lastKind == 1) {
      a->intGeneralCode = static_cast<int16_t>(last->intGeneralCode + 1);
      recordStart = true;
    } else {
      a->intGeneralCode = last->intGeneralCode;
    }
    if (additem == 1)
      a->intItemCode = 0;
    else
      a->intItemCode = lastKind == 3 ? last->intItemCode : static_cast<int16_t>(last->intItemCode + 1);
    if (additem == 3)
      a->intClassCode = lastKind == 3 ? static_cast<int16_t>(last->intClassCode + 1) : 1;
    else
      a->intClassCode = 0;
    // A closing line records how many lines it closes, read from the last line's code: in the
    // sequence 3, 3, 2, 1 the values are 0, 0, 2, 1. Two lines of the same level in a row have
    // nothing between them, hence 0.
    if (additem == lastKind)
      a->intItemNum = 0;
    else if (additem == 1)
      a->intItemNum = last->intItemCode;
    else if (additem == 2)
      a->intItemNum = last->intClassCode;
    else
      a->intItemNum = 0;
  }
  a->intStepCode = additem == 0 ? 0 : curStep_;
  a->intKouhiCode = kouhi;
  a->bytZappi = zappi;
  a->strName = Name;
  a->strKikaku = Kikaku;
  a->strTani = Tani;
  a->sglSuryo = suryo;
  a->lngTanka = tanka;
  a->lngKingaku = kingaku;
  a->strBikou = Bikou;
  a->intGeoCode = geo;
  a->sglDay = day;
  a->sglExchangeRate = exchangeRate_;
  if (given) {
    a->sglConstruct = construct;
    a->sglCalendar = calenderday;
  } else {
    a->KeisanKingaku();
    // A negative quantity is refused (the calculators note it): its line
    // shows no amount and no sub-total takes it.
    if (suryo != kNS && suryo < 0) a->lngKingaku = kNL;
  }
  // Blanked only after the amount has been worked out, so a grand total without a unit keeps its
  // amount but shows no quantity or days.
  if (a->strName == kEstyBaseTotalName && a->strTani.empty()) {
    a->sglSuryo = kNS;
    a->sglDay = kNS;
  }
  const int32_t result = a->lngKingaku;
  col_->Add(a);
  if (recordStart) {
    const bool first = a->intStepCode == 1 && a->intGeneralCode == 1;
    // The line has to be in the collection already: Count() is then its own 1-based position.
    col_->AddStartIndex(a->intStepCode, a->intGeneralCode, first ? 1 : col_->Count());
  }
  return result;
}

namespace {
// The index while it still covers the tables, else none.
const basF_PRICE::PriceIndex* Usable(const CostData& d) {
  // Tested at each look-up; when it fails the table is walked instead, so both ways must return
  // the same row.
  return d.index && d.price && d.index->Covers(*d.price) ? d.index : nullptr;
}
}  // namespace

// Like the other row look-ups, this needs price data to be set, since Price() dereferences the
// pointer unchecked.
int clsEstyBase::KindRow(int code) const {
  const auto* ix = Usable(data_);
  return ix ? ix->Kind(code) : basF_PRICE::FindKindIndex(Price(), code);
}
int clsEstyBase::GradeRow(int code, int key1, int key2) const {
  const auto* ix = Usable(data_);
  return ix ? ix->Grade(code, key1, key2) : basF_PRICE::FindGradeIndex(Price(), code, key1, key2);
}
int clsEstyBase::PartsRow(int code, int partNo) const {
  const auto* ix = Usable(data_);
  return ix ? ix->Parts(code, partNo) : basF_PRICE::FindPartsIndex(Price(), code, partNo);
}
int clsEstyBase::PriceRow(int code, int key1, int key2) const {
  const auto* ix = Usable(data_);
  return ix ? ix->Price(code, key1, key2) : basF_PRICE::FindPriceIndex(Price(), code, key1, key2);
}
int clsEstyBase::ZaiInfoRow(int code, int key1, int key2, int common) const {
  const auto* ix = Usable(data_);
  return ix ? ix->ZaiInfo(code, key1, key2, common) : basF_PRICE::FindZaiInfoIndex(Price(), code, key1, key2, common);
}
uint8_t clsEstyBase::PartsNum(int code) const {
  const auto* ix = Usable(data_);
  return ix ? ix->PartsNum(code) : basF_PRICE::GetPartsNum(Price(), code);
}

void clsEstyBase::PriceInfoIndexMt(int16_t mtcode) {
  AncIndex = static_cast<int16_t>(KindRow(mtcode));
  AncInfoCommIndex = static_cast<int16_t>(ZaiInfoRow(mtcode, 0, 0, 1));
  AncPartsNum = PartsNum(mtcode);
}

// These rows depend on the grade as well as the product, so they go stale when either changes.
void clsEstyBase::PriceInfoIndexStdd(int16_t mtcode, int16_t s1, int16_t s2) {
  AncStddIndex = static_cast<int16_t>(GradeRow(mtcode, s1, s2));
  AncPriceIndex = static_cast<int16_t>(PriceRow(mtcode, s1, s2));
  AncInfoStddIndex = static_cast<int16_t>(ZaiInfoRow(mtcode, s1, s2, 0));
}

void clsEstyBase::PriceInfoIndexFai(uint8_t faiKind) {
  SonmoPriceIndex = static_cast<int16_t>(PriceRow(29, faiKind, 0));
}

uint8_t clsEstyBase::Esty() {
  // Has to precede the look-ups, which would dereference a null table. After a failed load with
  // tables present, the rows are still set although 1 is returned.
  if (!data_.price || !data_.buga) return 1;
  RoumuPriceIndex = static_cast<int16_t>(PriceRow(28, 0, 0));
  PourPriceIndex = static_cast<int16_t>(PriceRow(30, 0, 0));
  return data_.loadFailed ? 1 : 0;
}

// ---------------------------------------------------------------- gaps

void clsEstyBase::NoteGap(Gap kind, const std::string& what, bool item) {
  const std::string subject = GapSubject(item);
  std::string text = subject.empty() ? what : what.empty() ? subject : subject + "の" + what;
  // Counted before the duplicate check: a gap from step 1 met again in step 2 adds no entry, yet
  // the count rises and NoteUnpricedStep sees that step 2 has an explanation.
  ++noted_;
  std::string where = item ? subject : GapSubject(true);
  // A text already noted is still remembered for the item it came from.
  for (const GapNote& g : gaps_)
    if (g.kind == kind && g.text == text && g.where == where) return;
  gaps_.push_back({kind, std::move(text), std::move(where)});
}

// A substring search over the whole estimate, not just the present step. Callers pass names inside
// 「」 so that a short name doesn't match within a longer one.
bool clsEstyBase::GapNames(const std::string& text) const {
  for (const GapNote& g : gaps_)
    if (g.text.find(text) != std::string::npos || g.where.find(text) != std::string::npos) return true;
  return false;
}

int32_t clsEstyBase::Amount(float qty, int32_t price, const std::string& line) {
  // kNS means "not set" and is passed on rather than noted as negative; zero is accepted too.
  if (qty != kNS && qty < 0) {
    NoteGap(Gap::Negative, (line.empty() ? std::string() : "「" + line + "」") + "(" + vb::CStr(qty) + ")");
    return kNL;
  }
  return basMath::CalcKingaku(qty, price);
}

// A step whose amount is not set: the work items without an amount that no
// gap of the step named (by name when lines are kept), so no blank is silent.
void clsEstyBase::NoteUnpricedStep(size_t gapsBefore) {
  const size_t named = GapCount() - gapsBefore;
  std::string items;
  if (withItem_ != 0)
    for (const AmountPtr& l : col_->Lines()) {
      // The misc cost and the totals follow the items: they are not named.
      if (l->intStepCode != curStep_ || l->ItemKind() != 1 || l->lngKingaku != kNL || l->strName.empty() ||
          l->strName == "諸雑費" || l->strName.rfind("      ", 0) == 0)
        continue;
      const std::string name = "「" + l->strName + "」";
      // A work item by soil class carries the class after its title.
      const size_t open = l->strName.rfind('(');
      // A line named "A(B)" is also looked up as 「A」, because a gap may have been noted under the
      // bare title.
      const std::string title =
          open != std::string::npos && open > 0 && l->strName.back() == ')' ? "「" + l->strName.substr(0, open) + "」" : name;
      if (items.find(name) == std::string::npos && !GapNames(name) && !GapNames(title)) items += name;
    }
  else if (named != 0)
    return;
  // With no item left to name, gaps noted in this step explain the blank. If there were none, the
  // general text below is noted, even when an earlier step's gap matched the item names.
  if (items.empty() && named != 0) return;
  // The subject is asked for without its work item, since the text itself lists the items.
  NoteGap(Gap::Unpriced, items.empty() ? "金額" : items, false);
}

std::string clsEstyBase::DataProblems() const {
  std::string out;
  auto section = [&](Gap kind, const std::string& head) {
    std::string part;
    std::vector<const std::string*> seen;
    for (const GapNote& g : gaps_) {
      if (g.kind != kind) continue;
      bool again = false;
      // The same text can be stored several times with different work items; the message shows it
      // once.
      for (const std::string* t : seen) again = again || *t == g.text;
      if (again) continue;
      seen.push_back(&g.text);
      part += "\n・" + g.text;
    }
    if (part.empty()) return;
    if (!out.empty()) out += "\n\n";
    out += head + part;
  };
  section(Gap::Price, "単価ファイル「" + FileNameT() + "」に次の単価がありません：");
  section(Gap::Rate, "歩掛ファイル「" + FileNameB() + "」に次の歩掛がありません：");
  section(Gap::Negative, "次の数量が負になるため、計上していません：");
  section(Gap::Unpriced, "次の金額を計算できません（単価ファイル「" + FileNameT() + "」、歩掛ファイル「" + FileNameB() +
                             "」または入力の値を確かめてください）：");
  if (!out.empty()) out += "\n\nこの概算工事費の合計は未完成です。";
  return out;
}
