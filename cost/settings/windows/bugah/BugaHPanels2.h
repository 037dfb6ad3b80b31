// The rate panels of the super metal frame (7), ZIVOV (8, 9), the ductile
// and ACR frames and the GET plate (10 to 12), the Koala plate (13), the
// pressure plates (14 to 16, 20 to 22), the anchor panel (17) and the
// zabuton backfill (19), each built into its picture box.
#pragma once

#include <memory>

#include "cost/settings/windows/bugah/BugaHPanel.h"

namespace bugah {

std::unique_ptr<Panel> MakePanel7(QWidget* pic);
std::unique_ptr<Panel> MakePanel8(QWidget* pic);
std::unique_ptr<Panel> MakePanel9(QWidget* pic);
std::unique_ptr<Panel> MakePanel10(QWidget* pic);
std::unique_ptr<Panel> MakePanel11(QWidget* pic);
std::unique_ptr<Panel> MakePanel12(QWidget* pic);
std::unique_ptr<Panel> MakePanel13(QWidget* pic);
std::unique_ptr<Panel> MakePanel14(QWidget* pic);
std::unique_ptr<Panel> MakePanel15(QWidget* pic);
std::unique_ptr<Panel> MakePanel16(QWidget* pic);
std::unique_ptr<Panel> MakePanel17(QWidget* pic);
std::unique_ptr<Panel> MakePanel19(QWidget* pic);
std::unique_ptr<Panel> MakePanel20(QWidget* pic);
std::unique_ptr<Panel> MakePanel21(QWidget* pic);
std::unique_ptr<Panel> MakePanel22(QWidget* pic);

}  // namespace bugah
