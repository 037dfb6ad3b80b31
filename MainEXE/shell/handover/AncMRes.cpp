/*
 * Reads the hand-over file once, line by line, into the shared gHandOver and the anchor indexes of
 * han2, then deletes it. ReadAncMRes does the reading, and ReadDodomeAncResult calls it with kind
 * 2 and copies the shared values on into the reaction-body record. The values stay in gHandOver
 * until the next read or HandOverDataInit, so a line that fails to convert leaves the one from
 * before.
 */
#include "MainEXE/shell/handover/AncMRes.h"

#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/system/system.h"
#include "platform/vb/vb.h"

namespace mdlMain {

HandOverState gHandOver;

void HandOverDataInit() { gHandOver = HandOverState{}; }

std::string AncMResPath() { return sys::UserTempFolder() + "~AncMRes.tmp"; }

namespace {

// The file holds fourteen short lines; anything far larger is not ours.
constexpr std::streamsize kMaxBytes = 4096;

// Splits at line feeds and drops carriage returns, so both line endings work. Empty lines are
// kept, since a value is found by its line position.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  std::string cur;
  for (char ch : text) {
    if (ch == '\n') {
      out.push_back(cur);
      cur.clear();
    } else if (ch != '\r') {
      cur += ch;
    }
  }
  if (!cur.empty()) out.push_back(cur);
  return out;
}

// On false v may be unset, so callers return before using it.
bool Number(const std::vector<std::string>& lines, size_t i, double& v) {
  if (i >= lines.size()) return false;
  const std::string s = vb::Trim(lines[i]);
  if (!vb::IsNumeric(s)) return false;
  try {
    v = vb::CDbl(s);
  } catch (const vb::VbError&) {
    return false;
  }
  return true;
}

void ReadInt(const std::vector<std::string>& l, size_t i, int16_t& out) {
  double v;
  if (!Number(l, i, v)) return;
  // A number too large for the field raises before the assignment, so out keeps its value.
  try {
    out = vb::CInt(v);
  } catch (const vb::VbError&) {
  }
}

void ReadSng(const std::vector<std::string>& l, size_t i, float& out) {
  double v;
  if (!Number(l, i, v)) return;
  try {
    out = vb::CSng(v);
  } catch (const vb::VbError&) {
  }
}

// Takes the two marked words or a number, where 0 is false; other text leaves out unchanged.
void ReadBool(const std::vector<std::string>& l, size_t i, bool& out) {
  if (i >= l.size()) return;
  const std::string s = vb::Trim(l[i]);
  if (s == "#TRUE#") out = true;
  else if (s == "#FALSE#") out = false;
  else {
    double v;
    if (Number(l, i, v)) out = v != 0;
  }
}

void ReadIndex(const std::vector<std::string>& l, typSelectAncIndex& idx) {
  ReadInt(l, 10, idx.IndexKouzai);
  ReadInt(l, 11, idx.IndexKouhou);
  ReadInt(l, 12, idx.IndexKikaku);
  ReadInt(l, 13, idx.IndexYobina);
  // Set even when the four lines above are missing, since the file carries no plate or nut.
  idx.IndexPlate = -1;
  idx.IndexNut = -1;
}

}  // namespace

uint8_t ReadAncMRes(int16_t& kind, typHan2Inf& han2) {
  namespace fs = std::filesystem;
  std::string path;
  try {
    path = AncMResPath();
  } catch (const vb::VbError&) {
    return 1;  // no folder of our own: nothing was handed over
  }
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) return 1;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    fs::remove(path, ec);
    return 1;
  }
  std::string text(static_cast<size_t>(kMaxBytes), '\0');
  in.read(text.data(), kMaxBytes);
  // Cuts the buffer to the bytes read, or the zero padding would become part of the last line.
  text.resize(static_cast<size_t>(in.gcount()));
  // Closed before the removal below, because some systems refuse to delete an open file.
  in.close();
  const auto l = Lines(vb::FromCP932(text));
  auto& v = gHandOver.values;
  ReadInt(l, 0, v.Dansuu);
  ReadSng(l, 1, v.Kankaku);
  ReadBool(l, 2, v.IsTate);
  ReadSng(l, 3, v.TateKankaku);
  ReadSng(l, 4, v.Keikaku);
  ReadSng(l, 5, v.Td);
  ReadInt(l, 6, v.PlateThick);
  ReadInt(l, 7, v.PlateWidth);
  ReadSng(l, 8, v.DaizaD);
  ReadSng(l, 9, v.DaizaDr);
  if (kind == 1) {
    ReadIndex(l, han2.SelectAncIndex);
    han2.AutoCalcAncIndex = han2.SelectAncIndex;
  } else if (kind == 2) {
    ReadIndex(l, han2.DodomeSelectAncIndex);
    han2.DodomeDefaultAncIndex = han2.DodomeSelectAncIndex;
  }
  fs::remove(path, ec);
  return 0;
}

uint8_t ReadDodomeAncResult(const typANCINF& dodome, typHanInf& h, typHan2Inf& han2) {
  int16_t kind = 2;
  const uint8_t rc = ReadAncMRes(kind, han2);
  if (rc != 0) return rc;
  const AncHandOver& v = gHandOver.values;
  // Any other unit leaves KH_l as the caller had it.
  if (dodome.usrHor[0].bytHorUnit == 0) h.KH_l = v.Kankaku;
  h.KH_alfa = v.Keikaku;
  h.KH_Td = v.Td;
  h.PAtsusa = static_cast<float>(v.PlateThick);
  h.Shiatsu[1][2] = static_cast<float>(v.PlateWidth);
  h.KD_u = static_cast<float>(v.PlateWidth);
  h.KD_t2 = static_cast<float>(v.PlateThick);
  h.KD_D = v.DaizaD;
  h.KD_Dr = v.DaizaDr;
  return 0;
}

}  // namespace mdlMain
