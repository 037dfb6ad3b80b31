// The kinds whose work routines are not built yet. A step of one of them is
// not priced: its amount and days stay not set, so that no estimate shows a
// total without it. Each routine moves to the file of its kind when built.
#include "cost/anchor/basMath.h"
#include "cost/frame/clsEstyFrame.h"

void clsEstyFrame::EstyFFU() { NotPricedYet(); }
void clsEstyFrame::EstyZIVOV() { NotPricedYet(); }
void clsEstyFrame::EstySuperMetal() { NotPricedYet(); }
void clsEstyFrame::EstyACR() { NotPricedYet(); }
void clsEstyFrame::EstyGET() { NotPricedYet(); }
void clsEstyFrame::EstyKoala() { NotPricedYet(); }
void clsEstyFrame::EstyRCBlock() { NotPricedYet(); }
void clsEstyFrame::EstyKIT() { NotPricedYet(); }
void clsEstyFrame::EstyDSPlate() { NotPricedYet(); }
void clsEstyFrame::EstyAncPanel() { NotPricedYet(); }
void clsEstyFrame::EstyASPlate() { NotPricedYet(); }
void clsEstyFrame::EstyASRCPlate() { NotPricedYet(); }
void clsEstyFrame::EstyESCON() { NotPricedYet(); }
void clsEstyFrame::EstyUniBoard() { NotPricedYet(); }
float clsEstyFrame::GetPartQtyZivov(uint8_t /*p*/) const { return basMath::kNS; }
