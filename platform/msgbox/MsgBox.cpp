/*
 * Passes a message box to the installed handler, or prints it to stderr and returns the default
 * button when there is none. Handler and title are shared by the whole process and created on
 * first use. Recorder installs itself through SetHandler and puts the former handler back when
 * destroyed, so nested recorders must end in reverse order.
 */
#include "platform/msgbox/MsgBox.h"

#include <cstdio>
#include <mutex>

namespace msgbox {
namespace {
Handler& Current() {
  static Handler h;
  return h;
}

// Loading threads show boxes while the main thread may set the title.
std::mutex& TitleLock() {
  static std::mutex m;
  return m;
}
std::string& Title() {
  static std::string t(kAppTitle);
  return t;
}
}  // namespace

void SetAppTitle(std::string title) {
  std::lock_guard<std::mutex> lock(TitleLock());
  Title() = title.empty() ? std::string(kAppTitle) : std::move(title);
}

// Returns a copy made under the lock, so a later SetAppTitle cannot change it in the caller's
// hands.
std::string AppTitle() {
  std::lock_guard<std::mutex> lock(TitleLock());
  return Title();
}

Handler SetHandler(Handler h) {
  Handler old = std::move(Current());
  Current() = std::move(h);
  return old;
}

int DefaultAnswer(int style) {
  // vbYesNo + vbDefaultButton2 is 260: the low bits give set 4, bits 8 and 9 give 1, so the answer
  // is vbNo.
  int buttons = style & 7;
  int def = (style >> 8) & 3;  // 0, 1 or 2
  static const int kSets[6][3] = {
      {vbOK, vbOK, vbOK},          {vbOK, vbCancel, vbCancel},  {vbAbort, vbRetry, vbIgnore},
      {vbYes, vbNo, vbCancel},     {vbYes, vbNo, vbNo},         {vbRetry, vbCancel, vbCancel},
  };
  // Values 6 and 7 have no button set and count as a plain OK box.
  if (buttons > 5) buttons = 0;
  return kSets[buttons][def];
}

int Show(std::string_view prompt, int style, std::string_view title) {
  std::string t = title.empty() ? AppTitle() : std::string(title);
  if (Current()) return Current()(std::string(prompt), style, t);
  std::fprintf(stderr, "[%s] %.*s\n", t.c_str(), static_cast<int>(prompt.size()), prompt.data());
  return DefaultAnswer(style);
}

Recorder::Recorder() {
  previous_ = SetHandler([this](const std::string& p, int s, const std::string& t) {
    boxes_.push_back({p, s, t});
    // Queued answers are used oldest first; once they run out, the default button answers.
    if (answers_.empty()) return DefaultAnswer(s);
    int a = answers_.front();
    answers_.erase(answers_.begin());
    return a;
  });
}

Recorder::~Recorder() { SetHandler(std::move(previous_)); }

}  // namespace msgbox
