// The shared reaction-body fixture with the 20 t crane (45, 2) the plate
// kinds set with: 50,000 a day at price 10.
#pragma once

#include "cost/frame/tests/FrameCase.h"

namespace framecase {

struct CraneFixture : Fixture {
  CraneFixture() {
    p.Grade(45, 2, 0, "20t吊");
    p.Price(45, 2, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 50000});
  }
};

}  // namespace framecase
