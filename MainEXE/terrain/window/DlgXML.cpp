/*
 * Lays out a modal menu in three framed groups plus a close button, and turns the button pressed
 * into a number for the caller. Each action button stores its code in result_ and accepts the
 * dialog, so nothing is read or written here. ShowForm places the dialog, runs it modally and
 * returns the stored code after the modal loop has ended.
 */
#include "MainEXE/terrain/window/DlgXML.h"

#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "platform/forms/Buttons.h"
#include "platform/forms/Twips.h"
#include "platform/forms/Utf8.h"

namespace {


}  // namespace

DlgXML::DlgXML(QWidget* owner) : FormDialog(owner) {
  setObjectName("DlgXML");
  setWindowTitle(Q("データ互換"));
  auto* v = new QVBoxLayout(this);
  // Every action button is made here, so that storing the code and accepting always go together.
  // The code is captured by value, since the connection outlives this call; a null hint leaves the
  // button without a tooltip.
  auto make = [this](QWidget* parent, const char* text, const char* name, int16_t code, const char* hint) {
    auto* b = new forms::CommandButton(Q(text), parent, QString::fromUtf8(name));
    b->setMinimumSize(160, 32);
    if (hint) b->setToolTip(Q(hint));
    connect(b, &QPushButton::clicked, this, [this, code] {
      result_ = code;
      accept();
    });
    return b;
  };
  auto* tov = new QGroupBox(Q("TovraVEK形式"), this);
  tov->setObjectName("FrameTovraVEK");
  auto* tl = new QHBoxLayout(tov);
  CmdTovraVEK = make(tov, "TovraVEK", "CmdTovraVEK", 2, "Plimoの安定計算ソフトTovraVEKからのデータ読み込みができます");
  tl->addWidget(CmdTovraVEK);
  v->addWidget(tov);

  auto* cadFrame = new QGroupBox(Q("CADデータ形式"), this);
  cadFrame->setObjectName("FrameCAD");
  auto* cl = new QHBoxLayout(cadFrame);
  FileMenuCADImport = make(cadFrame, "CAD読み込み", "FileMenuCADImport", 4, nullptr);
  CmdZEMRA5 = make(cadFrame, "CADへ書出し", "CmdZEMRA5", 3,
                   "ZMV形式（PlimoのCADソフト）、DXF形式、SXF形式（SFC,P21）で断面図データの書き出しができます");
  cl->addWidget(FileMenuCADImport);
  cl->addWidget(CmdZEMRA5);
  v->addWidget(cadFrame);

  auto* xml = new QGroupBox(Q("Plimo共通地形データ（XML形式）"), this);
  xml->setObjectName("FrameXML");
  auto* xl = new QVBoxLayout(xml);
  auto* xb = new QHBoxLayout;
  CmdXML[0] = make(xml, "読み込み", "CmdXML(0)", 0, nullptr);
  CmdXML[1] = make(xml, "保存", "CmdXML(1)", 1, nullptr);
  xb->addWidget(CmdXML[0]);
  xb->addWidget(CmdXML[1]);
  xl->addLayout(xb);
  xl->addWidget(new QLabel(Q("※Plimo（株）の共通地形データを操作します。"), xml));
  v->addWidget(xml);

  CmdClose = new forms::CommandButton(Q("閉じる"), this, QStringLiteral("CmdClose"));
  // Sets -1 although result_ starts with it, so the answer for closing does not rest on the
  // initial value.
  connect(CmdClose, &QPushButton::clicked, this, [this] {
    result_ = -1;
    reject();
  });
  v->addWidget(CmdClose, 0, Qt::AlignRight);

  SetFixedDialogStyle();
}

// The dialog lives on the stack, so its result has to be read before returning; the owner gets a
// plain number and no pointer to the dialog.
int16_t DlgXML::ShowForm(int32_t posLeft, int32_t posTop, QWidget* owner) {
  DlgXML dlg(owner);
  dlg.move(forms::TwipsToPixels(posLeft), forms::TwipsToPixels(posTop));
  forms::ExecModal(&dlg);
  return dlg.Result();
}
