/*
 * Supplies the table of callbacks through which the slope-stability reader opens windows. Host
 * stores the owner widget in it, and each callback takes that pointer back as its untyped first
 * argument. Texts from the reader are converted from CP932 before Qt shows them, and answers go
 * back as plain numbers or bytes in the caller's buffer.
 */
#include "MainEXE/interchange/window/TvekHost.h"

#include <QtWidgets/QWidget>
#include <cstring>
#include <string>
#include <vector>

#include "MainEXE/interchange/cadimport/CadImportRequest.h"
#include "MainEXE/interchange/cadimport/window/CadInsertDlg.h"
#include "MainEXE/interchange/window/CCaseSelectDlg.h"
#include "platform/forms/FileDialogs.h"
#include "platform/forms/MsgBox.h"
#include "platform/vb/vb.h"

namespace tvekwin {
namespace {

// Valid only while c is the QWidget pointer that Host put in the table.
QWidget* Owner(void* c) { return static_cast<QWidget*>(c); }
// A null text is read as an empty one.
std::string U(const char* cp932) { return vb::FromCP932(cp932 ? cp932 : ""); }

// Paths cross as the file system's own bytes.
BrenikLong OpenFile(void* c, const char* filter, const char* ext, char* path, BrenikLong capacity) {
  forms::FileDialogRequest r;
  r.filter = QString::fromStdString(U(filter));
  r.defaultExt = QString::fromStdString(U(ext));
  r.flags = forms::cdlOFNHideReadOnly | forms::cdlOFNOverwritePrompt;
  const std::optional<QString> chosen = forms::ShowFileDialog(Owner(c), r);
  if (!chosen || chosen->isEmpty()) return 0;
  const QByteArray bytes = chosen->toLocal8Bit();
  // The ending zero needs a byte too: with a capacity of 260, a path of 259 bytes fits and one of
  // 260 is refused like a cancel, not cut short.
  if (capacity <= 0 || bytes.size() >= capacity) return 0;
  std::memcpy(path, bytes.constData(), static_cast<size_t>(bytes.size()) + 1);
  return 1;
}

// The reader's own boxes bear an OK button alone (the CAD import's are its dialog's).
void Message(void* c, const char* text) {
  forms::MsgBox(QString::fromStdString(U(text)), forms::vbOKOnly, {}, Owner(c));
}

// Both arrays must hold count entries; a count of 0 or less reads neither and gives an empty list.
BrenikLong SelectCase(void* c, const char* site, const char* line, const char* remarks, BrenikLong count,
                      const char* const* names, const BrenikLong* repeat) {
  std::vector<std::string> n;
  std::vector<bool> r;
  for (BrenikLong i = 0; i < count; ++i) {
    n.push_back(U(names[i]));
    r.push_back(repeat[i] != 0);
  }
  return CCaseSelectDlg::Run(U(site), U(line), U(remarks), n, r, Owner(c));
}

BrenikLong CadInsert(void* c, const typBrenikCadRequest* request, const typBrenikCadSink* sink) {
  if (!request || !sink) return 0;
  return cadimport::AnswerRequest(*request, *sink, [c](cadimport::CadImporter& imp, cadimport::ImportResult& r) {
    return cadimport::CCadInsertDlg::ShowForm(imp, r, Owner(c)) == 1;
  });
}

}  // namespace

// The initialisers go by position, so their order must match the fields of typBrenikHost.
typBrenikHost Host(QWidget* owner) { return typBrenikHost{owner, OpenFile, Message, SelectCase, CadInsert}; }

}  // namespace tvekwin
