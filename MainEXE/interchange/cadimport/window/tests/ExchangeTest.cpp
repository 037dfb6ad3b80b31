// The data-exchange menu of the cross-section window on the sample project:
// the common terrain XML saved and read back into a new project, damaged
// files refused with nothing changed, and a CAD survey imported through
// "CADから挿入" with its layers chosen and its coordinates corrected.
#include "MainEXE/autolayout/window/tests/RunnerFixture.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QRadioButton>
#include <cstring>
#include <fstream>
#include <memory>

#include <sys/stat.h>

#include "MainEXE/interchange/TikeiXml.h"
#include "MainEXE/interchange/cadimport/tests/Survey.h"
#include "MainEXE/interchange/cadimport/window/CadInsertDlg.h"
#include "MainEXE/terrain/TerrainData.h"
#include "MainEXE/terrain/window/DlgXML.h"
#include "platform/cad/CadView.h"
#include "platform/draw/DrawView.h"
#include "platform/testsupport/Pictures.h"
#include "platform/testsupport/RenderCheck.h"
#include "platform/forms/Utf8.h"

namespace {

using cadimport::CCadInsertDlg;


struct Exchange : Runner {
  testsupport::TempDir dir;
  // Picks item name of "データ互換".
  void Menu(const char* item) {
    ft::OnNextModal([item](QWidget* d) {
      auto* m = qobject_cast<DlgXML*>(d);
      ASSERT_NE(m, nullptr);
      ft::Click(m, item);
    });
  }
  std::string Path(const char* name) { return (dir.Path() / name).string(); }
  void SaveXml(const std::string& path) {
    Menu("CmdXML(1)");
    ft::ScriptFileDialog({Q(path)});
    w->PmFBPlimoFile_Click();
  }
  void ReadXml(const std::string& path, std::vector<int> answers) {
    Menu("CmdXML(0)");
    ft::ScriptFileDialog({Q(path)});
    ft::ScriptMsgBox(std::move(answers));
    w->PmFBPlimoFile_Click();
  }
  static std::vector<std::string> Messages() {
    std::vector<std::string> out;
    for (const auto& m : ft::ShownMsgBoxes()) out.push_back(m.text.toStdString());
    return out;
  }
};

// What the cross-section holds that the file carries.
struct Snapshot {
  std::unique_ptr<TerrainData> t = std::make_unique<TerrainData>();
  std::string dist, line, note;
  static Snapshot Take() {
    Snapshot s;
    const TerrainData& t = terrain::State();
    for (int l = 0; l < kSavedLines; ++l) {
      s.t->TikeiZahyouCount[l] = t.TikeiZahyouCount[l];
      s.t->TikeiZahyou[l] = t.TikeiZahyou[l];
    }
    s.t->SuberiPointType = t.SuberiPointType;
    s.t->TeityakuPointType = t.TeityakuPointType;
    s.t->TisouDoshituNo = t.TisouDoshituNo;
    s.t->HyoujiHani = t.HyoujiHani;
    const typANCINF& a = mdlMain::Project().MainAncInf;
    s.dist = a.strDistName, s.line = a.strLineName, s.note = a.strNote;
    return s;
  }
  void ExpectSame(const Snapshot& o) const {
    for (int l = 0; l < kSavedLines; ++l) {
      ASSERT_EQ(t->TikeiZahyouCount[l], o.t->TikeiZahyouCount[l]) << "line " << l;
      for (int i = 0; i < t->TikeiZahyouCount[l]; ++i) {
        EXPECT_EQ(t->TikeiZahyou[l][i].X, o.t->TikeiZahyou[l][i].X) << l << " " << i;
        EXPECT_EQ(t->TikeiZahyou[l][i].Y, o.t->TikeiZahyou[l][i].Y) << l << " " << i;
      }
    }
    EXPECT_EQ(t->SuberiPointType, o.t->SuberiPointType);
    EXPECT_EQ(t->TeityakuPointType, o.t->TeityakuPointType);
    EXPECT_EQ(t->TisouDoshituNo, o.t->TisouDoshituNo);
    EXPECT_EQ(t->HyoujiHani.Xmin, o.t->HyoujiHani.Xmin);
    EXPECT_EQ(t->HyoujiHani.Xmax, o.t->HyoujiHani.Xmax);
    EXPECT_EQ(t->HyoujiHani.Ymin, o.t->HyoujiHani.Ymin);
    EXPECT_EQ(t->HyoujiHani.Ymax, o.t->HyoujiHani.Ymax);
    EXPECT_EQ(t->HyoujiHani.GridX, o.t->HyoujiHani.GridX);
    EXPECT_EQ(t->HyoujiHani.GridY, o.t->HyoujiHani.GridY);
    EXPECT_EQ(dist, o.dist);
    EXPECT_EQ(line, o.line);
    EXPECT_EQ(note, o.note);
  }
};

TEST_F(Exchange, TerrainXmlOfTheSampleReadBackIntoANewProjectIdentical) {
  const std::string path = Path("sample.xml");
  w->Tisou_Ninshiki(true);
  const Snapshot before = Snapshot::Take();
  ASSERT_GT(before.t->TikeiZahyouCount[0], 0);
  SaveXml(path);
  ASSERT_TRUE(std::filesystem::exists(path));
  ASSERT_EQ(ft::ShownFileDialogs().back().request.title, Q("名前を付けてファイルを保存"));
  EXPECT_EQ(ft::ShownFileDialogs().back().request.filter, Q("Plimo共通地形データ(XML形式) (*.xml)|*.xml|"));

  // A new project, then the file read into it.
  std::array<std::string, 3> genba;
  ResetProjectToNew();
  w->Form_Load();
  ASSERT_EQ(terrain::State().TikeiZahyouCount[0], 0);
  w->hooks.SetGenba = [&](const std::array<std::string, 3>& t) { genba = t; };
  ReadXml(path, {forms::vbOK});
  EXPECT_EQ(Messages(), std::vector<std::string>{"現在表示している地形データが消去されます。よろしいですか？"});
  EXPECT_EQ(ft::ShownFileDialogs().back().request.title, Q("ファイルを開く"));
  const Snapshot after = Snapshot::Take();
  after.ExpectSame(before);
  EXPECT_EQ(genba, (std::array<std::string, 3>{before.dist, before.line, before.note}));
  EXPECT_GT(terrain::State().TisouCount, 0) << "the strata are recognised again";
  EXPECT_TRUE(testsupport::RenderPicture(w.get(), "xml_read_back.png"));
}

TEST_F(Exchange, DamagedOrEntityLadenXmlRefusedWithNothingChanged) {
  const std::string good = Path("good.xml");
  SaveXml(good);
  std::string bytes;
  {
    std::ifstream in(good, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), {});
  }
  auto write = [&](const char* name, const std::string& b) {
    std::ofstream(Path(name), std::ios::binary) << b;
    return Path(name);
  };
  std::string badVertex = bytes;
  const size_t v = badVertex.find("<VERTEX>0,");
  ASSERT_NE(v, std::string::npos);
  badVertex.replace(v, 10, "<VERTEX>0,x");
  std::string many = bytes;
  const size_t s = many.find("<SHAPE>");
  ASSERT_NE(s, std::string::npos);
  std::string nums;
  for (int i = 0; i < 401; ++i) nums += "<VERTEX_NUM>0</VERTEX_NUM>";
  many.insert(s + 7, nums);
  const std::string failed = "Plimo共通地形XMLファイルの読込みに失敗しました。";
  struct Row {
    std::string name, path;
    std::vector<int> answers;  // the question is asked only after the check
    std::string message;
  };
  const std::vector<Row> rows = {
      {"cut short", write("cut.xml", bytes.substr(0, bytes.size() / 2)), {forms::vbOK}, ""},
      {"entities", write("ent.xml", R"(<?xml version="1.0"?><!DOCTYPE r [<!ENTITY e SYSTEM "file:///etc/hostname">]><r>&e;</r>)"),
       {forms::vbOK}, ""},
      {"401 points", write("many.xml", many), {forms::vbOK}, "Plimo共通地形XMLファイルの座標点が400点を超えているため、読み込みできません。"},
      {"vertex not a number", write("vertex.xml", badVertex), {forms::vbOK, forms::vbOK}, failed},
      {"question cancelled", good, {forms::vbCancel}, ""},
  };
  // Something to lose: a changed ground point.
  terrain::State().TikeiZahyou[0][0].X += 0.5;
  const Snapshot before = Snapshot::Take();
  // Cancelled file dialogs: nothing read, nothing written, no message.
  ft::ResetMsgBox();
  Menu("CmdXML(0)");
  ft::ScriptFileDialog({std::nullopt});
  w->PmFBPlimoFile_Click();
  Menu("CmdXML(1)");
  ft::ScriptFileDialog({std::nullopt});
  w->PmFBPlimoFile_Click();
  EXPECT_TRUE(Messages().empty());
  Snapshot::Take().ExpectSame(before);
  for (const Row& r : rows) {
    ft::ResetMsgBox();
    ReadXml(r.path, r.answers);
    const auto m = Messages();
    ASSERT_FALSE(m.empty()) << r.name;
    if (!r.message.empty()) { EXPECT_EQ(m.back(), r.message) << r.name; }
    if (r.name == "vertex not a number") { EXPECT_EQ(m.front(), "現在表示している地形データが消去されます。よろしいですか？"); }
    Snapshot::Take().ExpectSame(before);
  }
}

struct CadImport : Exchange {
  // Runs "CAD読み込み", acts on the dialog, answers the question.
  void Import(const std::function<void(CCadInsertDlg*)>& act, std::vector<int> answers = {forms::vbOK}) {
    Menu("FileMenuCADImport");
    ft::OnNextModal([act](QWidget* d) {
      auto* x = qobject_cast<CCadInsertDlg*>(d);
      ASSERT_NE(x, nullptr);
      EXPECT_EQ(x->windowTitle(), QString::fromUtf8("CADから挿入"));
      act(x);
      if (x->isVisible()) x->CmdCancel->click();
    });
    if (!answers.empty()) ft::ScriptMsgBox(std::move(answers));
    w->PmFBPlimoFile_Click();
  }
  static void Choose(CCadInsertDlg* x, int role, const char* layer) {
    const int i = x->CmbLayer[role]->findText(QString::fromUtf8(layer));
    ASSERT_GE(i, 0) << layer;
    x->CmbLayer[role]->setCurrentIndex(i);
  }
};

TEST_F(CadImport, SurveyImportedWithLayerChoiceAndCorrection) {
  auto survey = surveytest::EzdxfSurvey(dir.Path());
  if (!survey) survey = surveytest::OurSurvey(dir.Path());
  Import([&](CCadInsertDlg* x) {
    // The roles the cross-section takes; water level and original hidden.
    EXPECT_TRUE(x->CmbLayer[0]->isVisibleTo(x));
    EXPECT_FALSE(x->CmbLayer[2]->isVisibleTo(x));
    EXPECT_FALSE(x->CmbLayer[4]->isVisibleTo(x));
    EXPECT_FALSE(x->FraBottom->isVisibleTo(x));
    EXPECT_EQ(x->LblLayer[3]->text(), QString::fromUtf8("すべり面"));
    ft::ScriptFileDialog({Q(*survey)});
    x->CmdOpenFile->click();
    const auto& shown = ft::ShownFileDialogs().back().request;
    // The program offers every file type (flags 6 and 7); only those read here are listed.
    EXPECT_EQ(shown.filter, QString::fromUtf8("ZEMRA5 ﾌｧｲﾙ(*.zmv)|*.zmv|DXF ﾌｧｲﾙ(*.dxf)|*.dxf|全てのﾌｧｲﾙ(*.*)|*.*||"));
    EXPECT_EQ(shown.defaultExt, "zmv") << "the reader's own when the program sets none";
    EXPECT_EQ(shown.fileName, "*.zmv");
    ASSERT_EQ(x->CmbLayer[0]->count(), 7) << "(未設定) and the six layers";
    EXPECT_EQ(x->CmbLayer[0]->itemText(0), QString::fromUtf8("(未設定)"));
    EXPECT_EQ(x->TxtScale->text(), "1") << "the file says it is in millimetres, read as metres";
    EXPECT_TRUE(x->FraPreview->Last().blank);
    Choose(x, 0, "GL");
    Choose(x, 1, "STRATA");
    Choose(x, 3, "SLIP");
    EXPECT_EQ(x->GrdRead->GetText(1, 1), "0.0000");
    EXPECT_EQ(x->GrdRead->GetText(1, 2), "70.0000");
    EXPECT_EQ(x->GrdRead->GetText(1, 3), "70.0000");
    EXPECT_EQ(x->GrdRead->GetText(2, 3), "20.0000");
    // Half the size, the left end moved to (100, 50).
    x->SpnScale->stepDown();
    EXPECT_EQ(x->TxtScale->text(), "0.1");
    x->TxtScale->setText("0.5");
    x->OnScaleKillFocus();
    EXPECT_EQ(x->GrdCorrected->GetText(1, 2), "35.0000");
    x->ChkMove->setChecked(true);
    EXPECT_TRUE(x->OptLeft->isEnabled());
    x->GrdMoved->SetText(1, 1, "100");
    x->GrdMoved->SetText(2, 1, "50");
    x->OnMovedGridChange();
    EXPECT_EQ(x->GrdMoved->GetText(1, 2), "135.0000");
    EXPECT_EQ(x->GrdMoved->GetText(2, 2), "40.0000");
    x->FraPreview->grab();
    EXPECT_FALSE(x->FraPreview->Last().blank);
    EXPECT_TRUE(testsupport::RenderPicture(x, "cad_insert_dialog.png"));
    x->CmdOK->click();
  });
  const TerrainData& t = terrain::State();
  auto expect = [&](int line, std::vector<surveytest::Pt> want) {
    ASSERT_EQ(t.TikeiZahyouCount[line], static_cast<int16_t>(want.size())) << line;
    for (size_t i = 0; i < want.size(); ++i) {
      EXPECT_NEAR(t.TikeiZahyou[line][i].X, want[i].x, 0.0005) << line << " " << i;
      EXPECT_NEAR(t.TikeiZahyou[line][i].Y, want[i].y, 0.0005) << line << " " << i;
    }
  };
  auto moved = [](std::vector<surveytest::Pt> p) {
    for (auto& q : p) q = {0.5 * q.x + 100, 0.5 * (q.y - 30) + 50};
    return p;
  };
  expect(0, moved({{0, 30}, {20, 30}, {40, 10}, {70, 10}}));
  expect(3, moved({{0, 25}, {70, 5}}));
  expect(4, moved({{0, 20}, {70, 0}}));
  expect(5, {});
  expect(1, moved(surveytest::SlipPoints()));
  const auto styles = surveytest::SlipStyles();
  for (size_t i = 0; i < styles.size(); ++i) EXPECT_EQ(t.SuberiPointType[i], styles[i]) << i;
  // X 100..135 -> 100..145 -> 100..150; Y 35..50 -> 25..70 -> 20..70.
  EXPECT_EQ(t.HyoujiHani.Xmin, 100);
  EXPECT_EQ(t.HyoujiHani.Xmax, 150);
  EXPECT_EQ(t.HyoujiHani.Ymin, 20);
  EXPECT_EQ(t.HyoujiHani.Ymax, 70);
  EXPECT_GT(t.TisouCount, 0) << "the strata are recognised";
  // The view ends on the strata picture: the recognised polygons, not the
  // coordinate lines drawn over again.
  int polygons = 0;
  for (const draw::Item& i : w->vsDraw1->Surface().Items()) polygons += i.kind == draw::ItemKind::Polygon;
  EXPECT_EQ(polygons, t.TisouCount);
  EXPECT_TRUE(testsupport::RenderPicture(w.get(), "cad_imported.png"));
}

TEST_F(CadImport, RefusalsAndLimitsLeaveTheCrossSection) {
  const Snapshot before = Snapshot::Take();
  std::ofstream(Path("plan.dwg")) << "AC1027";
  std::ofstream(Path("plan.zmv")) << "x";
  std::ofstream(Path("broken.dxf")) << "0\nSECTION\n2\nENTITIES\n0\nLINE\n";
  ASSERT_EQ(::mkfifo(Path("pipe.dxf").c_str(), 0600), 0);
  // Each refusal keeps the dialog open; it is cancelled at the end.
  struct Row {
    std::string path, message;
  };
  const std::vector<Row> rows = {
      {Path("none.dxf"), "ファイルが見つかりませんでした。"},
      {Path("plan.dwg"), "DWG形式（*.dwg）のファイルはこのバージョンでは読み込めません。DXF形式（*.dxf）で保存したファイルを選んでください。"},
      {Path("plan.zmv"), "図面ファイルではありません。"},  // read as ours, and refused as damaged
  };
  std::vector<int> oks(rows.size() + 2, forms::vbOK);
  Import(
      [&](CCadInsertDlg* x) {
        for (const Row& r : rows) {
          EXPECT_FALSE(x->OpenFile(Q(r.path))) << r.path;
          EXPECT_EQ(Messages().back(), r.message);
          EXPECT_EQ(ft::ShownMsgBoxes().back().title, QString::fromUtf8("CADファイル読み込み"));
        }
        EXPECT_FALSE(x->OpenFile(Q(Path("broken.dxf"))));
        EXPECT_EQ(Messages().back().rfind("DXFファイルを読み込めません", 0), 0u) << Messages().back();
        // a pipe without a writer is refused, not waited for
        EXPECT_FALSE(x->OpenFile(Q(Path("pipe.dxf"))));
        EXPECT_EQ(Messages().back().rfind("DXFファイルを読み込めません", 0), 0u) << Messages().back();
        EXPECT_EQ(x->CmbLayer[0]->count(), 0) << "no file was taken";
      },
      oks);
  Snapshot::Take().ExpectSame(before);

  // A ground line of 401 points: refused after the dialog, nothing changed.
  cad::CadControl c;
  c.NewDrawing();
  c.AddLayer(0, "GL", "GL");
  c.SetPropLayer(0);
  c.CreateLine();
  for (int i = 0; i < 401; ++i) c.AddPoint(i * 0.1, 10 + (i % 2) * 0.01);
  c.EntryShape();
  c.SetDxfUnitScale(1000);
  cad::WriteDxf(c.Model(), Path("long.dxf"));
  ft::ResetMsgBox();
  Import(
      [&](CCadInsertDlg* x) {
        ASSERT_TRUE(x->OpenFile(Q(Path("long.dxf"))));
        Choose(x, 0, "GL");
        x->CmdOK->click();
      },
      {forms::vbOK});
  EXPECT_EQ(Messages(), std::vector<std::string>{"CADデータ(地形)の座標点が400点を超えているため、読み込みできません。"});
  Snapshot::Take().ExpectSame(before);

  // Cancel at the question keeps everything as well.
  ft::ResetMsgBox();
  Import(
      [&](CCadInsertDlg* x) {
        ASSERT_TRUE(x->OpenFile(Q(surveytest::OurSurvey(dir.Path()))));
        Choose(x, 0, "GL");
        x->CmdOK->click();
      },
      {forms::vbCancel});
  EXPECT_EQ(Messages(), std::vector<std::string>{"現在表示している地形データが消去されます。よろしいですか？"});
  Snapshot::Take().ExpectSame(before);
}

}  // namespace

namespace {

// The dialog by itself: the factor's range, the spin, the bottom box and a
// second file.
TEST(CadInsertDialog, ScaleFieldSpinBottomAndASecondFile) {
  ft::ScriptSession script;
  testsupport::TempDir dir;
  const std::string ours = surveytest::OurSurvey(dir.Path());
  // A file without its unit: taken as millimetres.
  cad::CadControl c;
  c.NewDrawing();
  c.AddLayer(0, "L", "L");
  c.CreateLine();
  c.AddPoint(0, 0);
  c.AddPoint(1000, 500);
  c.EntryShape();
  std::string raw = cad::DxfText(c.Model());
  for (const char* key : {"$INSUNITS", "$USERR1"}) {
    const size_t at = raw.find(key);
    ASSERT_NE(at, std::string::npos);
    raw.replace(at, std::strlen(key), "$NOTHING");
  }
  const std::string mm = (dir.Path() / "mm.dxf").string();
  std::ofstream(mm, std::ios::binary) << raw;

  cadimport::CadImporter imp;
  cadimport::ImportResult result;
  ft::OnNextModal([&](QWidget* d) {
    auto* x = qobject_cast<CCadInsertDlg*>(d);
    ASSERT_NE(x, nullptr);
    EXPECT_TRUE(x->FraBottom->isVisibleTo(x));
    EXPECT_FALSE(x->TxtBottom->isEnabled()) << "the automatic bottom is on";
    x->ChkAutoBottom->setChecked(false);
    EXPECT_TRUE(x->TxtBottom->isEnabled());
    x->ChkAutoBottom->setChecked(true);
    EXPECT_FALSE(x->TxtBottom->isEnabled());
    EXPECT_FALSE(x->OptLeft->isEnabled()) << "the move is off";
    // Without a default extension the file dialog proposes ZMV; cancelled,
    // it changes nothing.
    ft::ScriptFileDialog({std::nullopt});
    x->CmdOpenFile->click();
    EXPECT_EQ(ft::ShownFileDialogs().back().request.defaultExt, "zmv");
    EXPECT_EQ(ft::ShownFileDialogs().back().request.fileName, "*.zmv");
    EXPECT_EQ(x->CmbLayer[0]->count(), 0);

    ASSERT_TRUE(x->OpenFile(Q(mm)));
    EXPECT_EQ(x->TxtScale->text(), "0.001");
    x->SpnScale->stepUp();
    EXPECT_EQ(x->TxtScale->text(), "0.01");
    // Factors outside 1e-8 .. 1e7 are refused and OK stays.
    ft::ScriptMsgBox({forms::vbOK, forms::vbOK});
    for (const char* bad : {"0", "2e7"}) {
      x->TxtScale->setText(bad);
      x->OnScaleKillFocus();
      EXPECT_EQ(ft::ShownMsgBoxes().back().text, QString::fromUtf8("補正倍率には 1e-08 から 1e+07 までの数値を入力してください。"));
    }
    EXPECT_EQ(imp.scaleFactor, 0.01);
    ft::ScriptMsgBox({forms::vbOK});
    x->CmdOK->click();
    EXPECT_TRUE(x->isVisible());
    x->TxtScale->setText("0.01");
    x->OnScaleKillFocus();
    x->CmbLayer[0]->setCurrentIndex(1);
    EXPECT_EQ(x->GrdCorrected->GetText(1, 2), "10.0000");
    EXPECT_EQ(x->GrdCorrected->GetText(2, 2), "5.0000");

    // A second file: every role back to "(未設定)", the ends unset, the move kept.
    x->ChkMove->setChecked(true);
    x->OptRight->setChecked(true);
    ASSERT_TRUE(x->OpenFile(Q(ours)));
    EXPECT_EQ(x->TxtScale->text(), "1");
    EXPECT_EQ(x->CmbLayer[0]->currentIndex(), 0);
    EXPECT_EQ(x->GrdRead->GetText(1, 1), "");
    EXPECT_TRUE(x->ChkMove->isChecked());
    EXPECT_TRUE(x->OptRight->isChecked());
    x->CmbLayer[0]->setCurrentIndex(x->CmbLayer[0]->findText("GL"));
    x->ChkMove->setChecked(false);
    // Enter moves on from a layer list and confirms only on OK.
    QApplication::setActiveWindow(x);
    x->CmbLayer[0]->setFocus();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(x, &enter);
    EXPECT_TRUE(x->isVisible());
    EXPECT_NE(x->focusWidget(), x->CmbLayer[0]);
    x->CmdOK->setFocus();
    ASSERT_EQ(x->focusWidget(), x->CmdOK);
    QApplication::sendEvent(x, &enter);
    EXPECT_FALSE(x->isVisible());
  });
  ASSERT_EQ(CCadInsertDlg::ShowForm(imp, result), 1);
  ASSERT_TRUE(result.terrain);
  EXPECT_EQ(result.terrain->size(), 4u);
  EXPECT_FALSE(result.slip);
  EXPECT_EQ(script.Unused(), "");
}

// A layer chosen while the factor field holds a refused value: the refusal
// is said, the factor keeps its last value, and the ends follow the layer
// just chosen, so that OK checks and converts the same lines.
TEST(CadInsertDialog, ALayerChosenWhileTheFactorIsRefusedStillGivesItsEnds) {
  ft::ScriptSession script;
  const std::string file =
      (testsupport::SourceDir() / "MainEXE/interchange/cadimport/tests/data/dxf-awkward-section.dxf").string();
  cadimport::CadImporter imp;
  imp.SetLimit(-9999.999, 9999.999, -9999.999, 9999.999);
  cadimport::ImportResult result;
  ft::OnNextModal([&](QWidget* d) {
    auto* x = qobject_cast<CCadInsertDlg*>(d);
    ASSERT_NE(x, nullptr);
    ASSERT_TRUE(x->OpenFile(Q(file)));
    ASSERT_EQ(x->TxtScale->text(), "0.001");
    // The far line first: 1e9 mm lies beyond the limits.
    x->CmbLayer[0]->setCurrentIndex(x->CmbLayer[0]->findText("FAR"));
    EXPECT_EQ(x->GrdCorrected->GetText(1, 1), "1000000.0000");
    x->TxtScale->setText("0");
    ft::ScriptMsgBox({forms::vbOK});
    x->CmbLayer[0]->setCurrentIndex(x->CmbLayer[0]->findText("GL"));
    EXPECT_EQ(ft::ShownMsgBoxes().back().text, QString::fromUtf8("補正倍率には 1e-08 から 1e+07 までの数値を入力してください。"));
    // The terrain's line from (60000, 12000) to (0, 20000) at 0.001.
    EXPECT_EQ(x->GrdRead->GetText(1, 2), "60000.0000");
    EXPECT_EQ(x->GrdCorrected->GetText(1, 2), "60.0000");
    EXPECT_EQ(x->GrdCorrected->GetText(2, 1), "20.0000");
    x->TxtScale->setText("0.001");
    x->CmdOK->setFocus();
    x->CmdOK->click();
    EXPECT_FALSE(x->isVisible()) << "the chosen line lies within the limits";
  });
  ASSERT_EQ(CCadInsertDlg::ShowForm(imp, result), 1);
  ASSERT_TRUE(result.terrain);
  EXPECT_EQ(result.terrain->x, (std::vector<double>{60, 0}));
  EXPECT_EQ(result.terrain->y, (std::vector<double>{12, 20}));
  EXPECT_EQ(script.Unused(), "");
}

// An arc of a whole turn ends a few 1e-16 below y = 0: the grids and the
// preview read 0, without a minus sign, and the preview says what it
// cannot show.
TEST(CadInsertDialog, EndsAHairBelowZeroReadZero) {
  ft::ScriptSession script;
  const std::string file =
      (testsupport::SourceDir() / "MainEXE/interchange/cadimport/tests/data/dxf-preview-overflow.dxf").string();
  cadimport::CadImporter imp;
  cadimport::ImportResult result;
  ft::OnNextModal([&](QWidget* d) {
    auto* x = qobject_cast<CCadInsertDlg*>(d);
    ASSERT_NE(x, nullptr);
    ASSERT_TRUE(x->OpenFile(Q(file)));
    x->CmbLayer[0]->setCurrentIndex(x->CmbLayer[0]->findText("A"));
    x->CmbLayer[1]->setCurrentIndex(x->CmbLayer[1]->findText("0"));
    for (forms::Grid* g : {x->GrdRead, x->GrdCorrected})
      for (int row : {1, 2}) EXPECT_EQ(g->GetText(2, row), "0.0000") << g->objectName().toStdString() << " " << row;
    const cadimport::Preview v = cadimport::DrawPreview(imp, 0, 0, 400, 300);
    for (const auto& t : v.texts) EXPECT_EQ(t.text.find('-'), std::string::npos) << t.text;
    EXPECT_EQ(v.notice, "プレビューの枠に収まらない図形が1つあるため、表示していません。");
    x->CmdCancel->click();
  });
  EXPECT_EQ(CCadInsertDlg::ShowForm(imp, result), 0);
}

// The factor field is the spin's buddy: its arrow keys step the factor as
// the spin's arrows do, from a factor typed and not yet left. Dragging the
// dialog larger widens the file's view, widens and heightens the preview
// and moves OK and Cancel with the lower right corner; back at its first
// size every control is where it was.
TEST(CadInsertDialog, ScaleArrowKeysAndResizing) {
  ft::ScriptSession script;
  testsupport::TempDir dir;
  const std::string ours = surveytest::OurSurvey(dir.Path());
  cadimport::CadImporter imp;
  CCadInsertDlg x(imp);
  x.show();
  ASSERT_TRUE(x.OpenFile(Q(ours)));
  ASSERT_EQ(x.TxtScale->text(), "1");
  auto press = [&](Qt::Key k) {
    QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier);
    QApplication::sendEvent(x.TxtScale, &e);
  };
  struct Step {
    const char* typed;
    Qt::Key key;
    const char* want;
  };
  // 5 lies between 10 and 1: up goes to the larger, down to the smaller.
  for (const Step& s : {Step{nullptr, Qt::Key_Up, "10"}, {nullptr, Qt::Key_Down, "1"}, {nullptr, Qt::Key_Down, "0.1"},
                        {"5", Qt::Key_Up, "10"}, {"5", Qt::Key_Down, "1"}}) {
    if (s.typed) x.TxtScale->setText(s.typed);
    press(s.key);
    EXPECT_EQ(x.TxtScale->text().toStdString(), s.want) << (s.typed ? s.typed : "") << " " << s.key;
    EXPECT_EQ(vb::CStr(imp.scaleFactor), s.want);
  }

  // Enter on a grid that edits no cell leaves the grid for the next
  // control; it never confirms the dialog.
  QApplication::setActiveWindow(&x);
  x.ChkMove->setChecked(true);
  for (forms::Grid* g : {x.GrdRead, x.GrdCorrected, x.GrdMoved}) {
    g->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), g);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(g, &enter);
    EXPECT_NE(QApplication::focusWidget(), g) << g->objectName().toStdString();
    EXPECT_TRUE(x.isVisible());
  }
  x.ChkMove->setChecked(false);

  QApplication::processEvents();
  const QSize first = x.size();
  EXPECT_EQ(x.minimumSize(), first);
  EXPECT_EQ(x.maximumSize(), QSize(1980, 1200));
  QWidget* const ws[] = {x.CadFile, x.FraPreview, x.CmdOK, x.CmdCancel, x.GrdRead, x.CmbLayer[0]};
  std::vector<QRect> before;
  for (QWidget* w : ws) before.push_back(w->geometry());
  x.resize(first + QSize(100, 50));
  QApplication::processEvents();
  EXPECT_EQ(x.CadFile->geometry(), before[0].adjusted(0, 0, 100, 0));
  EXPECT_EQ(x.FraPreview->geometry(), before[1].adjusted(0, 0, 100, 50));
  EXPECT_EQ(x.CmdOK->geometry(), before[2].translated(100, 50));
  EXPECT_EQ(x.CmdCancel->geometry(), before[3].translated(100, 50));
  EXPECT_EQ(x.GrdRead->geometry(), before[4]);
  EXPECT_EQ(x.CmbLayer[0]->geometry(), before[5]);
  x.resize(first);
  QApplication::processEvents();
  for (size_t i = 0; i < std::size(ws); ++i) EXPECT_EQ(ws[i]->geometry(), before[i]) << ws[i]->objectName().toStdString();
}

}  // namespace
