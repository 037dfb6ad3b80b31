/*
 * Polls a mailslot and loads the quantity file that a message names into the window's conditions.
 * A tick makes sure the slot is open, takes one message and hands it to the decoder. The slot then
 * stays open over later ticks until Close.
 */
#include "MainEXE/quantity/core/SuuryouReception.h"

#include <filesystem>

#include "MainEXE/interchange/zemra/PmByteStream.h"
#include "MainEXE/interchange/zemra/SuuryouXml.h"
#include "MainEXE/interchange/zemra/clsMailslot.h"
#include "MainEXE/quantity/DataSuuryouJyouken.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/system/system.h"
#include "platform/vb/vb.h"

namespace suuryou {

std::string ZemraSlotName() { return std::string(kZemraSlot) + basAPAddress::GetIPAddress(); }

Received TakeZemraMessage(const std::vector<uint8_t>& message, CDataSuuryouJyouken& copy) {
  std::string path;
  try {
    PmByteStream s;
    s.SetByteArray(message);
    s.GetString();  // the sender's own text, not used
    path = s.GetString();
  } catch (const vb::VbError&) {
    // A message that cannot be decoded counts as one without a path and ends in the same failure
    // as a missing file.
    path.clear();
  }
  // Only a plain file: a pipe or a device under that name would stall the window.
  std::error_code ec;
  const std::string native = path.empty() ? std::string() : sys::NativePath(path);
  // The error-code form makes a failed check read as false instead of throwing.
  if (native.empty() || !std::filesystem::is_regular_file(native, ec)) {
    msgbox::Show(kMsgTransferFailed, msgbox::vbInformation);
    return Received::Failed;
  }
  return ConectXML::ReadSuuryouXml(native, copy) ? Received::Loaded : Received::Refused;
}

SuuryouReception::SuuryouReception() = default;
SuuryouReception::~SuuryouReception() = default;

bool SuuryouReception::EnsureOpen() {
  if (open_) return true;
  slot_ = std::make_unique<clsMailslot>();
  // The name outlives a failed attempt, so the retry on the next tick does not look up the address
  // again; Close drops it.
  if (!name_) name_ = ZemraSlotName();
  if (slot_->SlotOpen(*name_)) {
    txtMessage_.clear();
    open_ = true;
  } else {
    txtMessage_ = std::string(kMsgCannotReceive);
  }
  return open_;
}

std::optional<std::vector<uint8_t>> SuuryouReception::Take() {
  if (!slot_) return std::nullopt;
  std::vector<uint8_t> data;
  int32_t size = 0;
  // A negative result means that there is no message to hand on.
  if (slot_->ReadData(data, size) < 0) return std::nullopt;
  return data;
}

std::optional<Received> SuuryouReception::OnTick(CDataSuuryouJyouken& copy) {
  EnsureOpen();
  auto m = Take();
  if (!m) return std::nullopt;
  return TakeZemraMessage(*m, copy);
}

void SuuryouReception::Close() {
  slot_.reset();
  open_ = false;
  name_.reset();
}

}  // namespace suuryou
