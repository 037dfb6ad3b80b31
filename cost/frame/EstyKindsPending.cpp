// The kinds whose work routines are not built yet. A step of one of them is
// not priced: its amount and days stay not set, so that no estimate shows a
// total without it. Each routine moves to the file of its kind when built.
#include "cost/anchor/basMath.h"
#include "cost/frame/clsEstyFrame.h"

void clsEstyFrame::EstyUniBoard() { NotPricedYet(); }
