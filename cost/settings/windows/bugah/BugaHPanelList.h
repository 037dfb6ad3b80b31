// The factory of each built panel, defined in the panel's own file.
#pragma once

#include <memory>

#include "cost/settings/windows/bugah/BugaHPanel.h"
#include "cost/settings/windows/bugah/BugaHPanels2.h"

namespace bugah {

std::unique_ptr<Panel> MakeCastPanel(QWidget* pic);       // 0
std::unique_ptr<Panel> MakePcPanel(QWidget* pic);         // 1
std::unique_ptr<Panel> MakePucPanel(QWidget* pic);        // 2
std::unique_ptr<Panel> MakeFitPanel(QWidget* pic);        // 3
std::unique_ptr<Panel> MakeCrossBeamPanel(QWidget* pic);  // 4
std::unique_ptr<Panel> MakeKkePanel(QWidget* pic);        // 5
std::unique_ptr<Panel> MakeFfuPanel(QWidget* pic);        // 6
std::unique_ptr<Panel> MakeSprayPanel(QWidget* pic);      // 18
std::unique_ptr<Panel> MakeUniversalPanel(QWidget* pic);  // 23

}  // namespace bugah
