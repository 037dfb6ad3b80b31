/*
 * Turns one case record into an XML document, saves it to a path and removes it again. KekkaXml
 * builds the whole tree in memory; KekkaXmlBytes and the path-taking WriteKekkaXml both go through
 * it, so bytes and file come from the same tree. The two functions without a path apply the work
 * to the process-wide list and the file in the program folder, and drop the success flag.
 */
#include "MainEXE/interchange/ConectXML.h"

#include <filesystem>
#include <system_error>

#include "MainEXE/project/VersionInfo.h"
#include "common/dbxml/XMLModule.h"
#include "platform/system/system.h"
#include "platform/vb/vb.h"

namespace ConectXML {

namespace {

std::string Num(double v) { return vb::CStr(v); }
std::string Int(int16_t v) { return vb::CStr(static_cast<int32_t>(v)); }
// A missing point yields the not-entered marker for both coordinates, so the text still has two
// parts around a comma.
std::string Point(const std::shared_ptr<CDataXY>& p) {
  const double x = p ? p->Xvalue : vb::kNotEnteredDbl, y = p ? p->Yvalue : vb::kNotEnteredDbl;
  return Num(x) + "," + Num(y);
}

}  // namespace

CDataTVEKKekkaList& KekkaList() {
  // Created at the first call and never deleted, so the reference stays valid even while other
  // static objects are destroyed at exit.
  static CDataTVEKKekkaList* list = new CDataTVEKKekkaList();
  return *list;
}

// Nothing is put between the two texts, so the folder has to end in its separator.
std::string KekkaXmlPath() { return sys::GetAppPath() + kKekkaXmlName; }

namespace {

// Both list pointers of the record are dereferenced without a test; InitData creates them, and
// code that assigns a list must not assign null. Values never entered go out as their marker.
xml::Document KekkaXml(const CDataTVEKKekkaItem& r) {
  xml::Document doc;
  doc.AppendProcessingInstruction("xml", R"(version="1.0" encoding = "shift_jis")");
  xml::Node top = doc.Root();
  xml::Node root, node, sub;
  XMLModule::AddElement(doc, top, root, "PLIMO_APP_COMMON_DATASTRUCTURE");
  XMLModule::AddTextElement(doc, root, "FILE_VERSION", "3.00");
  XMLModule::AddElement(doc, root, node, "APPLICATION");
  XMLModule::AddTextElement(doc, node, "APP_NAME", "KORVEL");
  // The minor number is padded to two digits: 3 and 5 give 3.05.
  XMLModule::AddTextElement(doc, node, "APP_VER", vb::Format(versiontexts::kAppMajor, "0") + "." +
                                                      vb::Format(versiontexts::kAppMinor, "00"));

  XMLModule::AddElement(doc, root, node, "ANCINFO");
  XMLModule::AddTextElement(doc, node, "AncTaValid", Int(r.AncTaValid));
  XMLModule::AddTextElement(doc, node, "AncName", r.AncName);
  XMLModule::AddTextElement(doc, node, "AncSyubetu", r.AncSyubetu);
  XMLModule::AddTextElement(doc, node, "AncYobina", r.AncYobina);
  XMLModule::AddTextElement(doc, node, "Tys", Num(r.Tys));
  XMLModule::AddTextElement(doc, node, "Tus", Num(r.Tus));
  XMLModule::AddTextElement(doc, node, "Syutyo", Num(r.Syutyo));
  XMLModule::AddTextElement(doc, node, "Sakukoukei", Num(r.sakukoukei));

  XMLModule::AddElement(doc, root, node, "SlopeRange");
  const CDataTVEKKekkaNoriList& nori = *r.NoriList;
  XMLModule::AddTextElement(doc, node, "SlopeRangeCount", Int(nori.count()));
  for (int i = 1; i <= nori.count(); ++i) {
    const CDataTVEKKekkaNoriItem& f = *nori.item(i);
    // sub is pointed at the new element each round, so the fields below go into this area and not
    // the one before.
    XMLModule::AddElement(doc, node, sub, "AncArea");
    XMLModule::AddTextElement(doc, sub, "AncNum", Int(f.AncNum));
    XMLModule::AddTextElement(doc, sub, "TopPoint", Point(f.TopPoint));
    XMLModule::AddTextElement(doc, sub, "BottomPoint", Point(f.BottomPoint));
    XMLModule::AddTextElement(doc, sub, "haitiType", Int(f.haitiType));
    XMLModule::AddTextElement(doc, sub, "LineType", Int(f.lineType));
    XMLModule::AddTextElement(doc, sub, "hanare", Num(f.AncHanare));
    XMLModule::AddTextElement(doc, sub, "TateKankaku", Num(f.Tate));
    XMLModule::AddTextElement(doc, sub, "JyogaiTop", Num(f.JyogaiTop));
    XMLModule::AddTextElement(doc, sub, "JyogaiBottom", Num(f.JyogaiBottom));
  }

  XMLModule::AddElement(doc, root, node, "Conditions");
  // The order of this table is the order of the elements in the file.
  const std::pair<const char*, std::string> conditions[] = {
      {"BookType", Int(r.BookType)},
      {"SuiheiKankaku", Num(r.Suihei)},
      {"Kakudo", Num(r.kakudo)},
      {"SlopeType", Int(r.SlopeType)},
      {"SlopeValue", Num(r.SlopeValue)},
      {"AnteiType", Int(r.AnteiType)},
      {"PrType", Int(r.PrType)},
      {"Pr", Num(r.Pr)},
      {"PFs", Num(r.PFs)},
      {"Fo", Num(r.Fo)},
      {"FormulaType", Int(r.FormulaType)},
      {"Hikitome", Int(r.Hikitome)},
      {"Simetuke", Int(r.Simetuke)},
      {"phiType", Int(r.phiType)},
      {"Tanphi", Num(r.Tanphi)},
      {"coefficientType", Int(r.coefficientType)},
      // Tus before Tys here, unlike the tendon block.
      {"coefficientTusValue", Num(r.coefficientTusValue)},
      {"coefficientTysValue", Num(r.coefficientTysValue)},
      {"Td", Num(r.Td)},
      {"Td_v17", Num(r.Td_v17)},
      {"AlphaH", Num(r.AlphaH)},
      {"IsAlphaH", Int(r.IsAlphaH)},
      {"Tau", Num(r.Tau)},
      {"Taub", Num(r.Taub)},
      {"Fs", Num(r.Fs)},
  };
  for (const auto& [name, text] : conditions) XMLModule::AddTextElement(doc, node, name, text);

  XMLModule::AddElement(doc, root, node, "AncLength");
  XMLModule::AddTextElement(doc, node, "La", Num(r.La));
  XMLModule::AddElement(doc, node, sub, "Jiyutyo");
  const CDataAncLenList& lens = *r.AncTyoList;
  XMLModule::AddTextElement(doc, sub, "JiyutyoCount", Int(lens.count()));
  // Both elements of an entry are siblings under the one Jiyutyo element, so only their sequence
  // pairs them: two entries give HanryokuAtu, Length, HanryokuAtu, Length.
  for (int i = 1; i <= lens.count(); ++i) {
    XMLModule::AddTextElement(doc, sub, "HanryokuAtu", Num(lens.item(i)->HanAtusa));
    XMLModule::AddTextElement(doc, sub, "Length", Num(lens.item(i)->Jiyutyo));
  }
  return doc;
}

}  // namespace

std::string KekkaXmlBytes(const CDataTVEKKekkaItem& r) { return KekkaXml(r).SaveBytes(); }

bool WriteKekkaXml(const CDataTVEKKekkaList& list, int index, const std::string& path) {
  if (list.count() == 0) return false;
  if (index < 1 || index > list.count()) return false;
  try {
    // Building stands inside the try as well, so a std::exception from it, from the folder or from
    // the save ends as false.
    const xml::Document doc = KekkaXml(*list.item(index));
    XMLModule::MakeFolderOfPath(path);
    // Beside, then renamed: the program reading it never sees half a file.
    doc.Save(path);
    return true;
  } catch (const std::exception&) {
    // No message of its own: the case display goes on without the file.
    return false;
  }
}

bool DeleteKekkaXml(const std::string& path) {
  std::error_code ec;
  // A file already gone counts as success, so a repeated call returns true as well. The error_code
  // overloads report failures without throwing.
  if (!std::filesystem::exists(path, ec)) return true;
  return std::filesystem::remove(path, ec) && !ec;
}

void WriteKekkaXml(int index) { WriteKekkaXml(KekkaList(), index, KekkaXmlPath()); }

void DeleteKekkaXml() { DeleteKekkaXml(KekkaXmlPath()); }

}  // namespace ConectXML
