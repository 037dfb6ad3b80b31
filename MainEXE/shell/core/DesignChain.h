// Decisions of the main window's design chains that need no window: the
// checks of the cost part before a calculation and the hand-over of the
// common information between the project's records.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "anchor/calc/AncRecords.h"
#include "cost/output/CondChoice.h"
#include "reaction/model/HanRecords.h"

namespace designchain {

// What the cost-part checks ask of the user before a calculation: first the
// missing-file question (Yes opens the cost settings; No goes on), then the
// missing-input notice. Each text is the whole box text, empty when its check
// passes.
struct CostCheck {
  std::string fileQuestion;
  std::string missingInput;
};

// index: 0 automatic, 2 anchor, 3 reaction-body calculation. fileUsable
// tells whether a cost file of the Sorvant folder can be used. The unit-price
// file is tested before the labour-rate file, which is then not tested; of
// the input checks only the first failing one is reported.
CostCheck CheckCostPart(int index, const typCOND_CHOICE& choice, const typANCINF& anc,
                        const std::string& appPath,
                        const std::function<bool(const std::string& path)>& fileUsable);

// The text of the missing-file question: first line + "R7年度版" + "対応でないため",
// then the file's full path and the question.
std::string MissingCostFileText(const std::string& firstLine, const std::string& appPath,
                                const std::string& fileName);

// Keeps the three common-information texts in step: box index 0 district,
// 1 survey line, 2 remarks.
void ApplyGenbaText(int index, const std::string& text, typANCINF& mainAnc, typANCINF& mainAncBackup,
                    typANCINF& dodomeAnc, typHanInf& han);
// The names of the slope-anchor record copied into the other records, so
// that every report of an opened project carries them (the reaction-body
// and steel-wale reports print those of typHanInf).
void SyncGenbaTexts(const typANCINF& mainAnc, typANCINF& mainAncBackup, typANCINF& dodomeAnc, typHanInf& han);

// Where the kept automatic-calculation window goes when it is shown again
// over the main window (outer rectangles, one unit for all): centred on it,
// the main window first brought down to the top when it stands above it,
// and a window taller than the main window aligned with its top.
struct KeptWindowPlace {
  int32_t left, top;
  int32_t ownerTop;  // the main window's top to set
};
KeptWindowPlace PlaceKeptWindow(int32_t ownerLeft, int32_t ownerTop, int32_t ownerWidth, int32_t ownerHeight,
                                int32_t width, int32_t height);

}  // namespace designchain
