// Material lists of the SSL and QSA products (5, 70, 71, 89): one entry per
// part of the product with its quantity per anchor, grade and note,
// written as the anchor-steel breakdown and listed for the quantity take-off.
#include "cost/anchor/basMath.h"
#include "cost/anchor/clsEstyAnc.h"
#include "cost/files/PriceFile.h"
#include "platform/vb/vb.h"

using basMath::kNS;

namespace {
// Test each operand before subtracting: two unset lengths would give 0, which reads as a real
// length.
bool EstyAncPartsSSLSet(float x) { return x != kNS; }
}  // namespace

// Each count is one more than the highest index the product's MakePartsSuryo method writes, such
// as 17 for q[16] of product 5. A part added there needs a larger count here, since the builders
// index without a bounds check.
int clsEstyAnc::SslPartCount(int16_t product) {
  switch (product) {
    case 5: return 17;
    case 70: return 16;
    case 71: return 13;
    case 89: return 18;
    default: return 0;
  }
}

// Sizes the three parallel lists first, then lets the product's builder fill them by index. Any
// other product has a count of 0 and returns empty lists. In the quantities, -1 stands for a part
// the choices leave out and kNS for one whose lengths are not all set.
clsEstyAnc::SslParts clsEstyAnc::MakeSslParts() const {
  SslParts p;
  const int n = SslPartCount(usrCurAnc.intNo);
  p.qty.assign(static_cast<size_t>(n), 0.0f);
  p.kikaku.assign(static_cast<size_t>(n), "");
  p.note.assign(static_cast<size_t>(n), "");
  switch (usrCurAnc.intNo) {
    case 5: MakePartsSuryo5(p); break;
    case 70: MakePartsSuryo70(p); break;
    case 71: MakePartsSuryo71(p); break;
    case 89: MakePartsSuryo89(p); break;
    default: break;
  }
  return p;
}

// The plate's sides are held in metres and written in millimetres: 0.3 and 0.02 give "□300×t20".
void clsEstyAnc::SslPlate(SslParts& p, size_t i) const {
  const typCOND_ANC& a = usrCurAnc;
  p.qty[i] = GetAncPlateWeight(a.sglPlateL, a.sglPlateThick);
  p.kikaku[i] = "□" + basMath::SglToText(a.sglPlateL * 1000) + "×t" + basMath::SglToText(a.sglPlateThick * 1000);
  p.note[i] = "比重=7.85";
}

void clsEstyAnc::MakePartsSuryo89(SslParts& p) const {
  const float Lt = sglTendonL, Lx = usrCurAnc.sglFixL;
  const bool packer = CommVal(2) != 1;
  auto& q = p.qty;
  q[0] = Lt;
  for (size_t i = 1; i <= 5; ++i) q[i] = 1;
  SslPlate(p, 6);
  q[7] = usrCurAnc.intStdd2 > 2 ? 1.1f : 0.7f;
  q[8] = 0.2f;
  q[9] = Lt;
  for (size_t i = 10; i <= 12; ++i) q[i] = packer ? 1 : -1;
  q[13] = packer ? Lt : -1;
  // The choice is tested before the lengths, so a part left out is -1 even when Lt or Lx is not
  // set. With Lt = 20 and Lx = 5 this entry is 15.2 and the next 14.7.
  q[14] = !packer ? -1 : EstyAncPartsSSLSet(Lt) && EstyAncPartsSSLSet(Lx) ? Lt - Lx + 0.2f : kNS;
  q[15] = !packer ? -1 : EstyAncPartsSSLSet(Lt) && EstyAncPartsSSLSet(Lx) ? Lt - Lx - 0.3f : kNS;
  q[16] = base_.EstyIsDaiza() ? 1 : -1;
  q[17] = CommVal(4) != 1 ? 1 : -1;
}

// Entries i to i + 2 of products 5 and 70: the anchorage parts of the
// grade (grade 2 takes a wedge per strand).
void clsEstyAnc::SslSpecParts(SslParts& p, size_t i) const {
  // Either the first or the second entry is 1, not both. For i = 3, grade 2 with 4 strands gives
  // -1, 1, 4, and another grade gives 1, -1, -1.
  const bool two = usrCurAnc.intStdd1 == 2;
  p.qty[i] = two ? -1 : 1;
  p.qty[i + 1] = two ? 1 : -1;
  p.qty[i + 2] = two ? static_cast<float>(usrCurAnc.intStrandNum) : -1;
}

// The tendon beyond the anchorage section: extra length + free length.
float clsEstyAnc::SslBeyond() const {
  // One unset length makes the whole result kNS, which the callers test or pass on as the
  // quantity.
  const float Lt = sglTendonL, La = sglAncL, Lf = usrCurAnc.sglFreeL;
  return EstyAncPartsSSLSet(Lt) && EstyAncPartsSSLSet(La) && EstyAncPartsSSLSet(Lf) ? Lt - La + Lf : kNS;
}

void clsEstyAnc::MakePartsSuryo5(SslParts& p) const {
  auto& q = p.qty;
  const float La = sglAncL, e = usrCurAnc.bytExtention;
  const bool grade = base_.AncInfoStddIndex != 0;
  const float s1 = StddVal(1), s2 = StddVal(2);
  // Each extension adds 0.5 m to s1. A body that is set also proves s2 is set, which is why the
  // two uses below add or subtract s2 without testing it. With s1 = 3, s2 = 0.5, e = 2 and La =
  // 10, body is 4, the note says 4.5 m and q[1] is 5.5.
  const float body = grade && EstyAncPartsSSLSet(s1) && EstyAncPartsSSLSet(s2) ? s1 + 0.5f * e : kNS;
  q[0] = 1;
  if (EstyAncPartsSSLSet(body)) p.note[0] = "耐荷体=" + vb::CStr(body + s2) + "m";
  q[1] = EstyAncPartsSSLSet(body) && EstyAncPartsSSLSet(La) ? La - body - s2 : kNS;
  q[2] = 1;
  p.note[2] = "鋼線長=1.0m";
  SslSpecParts(p, 3);
  q[6] = q[7] = 1;
  q[8] = 0.1f;
  q[9] = usrCurAnc.intStdd1 == 1 ? static_cast<float>(0.9 + 0.2) : 2;
  SslPlate(p, 10);
  // No extensions means the part is left out (-1), not listed with a quantity of 0.
  q[11] = e != 0 ? e : -1;
  if (e != 0) p.note[11] = "L=0.5m";
  const bool packer = CommVal(2) != 1, hose = CommVal(4) != 1;
  const float beyond = SslBeyond();
  q[12] = packer ? 1 : -1;
  q[13] = !packer ? -1 : EstyAncPartsSSLSet(beyond) ? beyond - 1 : kNS;
  q[14] = base_.EstyIsDaiza() ? 1 : -1;
  // The metre comes off only when CommVal(2) is 2, a narrower test than packer, which holds for
  // all values but 1. With beyond = 12 the entry is 11 for the value 2 and 12 otherwise.
  q[15] = !hose ? -1 : !EstyAncPartsSSLSet(beyond) ? kNS : CommVal(2) == 2 ? beyond - 1 : beyond;
  q[16] = CommVal(5) != 1 ? 1 : -1;
}

// The closure-length entries of products 70 and 71, one per length of
// `lengths`: the entry of h is 1, the others -1; an h outside the lengths
// gives -1 everywhere, one between them leaves the entries at 0.
void clsEstyAnc::SslClosure(SslParts& p, std::initializer_list<float> lengths) const {
  const float h = usrCurAnc.sglHeisoku;
  // The lengths must be given in ascending order and not be empty, because the first and last
  // serve as the limits.
  const float lo = *lengths.begin(), hi = *(lengths.end() - 1);
  bool listed = false;
  // Exact comparison works for the lengths passed in, since 1.0, 1.5 and 2.0 have no rounding
  // error in a Single.
  for (float l : lengths) listed = listed || l == h;
  size_t i = 0;
  for (float l : lengths) {
    // With 1.0, 1.5 and 2.0, h = 1.5 gives -1, 1, -1 and h = 2.5 gives -1 three times. h = 1.2
    // matches neither branch and keeps the 0 set by MakeSslParts. An unset h lies below the lower
    // limit, so it gives -1.
    if (h < lo || h > hi) p.qty[i] = -1;
    else if (listed) p.qty[i] = l == h ? 1 : -1;
    // All the entries carry the entered h, not their own length l; an unset h leaves the note
    // empty.
    p.note[i] = basMath::ValueText("芯抜き閉塞長=", h, "0.0", "m");
    ++i;
  }
}

void clsEstyAnc::MakePartsSuryo70(SslParts& p) const {
  auto& q = p.qty;
  const float La = sglAncL, h = usrCurAnc.sglHeisoku, a = usrCurAnc.sglSSLShiatu;
  SslClosure(p, {1.0f, 1.5f, 2.0f});
  // What remains of the anchor length: La = 8, h = 1.5 and a = 2 give 4.5.
  q[3] = EstyAncPartsSSLSet(h) && EstyAncPartsSSLSet(La) && EstyAncPartsSSLSet(a) ? La - h - a : kNS;
  q[4] = 1;
  p.note[4] = "鋼線長=1.0m";
  SslSpecParts(p, 5);
  q[8] = q[9] = 1;
  q[10] = 0.1f;
  q[11] = usrCurAnc.intStdd1 == 1 ? static_cast<float>(0.9 + 0.2) : 2;
  SslPlate(p, 12);
  q[13] = base_.EstyIsDaiza() ? 1 : -1;
  q[14] = CommVal(4) == 1 ? -1 : SslBeyond();
  q[15] = CommVal(5) != 1 ? 1 : -1;
}

void clsEstyAnc::MakePartsSuryo71(SslParts& p) const {
  auto& q = p.qty;
  const float La = sglAncL, h = usrCurAnc.sglHeisoku, a = usrCurAnc.sglSSLShiatu;
  // Two closure lengths instead of three, so the entries after them sit one index lower than in
  // product 70. A closure of 1.0 is below the range here and gives -1 for both.
  SslClosure(p, {1.5f, 2.0f});
  q[2] = EstyAncPartsSSLSet(h) && EstyAncPartsSSLSet(La) && EstyAncPartsSSLSet(a) ? La - h - a : kNS;
  q[3] = 1;
  p.note[3] = "鋼線長=1.0m";
  q[4] = q[5] = q[6] = 1;
  q[7] = 0.1f;
  q[8] = static_cast<float>(0.9 + 0.2);
  SslPlate(p, 9);
  q[10] = base_.EstyIsDaiza() ? 1 : -1;
  q[11] = CommVal(4) == 1 ? -1 : SslBeyond();
  q[12] = CommVal(5) != 1 ? 1 : -1;
}

int32_t clsEstyAnc::AddPartLinesSSL() {
  const SslParts p = MakeSslParts();
  // The callback hands over grade, note and quantity of the same index, so the three lists must
  // stay equally long. It refers to p, which lives until the call returns.
  return WritePartLines(static_cast<int>(p.qty.size()),
                        [&](int i, std::string& k, std::string& b) {
                          k = p.kikaku[static_cast<size_t>(i)];
                          b = p.note[static_cast<size_t>(i)];
                          return p.qty[static_cast<size_t>(i)];
                        },
                        "");
}
