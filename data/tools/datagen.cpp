// Turns the text sources under data/program into the delivered files:
//   datagen ini <utf8 source> <cp932 target>
//   datagen db  <sql script>  <sqlite database>
//   datagen copy <source> <target>
// Targets are written beside and renamed, so an interrupted build never
// leaves half a file.
#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "platform/vb/vb.h"

namespace fs = std::filesystem;

static std::string Slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + p.string());
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

static void Spit(const fs::path& p, const std::string& bytes) {
  fs::create_directories(p.parent_path());
  fs::path tmp = p;
  tmp += ".tmp";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + tmp.string());
  }
  fs::rename(tmp, p);
}

static void MakeDb(const fs::path& sql, const fs::path& target) {
  std::string script = Slurp(sql);
  fs::create_directories(target.parent_path());
  fs::path tmp = target;
  tmp += ".tmp";
  fs::remove(tmp);
  sqlite3* db = nullptr;
  if (sqlite3_open(tmp.c_str(), &db) != SQLITE_OK)
    throw std::runtime_error("cannot create " + tmp.string());
  char* err = nullptr;
  std::string all = "BEGIN;\n" + script + "\nCOMMIT;";
  int rc = sqlite3_exec(db, all.c_str(), nullptr, nullptr, &err);
  std::string msg = err ? err : "";
  sqlite3_free(err);
  sqlite3_close(db);
  if (rc != SQLITE_OK) {
    fs::remove(tmp);
    throw std::runtime_error(sql.string() + ": " + msg);
  }
  fs::rename(tmp, target);
}

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: datagen ini|db|copy <source> <target>\n";
    return 2;
  }
  try {
    std::string mode = argv[1];
    if (mode == "ini") {
      std::string text = Slurp(argv[2]);
      // INI files are CRLF on the original platform; keep lines as written
      // but normalise line ends so the profile layer sees one form.
      std::string crlf;
      crlf.reserve(text.size() + text.size() / 16);
      for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') continue;
        if (text[i] == '\n') crlf += '\r';
        crlf += text[i];
      }
      Spit(argv[3], vb::ToCP932(crlf));
    } else if (mode == "db") {
      MakeDb(argv[2], argv[3]);
    } else if (mode == "copy") {
      Spit(argv[3], Slurp(argv[2]));
    } else {
      std::cerr << "unknown mode " << mode << "\n";
      return 2;
    }
  } catch (const std::exception& e) {
    std::cerr << "datagen: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
