#include "platform/selvo/Selvo.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/system/system.h"
#include "platform/vb/vb.h"

namespace selvo {

namespace {

constexpr std::string_view kMagic = "SELVO-FRAME 1";
constexpr size_t kMaxItems = 1000;
constexpr size_t kMaxBytes = 1 << 20;

std::string Escape(std::string_view s) {
  std::string out;
  for (char c : s) {
    if (c == '\\') out += "\\\\";
    else if (c == '\r') out += "\\r";
    else if (c == '\n') out += "\\n";
    else out += c;
  }
  return out;
}

std::string Unescape(std::string_view s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '\\') {
      out += s[i];
      continue;
    }
    if (++i >= s.size()) throw FormatError("値の末尾に \\ があります。");
    if (s[i] == '\\') out += '\\';
    else if (s[i] == 'r') out += '\r';
    else if (s[i] == 'n') out += '\n';
    else throw FormatError("値に不明な \\ の並びがあります。");
  }
  return out;
}

bool ValidName(std::string_view n) {
  if (n.empty() || n.size() > 64) return false;
  for (char c : n)
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) return false;
  return true;
}

}  // namespace

void SelvoData::Set(std::string_view name, Value v) {
  for (Item& it : items_)
    if (it.name == name) {
      it.value = std::move(v);
      return;
    }
  items_.push_back({std::string(name), std::move(v)});
}

const SelvoData::Item* SelvoData::Find(std::string_view name) const {
  for (const Item& it : items_)
    if (it.name == name) return &it;
  return nullptr;
}

std::optional<std::string> SelvoData::Text(std::string_view name) const {
  const Item* it = Find(name);
  if (!it || !std::holds_alternative<std::string>(it->value)) return std::nullopt;
  return std::get<std::string>(it->value);
}
std::optional<int32_t> SelvoData::Integer(std::string_view name) const {
  const Item* it = Find(name);
  if (!it || !std::holds_alternative<int32_t>(it->value)) return std::nullopt;
  return std::get<int32_t>(it->value);
}
std::optional<bool> SelvoData::Boolean(std::string_view name) const {
  const Item* it = Find(name);
  if (!it || !std::holds_alternative<bool>(it->value)) return std::nullopt;
  return std::get<bool>(it->value);
}

std::string Serialize(const SelvoData& data, bool interactive) {
  std::string s(kMagic);
  s += "\r\nmode=";
  s += interactive ? "interactive" : "automatic";
  s += "\r\n";
  for (const SelvoData::Item& it : data.Items()) {
    s += it.name + "=";
    if (const auto* t = std::get_if<std::string>(&it.value)) s += "T:" + Escape(*t);
    else if (const auto* n = std::get_if<int32_t>(&it.value)) s += "I:" + std::to_string(*n);
    else s += std::string("B:") + (std::get<bool>(it.value) ? "TRUE" : "FALSE");
    s += "\r\n";
  }
  s += "END\r\n";
  return vb::ToCP932(s);
}

SelvoData Parse(std::string_view bytes, bool* interactive) {
  if (bytes.size() > kMaxBytes) throw FormatError("作図データが大きすぎます。");
  const std::string text = vb::FromCP932(bytes);
  std::vector<std::string_view> lines;
  std::string_view rest = text;
  while (!rest.empty()) {
    const size_t e = rest.find("\r\n");
    if (e == std::string_view::npos) throw FormatError("作図データの行が CR LF で終わっていません。");
    lines.push_back(rest.substr(0, e));
    rest.remove_prefix(e + 2);
  }
  if (lines.size() < 3 || lines.front() != kMagic) throw FormatError("作図データの見出しがありません。");
  if (lines.back() != "END") throw FormatError("作図データが途中で終わっています。");
  if (lines[1] != "mode=interactive" && lines[1] != "mode=automatic") throw FormatError("作図データの mode が不正です。");
  if (interactive) *interactive = lines[1] == "mode=interactive";
  if (lines.size() - 3 > kMaxItems) throw FormatError("作図データの項目が多すぎます。");
  SelvoData d;
  for (size_t i = 2; i + 1 < lines.size(); ++i) {
    const std::string_view line = lines[i];
    const size_t eq = line.find('=');
    if (eq == std::string_view::npos || line.size() < eq + 3 || line[eq + 2] != ':')
      throw FormatError("作図データの " + std::to_string(i + 1) + " 行目が読めません。");
    const std::string_view name = line.substr(0, eq), v = line.substr(eq + 3);
    if (!ValidName(name)) throw FormatError("作図データの項目名が不正です。");
    if (d.Text(name) || d.Integer(name) || d.Boolean(name)) throw FormatError("作図データの項目が重複しています。");
    switch (line[eq + 1]) {
      case 'T': d.SetText(name, Unescape(v)); break;
      case 'I': {
        if (v.empty() || v.size() > 11) throw FormatError("作図データの整数が不正です。");
        size_t k = v[0] == '-' ? 1 : 0;
        if (k == v.size()) throw FormatError("作図データの整数が不正です。");
        for (; k < v.size(); ++k)
          if (v[k] < '0' || v[k] > '9') throw FormatError("作図データの整数が不正です。");
        const long long n = std::stoll(std::string(v));
        if (n < INT32_MIN || n > INT32_MAX) throw FormatError("作図データの整数が範囲外です。");
        d.SetInteger(name, static_cast<int32_t>(n));
        break;
      }
      case 'B':
        if (v != "TRUE" && v != "FALSE") throw FormatError("作図データの真偽値が不正です。");
        d.SetBoolean(name, v == "TRUE");
        break;
      default: throw FormatError("作図データの値の種類が不正です。");
    }
  }
  return d;
}

std::string SelvoOutput::OutputFolder() {
  if (const char* d = std::getenv("KORVEL18_SELVO_DIR"); d && *d) {
    std::string s(d);
    if (s.back() != '/') s += '/';
    return s;
  }
  return sys::UserTempFolder() + "SELVO/";
}

bool SelvoOutput::IsAvailable(int32_t, int32_t, int32_t, int32_t) {
  try {
    std::error_code ec;
    const std::string folder = OutputFolder();
    std::filesystem::create_directories(folder, ec);
    return std::filesystem::is_directory(folder, ec);
  } catch (const std::exception&) {
    return false;
  }
}

bool SelvoOutput::Output(int32_t, int32_t, int32_t, int32_t, const SelvoData& data, bool interactive) {
  try {
    const std::string path = OutputFolder() + kFileName;
    sys::WriteFileAtomic(path, Serialize(data, interactive));
    last_ = path;
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace selvo
