#include "MainEXE/terrain/TerrainData.h"

#include <cstddef>
#include <cstring>

#include "MainEXE/project/SerzData.h"

namespace {

static_assert(sizeof(typZahyou) == 16 && offsetof(typZahyou, Y) == 8 && std::is_standard_layout_v<typZahyou>);

// Made at its first use, not at static start-up: about 200 KB to clear,
// which start-up makes while its loads run (shellwin::StartUp). The
// initialisation of a local static is done once, by whichever thread comes
// first, and waited for by any other, so every thread gets the one set.
TerrainData& Made() {
  static const std::unique_ptr<TerrainData> state = std::make_unique<TerrainData>();
  return *state;
}

// Sentinels are kept as they are.
double Round3(double v) {
  if (v == vb::kNotEnteredDbl) return v;
  return vb::FormatRound(v, 3);
}

}  // namespace

namespace terrain {

TerrainData& State() { return Made(); }

// In place, so references to the state stay valid.
void DataInit() { Made() = *std::make_unique<TerrainData>(); }

CDataZahyouList BuildSavedLines(const TerrainData& t) {
  CDataZahyouList z;
  for (int l = 0; l < kSavedLines; ++l) {
    CDataXY* p = z.AddNew()->AddNew(kSavedPoints);
    for (int k = 0; k < kSavedPoints; ++k, ++p) {
      p->Xvalue = t.TikeiZahyou[l][k].X;
      p->Yvalue = t.TikeiZahyou[l][k].Y;
    }
  }
  return z;
}

void TakeSavedLines(const CDataZahyouList& z, TerrainData& t) { TakeSavedLines(LinesOf(z), t); }

void TakeSavedLines(const std::vector<XYLineBytes>& saved, TerrainData& t) {
  // Only what the project file keeps is taken back: a block holding more
  // lines or points (written elsewhere) leaves line 23 and point 500 as the
  // new project has them, as the counts beside the block are read.
  const int lines = std::min<int>(static_cast<int>(saved.size()), kSavedLines);
  for (int l = 0; l < lines; ++l) {
    const XYLineBytes& line = saved[static_cast<size_t>(l)];
    // A line's points and the file's bytes are both X, Y, X, Y, ...: the
    // run rounds them together and leaves each value it cannot decide on its
    // binary value (sentinels among them) to Round3.
    const size_t n = 2 * static_cast<size_t>(std::clamp(line.count, 0, kSavedPoints));
    const char* in = line.bytes;
    char* out = reinterpret_cast<char*>(t.TikeiZahyou[l].data());
    for (size_t i = 0; i < n; ++i) {
      i += vb::formatround::QuickRun(in + 8 * i, out + 8 * i, n - i, 3);
      if (i == n) break;
      double v = 0;
      std::memcpy(&v, in + 8 * i, 8);
      v = Round3(v);
      std::memcpy(out + 8 * i, &v, 8);
    }
  }
}

std::string DoshitsuName(int code) {
  static const char* const names[] = {"未設定", "削孔なし", "粘性土", "砂質土", "崩積土", "礫質土",
                                      "砂礫",   "玉石",     "軟岩",   "中硬岩", "硬岩"};
  if (code < 0 || code > 10) return names[0];
  return names[code];
}

int16_t DoshitsuCode(const std::string& name) {
  for (int16_t c = 1; c <= 10; ++c)
    if (DoshitsuName(c) == name) return c;
  return 0;
}

std::string KeijyouName(int code) {
  static const char* const names[] = {"直線", "円E", "円A", "円B", "円C", "円D"};
  return code >= 0 && code <= 5 ? names[code] : "";
}

void RoundHyoujiHani(typHyoujiHani& h) {
  // A range entered the other way round keeps its order: the smaller end
  // goes down, the larger up, whichever field holds it.
  auto axis = [](double& mn, double& mx, double interval) {
    if (interval <= 0) return;
    double& lo = mn < mx ? mn : mx;
    double& hi = mn < mx ? mx : mn;
    lo = vb::Int(lo / interval) * interval;
    hi = (vb::Int((hi - 0.05) / interval) + 1) * interval;
  };
  axis(h.Xmin, h.Xmax, h.GridX);
  axis(h.Ymin, h.Ymax, h.GridY);
}

}  // namespace terrain
