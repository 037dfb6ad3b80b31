/*
 * Holds one list row as texts and gives them out again by the numbering of seven table layouts.
 * SetFieldText looks a placeholder up in Tags, formats the text by that tag's pattern and stores
 * it in the tag's member. UseFileFlg picks an offset; Colums and Values add their index to it and
 * find the member through Slots. The stored texts do not depend on the layout, so a row can be
 * filled before or after its layout is chosen.
 */
#include "MainEXE/reports/clsAnchorList.h"

#include <array>
#include <cstddef>

#include "MainEXE/reports/KekkaListText.h"

namespace {

// The fields of every layout on one overall index: layout n starts at its
// offset; the three places after layout 1 belong to none.
using Member = std::string clsAnchorList::*;
// The end of the last layout, 101 + 18. A further layout must raise it, or put would write past
// the array.
constexpr int kOverall = 119;

struct Layout {
  int32_t offset, count;
};
// Element 0 is a filler, so that a layout's number is its index. Each count must equal the length
// of the matching list in Slots: layout 4 starts at 47 and its 18 fields end at 64, just before
// layout 5. Places 39 to 41, after layout 2, are empty too.
constexpr std::array<Layout, 8> kLayouts = {{{0, 0}, {0, 19}, {22, 17}, {42, 5}, {47, 18}, {65, 19}, {84, 17}, {101, 18}}};

const std::array<Member, kOverall>& Slots() {
  static const std::array<Member, kOverall> slots = [] {
    // The braces make every place a null member pointer, which Field takes as a place without a
    // field.
    std::array<Member, kOverall> s{};
    using C = clsAnchorList;
    auto put = [&](int32_t at, std::initializer_list<Member> ms) {
      for (Member m : ms) s[static_cast<size_t>(at++)] = m;
    };
    put(0, {&C::No, &C::Dan, &C::Sui, &C::Kaku, &C::Td, &C::Anchor8, &C::DanKettei, &C::DanJiyuu, &C::DanTeityaku,
            &C::DanAnchorr, &C::AnAnchor, &C::AnKingaku, &C::HanTate, &C::HanYoko, &C::HanAtusa, &C::HanSuu,
            &C::HanKingaku, &C::IjiKingaku, &C::goukei});
    put(22, {&C::No, &C::Dan, &C::Sui, &C::Kaku, &C::Td, &C::Anchor8, &C::DanKettei, &C::DanJiyuu, &C::DanTeityaku,
             &C::DanAnchorr, &C::AnAnchor, &C::AnKingaku, &C::HanKikaku, &C::HanSuu, &C::HanKingaku, &C::IjiKingaku,
             &C::goukei});
    put(42, {&C::Dansu, &C::Jiyuutyou, &C::teityakutyou, &C::Anctyou, &C::suberimen});
    put(47, {&C::No, &C::Dan, &C::Sui, &C::Kaku, &C::Td, &C::Anchor8, &C::DanKettei, &C::DanJiyuu, &C::DanTeityaku,
             &C::DanAnchorr, &C::AnAnchor, &C::AnKingaku, &C::HanKikakuRC, &C::HanKikakuBP, &C::HanSuu, &C::HanKingaku,
             &C::IjiKingaku, &C::goukei});
    put(65, {&C::No, &C::Dan, &C::Sui, &C::Kaku, &C::Td, &C::Anchor8, &C::DanKettei, &C::AnAnchor, &C::AnKingaku,
             &C::AncDay, &C::HanTate, &C::HanYoko, &C::HanAtusa, &C::HanSuu, &C::HanKingaku, &C::HanDay, &C::IjiKingaku,
             &C::goukei, &C::TotalDay});
    put(84, {&C::No, &C::Dan, &C::Sui, &C::Kaku, &C::Td, &C::Anchor8, &C::DanKettei, &C::AnAnchor, &C::AnKingaku,
             &C::AncDay, &C::HanKikaku, &C::HanSuu, &C::HanKingaku, &C::HanDay, &C::IjiKingaku, &C::goukei,
             &C::TotalDay});
    put(101, {&C::No, &C::Dan, &C::Sui, &C::Kaku, &C::Td, &C::Anchor8, &C::DanKettei, &C::AnAnchor, &C::AnKingaku,
              &C::AncDay, &C::HanKikakuRC, &C::HanKikakuBP, &C::HanSuu, &C::HanKingaku, &C::HanDay, &C::IjiKingaku,
              &C::goukei, &C::TotalDay});
    return s;
  }();
  return slots;
}

// The overall index's place within its layout (its table column is one more).
int32_t IndexInLayout(int32_t overall) {
  // Place 53 lies within 47 to 64, so layout 4 answers with 53 - 47 = 6. Starting at 1 skips the
  // filler.
  for (size_t n = 1; n < kLayouts.size(); ++n)
    if (overall >= kLayouts[n].offset && overall < kLayouts[n].offset + kLayouts[n].count)
      return overall - kLayouts[n].offset;
  return -1;
}

struct AnchorListTag {
  const char* placeholder;
  Member m;
  const char* pattern;  // null: the text as it is
};
// Some members have two placeholders. Td keeps 1234.50 when 1234.5 comes in by #Td#, but 1234.5 by
// #Td_SI#, so the template's choice of tag decides the decimals.
const std::array<AnchorListTag, 34>& Tags() {
  using C = clsAnchorList;
  static const std::array<AnchorListTag, 34> tags = {{
      {"#番号#", &C::No, nullptr},
      {"#DAN#", &C::Dan, nullptr},
      {"#SUI#", &C::Sui, "#0.00"},
      {"#kaku#", &C::Kaku, "#0.0"},
      {"#Td#", &C::Td, "##0.00"},
      {"#Td_SI#", &C::Td, "###0.0"},
      {"#ANCHOR1#", &C::Anchor1, nullptr},
      {"#ANCHOR8#", &C::Anchor8, nullptr},
      {"#danmen_jiyuu#", &C::DanJiyuu, nullptr},
      {"#kettei#", &C::DanKettei, nullptr},
      {"#danmen_teityaku#", &C::DanTeityaku, nullptr},
      {"#danmen_anchor#", &C::DanAnchorr, nullptr},
      {"#an_anchor#", &C::AnAnchor, nullptr},
      {"#an_kingaku#", &C::AnKingaku, "###,###"},
      {"#KikakuName#", &C::HanKikaku, nullptr},
      {"#han_Tate#", &C::HanTate, "0.00"},
      {"#han_Yoko#", &C::HanYoko, "0.00"},
      {"#RC#", &C::HanKikakuRC, nullptr},
      {"#BP#", &C::HanKikakuBP, nullptr},
      {"#han_Atusa#", &C::HanAtusa, nullptr},
      {"#ba#", &C::HanAtusa, nullptr},
      {"#han_suu#", &C::HanSuu, nullptr},
      {"#ba2#", &C::HanSuu, nullptr},
      {"#han_kingaku#", &C::HanKingaku, "###,###"},
      {"#Iji_kingaku#", &C::IjiKingaku, "###,###"},
      {"#goukei#", &C::goukei, "#,###,###"},
      {"#dansu#", &C::Dansu, nullptr},
      {"#jiyuutyou#", &C::Jiyuutyou, "###0.00"},
      {"#teityakutyou#", &C::teityakutyou, "###0.0"},
      {"#Anc_tyou#", &C::Anctyou, "###0.00"},
      {"#suberi_koubai#", &C::suberimen, "###0.00"},
      {"#AncDay#", &C::AncDay, "###0.0"},
      {"#HanDay#", &C::HanDay, "###0.0"},
      {"#TotalDay#", &C::TotalDay, "###0.0"},
  }};
  return tags;
}

}  // namespace

void clsAnchorList::UseFileFlg(int32_t layout) {
  useFileFlg_ = layout;
  // offset_ starts at 0, which is also layout 1's offset, so a fresh object reads as layout 1
  // although its number is still 0.
  if (layout >= 1 && layout <= 7) offset_ = kLayouts[static_cast<size_t>(layout)].offset;
}

int32_t clsAnchorList::FieldCount(int32_t layout) {
  return layout >= 1 && layout <= 7 ? kLayouts[static_cast<size_t>(layout)].count : 0;
}

const std::string* clsAnchorList::Field(int32_t overall) const {
  if (overall < 0 || overall >= kOverall) return nullptr;
  const Member m = Slots()[static_cast<size_t>(overall)];
  return m ? &(this->*m) : nullptr;
}

int32_t clsAnchorList::Colums(int32_t index) const {
  const int32_t overall = offset_ + index;
  // Index 17 of layout 2 is place 22 + 17 = 39, which is empty, so the column is 0.
  if (!Field(overall)) return 0;
  return IndexInLayout(overall) + 1;
}

std::string clsAnchorList::Values(int32_t index) const {
  const int32_t overall = offset_ + index;
  const std::string* f = Field(overall);
  if (!f) return "-99999";
  // Comparing addresses finds the maintenance amount wherever the layout puts it. The flag stays
  // the caller's and must outlive this object; any value but 0 counts as chosen.
  if (f == &IjiKingaku && !(ijikanri_ && *ijikanri_ != 0)) return "-99999";
  return *f;
}

void clsAnchorList::SetFieldText(const std::string& placeholder, const std::string& value) {
  auto store = [&](const AnchorListTag& t) {
    this->*t.m = t.pattern ? kekkalist::FormatText(value, t.pattern) : value;
  };
  for (const AnchorListTag& t : Tags())
    if (placeholder == t.placeholder) return store(t);
}

// Goes through the text overload, so a tag's pattern applies to numbers as well.
void clsAnchorList::SetFieldText(const std::string& placeholder, int32_t value) {
  SetFieldText(placeholder, std::to_string(value));
}
