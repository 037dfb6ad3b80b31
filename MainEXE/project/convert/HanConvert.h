// Conversion of the reaction-body records of earlier project files to the
// current typHanInf and typHan2Inf. A converter leaves its source unchanged
// and returns a new record: every field both layouts hold is copied by name
// and index, every other field starts empty, and each step adds its rules.
#pragma once

#include "reaction/model/HanOldRecords.h"

namespace basConvert {

typOLD401HanInf ConvHanInf303(const typOLD303HanInf& src);
typHanInf ConvHanInf401(const typOLD401HanInf& src);
typHanInf ConvHanInf603(const typOLD603HanInf& src);
typHanInf ConvHanInf702(const typOLD702HanInf& src);
typHanInf ConvHanInf803(const typOLD803HanInf& src);
typHanInf ConvHanInf901(const typOLD901HanInf& src);

}  // namespace basConvert

namespace oldfile {

// The two oldest layouts, brought to typOLD303HanInf before the chain above.
typOLD2HanInf ConvHanInfOldToOld2(const typOLDHanInf& src);
typOLD303HanInf ConvHanInfOld2To303(const typOLD2HanInf& src);

// The chain from any layout to typHanInf.
typHanInf HanInfToCurrent(const typOLDHanInf& src);
typHanInf HanInfToCurrent(const typOLD2HanInf& src);
typHanInf HanInfToCurrent(const typOLD303HanInf& src);
typHanInf HanInfToCurrent(const typOLD401HanInf& src);
typHanInf HanInfToCurrent(const typOLD603HanInf& src);
typHanInf HanInfToCurrent(const typOLD702HanInf& src);
typHanInf HanInfToCurrent(const typOLD803HanInf& src);
typHanInf HanInfToCurrent(const typOLD901HanInf& src);

// The fields an earlier second record holds, over the defaults of a new one.
template <int L>
typHan2Inf Han2InfToCurrent(const typHan2InfLayout<L>& src) {
  typHan2InfLayout<L> out;
  DataInitHan2Inf(out);
  VisitFields([](const HanFieldName&, const auto& s, auto& d) { d = s; }, src, out);
  return out;
}

}  // namespace oldfile
