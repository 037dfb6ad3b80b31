// The hand-off of a reaction-body result to the cost component: the values
// the result screens fill, the 49-line file "~HanRes.tmp" that carries them,
// and the call of the cost component's summary. The file lives in the
// user's own hand-over folder (sys::UserTempFolder), where the cost
// component reads it; it is written atomically and removed on every path.
#pragma once

#include <cstdint>
#include <string>

#include "reaction/model/DataUragome.h"
#include "reaction/model/HanRecords.h"
#include "reaction/facade/IHanGaisan.h"

namespace hancalc {

inline constexpr const char* kHanResFileName = "~HanRes.tmp";

struct GaisanHandOff {
  uint8_t bytSI = 0;
  int16_t intNo = 0;
  int16_t intStdd1 = 1;
  int16_t intStdd2 = 0;
  float sglColNum = 1;
  int16_t intSpanNum = 0;
  float sglSpanL1 = 0, sglSpanL2 = 0;
  float sglTopHari1 = 0, sglTopHari2 = 0;
  float sglBtmHari1 = 0, sglBtmHari2 = 0;
  float sglWidth = 0, sglHeight = 0;
  float sglVert = 0, sglHorz = 0;
  float sglAncNum = 1;
  float sglTd = 0;
  int16_t intZIVOVTekkin = 0;
  float sglBP_t = 0;
  int16_t intKoalaDoshitu = 0;
  float sngKoalaUnpan = 0, sngKoalaKoubai = 0, sngKoalaKimenMenseki = 0;
  float sngPlateW = 0;
  int16_t intJointEsty = 0;
  float sngSheetMenseki = 0;
  bool IsAPLSheetEsty = false;
};

// The cost component's product number of a reaction-body type, the number
// the result screens hand over (the withdrawn ductile frame, type 13, shares
// product 13 with the super metal frame); 0 for a code outside 0 to 24.
int16_t GaisanProductNo(int16_t typeHan);

// The file's 49 lines, each ended by CR LF.
std::string HanResText(const GaisanHandOff& v, const CDataUragome& uragome, double zivovC);

// Full path of the hand-off file (raises vb::VbError when the user's
// folder cannot be had).
std::string HanResPath();

// Writes the file, calls the cost summary and removes the file. On any
// failure the message "概算工事費設定ファイル書き込みエラー　エラー番号：…" is
// shown, the file is removed all the same and false is returned; windows
// stay as they are (nothing the user edited is lost).
bool ShowGaisan(IHanGaisan* cost, const GaisanHandOff& v, const CDataUragome& uragome, double zivovC);
// Pass the index on; false (after the same message) without a cost object.
bool ShowTankaUragome(IHanGaisan* cost, int16_t& index);
bool ShowSekouryouUragome(IHanGaisan* cost, int16_t& index);

}  // namespace hancalc
