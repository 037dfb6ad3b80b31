// The frame-drawing output: the data object the result screens fill with
// the designed frame, and the output that hands it to the frame-drawing
// program as a file of our own text format (README.md in this folder).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace selvo {

// Named values in the order they were first set; setting a name again
// replaces its value in place.
class SelvoData {
 public:
  using Value = std::variant<std::string, int32_t, bool>;
  struct Item {
    std::string name;
    Value value;
    friend bool operator==(const Item&, const Item&) = default;
  };

  void SetText(std::string_view name, std::string_view v) { Set(name, std::string(v)); }
  void SetInteger(std::string_view name, int32_t v) { Set(name, v); }
  void SetBoolean(std::string_view name, bool v) { Set(name, v); }
  // A value read back (nothing when the name was never set or holds another kind).
  std::optional<std::string> Text(std::string_view name) const;
  std::optional<int32_t> Integer(std::string_view name) const;
  std::optional<bool> Boolean(std::string_view name) const;

  void Copy(const SelvoData& from) { items_ = from.items_; }
  const std::vector<Item>& Items() const { return items_; }
  friend bool operator==(const SelvoData&, const SelvoData&) = default;

 private:
  void Set(std::string_view name, Value v);
  const Item* Find(std::string_view name) const;
  std::vector<Item> items_;
};

// The names of the chosen anchor's texts, in this order: tendon material
// group, tendon, inclination, drilling diameter, design anchor force and a
// note (set by the anchor hand-over only).
inline constexpr std::array<const char*, 6> kAnchorTextNames{"KouzaiSyubetu", "Tendon", "Anckeikaku",
                                                             "Sakukoukei", "Td", "AnchorNote"};

class FormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The file's text (CP932, CR LF) and back. interactive: drawn from a
// condition window's calculation (true) or from an automatic case.
std::string Serialize(const SelvoData& data, bool interactive);
// Throws FormatError on anything that is not such a file.
SelvoData Parse(std::string_view bytes, bool* interactive = nullptr);

class SelvoOutput {
 public:
  // The folder the drawings go to: $KORVEL18_SELVO_DIR when set, else
  // "SELVO/" in the user's own hand-over folder.
  static std::string OutputFolder();
  static constexpr const char* kFileName = "frame.selvo";

  // Whether a drawing can be handed over (the folder exists or was made).
  // The window rectangle (twips) is where the drawing program's own windows
  // would open; the file does not use it.
  bool IsAvailable(int32_t left, int32_t top, int32_t height, int32_t width);
  // Writes the file atomically; true on success.
  bool Output(int32_t left, int32_t top, int32_t height, int32_t width, const SelvoData& data, bool interactive);
  // Where the last output went (empty before the first).
  const std::string& LastPath() const { return last_; }

 private:
  std::string last_;
};

}  // namespace selvo
