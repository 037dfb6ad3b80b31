#include "reaction/report/PrnRtnDoc.h"

#include <cstdio>

#include "platform/report/Report.h"
#include "platform/system/system.h"
#include "platform/vb/vb.h"
#include "platform/word/Word.h"

namespace PrnRtnDoc {

void ReplaceNum(word::KorvelWord& w, const std::string& name, double v, const std::string& fmt) {
  w.ReplaceTag("#" + name + "#", report::NumberText(v, fmt), false, 0);
}

void ReplaceNumAll(word::KorvelWord& w, const std::string& name, double v, const std::string& fmt) {
  w.ReplaceTag("#" + name + "_*#", report::NumberText(v, fmt), true, 0);
}

void ReplaceNumBoth(word::KorvelWord& w, const std::string& name, double v, const std::string& fmt) {
  const std::string t = report::NumberText(v, fmt);
  w.ReplaceTag("#" + name + "#", t, false, 0);
  w.ReplaceTag("#" + name + "_*#", t, true, 0);
}

// A text that is a not-entered value formatted elsewhere prints empty, as on
// the printer.
namespace {
std::string Guarded(const std::string& text) { return report::IsNotEnteredText(text) ? std::string() : text; }
}  // namespace

void ReplaceText(word::KorvelWord& w, const std::string& name, const std::string& text) {
  w.ReplaceTag("#" + name + "#", Guarded(text), false, 0);
}

void ReplaceTextAll(word::KorvelWord& w, const std::string& name, const std::string& text) {
  w.ReplaceTag("#" + name + "_*#", Guarded(text), true, 0);
}

std::string NumText(double v) { return report::NumberText(v, {}); }
std::string NumText(float v) { return report::NumberText(v, {}); }

namespace {

struct L {
  const char* name;
  const char* grav;
  const char* si;
};

// The field is named by its gravitational text (full-width "／", "（",
// "）", "・"); the text put in is half-width.
const L kLabels[] = {
    {"tf／本", "tf/本", "kN/本"},
    {"tf／m", "tf/m", "kN/m"},
    {"kgf／cm", "kgf/cm", "N/mm"},
    {"kgf／cm1", "kgf/cm", "kN/m"},
    {"（kgf／cm1", "(kgf/cm", "(kN/m"},
    {"tf・m", "tf･m", "kN･m"},
    {"tf", "tf", "kN"},
    {"tf／ヶ所", "tf/ヶ所", "kN/ヶ所"},
    {"cm", "cm", "mm"},
    {"kgf", "kgf", "N"},
    {"kgf・cm", "kgf･cm", "N･mm"},
    {"（tf／本", "(tf/本", "(kN/本"},
    {"（tf／m", "(tf/m", "(kN/m"},
    {"（kgf／cm", "(kgf/cm", "(N/mm"},
    {"（tf・m", "(tf･m", "(kN･m"},
    {"（tf", "(tf", "(kN"},
    {"（tf／ヶ所", "(tf/ヶ所", "(kN/ヶ所"},
    {"（cm", "(cm", "(mm"},
    {"cm／m", "(cm", "(m"},
    {"（kgf", "(kgf", "(N"},
    {"（kgf・cm", "(kgf･cm", "(N･mm"},
    {"（tf／本）", "(tf/本)", "(kN/本)"},
    {"（tf／m）", "(tf/m)", "(kN/m)"},
    {"（kgf／cm）", "(kgf/cm)", "(N/mm)"},
    {"（tf・m）", "(tf･m)", "(kN･m)"},
    {"（tf）", "(tf)", "(kN)"},
    {"（tf／ヶ所）", "(tf/ヶ所)", "(kN/ヶ所)"},
    {"（cm）", "(cm)", "(mm)"},
    {"（kgf）", "(kgf)", "(N)"},
    {"（kgf・cm）", "(kgf･cm)", "(N･mm)"},
    {"kg／m）", "kg/m)", "kg/m)"},
};

// A label may carry the exponent of its unit and, after an opening bracket,
// the closing one ("（kgf／cm²）" gives "(N/mm²)"), so that the exponent sits
// against the unit whichever system's text is the wider.
const char* const kExponents[] = {"²", "³"};

const L* Find(const std::string& name) {
  for (const L& l : kLabels)
    if (name == l.name) return &l;
  return nullptr;
}

}  // namespace

const std::vector<std::string>& UnitLabelNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> v;
    for (const L& l : kLabels) v.emplace_back(l.name);
    for (const L& l : kLabels) {
      const std::string n = l.name;
      if (n.ends_with("）")) continue;
      for (const char* e : kExponents) {
        v.push_back(n + e);
        if (n.starts_with("（")) v.push_back(n + e + "）");
      }
    }
    return v;
  }();
  return names;
}

std::string LabelBase(const std::string& field) {
  const size_t u = field.rfind('_');
  if (u == std::string::npos || u + 1 == field.size()) return field;
  for (size_t i = u + 1; i < field.size(); ++i)
    if (field[i] < '0' || field[i] > '9') return field;
  return field.substr(0, u);
}

std::string UnitLabel(const std::string& name, int16_t unit) {
  if (const L* l = Find(name)) return unit == 2 ? l->si : l->grav;
  std::string base = name, close;
  if (base.starts_with("（") && base.ends_with("）")) {
    base.resize(base.size() - std::string("）").size());
    close = ")";
  }
  for (const char* e : kExponents)
    if (base.ends_with(e)) {
      base.resize(base.size() - std::string(e).size());
      const L* l = Find(base);
      if (!l || base.ends_with("）")) return {};
      return (unit == 2 ? l->si : l->grav) + std::string(e) + close;
    }
  return {};
}

bool Doc::InsertTemplate(const std::string& name) {
  if (BetweenTemplates) BetweenTemplates();
  const int32_t state = w_.OutputState();
  w_.InsertTemplateFile(name);
  const bool ok = w_.LastErrorText().empty();
  // A stopped output inserts nothing and is no missing file.
  if (!ok && state == word::StateWriting) {
    if (missing_.empty()) error_ = w_.LastErrorText();
    missing_.push_back(name);
  }
  // The template's unit labels carry the unit of the report's system.
  if (ok)
    for (const std::string& l : UnitLabelNames()) {
      const std::string t = UnitLabel(l, unit_);
      w_.ReplaceTag("#" + l + "#", t, false, 0);
      w_.ReplaceTag("#" + l + "_*#", t, true, 0);
    }
  return ok;
}

void Doc::Tag(const std::string& tag, const std::string& t) { w_.ReplaceTagText(tag, t); }

void Doc::Picture(const std::string& name, const std::string& file, double wMm, double hMm) {
  FILE* f = std::fopen(sys::NativePath(file).c_str(), "rb");
  if (!f) return;
  std::fclose(f);
  w_.ReplaceTagPicture("#" + name + "#", file, wMm, hMm);
}

// A chapter that follows one ending its own page asks for a break again:
// one break is enough, an empty page is not part of the report.
void Doc::PageBreak() {
  if (!w_.AtPageStart()) w_.PageBreak();
}
void Doc::Separator() { w_.InsertSeparator(1); }
void Doc::PageNumbers() { w_.AddPageNumbers(1, 0); }

Outcome Write(Doc& doc, const std::function<void()>& report) {
  word::KorvelWord& w = doc.W();
  bool trapped = false;
  try {
    report();
  } catch (const vb::VbError&) {
    trapped = true;
  }
  if (w.OutputState() == word::StateStopped) return Outcome::Cancelled;
  if (trapped || !doc.Missing().empty() || w.OutputState() != word::StateWriting) {
    // The library's own text says what failed; only a failure it gave no
    // text for is put down to missing files.
    if (doc.ErrorText().empty()) doc.SetErrorText(w.LastErrorText());
    if (doc.ErrorText().empty()) {
      w.AbortDocument(1);
      return Outcome::FilesMissing;
    }
    w.AbortDocument(99);
    return Outcome::Failed;
  }
  // A report whose last chapter ends its page (as the bearing-stress pages
  // do) leaves no empty page behind it.
  w.DropTrailingPageBreaks();
  w.PageSetup(20, 20, 15, 15, 10, 10, 210, 297);
  return Outcome::Written;
}

}  // namespace PrnRtnDoc
