// The dialog "CADへ書出し" opened from the cross-section window's data-exchange
// menu on the sample project: the layer grid, paper and scale, DL marks and
// table positions, the output (refused formats, cancel, a failed write), the
// sample's layout case exported and read back by ezdxf, and the scaffold
// drawn on the cross-section when its box is ticked.
#include "MainEXE/autolayout/window/tests/RunnerFixture.h"

#include <QtGui/QResizeEvent>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QColorDialog>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>
#include <array>
#include <set>
#include <sys/stat.h>

#include "MainEXE/drawing/CadSheet.h"
#include "MainEXE/drawing/basZemra5ocx.h"
#include "MainEXE/drawing/window/DlgExportCAD.h"
#include "MainEXE/interchange/cadimport/window/CadInsertDlg.h"
#include "MainEXE/project/file/ProjectFile.h"
#include "MainEXE/terrain/TerrainData.h"
#include "MainEXE/terrain/window/DlgXML.h"
#include "platform/forms/grid/Grid.h"
#include "platform/cad/CadFormats.h"
#include "platform/cad/CadView.h"
#include "platform/cad/tests/DxfInfo.h"
#include "platform/forms/InputBoxes.h"
#include "platform/testsupport/Pictures.h"
#include "platform/testsupport/RenderCheck.h"
#include "platform/forms/Utf8.h"

namespace {

using Dlg = DlgExportCAD::Dialog;

int FitCase(int m) {
  const auto& cases = autolayout::Results().run.cases;
  for (size_t i = 0; i < cases.size(); ++i)
    if (cases[i].kekka.ErrNo == 0 && cases[i].han.IsFit && cases[i].m == m) return static_cast<int>(i);
  return -1;
}

// The data-exchange menu: Enter presses the button that has the focus.
TEST(DataExchangeMenu, EnterPressesTheFocusedButton) {
  DlgXML d;
  d.show();
  d.CmdTovraVEK->setFocus();
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(d.CmdTovraVEK, &enter);
  EXPECT_EQ(d.Result(), 2);
  EXPECT_FALSE(d.isVisible());
}

struct CadExport : Runner {
  // Opens the dialog through "データ互換" and its CAD item, runs act on it,
  // then closes it with "閉じる".
  void WithDialog(const std::function<void(Dlg*)>& act) {
    ft::OnNextModal([](QWidget* d) {
      auto* m = qobject_cast<DlgXML*>(d);
      ASSERT_NE(m, nullptr);
      for (QPushButton* b : {m->CmdXML[0], m->CmdXML[1], m->FileMenuCADImport}) {
        EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
        EXPECT_NE(b->toolTip(), QString::fromUtf8("この機能はまだ利用できません。"));
      }
      ASSERT_TRUE(m->CmdZEMRA5->isEnabled());
      m->CmdZEMRA5->click();
    });
    ft::OnNextModal([act](QWidget* d) {
      auto* x = qobject_cast<Dlg*>(d);
      ASSERT_NE(x, nullptr);
      EXPECT_EQ(x->windowTitle(), QString::fromUtf8("CADへ書出し"));
      act(x);
      if (x->isVisible()) x->CancelButton->click();
    });
    w->PmFBPlimoFile_Click();
  }
  const cad::Drawing& Sheet() { return w->ZE5.Model(); }
  // The sample's automatic calculation, its fourth fitting case shown in
  // the cross-section window.
  bool ShowSampleCase() {
    RunFlowStep2(Close);
    const int k = FitCase(4);
    if (k < 0) return false;
    w->Index_Set(k);
    return true;
  }
  const cad::Layer* LayerNamed(const std::string& name) {
    for (const auto& l : Sheet().layers)
      if (l.name2 == name) return &l;
    return nullptr;
  }
  std::vector<const cad::Shape*> On(const std::string& layer, cad::ShapeKind kind) {
    std::vector<const cad::Shape*> out;
    const cad::Layer* l = LayerNamed(layer);
    if (!l) return out;
    for (const auto& s : Sheet().shapes)
      if (s.layer == l->number && s.kind == kind) out.push_back(&s);
    return out;
  }
  bool HasText(const std::string& t) {
    for (const auto& s : Sheet().shapes)
      if (s.kind == cad::ShapeKind::Text && s.text == t) return true;
    return false;
  }
  double MeanX(const std::string& layer) {
    const auto texts = On(layer, cad::ShapeKind::Text);
    double sum = 0;
    for (const auto* s : texts) sum += s->points.at(0).x;
    return texts.empty() ? 0 : sum / static_cast<double>(texts.size());
  }
};


TEST_F(CadExport, LayerGridListsAndDefaults) {
  WithDialog([&](Dlg* x) {
    const auto& st = cadent::SheetState();
    ASSERT_EQ(x->SprdList->MaxRows(), 22);
    EXPECT_EQ(x->SprdList->GetText(1, 0), "出力");
    EXPECT_EQ(x->SprdList->GetText(5, 0), "線太さ");
    EXPECT_EQ(x->SprdList->GetText(2, 1), "地形線");
    EXPECT_EQ(x->SprdList->GetText(3, 1), "D-BGD");
    EXPECT_EQ(x->SprdList->GetText(2, 22), "図枠");
    EXPECT_EQ(x->SprdList->GetText(5, 22), "1.40");
    for (int r = 1; r <= 22; ++r)
      EXPECT_EQ(x->SprdList->GetText(1, r), r == 14 || r == 18 || r == 20 ? "0" : "1") << r;
    EXPECT_EQ(st.CADLayerOutflag[13], 0);
    // Paper and scale lists.
    const char* papers[5] = {"A0 1189 × 841", "A1 841 × 594", "A2 594 × 420", "A3 420 × 297", "A4 297 × 210"};
    ASSERT_EQ(x->CmbPaperSize->count(), 5);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(x->CmbPaperSize->itemText(i), QString::fromUtf8(papers[i]));
    EXPECT_EQ(x->CmbPaperSize->currentIndex(), 1);
    const char* scales[5] = {"1:1000", "1:500", "1:200", "1:100", "1:50"};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(x->CmbScale->itemText(i), QString::fromUtf8(scales[i]));
    EXPECT_EQ(x->CmbScale->currentIndex(), 3);
    // DL automatic, the box disabled; both tables left; metres.
    EXPECT_TRUE(x->ChkAutoDL->isChecked());
    EXPECT_FALSE(x->imNDL->isEnabled());
    EXPECT_EQ(x->imNDL->ValueOr(-1), DlgExportCAD::GetAutoDL(terrain::State()));
    EXPECT_TRUE(x->OptTable[0]->isChecked());
    EXPECT_TRUE(x->OptTableResult[0]->isChecked());
    EXPECT_TRUE(x->OptionDxfUnitMeter->isChecked());
    EXPECT_EQ(x->imTTitle->text(), QString::fromUtf8("標準断面図（No.12）"));
    // The first composition: A1 at 1:100, the rows' layers.
    EXPECT_EQ(Sheet().paper.index, 1);
    EXPECT_EQ(Sheet().scale, 100);
    EXPECT_NE(LayerNamed("D-BGD"), nullptr);
    EXPECT_EQ(x->LastComposeError(), "");

    // The soil-table row's box shows the soil note; 全ON shows it, 全OFF hides it.
    EXPECT_FALSE(x->LblComment->isVisible());
    x->SprdList->SetText(1, 18, "1");
    emit x->SprdList->ButtonClicked(1, 18, 1);
    EXPECT_TRUE(x->LblComment->isVisible());
    EXPECT_EQ(st.CADLayerOutflag[17], 1);
    x->SprdList->SetText(1, 18, "0");
    emit x->SprdList->ButtonClicked(1, 18, 0);
    EXPECT_FALSE(x->LblComment->isVisible());
    x->CmdON->click();
    EXPECT_TRUE(x->LblComment->isVisible());
    for (int r = 1; r <= 22; ++r) EXPECT_EQ(x->SprdList->GetText(1, r), "1");
    x->CmdOFF->click();
    EXPECT_FALSE(x->LblComment->isVisible());
    EXPECT_EQ(st.CADLayerOutflag[0], 0);
    EXPECT_TRUE(On("D-BGD", cad::ShapeKind::Polyline).empty());

    // A layer renamed and recoloured in the grid reaches the sheet.
    x->CmdDefault->click();
    x->SprdList->SetText(3, 1, "GROUND");
    ft::OnNextModal([](QWidget* d) {
      auto* c = qobject_cast<QColorDialog*>(d);
      ASSERT_NE(c, nullptr);
      c->setCurrentColor(QColor(255, 0, 0));
      c->accept();
    });
    emit x->SprdList->DblClick(4, 1);
    const cad::Layer* g = LayerNamed("GROUND");
    ASSERT_NE(g, nullptr);
    ASSERT_GE(g->lineType, 0);
    EXPECT_EQ(Sheet().lineTypes[static_cast<size_t>(g->lineType)].colorA, 0x0000FF);
    EXPECT_FALSE(On("GROUND", cad::ShapeKind::Polyline).empty());
    // The colour chooser cancelled: the colour stays, the sheet is composed again.
    const int before = x->Compositions();
    ft::OnNextModal([](QWidget* d) { qobject_cast<QDialog*>(d)->reject(); });
    emit x->SprdList->DblClick(4, 1);
    EXPECT_EQ(x->Compositions(), before + 1);
    x->SprdList->SetCol(4), x->SprdList->SetRow(1);
    EXPECT_EQ(x->SprdList->BackColor(), 0x0000FF);
    // Another column does nothing.
    emit x->SprdList->DblClick(3, 1);
    EXPECT_EQ(x->Compositions(), before + 1);
    // 規定値 puts the default rows back.
    x->CmdDefault->click();
    EXPECT_EQ(x->SprdList->GetText(3, 1), "D-BGD");
    EXPECT_EQ(LayerNamed("GROUND"), nullptr);
    EXPECT_EQ(forms::testing::NotShownWhole(x).join(QStringLiteral(" | ")).toStdString(), "");
    EXPECT_TRUE(testsupport::RenderPicture(x, "dialog.png"));
  });
  // The preview's sheet file is gone once the dialog has closed.
  EXPECT_FALSE(std::filesystem::exists(DlgExportCAD::PreviewSheetPath()));
  EXPECT_EQ(script.Unused(), "");
}

TEST_F(CadExport, PaperSizesAndScales) {
  WithDialog([&](Dlg* x) {
    for (int16_t i = 0; i <= 4; ++i) {
      x->CmbPaperSize->setCurrentIndex(i);
      emit x->CmbPaperSize->activated(i);
      EXPECT_EQ(Sheet().paper.index, i);
      EXPECT_DOUBLE_EQ(Sheet().paper.halfW, basZemra5ocx::GetPaperWidth(i) / 2.0);
      EXPECT_DOUBLE_EQ(Sheet().paper.halfH, basZemra5ocx::GetPaperHeight(i) / 2.0);
    }
    const int32_t denominators[5] = {1000, 500, 200, 100, 50};
    for (int16_t i = 0; i <= 4; ++i) {
      x->CmbScale->setCurrentIndex(i);
      emit x->CmbScale->activated(i);
      EXPECT_EQ(Sheet().scale, denominators[i]);
    }
    // The caption next to the title names paper and scale.
    x->CmdON->click();
    EXPECT_TRUE(HasText("(A4)S=1:50"));
    x->OptionDxfUnitMilliMeter->click();
    EXPECT_EQ(Sheet().unitFactor, 1.0);
  });
}

// A second opening starts from the defaults again; only the title, part of
// the project, carries over.
TEST_F(CadExport, ReopeningResetsAllButTheTitle) {
  WithDialog([&](Dlg* x) {
    x->imTTitle->setText(QString::fromUtf8("断面図A"));
    x->CmbPaperSize->setCurrentIndex(0);
    emit x->CmbPaperSize->activated(0);
    x->OptTable[1]->click();
    x->ChkAutoDL->click();
    x->CmdON->click();
  });
  EXPECT_EQ(mdlMain::Project().CadTitle, "断面図A");
  WithDialog([&](Dlg* x) {
    EXPECT_EQ(x->imTTitle->text(), QString::fromUtf8("断面図A"));
    EXPECT_EQ(x->CmbPaperSize->currentIndex(), 1);
    EXPECT_TRUE(x->OptTable[0]->isChecked());
    EXPECT_TRUE(x->ChkAutoDL->isChecked());
    EXPECT_EQ(x->SprdList->GetText(1, 18), "0");
    EXPECT_FALSE(x->LblComment->isVisible());
    EXPECT_TRUE(HasText("断面図A"));
  });
}

// Enlarging moves the two buttons and the note and enlarges the preview by
// the same amounts; shrinking below the size at load snaps back.
TEST_F(CadExport, ResizeKeepsTheLayout) {
  WithDialog([&](Dlg* x) {
    x->showNormal();
    forms::DoEvents();
    const QSize size0 = x->size(), preview0 = x->CADOUT->size();
    const QPoint ok0 = x->OKButton->pos();
    const int note0 = x->LabelAnnotation->y();
    x->resize(size0 + QSize(120, 60));
    forms::DoEvents();
    const QSize d = x->size() - size0;
    EXPECT_EQ(d, QSize(120, 60));
    EXPECT_EQ(x->OKButton->pos(), ok0 + QPoint(d.width(), d.height()));
    EXPECT_EQ(x->CADOUT->size(), preview0 + d);
    EXPECT_EQ(x->LabelAnnotation->y(), note0 + d.height());
    // Shrunk far below: it snaps back to the size at load (which a
    // maximised show on a large screen may exceed), and no further.
    x->resize(QSize(200, 100));
    forms::DoEvents();
    const QSize floor = x->size();
    EXPECT_GT(floor.width(), 200);
    EXPECT_GT(floor.height(), 100);
    EXPECT_LE(floor.width(), size0.width());
    EXPECT_LE(floor.height(), size0.height());
    x->resize(floor - QSize(50, 50));
    forms::DoEvents();
    EXPECT_EQ(x->size(), floor);
  });
}

// Maximized, the controls are laid out for the size the window has, whatever
// size a resize event carries: a window manager that places the window and
// then maximizes it can reach the dialog as one event with the placed size
// while the dialog already has the maximized one, and none follows. A size
// below the one at load passing on the way is not fought either.
TEST_F(CadExport, AMaximizedDialogLaysOutForTheSizeItHas) {
  WithDialog([&](Dlg* x) {
    x->setWindowState(Qt::WindowMaximized);
    forms::DoEvents();
    const QSize given = x->size();
    const QSize normal = x->normalGeometry().size();
    if (given.width() <= normal.width() || given.height() <= normal.height())
      GTEST_SKIP() << "the screen is not larger than the dialog";
    const QPoint ok = x->OKButton->pos();
    const QSize preview = x->CADOUT->size();
    EXPECT_GT(ok.x(), normal.width() - x->OKButton->width() - 200);
    for (const QSize carried : {normal, QSize(200, 100)}) {
      QResizeEvent stale(carried, given);
      QApplication::sendEvent(x, &stale);
      forms::DoEvents();
      EXPECT_EQ(x->size(), given);
      EXPECT_TRUE(x->isMaximized());
      EXPECT_EQ(x->OKButton->pos(), ok) << carried.width() << "x" << carried.height();
      EXPECT_EQ(x->CADOUT->size(), preview) << carried.width() << "x" << carried.height();
    }
    // Restored, the layout follows the normal size again.
    x->showNormal();
    forms::DoEvents();
    EXPECT_EQ(x->OKButton->pos(), ok - QPoint(given.width() - x->width(), given.height() - x->height()));
  });
}

// It shows maximized: QDialog's centring while it shows would take the
// state away and set it again, and the window showed at its normal size.
// Restored, it stands over the window it was asked from, on the screen.
TEST_F(CadExport, ShowsMaximizedOverItsOwner) {
  QRect normal;
  WithDialog([&](Dlg* x) {
    EXPECT_TRUE(x->isMaximized());
    x->showNormal();
    forms::DoEvents();
    normal = x->frameGeometry();
  });
  const QRect screen = w->screen()->availableGeometry();
  EXPECT_TRUE(screen.contains(normal)) << normal.x() << "," << normal.y();
  if (normal.left() > screen.left() && normal.right() < screen.right()) {
    EXPECT_LE(std::abs(normal.center().x() - w->frameGeometry().center().x()), 8);
  }
}

TEST_F(CadExport, DLMarksAndTablePositions) {
  WithDialog([&](Dlg* x) {
    x->CmdON->click();
    const double autoDL = DlgExportCAD::GetAutoDL(terrain::State());
    EXPECT_TRUE(HasText("DL = " + vb::Format(autoDL, "0.0")));
    EXPECT_EQ(On("D-BMK", cad::ShapeKind::Text).size(), 2u);
    // A DL of the user's.
    x->ChkAutoDL->click();
    EXPECT_TRUE(x->imNDL->isEnabled());
    x->imNDL->SetValue(95.5);
    emit x->imNDL->LostFocus();
    EXPECT_TRUE(HasText("DL = 95.5"));
    EXPECT_FALSE(HasText("DL = " + vb::Format(autoDL, "0.0")));
    // Back to automatic.
    x->ChkAutoDL->click();
    EXPECT_EQ(x->imNDL->ValueOr(0), autoDL);
    // Soil and result tables move to the right (the A1 sheet is 84.1 m wide at 1:100).
    // The paper may move as a whole to keep the section clear of the
    // tables, so a table is placed by where it stands against the title,
    // which moves with the paper.
    const auto onPaper = [&](const char* layer) { return MeanX(layer) - MeanX("D-TTL-TXT"); };
    ASSERT_FALSE(On("D-TTL-TXT", cad::ShapeKind::Text).empty());
    const double soilLeft = onPaper("D-MTR-TABLE"), resultLeft = onPaper("D-WORK-RESULT-LIST");
    ASSERT_FALSE(On("D-MTR-TABLE", cad::ShapeKind::Text).empty());
    ASSERT_FALSE(On("D-WORK-RESULT-LIST", cad::ShapeKind::Text).empty());
    x->OptTable[1]->click();
    EXPECT_GT(onPaper("D-MTR-TABLE"), soilLeft + 40);
    EXPECT_NEAR(onPaper("D-WORK-RESULT-LIST"), resultLeft, 1e-9);
    x->OptTableResult[1]->click();
    EXPECT_GT(onPaper("D-WORK-RESULT-LIST"), resultLeft + 40);
  });
}

TEST_F(CadExport, CancelRefusedFormatsAndAFailedWrite) {
  testsupport::TempDir out;
  WithDialog([&](Dlg* x) {
    // Cancel: nothing composed, shown or written; the dialog stays.
    const int before = x->Compositions();
    ft::ScriptFileDialog({std::nullopt});
    x->OKButton->click();
    EXPECT_EQ(x->Compositions(), before);
    EXPECT_TRUE(ft::ShownMsgBoxes().empty());
    EXPECT_TRUE(std::filesystem::is_empty(out.Path()));
    EXPECT_TRUE(x->isVisible());
    const auto& req = ft::ShownFileDialogs().back().request;
    // Only the formats written here are offered.
    EXPECT_EQ(req.filter, QString::fromUtf8("ZEMRA5ファイル (*.zmv)|*.zmv|DXFファイル (*.dxf)|*.dxf|"));
    // No default extension: a name typed without one is refused by name below.
    EXPECT_TRUE(req.defaultExt.isEmpty());
    // Formats chosen by name that are not written here: their message, no file.
    for (const char* name : {"sheet.dwg", "sheet.sfc", "sheet.p21", "sheet"}) {
      const auto path = out.Path() / name;
      ft::ScriptFileDialog({Q(path.string())});
      ft::ScriptMsgBox({0});
      x->OKButton->click();
      ASSERT_FALSE(ft::ShownMsgBoxes().empty());
      EXPECT_EQ(ft::ShownMsgBoxes().back().text, Q(cad::RefusalOf(cad::FormatOfPath(path.string())))) << name;
      EXPECT_FALSE(std::filesystem::exists(path)) << name;
    }
    EXPECT_TRUE(std::filesystem::is_empty(out.Path()));
    // A folder that cannot take the file: said, the dialog stays, the sheet is kept.
    testsupport::WriteAll(out.Path() / "file", "x");
    const auto bad = out.Path() / "file" / "sheet.dxf";
    ft::ScriptFileDialog({Q(bad.string())});
    ft::ScriptMsgBox({0});
    x->OKButton->click();
    EXPECT_TRUE(ft::ShownMsgBoxes().back().text.contains(QString::fromUtf8("sheet.dxf"))) << ft::ShownMsgBoxes().back().text.toStdString();
    EXPECT_EQ(ft::ShownMsgBoxes().back().icon, forms::vbExclamation);
    EXPECT_FALSE(Sheet().shapes.empty());
    // A second output works as the first.
    const auto good = out.Path() / "sheet.DXF";
    ft::ScriptFileDialog({Q(good.string())});
    ft::ScriptMsgBox({0});
    x->OKButton->click();
    EXPECT_EQ(ft::ShownMsgBoxes().back().text, QString::fromUtf8("CAD出力が完了しました。"));
    EXPECT_EQ(ft::ShownMsgBoxes().back().icon, forms::vbInformation);
    EXPECT_TRUE(std::filesystem::exists(good));
  });
  EXPECT_EQ(script.Unused(), "");
}

// A sheet written as ZMV is read back by the CAD import as it was composed:
// the same layers, line types and entities, and the import's layer lists
// offer the layers that hold entities.
TEST_F(CadExport, ZmvSheetIsReadBackByTheImport) {
  testsupport::TempDir out;
  const auto path = out.Path() / "sheet.zmv";
  cad::Drawing written;
  WithDialog([&](Dlg* x) {
    ft::ScriptFileDialog({Q(path.string())});
    ft::ScriptMsgBox({0});
    x->OKButton->click();
    EXPECT_EQ(ft::ShownMsgBoxes().back().text, QString::fromUtf8("CAD出力が完了しました。"));
    written = Sheet();
  });
  ASSERT_TRUE(std::filesystem::is_regular_file(path));
  ASSERT_FALSE(written.shapes.empty());
  cadimport::CadImporter importer;
  cadimport::CCadInsertDlg dlg(importer);
  ASSERT_TRUE(dlg.OpenFile(Q(path.string())));
  EXPECT_EQ(dlg.CadFile->Control().Model(), written);
  EXPECT_EQ(dlg.TxtScale->text(), QStringLiteral("1")) << "a ZMV sheet is in metres";
  std::set<std::string> withShapes;
  for (const cad::Shape& sh : written.shapes)
    for (const cad::Layer& l : written.layers)
      if (l.number == sh.layer) withShapes.insert(l.name2);
  std::set<std::string> offered;
  for (int i = 1; i < dlg.CmbLayer[0]->count(); ++i) offered.insert(dlg.CmbLayer[0]->itemText(i).toStdString());
  EXPECT_EQ(offered, withShapes);
  EXPECT_GT(offered.size(), 5u);
}

// A read-only folder: the write is refused with the reason and the file
// that was there keeps its bytes (run as a user that permissions bind).
TEST_F(CadExport, ReadOnlyFolderKeepsTheOldFile) {
  testsupport::TempDir out;
  WithDialog([&](Dlg*) {});
  ASSERT_FALSE(Sheet().shapes.empty());
  const auto dir = out.Path() / "ro";
  std::filesystem::create_directories(dir);
  const auto old = dir / "sheet.dxf";
  testsupport::WriteAll(old, "old bytes");
  ::chmod(dir.c_str(), 0555);
  ::chmod(out.Path().c_str(), 0777);
  cad::CadControl copy;
  copy.SetPaper(1, 1, 10, 0, 0);
  const int rc = testsupport::RunUnprivileged([&] {
    const int16_t r = w->ZE5.SaveFile(old.string());
    return r != 0 && !w->ZE5.LastError().empty() ? 0 : 1;
  });
  ::chmod(dir.c_str(), 0755);
  if (rc < 0) GTEST_SKIP() << "privileges cannot be dropped here";
  EXPECT_EQ(rc, 0);
  EXPECT_EQ(testsupport::ReadAll(old), "old bytes");
}

// The sample's layout case through the dialog to a DXF file, read back by
// ezdxf and drawn to a picture beside the dialog's own preview.
// The sample's section fills an A1 sheet at 1:100: the dialog says that it
// cannot clear the tables there; at 1:200 the paper is placed so that
// neither table nor the title covers it, and the note goes.
TEST_F(CadExport, SampleSheetKeepsItsTablesOffTheSectionWhereThePaperHoldsIt) {
  ASSERT_TRUE(ShowSampleCase());
  testsupport::TempDir out;
  const auto dxf = out.Path() / "sample-200.dxf";
  auto box = [&](const std::string& layer) {
    std::array<double, 4> b{1e9, 1e9, -1e9, -1e9};
    for (const cad::Shape& sh : Sheet().shapes)
      for (const cad::Layer& l : Sheet().layers)
        if (l.number == sh.layer && l.name2 == layer)
          for (const cad::Point& p : sh.points)
            b = {std::min(b[0], p.x), std::min(b[1], p.y), std::max(b[2], p.x), std::max(b[3], p.y)};
    return b;
  };
  auto overlaps = [](const std::array<double, 4>& a, const std::array<double, 4>& b) {
    return std::min(a[2], b[2]) > std::max(a[0], b[0]) && std::min(a[3], b[3]) > std::max(a[1], b[1]);
  };
  WithDialog([&](Dlg* x) {
    x->CmdON->click();  // every row, both tables on the left
    EXPECT_TRUE(x->LblFit->isVisibleTo(x)) << "the section fills the A1 sheet at 1:100";
    x->CmbScale->setCurrentIndex(2);
    emit x->CmbScale->activated(2);
    EXPECT_FALSE(x->LblFit->isVisibleTo(x));
    const auto ground = box("D-BGD"), slip = box(cadent::SheetState().CadLayerName2[4]);
    for (const char* table : {"D-MTR-TABLE", "D-WORK-RESULT-LIST"}) {
      EXPECT_FALSE(overlaps(box(table), ground)) << table;
      EXPECT_FALSE(overlaps(box(table), slip)) << table;
    }
    x->CADOUT->ZoomAll();
    EXPECT_TRUE(testsupport::RenderPicture(x->CADOUT, "preview_sample_200.png"));
    ft::ScriptFileDialog({Q(dxf.string())});
    ft::ScriptMsgBox({0});
    x->OKButton->click();
  });
  ASSERT_TRUE(std::filesystem::exists(dxf));
  const auto info = cadtest::ReadWithEzdxf(dxf.string(), testsupport::PicturePath("sheet_ezdxf_200.png").string());
  if (!info) GTEST_SKIP() << "no python with ezdxf";
  EXPECT_EQ(info->auditErrors, 0) << info->raw;
  EXPECT_EQ(info->recoverFixes, 0) << info->raw;
  EXPECT_EQ(info->recoverErrors, 0) << info->raw;
}

TEST_F(CadExport, SampleLayoutCaseExportedAndReadByEzdxf) {
  ASSERT_TRUE(ShowSampleCase());
  testsupport::TempDir out;
  const auto dxf = out.Path() / "sample.dxf";
  WithDialog([&](Dlg* x) {
    x->CmdON->click();
    x->CADOUT->ZoomAll();
    EXPECT_TRUE(testsupport::RenderPicture(x, "dialog_sample.png"));
    EXPECT_TRUE(testsupport::RenderPicture(x->CADOUT, "preview_sample.png"));
    ft::ScriptFileDialog({Q(dxf.string())});
    ft::ScriptMsgBox({0});
    x->OKButton->click();
    EXPECT_EQ(ft::ShownMsgBoxes().back().text, QString::fromUtf8("CAD出力が完了しました。"));
  });
  ASSERT_TRUE(std::filesystem::exists(dxf));
  EXPECT_FALSE(std::filesystem::exists(DlgExportCAD::PreviewSheetPath()));
  // Our own model: the case's anchors and tables are on their layers.
  EXPECT_FALSE(On("D-STR", cad::ShapeKind::Polyline).empty());
  EXPECT_FALSE(On("D-STR-HTXT", cad::ShapeKind::Text).empty() && On("D-STR-HTXT", cad::ShapeKind::Leader).empty());
  EXPECT_TRUE(HasText("アンカーの設計計算"));
  EXPECT_TRUE(HasText("土質定数"));
  EXPECT_TRUE(HasText("標準断面図（No.12）"));

  testsupport::KeepCopy(dxf, "sample.dxf");
  const auto info = cadtest::ReadWithEzdxf(dxf.string(), testsupport::PicturePath("sheet_ezdxf.png").string());
  if (!info) GTEST_SKIP() << "no python with ezdxf";
  EXPECT_EQ(info->auditErrors, 0) << info->raw;
  EXPECT_EQ(info->recoverFixes, 0) << info->raw;
  EXPECT_EQ(info->recoverErrors, 0) << info->raw;
  // Every layer row's layer is there, and each layer with shapes in the
  // model has entities in the file.
  for (int row = 0; row < cadent::kCadItems; ++row)
    EXPECT_TRUE(info->layers.count(cadent::SheetState().CadLayerName2[static_cast<size_t>(row)])) << row;
  std::set<int16_t> used;
  for (const auto& s : Sheet().shapes) used.insert(s.layer);
  for (const auto& l : Sheet().layers)
    if (used.count(l.number)) {
      EXPECT_TRUE(info->entities.count(l.name2)) << l.name2;
    }
  EXPECT_GT(info->entities.at("D-BGD").at("LWPOLYLINE"), 0);
  EXPECT_GT(info->entities.at("D-MTR-TABLE").at("TEXT"), 0);
  EXPECT_GT(info->entities.at("D-WORK-RESULT-LIST").at("TEXT"), 0);
  EXPECT_GT(info->entities.at("D-TTL").at("LWPOLYLINE"), 0);
  // Every text of the model, Japanese included, reads back the same.
  for (const auto& s : Sheet().shapes)
    if (s.kind == cad::ShapeKind::Text) {
      EXPECT_TRUE(info->HasText(s.text)) << s.text;
    }
  EXPECT_TRUE(info->HasText("アンカーの設計計算"));
  EXPECT_TRUE(info->HasText("土質定数"));
  EXPECT_TRUE(info->HasText("地層名"));
  EXPECT_EQ(info->header.at("$INSUNITS"), "6");

  // The case's dimensions and leaders as a reader measures them. Each anchor
  // has three aligned dimensions: head to bond start (E-F), the bond (F-T,
  // La = 5.5 m of the result table) and the whole (E-T = E-F + 5.5), along
  // the anchor at -30 degrees (alpha 30), 0.8 m, 0.8 m and 1.4 m off it.
  struct Dim {
    int kind;
    double len, x0, y0, x1, y1, x2, y2;
  };
  std::vector<Dim> dims;
  std::vector<std::vector<std::pair<double, double>>> leaders;
  std::istringstream raw(info->raw);
  for (std::string line; std::getline(raw, line);) {
    std::istringstream l(line);
    std::string tag, layer;
    l >> tag >> layer;
    char c;
    if (tag == "DIMGEOM") {
      Dim d{};
      l >> d.kind >> d.len >> d.x0 >> c >> d.y0 >> d.x1 >> c >> d.y1 >> d.x2 >> c >> d.y2;
      dims.push_back(d);
    } else if (tag == "LEADER") {
      leaders.emplace_back();
      for (double x, y; l >> x >> c >> y;) leaders.back().emplace_back(x, y);
    }
  }
  const auto same = [](double a, double b) { return std::fabs(a - b) < 1e-4; };
  int bonds = 0;
  for (const Dim& b : dims) {
    if (b.kind != 1 || !same(b.len, 5.5)) continue;
    ++bonds;
    const Dim* ef = nullptr;
    const Dim* et = nullptr;
    for (const Dim& d : dims)
      if (d.kind == 1 && same(d.x2, b.x1) && same(d.y2, b.y1)) ef = &d;
    ASSERT_TRUE(ef) << "no head-to-bond dimension ends where the bond begins";
    for (const Dim& d : dims)
      if (d.kind == 1 && same(d.x1, ef->x1) && same(d.y1, ef->y1) && same(d.x2, b.x2) && same(d.y2, b.y2)) et = &d;
    ASSERT_TRUE(et);
    EXPECT_NEAR(et->len, ef->len + 5.5, 1e-4);
    EXPECT_NEAR(std::hypot(et->x2 - et->x1, et->y2 - et->y1), et->len, 1e-4) << "measured along the anchor";
    EXPECT_NEAR(std::atan2(b.y2 - b.y1, b.x2 - b.x1) * 180 / M_PI, -30, 1e-3);
    // The dimension line's point off the measured end, perpendicular.
    for (auto [d, off] : {std::pair{ef, 0.8}, {&b, 0.8}, {et, 1.4}})
      EXPECT_NEAR(std::hypot(d->x0 - d->x2, d->y0 - d->y2), off, 1e-4);
  }
  EXPECT_EQ(bonds, 4) << info->raw;
  int angles = 0;
  for (const Dim& d : dims)
    if (d.kind == 5) {
      ++angles;
      EXPECT_NEAR(d.len, 30, 1e-4);
    }
  EXPECT_EQ(angles, 1);
  // Leaders: bend = mark + (h offsetX, v offsetY); stroke end x = mark x + h w,
  // w = Int(CInt(cp932 bytes / 2) x 0.5): the frame's text 34 bytes (w 8,
  // up-left 1.5 and 3), the scaffold's 20 bytes (w 5, up-left 2 and 2), the
  // anchors' 48 bytes (w 12, down-right 3 and 2 for four anchors).
  std::multiset<std::array<double, 3>> got;
  for (const auto& v : leaders) {
    ASSERT_EQ(v.size(), 3u);
    EXPECT_NEAR(v[2].second, v[1].second, 1e-6);
    got.insert({std::round((v[1].first - v[0].first) * 100) / 100, std::round((v[1].second - v[0].second) * 100) / 100,
                std::round((v[2].first - v[0].first) * 100) / 100});
  }
  EXPECT_EQ(got, (std::multiset<std::array<double, 3>>{{-1.5, 3, -8}, {-2, 2, -5}, {3, -2, 12}})) << info->raw;
}

// "mm単位": the same sheet a thousand times larger in file units, the paper
// sizes too: the anchors' bonds measure 5500, the tables' texts stand
// 2.5 mm x 100 = 250 high, the scaffold's dots are 2.5 mm x 100 apart.
TEST_F(CadExport, SampleLayoutCaseInMillimetres) {
  ASSERT_TRUE(ShowSampleCase());
  testsupport::TempDir out;
  const auto dxf = out.Path() / "sample-mm.dxf";
  WithDialog([&](Dlg* x) {
    x->OptionDxfUnitMilliMeter->click();
    x->CmdON->click();
    ft::ScriptFileDialog({Q(dxf.string())});
    ft::ScriptMsgBox({0});
    x->OKButton->click();
  });
  ASSERT_TRUE(std::filesystem::exists(dxf));
  const auto info = cadtest::ReadWithEzdxf(dxf.string());
  if (!info) GTEST_SKIP() << "no python with ezdxf";
  EXPECT_EQ(info->auditErrors, 0) << info->raw;
  EXPECT_EQ(info->header.at("$INSUNITS"), "4");
  int bonds = 0;
  for (const auto& d : info->dims) bonds += std::fabs(d.measured - 5500) < 1e-3;
  EXPECT_EQ(bonds, 4) << info->raw;
  ASSERT_TRUE(info->ltypes.count("DOT"));
  EXPECT_NEAR(info->ltypes.at("DOT").back(), -250, 1e-6);
  EXPECT_EQ(info->layers.at("D-STR-STR1").linetype, "DOT");
  EXPECT_NE(info->raw.find("TEXTH D-WORK-RESULT-LIST La=5.5m 250.000000"), std::string::npos) << info->raw;
}

// The scaffold on the cross-section: drawn while its box is ticked.
TEST_F(CadExport, ScaffoldDrawnWhenItsBoxIsTicked) {
  auto& cc = projectfile::Records().CondChoice;
  cc.IsAshiba = vb::vbTrue;
  if (cc.AshibaHaba == vb::kNotEnteredDbl) cc.AshibaHaba = 1.0;
  w->Form_Load();
  ASSERT_TRUE(w->ChkDrawAshiba->isVisibleTo(w.get()));
  EXPECT_TRUE(w->ChkDrawAshiba->isChecked());
  EXPECT_EQ(w->ChkDrawAshiba->toolTip(), QString::fromUtf8("足場の描画を行う"));
  RunFlowStep2(Close);
  const int k = FitCase(4);
  ASSERT_GE(k, 0);
  w->Index_Set(k);
  const size_t with = w->vsDraw1->Surface().Items().size();
  EXPECT_TRUE(testsupport::RenderPicture(w.get(), "scaffold_on.png"));
  w->ChkDrawAshiba->click();
  EXPECT_FALSE(w->ChkDrawAshiba->isChecked());
  const size_t without = w->vsDraw1->Surface().Items().size();
  EXPECT_GT(with, without);
  EXPECT_TRUE(testsupport::RenderPicture(w.get(), "scaffold_off.png"));
  // Without scaffolding work in the cost choices the box is not shown.
  cc.IsAshiba = 0;
  w->Form_Load();
  EXPECT_FALSE(w->ChkDrawAshiba->isVisibleTo(w.get()));
}

}  // namespace
