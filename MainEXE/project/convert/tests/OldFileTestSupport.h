// Helpers shared by the tests that open old files: the bytes of a record of
// an older layout, and the notices a recorder saw.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "MainEXE/project/RecordIO.h"
#include "MainEXE/project/file/ProjectRanges.h"
#include "MainEXE/project/file/tests/ProjectTestSupport.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/testsupport/Damage.h"
#include "platform/testsupport/TestProgramFolder.h"
#include "platform/vb/vb.h"

namespace pftest {

// Bytes of a record of an older layout, through its field list.
template <class L>
std::string LayoutBytes(const L& r, const std::string& dirPath) {
  const std::string p = dirPath + "/rec.bin";
  {
    vb::BinFile f(p, vb::BinFile::Mode::Write);
    WriteRecord(f, r);
  }
  return testsupport::ReadAll(p);
}

// The prompts of the boxes shown, each checked to be a notice (information
// icon, OK button).
inline std::vector<std::string> Notices(msgbox::Recorder& rec) {
  std::vector<std::string> shown;
  for (const auto& box : rec.Boxes()) {
    shown.push_back(box.prompt);
    EXPECT_EQ(box.style, msgbox::vbOKOnly | msgbox::vbInformation) << box.prompt;
  }
  return shown;
}

// The damage of the old readers' fuzz tests: half the cases a count or a
// length of two or four bytes past the header overwritten with a value a
// reader must bound, the rest damage to the bytes.
inline testsupport::DamagedFile DamageCountOrBytes(const std::string& bytes, std::mt19937& rng) {
  if (rng() % 2 == 0 || bytes.size() < 80) return testsupport::DamageBytes(bytes, rng);
  std::string b = bytes;
  const size_t at = 64 + rng() % (b.size() - 68);
  static const int32_t kCounts[] = {-1, 0, 1, 33, 34, 255, 256, 501, 32767, -32768, 0x7FFFFFFF, 1 << 20};
  const int32_t v = kCounts[rng() % std::size(kCounts)];
  const size_t width = rng() % 2 ? 2 : 4;
  std::memcpy(&b[at], &v, width);
  if (b == bytes) b[at] = static_cast<char>(b[at] ^ 1);
  return testsupport::DamagedFile{testsupport::DamageKind::FlipByte, b,
                                  std::to_string(v) + " in " + std::to_string(width) + " bytes at " + std::to_string(at)};
}

// What a file that opened may hold: every Single and Double of the records
// finite, every count and point number within its table, and nothing the
// range check of an open would still refuse or reset (the checks after an
// open of an old file run behind it). "" when so.
struct NotFinite : recio::Walker<NotFinite> {
  int bad = 0;
  template <class T>
  void Leaf(const T& v) {
    if constexpr (std::is_floating_point_v<T>) bad += !std::isfinite(v);
  }
};

inline std::string Invalid(ProjectState s) {
  auto record = [](const auto& r, const char* what) {
    NotFinite w;
    w(r);
    return w.bad ? std::string(what) + ": " + std::to_string(w.bad) + " values not finite" : std::string();
  };
  for (const std::string& e :
       {record(s.p.MainAncInf, "slope anchor"), record(s.p.DodomeAncInf, "wall anchor"), record(s.r.HanInf, "HanInf"),
        record(s.r.Han2Inf, "Han2Inf"), record(s.r.CondChoice, "CondChoice"), record(s.lc.AutoCalcHanN, "AutoCalcHanN"),
        record(s.lc.AutoCalcHanJ, "AutoCalcHanJ"), record(s.lc.AutoCalcHan2, "AutoCalcHan2"),
        record(s.lc.AutoCalcHogo, "AutoCalcHogo")})
    if (!e.empty()) return e;
  for (const typANCINF* a : {&s.p.MainAncInf, &s.p.DodomeAncInf})
    if (a->intTendonNum != vb::kNotEnteredInt && (a->intTendonNum < 0 || a->intTendonNum > kTendonMax))
      return "tendon count " + std::to_string(a->intTendonNum);
  for (int l = 0; l < kLineSlots; ++l) {
    const int n = s.t.TikeiZahyouCount[l];
    if (n < 0 || n > kLinePoints) return "line " + std::to_string(l) + " count " + std::to_string(n);
    for (const typZahyou& z : s.t.TikeiZahyou[l])
      if (!(std::abs(z.X) <= projectranges::kMaxCoordinate) || !(std::abs(z.Y) <= projectranges::kMaxCoordinate))
        return "line " + std::to_string(l) + " point off the coordinates";
  }
  for (const typNoriHani& n : s.lc.NoriHani)
    for (int16_t p : n.Point)
      if (p < 0 || p > kLinePoints) return "slope range point " + std::to_string(p);
  try {
    const std::vector<std::string> reset = projectranges::CheckLoaded(s);
    if (!reset.empty()) return "the range check would reset " + reset.front();
  } catch (const vb::VbError& e) {
    return "the range check refuses " + e.Description();
  }
  return "";
}

// Bounded fuzzing of an open under the sanitizers, each case in a child
// with a time limit: damaged copies of the seeds (DamageCountOrBytes) are
// written to path and opened by open, which the case's recorder watches.
// A refused open must have told the user and left the project as kept
// holds it; an open that succeeded must leave a project every value of
// which a design can hold. The failing cases, named: random damage, then
// each seed damaged as real files are (empty, cut, a flipped byte, saved as
// UTF-8 or UTF-16, a folder in its place).
inline std::vector<std::string> FuzzOpen(const std::vector<std::string>& seeds, int cases, uint32_t rngSeed,
                                         ProjectSnapshot& kept, const std::string& path,
                                         const std::function<bool(const std::string&, msgbox::Recorder&)>& open,
                                         int* read) {
  auto check = [&](std::string& note) {
    kept.Restore();  // a case before may have opened its file
    msgbox::Recorder rec;
    if (open(path, rec)) {
      note = Invalid(ProjectState::Current());
      return note.empty() ? (note = "read", 0) : 3;
    }
    if (rec.Boxes().empty()) return note = "refused without a message", 1;
    if (!CurrentEquals(kept)) return note = "refused, but the open project changed", 2;
    return 0;
  };
  std::vector<std::string> failures =
      testsupport::FuzzReaderWith(seeds, cases, 10, rngSeed, DamageCountOrBytes, [&](const std::string& bytes, std::string& note) {
        testsupport::WriteAll(path, bytes);
        return check(note);
      }, read);
  for (size_t i = 0; i < seeds.size(); ++i)
    for (const std::string& f : testsupport::CheckEverydayDamage(seeds[i], 10, [&](const testsupport::DamagedFile& d, std::string& note) {
           testsupport::PutInPlace(path, d);
           return check(note);
         }))
      failures.push_back("seed " + std::to_string(i) + ", " + f);
  std::filesystem::remove_all(path);
  return failures;
}

}  // namespace pftest
