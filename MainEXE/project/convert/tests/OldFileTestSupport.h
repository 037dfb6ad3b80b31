// Helpers shared by the tests that open old files: the bytes of a record of
// an older layout, and the notices a recorder saw.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MainEXE/project/RecordIO.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/testsupport/TestProgramFolder.h"
#include "platform/vb/vb.h"

namespace pftest {

// Bytes of a record of an older layout, through its field list.
template <class L>
std::string LayoutBytes(const L& r, const std::string& dirPath) {
  const std::string p = dirPath + "/rec.bin";
  {
    vb::BinFile f(p, vb::BinFile::Mode::Write);
    WriteRecord(f, r);
  }
  return testsupport::ReadAll(p);
}

// The prompts of the boxes shown, each checked to be a notice (information
// icon, OK button).
inline std::vector<std::string> Notices(msgbox::Recorder& rec) {
  std::vector<std::string> shown;
  for (const auto& box : rec.Boxes()) {
    shown.push_back(box.prompt);
    EXPECT_EQ(box.style, msgbox::vbOKOnly | msgbox::vbInformation) << box.prompt;
  }
  return shown;
}

}  // namespace pftest
