// Message boxes for code that holds no window (calculations, catalogues,
// file readers). The window layer installs a handler that shows a real box;
// without one the text goes to stderr and the default button is returned.
// Style and result values are those of the original platform.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace msgbox {

enum : int {
  vbOKOnly = 0,
  vbOKCancel = 1,
  vbAbortRetryIgnore = 2,
  vbYesNoCancel = 3,
  vbYesNo = 4,
  vbRetryCancel = 5,
  vbCritical = 16,
  vbQuestion = 32,
  vbExclamation = 48,
  vbInformation = 64,
  vbDefaultButton1 = 0,
  vbDefaultButton2 = 256,
  vbDefaultButton3 = 512,
  vbApplicationModal = 0,
  vbSystemModal = 4096,
};

enum : int { vbOK = 1, vbCancel = 2, vbAbort = 3, vbRetry = 4, vbIgnore = 5, vbYes = 6, vbNo = 7 };

// The application's title, used when a box is shown without one.
inline constexpr std::string_view kAppTitle = "KORVEL";

// The title boxes without one of their own take: kAppTitle until a mode
// gives the application another (the DDE server names its version).
void SetAppTitle(std::string title);
std::string AppTitle();

using Handler = std::function<int(const std::string& prompt, int style, const std::string& title)>;

// Installs the handler and returns the previous one (empty for the default).
Handler SetHandler(Handler h);

int Show(std::string_view prompt, int style = vbOKOnly, std::string_view title = {});

// The result a box of this style gives when the user takes its default button.
int DefaultAnswer(int style);

// Records every box and answers from a queue; restores the previous handler
// when it goes out of scope. For tests.
class Recorder {
 public:
  struct Shown {
    std::string prompt;
    int style;
    std::string title;
  };
  Recorder();
  ~Recorder();
  void Answer(int result) { answers_.push_back(result); }
  const std::vector<Shown>& Boxes() const { return boxes_; }

 private:
  Handler previous_;
  std::vector<Shown> boxes_;
  std::vector<int> answers_;
};

}  // namespace msgbox
