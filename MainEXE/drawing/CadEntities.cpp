#include "MainEXE/drawing/CadEntities.h"

#include "MainEXE/drawing/CadSheet.h"

#include <tuple>

namespace cadent {

bool CCADFontItem::CheckModify(const CCADFontItem& o) const {
  return std::tie(x, Y, StringValue, TextAlign, fontsize, LayerNo, lineType) !=
         std::tie(o.x, o.Y, o.StringValue, o.TextAlign, o.fontsize, o.LayerNo, o.lineType);
}
bool CCADArrowItem::CheckModify(const CCADArrowItem& o) const {
  return std::tie(x, Y, offsetX, offsetY, StringValue1, StringValue2, TextAlignH, TextAlignV, fontsize, LayerNo,
                  lineType) != std::tie(o.x, o.Y, o.offsetX, o.offsetY, o.StringValue1, o.StringValue2, o.TextAlignH,
                                        o.TextAlignV, o.fontsize, o.LayerNo, o.lineType);
}
bool CCADSizeLineItem::CheckModify(const CCADSizeLineItem& o) const {
  return std::tie(x1, y1, x2, y2, Dist, Angle, fontsize, LayerNo, lineType) !=
         std::tie(o.x1, o.y1, o.x2, o.y2, o.Dist, o.Angle, o.fontsize, o.LayerNo, o.lineType);
}
bool CCADAngleItem::CheckModify(const CCADAngleItem& o) const {
  return std::tie(x, Y, TopLeftX, TopLeftY, TopRightX, TopRightY, BottomLeftX, BottomLeftY, BottomRightX, BottomRightY,
                  fontsize, LayerNo, lineType, AngleValue, TextAlign) !=
         std::tie(o.x, o.Y, o.TopLeftX, o.TopLeftY, o.TopRightX, o.TopRightY, o.BottomLeftX, o.BottomLeftY,
                  o.BottomRightX, o.BottomRightY, o.fontsize, o.LayerNo, o.lineType, o.AngleValue, o.TextAlign);
}

CadEntityLists& Lists() {
  static CadEntityLists l;
  return l;
}

void NewLists() {
  CadEntityLists& l = Lists();
  l.CadFontList = std::make_shared<CCADFontList>();
  l.CadArrowList = std::make_shared<CCADArrowList>();
  l.CadSizeLineList = std::make_shared<CCADSizeLineList>();
  l.CadAngleList = std::make_shared<CCADAngleList>();
}

CadSheetState& SheetState() {
  static CadSheetState s;
  return s;
}

}  // namespace cadent
