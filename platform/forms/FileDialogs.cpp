#include "platform/forms/FileDialogs.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QIdentityProxyModel>
#include <QtCore/QLocale>
#include <QtCore/QStandardPaths>
#include <QtGui/QFileSystemModel>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLayout>
#include <QtWidgets/QStyle>
#include <QtWidgets/QTreeView>
#include <algorithm>
#include <deque>

#include "platform/forms/Modal.h"
#include "platform/vb/vb.h"

namespace forms {

namespace {
struct FileDialogState {
  bool scripted = false;
  std::deque<std::optional<QString>> answers;
  std::vector<testing::ShownFileDialog> shown;
};
FileDialogState& CurrentFileDialogState() {
  static FileDialogState s;
  return s;
}
}  // namespace

QStringList ConvertFilterList(const QString& vbFilter) {
  QStringList out;
  const QStringList parts = vbFilter.split(u'|');
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    const QString desc = parts[i].trimmed();
    QStringList pats;
    for (const QString& raw : parts[i + 1].split(u';', Qt::SkipEmptyParts)) {
      const QString p = raw.trimmed();
      if (p.isEmpty()) continue;
      if (!pats.contains(p)) pats << p;
      const QString up = p.toUpper();
      if (!pats.contains(up)) pats << up;
    }
    if (desc.isEmpty() && pats.isEmpty()) continue;
    if (pats.isEmpty()) pats << QStringLiteral("*");
    out << QStringLiteral("%1 (%2)").arg(desc, pats.join(u' '));
  }
  return out;
}

namespace {
std::function<QString()>& ProjectFolder() {
  static std::function<QString()> f;
  return f;
}
bool IsFolder(const QString& p) { return !p.isEmpty() && QFileInfo(p).isDir(); }
}  // namespace

namespace {
// Columns of QFileSystemModel.
constexpr int kSizeColumn = 1;
constexpr int kDateColumn = 3;

QLocale JapaneseLocale() { return QLocale(QLocale::Japanese, QLocale::Japan); }
QString ListDate(const QDateTime& t) { return JapaneseLocale().toString(t, QStringLiteral("yyyy/MM/dd H:mm")); }

// Only the display texts of size and date change; sorting and selection go
// to the file model underneath.
class JapaneseFileList : public QIdentityProxyModel {
 public:
  using QIdentityProxyModel::QIdentityProxyModel;
  QVariant data(const QModelIndex& index, int role) const override {
    const auto* fs = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (fs && role == Qt::DisplayRole && (index.column() == kSizeColumn || index.column() == kDateColumn)) {
      const QModelIndex src = mapToSource(index);
      if (index.column() == kDateColumn) return ListDate(fs->lastModified(src));
      // Folders have no size text.
      if (!fs->isDir(src)) return JapaneseLocale().formattedDataSize(fs->size(src));
    }
    return QIdentityProxyModel::data(index, role);
  }
};
}  // namespace

void FitFileDialogList(QFileDialog& d) {
  auto* tree = d.findChild<QTreeView*>(QStringLiteral("treeView"));
  if (!tree) return;  // native dialog
  d.setProxyModel(new JapaneseFileList(&d));
  // Qt sizes these columns for short English samples, which cuts the texts.
  QHeaderView* header = tree->header();
  const QFontMetrics cell(tree->font());
  const QFontMetrics head(header->font());
  const int margin = 2 * (tree->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, tree) + 1) +
                     cell.horizontalAdvance(QLatin1Char(' ')) * 2;
  const int sortArrow = header->style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, header) +
                        2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
  auto fit = [&](int column, const QString& widest) {
    const int need = std::max(cell.horizontalAdvance(widest) + margin,
                              head.horizontalAdvance(header->model()->headerData(column, Qt::Horizontal).toString()) +
                                  sortArrow + margin);
    if (header->sectionSize(column) < need) header->resizeSection(column, need);
  };
  fit(kSizeColumn, JapaneseLocale().formattedDataSize(1023 * 1024 + 1013));
  fit(kDateColumn, ListDate(QDateTime(QDate(2026, 12, 30), QTime(23, 58))));
  // The tree's own share of the dialog, so that every column shows whole.
  if (!d.testAttribute(Qt::WA_Resized)) d.resize(d.sizeHint());
  if (d.layout()) d.layout()->activate();
  int columns = 0;
  for (int c = 0; c < header->count(); ++c)
    if (!header->isSectionHidden(c)) columns += header->sectionSize(c);
  const int spare = tree->width() - tree->viewport()->width() + tree->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  const int grow = columns + spare - tree->width();
  if (grow > 0) d.resize(d.width() + grow, d.height());
}

void SetProjectFolder(std::function<QString()> folder) { ProjectFolder() = std::move(folder); }

QString StartFolderFor(const FileDialogRequest& r) {
  if (IsFolder(r.initDir)) return QFileInfo(r.initDir).absoluteFilePath();
  if (QFileInfo(r.fileName).isAbsolute() && IsFolder(QFileInfo(r.fileName).absolutePath()))
    return QFileInfo(r.fileName).absolutePath();
  if (ProjectFolder()) {
    const QString p = ProjectFolder()();
    if (IsFolder(p)) return QFileInfo(p).absoluteFilePath();
  }
  const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return IsFolder(docs) ? docs : QDir::homePath();
}

QString ConvertFilter(const QString& vbFilter) {
  return ConvertFilterList(vbFilter).join(QStringLiteral(";;"));
}

std::optional<QString> ShowFileDialog(QWidget* owner, const FileDialogRequest& r) {
  FileDialogState& st = CurrentFileDialogState();
  if (st.scripted) {
    if (st.answers.empty()) {
      testing::FailUnscripted(
          QStringLiteral("file dialog \"%1\" shown with no scripted answer left").arg(r.title));
    }
    std::optional<QString> a = st.answers.front();
    st.answers.pop_front();
    st.shown.push_back({r, a});
    return a;
  }
  if (IsHeadless())
    testing::FailUnscripted(
        QStringLiteral("file dialog \"%1\" shown headless without a script").arg(r.title));

  QFileDialog d(owner, r.title);
  d.setAcceptMode(r.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  d.setFileMode(r.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  d.setOption(QFileDialog::HideNameFilterDetails, true);
  d.setOption(QFileDialog::DontConfirmOverwrite, !(r.flags & cdlOFNOverwritePrompt));
  FitFileDialogList(d);
  const QStringList filters = ConvertFilterList(r.filter);
  if (!filters.isEmpty()) {
    d.setNameFilters(filters);
    d.selectNameFilter(filters.value(std::clamp(r.filterIndex, 1, static_cast<int>(filters.size())) - 1));
  }
  d.setDirectory(StartFolderFor(r));
  if (!r.defaultExt.isEmpty()) d.setDefaultSuffix(r.defaultExt);
  if (!r.fileName.isEmpty()) d.selectFile(r.fileName);
  if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return std::nullopt;
  return d.selectedFiles().front();
}

bool CommonDialog::Run(bool save) {
  FileDialogRequest r;
  r.save = save;
  r.title = DialogTitle;
  r.filter = Filter;
  r.filterIndex = FilterIndex;
  r.initDir = InitDir;
  r.fileName = FileName;
  r.defaultExt = DefaultExt;
  r.flags = Flags;
  const std::optional<QString> chosen = ShowFileDialog(Owner, r);
  if (!chosen) {
    if (CancelError) throw vb::VbError(kCdlCancel, "CommonDialog", "キャンセルが選択されました。");
    return false;
  }
  FileName = *chosen;
  return true;
}

bool CommonDialog::ShowOpen() { return Run(false); }
bool CommonDialog::ShowSave() { return Run(true); }

namespace testing {

void ScriptFileDialog(std::vector<std::optional<QString>> answers) {
  CurrentFileDialogState().scripted = true;
  for (auto& a : answers) CurrentFileDialogState().answers.push_back(std::move(a));
}

void ResetFileDialog() {
  CurrentFileDialogState().scripted = false;
  CurrentFileDialogState().answers.clear();
  CurrentFileDialogState().shown.clear();
}

const std::vector<ShownFileDialog>& ShownFileDialogs() { return CurrentFileDialogState().shown; }
size_t PendingFileDialogAnswers() { return CurrentFileDialogState().answers.size(); }

}  // namespace testing
}  // namespace forms
