// The binding to the slope-stability reader libBrenik11.so: opened by name
// at the first call and kept loaded. The library is looked for beside the
// executable, then in the program folder, then where the system looks.
#pragma once

#include <string>

#include "slopereader/Brenik11.h"

namespace tvekin {

struct BrenikApi {
  void (*Init)();
  void (*Exit)();
  BrenikLong (*GetShapeCount)(BrenikLong);
  BrenikLong (*GetCoordinats)(BrenikLong, BrenikLong, double*, double*, BrenikLong*, BrenikLong);
  BrenikLong (*AddShape)(BrenikLong, BrenikLong, const double*, const double*);
  BrenikLong (*SetSlideShape)(BrenikLong, const double*, const double*, const BrenikLong*);
  BrenikLong (*GetSlidePointsCount)();
  BrenikLong (*GetSlidePoint)(BrenikLong, double*, double*, BrenikLong*, typBrenikArc*);
  BrenikLong (*CreatePolygon)(double, BrenikLong);
  BrenikLong (*GetPolyInner)(BrenikLong, double*, double*);
  BrenikLong (*FindPolygon)(double, double);
  BrenikLong (*GetCrossPointsByPolygon)(double, double, double, double, double*, double*, BrenikLong);
  BrenikLong (*GetCrossPointPairs)(double, double, double, double, const double**);
  BrenikLong (*GetTisoProperty)(typTisoProperty*, BrenikLong);
  BrenikLong (*GetPolygonCells)(typBrenikPolygonCells*);
};

// The exports of the data-file import.
struct BrenikFileApi {
  void (*SetHost)(const typBrenikHost*);
  BrenikLong (*OpenSelect)(char*, BrenikLong);
  void (*GetCasePac)(typCasePac*);
};

// The exports of the CAD import (its dialog through the host of
// BrenikFileApi::SetHost).
struct BrenikCadApi {
  BrenikLong (*OpenCadFile)(const char*, BrenikLong, BrenikLong, BrenikLong, BrenikLong, BrenikLong, BrenikLong,
                            BrenikLong, BrenikLong, BrenikLong, BrenikLong);
  void (*SetDefaultExt)(const char*);
  // The range the dialog's OK holds the corrected end points to.
  void (*SetLimit)(double, double, double, double);
};

// The library's exports; nullptr when it cannot be opened or lacks one
// (LoadError then says why). Tried once.
const BrenikApi* Brenik();
const BrenikFileApi* BrenikFile();
const BrenikCadApi* BrenikCad();
const std::string& LoadError();

// One library session: Init on construction, Exit on destruction.
class BrenikSession {
 public:
  explicit BrenikSession(const BrenikApi& api) : api_(api) { api_.Init(); }
  ~BrenikSession() { api_.Exit(); }
  BrenikSession(const BrenikSession&) = delete;
  BrenikSession& operator=(const BrenikSession&) = delete;

 private:
  const BrenikApi& api_;
};

}  // namespace tvekin
