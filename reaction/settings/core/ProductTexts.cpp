/*
 * Turns a reaction-body type number into the fixed texts, picture names and yes/no answers of the
 * product panel. The functions are lookups without shared state: each one switches on the type or
 * tests its range and returns its own value, so they can be called in any order and the caller
 * owns the result. A type without an entry gives empty texts or dashes instead of an error.
 * TypeTable takes two of its headings from ModelItems; apart from that the tables are independent,
 * so a new type or model has to be entered in each one it concerns.
 */
#include "reaction/settings/core/ProductTexts.h"

#include "reaction/model/HanRecords.h"

namespace hansetting {

// TypeTable reads items 0 and 1 of types 8 and 19 as row headings, so reordering those two lists
// relabels the size ranges, and shortening them would make it read past the end.
std::vector<std::string> ModelItems(int16_t type) {
  switch (type) {
    case 6: case 7: return {"クロス", "セミスクエア", "スクエア"};
    case 8: return {"N型", "WEB型"};
    case 11: return {"スクエア", "スクエア(RF受圧板)"};
    case 12: return {"クロス", "セミスクエア", "スクエア(全面緑化型)", "オクト(全面緑化型)"};
    case 13: return {"クロス", "セミスクエア", "スクエア", "スクエアミニ"};
    case 14: return {"クロス", "セミスクエア"};
    case 15: return {"ポリゴンタイプ", "スタータイプ"};
    case 16: return {"クロス[一体型]", "クロス[組立型]", "セミスクエア"};
    case 17: return {"クロス", "スクエア"};
    case 18: return {"クロス", "セミスクエア"};
    case 19: return {"Dタイプ", "DSタイプ"};
    case 22: return {"クロス", "スクエア"};
    case 23: return {"クロス", "セミスクエア"};
    // Types 0 to 5, 9, 10, 20, 21 and 24 end here, as does any unknown number, so a caller has to
    // test for an empty list before it indexes one.
    default: return {};
  }
}

std::string NijiPictureFile(int16_t type, int16_t model) {
  // Guards the model index: a negative index, or one past the end of the names, gives an empty
  // string instead of a read outside the list. For type 8, model 1 gives FITWEB型.bmp and model 2
  // gives "".
  auto pick = [&](std::initializer_list<const char*> names) -> std::string {
    if (model < 0 || static_cast<size_t>(model) >= names.size()) return {};
    return *(names.begin() + model);
  };
  switch (type) {
    // Types with a single picture bypass pick and ignore the model, so they return their file even
    // for a model of -1.
    case 5: return "ZIVOV.bmp";
    case 6: return pick({"PCクロス.bmp", "PCセミスクエア.bmp", "PCスクエア.bmp"});
    case 7: return pick({"PUCクロス.bmp", "PUCセミスクエア.bmp", "PUCスクエア.bmp"});
    case 8: return pick({"FITN型.bmp", "FITWEB型.bmp"});
    case 9: return "クロースビーム.bmp";
    case 10: return "KKE.bmp";
    case 11: return pick({"FFUクロス.bmp", "FFUスクエア.bmp", "FFUスクエアRF.bmp", "FFUスクエアFRC.bmp"});
    case 12: return pick({"KTBクロス.bmp", "KTBセミスクエア.bmp", "KTBスクエア.bmp", "KTBオクト.bmp"});
    case 13: return pick({"DCRクロス.bmp", "DCRセミスクエア.bmp", "DCRスクエア.bmp", "DCRスクエアミニ.bmp"});
    case 14: return pick({"ACRクロス.bmp", "ACRセミスクエア.bmp"});
    case 15: return pick({"GETポリゴン.bmp", "GETスター.bmp"});
    case 16: return pick({"KALクロス.bmp", "KALクロス組立.bmp", "KALセミスクエア.bmp"});
    case 17: return pick({"RCCクロス.bmp", "RCCスクエア.bmp"});
    case 18: return pick({"KITクロス.bmp", "KITセミスクエア.bmp"});
    case 19: return pick({"DSCD.bmp", "DSCDS.bmp"});
    case 20: return "アンカーパネル.bmp";
    case 21: return "AS.bmp";
    case 22: return pick({"ASRCクロス.bmp", "ASRCスクエア.bmp"});
    case 23: return pick({"ESCONクロス.bmp", "ESCONセミスクエア.bmp"});
    case 24: return "ユニバーサルボード.bmp";
    default: return {};
  }
}

std::array<SizeRow, 4> TypeTable(int16_t type) {
  // Starts from the common layout, three shape headings over dashes, so that a type writes just
  // the rows it has. Type 9 fills row 1 alone: rows 2 and 3 keep their headings over dashes, and
  // row 4 is dashes throughout.
  std::array<SizeRow, 4> t{SizeRow{"クロス", "-", "-", "-"}, SizeRow{"セミスクエア", "-", "-", "-"},
                           SizeRow{"スクエア", "-", "-", "-"}, SizeRow{"-", "-", "-", "-"}};
  // Rows are numbered from 1 here, hence the r - 1. Nothing checks the range, so r must stay
  // within 1 to 4. The heading is not touched; head sets it separately.
  auto row = [&](int r, const char* a, const char* b, const char* c) {
    SizeRow& s = t[static_cast<size_t>(r - 1)];
    s.load = a;
    s.thickness = b;
    s.weight = c;
  };
  auto head = [&](int r, const char* h) { t[static_cast<size_t>(r - 1)].header = h; };
  // Held in a named variable because head receives pointers into these strings; the text is copied
  // into the row while items is still alive. The unchecked items[0] and items[1] below rely on
  // types 8 and 19 having two models.
  const std::vector<std::string> items = ModelItems(type);
  switch (type) {
    // These two types have no ranges to show, so the three shape headings are replaced by dashes
    // as well; row 4 holds dashes from the start.
    case 5: case 24:
      for (int r = 1; r <= 3; ++r) head(r, "-");
      break;
    case 6: row(1, "330～1100", "300～550", "1160～3090"); row(2, "330～1100", "300～550", "1260～3920");
      row(3, "330～988", "300～550", "1490～5180"); break;
    case 7: row(1, "240～1030", "300～450", "1210～2360"); row(2, "340～1030", "300～470", "1390～3660");
      row(3, "340～1030", "300～470", "1740～5220"); break;
    case 8: head(1, items[0].c_str()); head(2, items[1].c_str()); head(3, "-");
      row(1, "480～1200", "400～550", "185～360"); row(2, "480～1200", "400～550", "275～490"); break;
    case 9: row(1, "219.6～988.2", "400～600", "1030～2780"); break;
    case 10: row(3, "768.6～1976.4", "600～1150", "1153～7063"); break;
    case 11: head(2, "スクエア"); head(3, "スクエア(RF受圧板)");
      row(2, "200～1200", "180～480", "25～807"); row(3, "350～560", "210～240", "187～260"); break;
    // The one type that fills the fourth row. Row 4 has no default heading, so it has to be named
    // here or its values would stand beside a dash.
    case 12: head(3, "スクエア(全面緑化型)"); head(4, "オクト(全面緑化型)");
      row(1, "350～1000", "150～300", " 98～369"); row(2, "350～1000", "150～300", "199～611");
      row(3, "220～1000", "180～280", "72～649"); row(4, "157～470", "160", "24～177"); break;
    case 13: row(1, "248～874", "150～200", "330～760"); row(2, "329～722", "180～200", "430～1090");
      row(3, "270～778", "180～200", "130～1120"); break;
    case 14: row(1, "370～1300", "139～368", "129～457"); row(2, "340～1200", "139～368", "179～701"); break;
    case 15: head(1, "ポリゴン"); head(2, "-"); head(3, "-"); row(1, "220～550", "130～240", "187～292"); break;
    case 16: head(1, "クロス[一体]"); head(2, "クロス[組立]"); head(3, "セミスクエア");
      row(1, "250～590", "200", "214～372"); row(2, "250～510", "200", "249～414");
      row(3, "410～990", "206", "296～577"); break;
    case 17: row(1, "200～1000", "400～600", "1535～3300"); row(3, "300～1000", "400～600", "2110～6150"); break;
    case 18: row(1, "230～1010", "125.5～268.5", "148～778"); row(2, "230～1400", "118.0～237.0", "176～910"); break;
    case 19: head(1, items[0].c_str()); head(2, items[1].c_str()); head(3, "-");
      row(1, "350～1000", "380～400", "940～2710"); row(2, "350～750", "380", "940～2450"); break;
    case 20: head(1, "アンカーパネル"); head(2, "-"); head(3, "-"); row(1, "180～800", "157～325", "82～602"); break;
    case 21: row(3, "220～780", "65～143", " 94～746"); break;
    case 22: row(1, "400～600", "330～520", "875～2225"); row(3, "320～600", "250～400", "858～3312"); break;
    case 23: row(1, "230～800", "150～260", "641～1643"); row(2, "230～800", "150～260", "850～2620"); break;
    default: break;
  }
  return t;
}

// Sentences used by several types are held once as constants, so a change of wording reaches all
// of them. The position in the braces is the line number on the panel. An entry with fewer than
// four texts would still compile and leave the remaining lines empty.
std::array<std::string, 4> FeatureLines(int16_t type) {
  // Lines 2 to 4 say only what the program itself knows of the product.
  const char* hollow = "・合理的な断面設計ができており、また中空構造なので軽量化がはかられている";
  const char* zabuton = "・ざぶとん裏込工法を採用すれば、地山の凹凸に確実に密着できる";
  const char* netis = "・新技術（NETIS）に登録された受圧板";
  const char* sizes = "・規格一覧の寸法から設計アンカー力に応じて選定する";
  const char* maker = "・詳細な仕様は製品の技術資料で確認する";
  switch (type) {
    case 5: return {"・鋼製支圧板と現場打鉄筋コンクリート製受圧板が一体化した受圧板構造物",
                    "・RC受圧板と鋼製支圧板の寸法は部材表から選定する", "・有効高の算出方法と芯かぶりは詳細設定で指定する", maker};
    case 6: return {"・のり面緑化にマッチした美しい景観が得られる、斬新なデザイン(NETIS登録製品)", sizes,
                    "・クロス、セミスクエア、スクエアの3形状がある", maker};
    case 7: return {"・受圧板のくぼみ部分に圧縮応力付与構造として、テーパーコーンを採用し、軽量化が実現", sizes, zabuton, netis};
    case 8: return {"・フィットフレーム型枠に鉄筋を組みシステム化した現場打コンクリート枠工", "・N型とWEB型の2形状がある", sizes, netis};
    case 9: case 10: return {"・中空部に吹付けするため、硬化材が地山と付着して密着性がよい", sizes, hollow, maker};
    case 11: return {"・FFUは、高耐食（塩害、強酸土壌、温泉地など）、かつ比重0.74と軽量で施工性に優れる", sizes, maker,
                     "（RF受圧板は、サイズ限定（1100～1500）納期はメーカーに確認下さい）"};
    case 12: return {"・完全密閉型のガルバリウム疑似溶射鋼板フレームで、軽量（コンクリートの約1/6）", sizes,
                     "・全面緑化型のスクエアとオクトがある", maker};
    case 13: return {"・新技術(NETIS等)として認知されたダクタイル鋳鉄製軽量受圧板である", sizes, maker, "・新規の設計には選択できない"};
    case 14: return {"・保護性さびを生成する耐候性鋼を素材としており、高強度で一般鋼材より耐久性に優れる", sizes, maker,
                     "・新規の設計には選択できない"};
    case 15: return {"・角度調整が可能なテーパーコーンを採用し、0～15°までの範囲で自由に調整ができる", sizes, zabuton, maker};
    case 16: return {"・鋼製の特長である「強さ」と「安さ」を追求した製品である", sizes,
                     "・組立型は運搬距離と勾配の補正係数を詳細設定で指定する", maker};
    case 17: return {"・アンカー力や地耐力ごとに対応できる種類があり、また上下左右20°の角度補正が可能", sizes,
                     "・クロスとスクエアの2形状がある", maker};
    case 18: return {"・断面が小さく高さも100～150mmと低いので、全面緑化に近い開放型の緑化が可能", sizes,
                     "・クロスとセミスクエアの2形状がある", maker};
    case 19: return {"・SRC構造による薄型化を実現した、景観に優れた円形受圧板", sizes, "・DタイプとDSタイプの2形状がある", maker};
    case 20: return {"・種子が留まりやすい構造で開口率が40％以上と高いため全面緑化が可能である", sizes,
                     "・透水シート敷設工の有無を詳細設定で指定する", maker};
    case 21: return {"・（一財）土木研究センター「グラウンドアンカー受圧板／設計・試験マニュアル」に準拠", sizes, maker,
                     "・寸法はAS鋼製受圧板の規格表による"};
    case 22: return {"・高強度プレキャストコンクリートで工場製品のため、ひび割れが少なく耐久性に優れる", sizes,
                     "・クロスとスクエアの2形状がある", maker};
    case 23: return {"・PC製品と比較して約30～50%軽量、また、約半分の板厚で開放的な緑化が可能", sizes,
                     "・クロスとセミスクエアの2形状がある", maker};
    case 24: return {"・現場吹付による不陸調整一体型の独立受圧板", "・板の中に仮想梁を想定するモデルで検討する",
                     "・アンカー打設位置を支点とする方法で計算する",
                     "  (別工程で不陸調整を行う二次製品と比べ、大幅な工期短縮とコスト削減が図れる)"};
    default: return {};
  }
}

// Each general type fills five item slots and names its source; the loop at the end then joins the
// slots. Types 0 and 1 share the opening sentence frame1, and types 2 to 4 share plate1.
GenbaFeature GenbaFeatures(int16_t type) {
  const std::string cr = "\r";
  const std::string nexco = "設計要領第一集　土工保全編・土工建設編(R6.7)：東・中・西日本高速道路(株)　より引用";
  const std::string jh = "グラウンドアンカー工設計指針(H4.11):JH日本道路公団　より引用";
  // A single CR breaks the line inside an item, and the spaces after it indent the continuation
  // under the bullet. Two CRs are reserved for the gap between items.
  const std::string frame1 = "・亀裂の多い地盤や地盤反力の低い地盤に用いられ、設計アンカーカの大きさに合わせて断面の大きさや格子間隔" + cr +
                             "  （枠スパン）を任意にとれる";
  const std::string plate1 = "・のり面をほぼ全面的に覆い表層の風化を防ぐとともに、アンカー緊張力を広く分散させることができる";
  std::array<std::string, 5> items{};
  std::string source;
  switch (type) {
    case 0:
      items = {frame1, "・部材断面は60cm×60cmが多く用いられる", "・枠の間隔は3.0mが多く用いられる", "", ""};
      source = nexco;
      break;
    case 1:
      items = {frame1, "・凹凸のあるのり面や高く長いのり面に用いられ、のり面の形状に合わせて" + cr + "  施工できる",
               "・部材断面は50cm×50cm～60cm×60cmが用いられる", "・枠の間隔は2.0m～3.0mが用いられる", ""};
      source = nexco;
      break;
    case 2:
      items = {plate1, "・平滑なのり面に用いられる", "・部材は1.0×1.0m～5.0×5.0mの正方形が用いられる",
               "・断面はアンカー力と地盤の状態から決める", ""};
      source = jh;
      break;
    case 3:
      items = {plate1, "・平滑なのり面に用いられる", "・部材は2.0×2.0m～3.0×3.0m、幅0.5～1.0mの十字形が用いられる",
               "・断面はアンカー力と地盤の状態から決める", ""};
      source = jh;
      break;
    case 4:
      items = {plate1, "・節理の多い急な岩盤のり面にコンクリートの覆工として用いられ、" + cr + "  表層の崩落を防ぐ",
               "・覆工の厚さは20～80cmが用いられ、アンカー力と岩盤の状態から" + cr + "  決める",
               "・のり面勾配は1:0.5より緩いものとし、良好な地盤では1:0.3まで用いられる",
               "・のり面高さはおよそ20mまでとし、5m以上では基礎を設ける"};
      source = jh;
      break;
    // Leaves before the join, so other types get a truly empty text and not a row of bare CRs.
    default: return {};
  }
  std::string text;
  // Empty slots still receive their separator, so the text always holds four double CRs. Type 0
  // has three items and two empty slots, so its text ends in four CRs.
  for (size_t i = 0; i < items.size(); ++i) {
    if (i > 0) text += cr + cr;
    text += items[i];
  }
  return {text, source};
}

std::vector<ContactEntry> ContactEntries(int16_t type) {
  // The suppliers' published addresses are not delivered with this build:
  // the window names the product and leaves the contact texts empty.
  switch (type) {
    case 5: case 6: case 7: case 8: case 11: case 12: case 14: case 15: case 16: case 17: case 18:
    case 19: case 21: case 22: case 23: case 24:
      // The braces set slot 0, the product name; the other six slots become empty strings.
      return {ContactEntry{HanTypeName(type)}};
    // Two columns: the first names the product and the second is blank in all seven slots, so the
    // number of entries is not the number of named products.
    case 20: return {ContactEntry{"アンカーパネル"}, ContactEntry{}};
    // Types 0 to 4, 9, 10 and 13 have no supplier column, and the caller gets an empty vector.
    default: return {};
  }
}

// Independent of TypeTable, which does hold ranges for types 9, 10 and 13 although the answer here
// is false for them. Type 24 lies outside the range and has no table.
bool HasSizeTable(int16_t type) { return type >= 5 && type <= 23 && type != 9 && type != 10 && type != 13; }

// Stricter than HasSizeTable by types 16 and 17, which have a size table but no page, and looser
// by none; the two answers must not be used for one another.
bool HasPortalPage(int16_t type) {
  return type >= 5 && type <= 23 && type != 9 && type != 10 && type != 16 && type != 17;
}

}  // namespace hansetting
