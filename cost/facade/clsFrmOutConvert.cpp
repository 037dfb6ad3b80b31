// The folder sweeps of clsFrmOut: older cost data files of the Sorvant
// folder brought to the current edition.
#include "cost/facade/clsFrmOut.h"

#include "cost/files/CostFolder.h"

namespace {

// The name must be longer than the extension, so a file called only ".t130" is passed over and the
// start of substr cannot wrap below zero. For "Broken.T180", 11 characters, the last 5 are
// compared with ".t180".
bool EndsWith(const std::string& name, const std::string& ext) {
  return name.size() > ext.size() && costfile::SameFileName(name.substr(name.size() - ext.size()), ext);
}

template <class Convert>
std::vector<costconvert::Outcome> Sweep(const std::string& ext, Convert convert) {
  std::vector<costconvert::Outcome> out;
  for (std::string name : costfile::SorvantFileNames()) {
    if (!EndsWith(name, ext)) continue;
    // The converter takes the name by reference and may change it, so the listed name is kept for
    // the outcome.
    const std::string file = name;
    costconvert::Outcome o = convert(name);
    o.file = file;
    out.push_back(std::move(o));
  }
  return out;
}

}  // namespace

std::vector<costconvert::Outcome> clsFrmOut::ConvertLoadTankaVer13() {
  return Sweep(".t130", [](std::string& n) { return costconvert::ConvertPriceFileV13(n); });
}

// Versions 14, 15 and 17 share ".t180", so the extension cannot tell them apart: a file of another
// edition still gets an outcome.
std::vector<costconvert::Outcome> clsFrmOut::ConvertLoadTankaVer14() {
  return Sweep(".t180", [](std::string& n) { return costconvert::ConvertPriceFileV14(n); });
}

std::vector<costconvert::Outcome> clsFrmOut::ConvertLoadTankaVer15() {
  return Sweep(".t180", [](std::string& n) { return costconvert::ConvertPriceFileV15(n); });
}

std::vector<costconvert::Outcome> clsFrmOut::ConvertLoadTankaVer17() {
  return Sweep(".t180", [](std::string& n) { return costconvert::ConvertPriceFileV17(n); });
}

std::vector<costconvert::Outcome> clsFrmOut::ConvertLoadBugakariVer14() {
  return Sweep(".b180", [](std::string& n) { return costconvert::ConvertBugaFileV14(n); });
}
