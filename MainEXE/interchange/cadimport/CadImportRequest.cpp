/*
 * Carries one CAD import from the reader library's C structs to an importer, through the dialog,
 * and back through the sink's callbacks. AnswerRequest fixes the order: settings in, dialog,
 * bottom elevation out, then the lines if the dialog returned true. The importer and the result
 * are its locals, so the pointers given to AddLine are good only during that call.
 */
#include "MainEXE/interchange/cadimport/CadImportRequest.h"

#include "platform/vb/vb.h"

namespace cadimport {
namespace {

std::string Utf8(const char* cp932) { return vb::FromCP932(cp932 ? cp932 : ""); }

void Send(const typBrenikCadSink& sink, BrenikLong role, const ImportLine& l, bool codes) {
  // The sink gets one code per point; without codes, or where l.style is shorter than the line,
  // the entries stay 0.
  std::vector<BrenikLong> style(l.size(), 0);
  if (codes)
    for (size_t i = 0; i < l.size() && i < l.style.size(); ++i) style[i] = l.style[i];
  sink.AddLine(sink.context, role, static_cast<BrenikLong>(l.size()), l.x.data(), l.y.data(), style.data());
}

}  // namespace

void ApplyRequest(const typBrenikCadRequest& r, CadImporter& c) {
  for (int i = 0; i < kRoles; ++i) {
    c.roleShown[static_cast<size_t>(i)] = r.roleShown[i] != 0;
    c.roleCaptions[static_cast<size_t>(i)] = Utf8(r.captions[i]);
  }
  c.offerSxfStep = r.offerSxfStep != 0;
  c.offerDwg = r.offerDwg != 0;
  c.showBottom = r.showBottom != 0;
  c.controlFlag = r.controlFlag;
  c.roundTo3 = r.roundTo3 != 0;
  c.priorityLayer = r.priorityLayer;
  c.defaultExt = Utf8(r.defaultExt);
  c.initialPath = r.initialPath ? r.initialPath : "";
  // SetLimit puts each pair in order: limits of 5 and -5 become -5 and 5.
  c.SetLimit(r.xMin, r.xMax, r.yMin, r.yMax);
  c.modelBottom = r.modelBottom;
}

void HandOver(const ImportResult& r, const typBrenikCadSink& sink) {
  // Without AddLine the lines are dropped, yet AnswerRequest still returns 1.
  if (!sink.AddLine) return;
  if (r.terrain) Send(sink, kRoleTerrain, *r.terrain, false);
  for (const ImportLine& l : r.strata) Send(sink, kRoleStrata, l, false);
  if (r.water) Send(sink, kRoleWater, *r.water, false);
  if (r.slip) Send(sink, kRoleSlip, *r.slip, true);
  if (r.original) Send(sink, kRoleOriginal, *r.original, false);
}

BrenikLong AnswerRequest(const typBrenikCadRequest& r, const typBrenikCadSink& sink, const CadDialog& dialog) {
  CadImporter c;
  ApplyRequest(r, c);
  ImportResult result;
  bool ok = false;
  try {
    ok = dialog(c, result);
  } catch (...) {
    // An error inside the dialog ends the import as a cancel would; nothing
    // may cross the library's C calls.
    ok = false;
  }
  if (sink.SetModelBottom) sink.SetModelBottom(sink.context, c.modelBottom);
  if (!ok) return 0;
  HandOver(result, sink);
  return 1;
}

}  // namespace cadimport
