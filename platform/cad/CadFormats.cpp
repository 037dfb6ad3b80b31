/*
 * Decides a file's format from its extension alone, without opening the file, and words the
 * refusals shown for formats that are not handled. An empty refusal means the format is accepted,
 * which holds for DXF and the sheet file in both directions.
 */
#include "platform/cad/CadFormats.h"

#include <algorithm>
#include <cctype>

namespace cad {

Format FormatOfPath(std::string_view path) {
  // The folder part is cut off first so that a dot in it can't count: "a.dxf/plan" leaves "plan",
  // which is Unknown. The last dot decides, so "plan.v2.DXF" is Dxf.
  const size_t slash = path.find_last_of("/\\");
  const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  const size_t dot = name.rfind('.');
  if (dot == std::string_view::npos) return Format::Unknown;
  std::string ext(name.substr(dot + 1));
  // Taking unsigned char matters, since tolower is undefined for negative values, which bytes of a
  // Japanese name could give.
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
  if (ext == "dxf") return Format::Dxf;
  if (ext == "zmv") return Format::Zmv;
  if (ext == "dwg") return Format::Dwg;
  if (ext == "sfc") return Format::Sfc;
  if (ext == "p21") return Format::P21;
  return Format::Unknown;
}

std::string RefusalOf(Format f) {
  switch (f) {
    case Format::Dxf:
    case Format::Zmv:
      return {};
    case Format::Dwg:
      return "DWG形式（*.dwg）のファイルはこのバージョンでは出力できません。DXF形式（*.dxf）で出力してください。";
    case Format::Sfc:
      return "SXF形式（*.sfc）のファイルはこのバージョンでは出力できません。DXF形式（*.dxf）で出力してください。";
    case Format::P21:
      return "STEP AP202形式（*.p21）のファイルはこのバージョンでは出力できません。DXF形式（*.dxf）で出力してください。";
    case Format::Unknown:
      break;
  }
  return "ファイルの拡張子から出力形式がわかりません。DXF形式（*.dxf）で出力してください。";
}

std::string InputRefusalOf(Format f) {
  const char* name = nullptr;
  switch (f) {
    case Format::Dxf:
    case Format::Zmv:
      return {};
    case Format::Dwg: name = "DWG形式（*.dwg）"; break;
    case Format::Sfc: name = "SXF形式（*.sfc）"; break;
    case Format::P21: name = "STEP AP202形式（*.p21）"; break;
    case Format::Unknown:
      return "ファイルの拡張子から形式がわかりません。DXF形式（*.dxf）で保存したファイルを選んでください。";
  }
  // Each case that gets here has set name; a format added without its own case would build a
  // string from null.
  return std::string(name) + "のファイルはこのバージョンでは読み込めません。DXF形式（*.dxf）で保存したファイルを選んでください。";
}

}  // namespace cad
