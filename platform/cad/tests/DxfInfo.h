// What ezdxf reads from a DXF file we wrote (tests/dxfinfo.py), as lists the
// tests compare; nullopt when no python with ezdxf is installed.
#pragma once

#include <cstdio>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/testsupport/TestProgramFolder.h"

namespace cadtest {

struct DxfInfo {
  int auditErrors = -1;
  int recoverFixes = -1, recoverErrors = -1;  // what ezdxf's recover repaired
  std::map<std::string, std::string> header;
  struct LayerRow {
    int color = 0, lineweight = 0;
    std::string linetype;
  };
  std::map<std::string, LayerRow> layers;
  std::map<std::string, std::map<std::string, int>> entities;  // layer -> type -> count
  std::vector<std::pair<std::string, std::string>> texts;       // layer, text
  struct DimRow {
    double styleText = 0;          // the text height of its style, overrides included
    std::vector<double> shown;     // heights of the texts its block shows
    double measured = 0;           // what ezdxf measures: a length, or degrees
  };
  std::vector<DimRow> dims;
  std::map<std::string, std::vector<double>> ltypes;  // name -> pattern length, then its dashes
  std::string raw;
  bool HasText(const std::string& t) const {
    for (const auto& [l, s] : texts)
      if (s == t) return true;
    return false;
  }
};

inline std::optional<DxfInfo> ReadWithEzdxf(const std::string& dxf, const std::string& png = {}) {
  const std::string py = testsupport::EzdxfPython();
  if (py.empty()) return std::nullopt;
  const std::string script = (testsupport::SourceDir() / "platform/cad/tests/dxfinfo.py").string();
  std::string cmd = py + " '" + script + "' '" + dxf + "'";
  if (!png.empty()) cmd += " --png '" + png + "'";
  cmd += " 2>/dev/null";
  DxfInfo info;
  FILE* f = popen(cmd.c_str(), "r");
  if (!f) return std::nullopt;
  char buf[4096];
  while (fgets(buf, sizeof buf, f)) info.raw += buf;
  pclose(f);
  std::istringstream in(info.raw);
  for (std::string line; std::getline(in, line);) {
    std::istringstream l(line);
    std::string tag;
    l >> tag;
    if (tag == "AUDIT_ERRORS") l >> info.auditErrors;
    else if (tag == "RECOVER_FIXES") l >> info.recoverFixes >> info.recoverErrors;
    else if (tag == "HEADER") {
      std::string k, v;
      l >> k;
      std::getline(l >> std::ws, v);
      info.header[k] = v;
    } else if (tag == "LAYER") {
      std::string name;
      DxfInfo::LayerRow r;
      l >> name >> r.color >> r.lineweight >> r.linetype;
      info.layers[name] = r;
    } else if (tag == "ENTITY") {
      std::string layer, type;
      l >> layer >> type;
      ++info.entities[layer][type];
    } else if (tag == "DIM") {
      std::string layer;
      DxfInfo::DimRow d;
      l >> layer >> d.styleText;
      for (double h; l >> h;) d.shown.push_back(h);
      info.dims.push_back(d);
    } else if (tag == "DIMGEOM" && !info.dims.empty()) {
      std::string layer;
      int kind = 0;
      l >> layer >> kind >> info.dims.back().measured;
    } else if (tag == "LTYPE") {
      std::string name;
      l >> name;
      auto& v = info.ltypes[name];
      for (double x; l >> x;) v.push_back(x);
    } else if (tag == "TEXT") {
      std::string layer, text;
      l >> layer;
      std::getline(l.ignore(1), text);
      info.texts.emplace_back(layer, text);
    }
  }
  return info;
}

}  // namespace cadtest
