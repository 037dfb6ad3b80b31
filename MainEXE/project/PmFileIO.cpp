#include "MainEXE/project/PmFileIO.h"

PmFileIO& PmFileIO::Instance() {
  static PmFileIO shared{SharedTag{}};
  return shared;
}

PmFileIO::PmFileIO() {
  Instance();
  throw vb::VbError(vb::kObjectError + 1000, "PmFileIO",
                    "インスタンスを生成することは出来ません。");
}

std::string PmFileIO::GetFileStr(vb::BinFile& f) { return ::GetFileStr(f); }
void PmFileIO::PutFileStr(vb::BinFile& f, const std::string& text) { ::PutFileStr(f, text); }

std::string GetFileStr(vb::BinFile& f) {
  uint64_t start = f.Pos();
  int16_t n = f.GetInt();
  if (n < 0) {
    f.Seek(start);
    throw vb::VbError(vb::errPastEndOfFile, "PmFileIO", "文字列の長さが不正です。");
  }
  if (static_cast<uint64_t>(n) > f.BytesLeft()) {
    f.Seek(start);
    throw vb::VbError(vb::errPastEndOfFile, "PmFileIO",
                      "ファイルの終わりを越えて読み込もうとしました。");
  }
  return vb::FromCP932(f.GetView(static_cast<size_t>(n)));
}

void PutFileStr(vb::BinFile& f, const std::string& text) {
  std::string bytes = vb::ToCP932(text);
  if (bytes.size() > 32767)
    throw vb::VbError(vb::errOverflow, "PmFileIO", "オーバーフローしました。");
  f.PutInt(static_cast<int16_t>(bytes.size()));
  f.PutBytes(bytes.data(), bytes.size());
}
