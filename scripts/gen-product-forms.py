#!/usr/bin/env python3
# Writes the form sources of the ZIVOV report (zivov-report.forms with a Word
# twin of every page, zivov-tension.forms whose Word form names its
# percentages in ASCII), of the precast-product check
# (precast-report.forms), of the selection sheets of ZIVOV and the eighteen
# precast products (product-selection.forms: their printed pages and Word
# templates) and the pictures of those sheets (HanData/BMP/Report/*.draw).
# Rows as in gen-block-forms.py: a text, or a field "{name}",
# "{name:width}", "{name:width:left}".
import os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import hanforms
from hanforms import ROOT, out, tw, form

hanforms.WIDE = ('G', 'N')
FORM = os.path.join(ROOT, 'data/program/HanData/form')
BMP = os.path.join(ROOT, 'data/program/HanData/BMP/Report')


def write(path, head, lines, twins, headings=()):
    with open(path, 'w', encoding='utf-8') as f:
        f.write(head)
        if twins: f.write('wordtwins\n')
        # The Word form numbers its chapters and sections in ASCII digits.
        for text in headings:
            f.write(f'wordtext {text} => {hanforms.ascii_heading(text)}\n')
        if twins: f.write('\n')
        f.write('\n'.join(lines))
    print(path)


def take():
    lines = list(out)
    out.clear()
    return lines


def chapter(field, text):
    return [('f', field, 700, 'left'), text]

# ------------------------------------------------------------ ZIVOV
UNIT_TD = '{（tf／本）:1000:left}'
# A side length is set padded with blanks ("##0     "): four digits and
# the padding need 1300 to stay readable.
form('G100', [
    '地区名　：　{地区名:8000:left}', '測線名　：　{測線名:8000:left}', '備考　　：　{備考:8000:left}', '-',
    ('h', '■設計条件'),
    'アンカー設計力　Td ＝ {Td:1600} {tf／本:900:left}',
    'RC受圧板　　　{RC受圧板:2200:left}　辺長 {RC_L:1300} mm　厚さ {RC_h:1100} mm',
    'ベースプレート　{ベースプレート:2200:left}　辺長 {BP_u:1300} mm　厚さ {BP_t:1100} mm',
    '下部敷板　　　{下部敷板:2200:left}　辺長 {Shikiita_辺長:1300} mm',
    ('h', '■許容応力度'),
    'σck ＝ {σck:1200}　σca ＝ {σca:1200}　τca ＝ {τca:1200}　τoa ＝ {τoa:1200} {kgf／cm:800:left}²',
    'σsa ＝ {σsa:1300}　σsa1 ＝ {σsa1:1300}　τsa1 ＝ {τsa1:1300} {kgf／cm_1:800:left}²',
    ('h', '■断面力'),
    'RC受圧板　　　Mmax ＝ {MmaxRC:1400} {tf・m:700:left}　Smax ＝ {SmaxRC:1400} {tf:500:left}',
    'ベースプレート　Mmax ＝ {Mmaxsp:1400} {tf・m_1:700:left}　Smax ＝ {Smaxsp:1400} {tf_1:500:left}',
    ('h', '■鉄筋'),
    '必要鉄筋量　Asreq ＝ {Asbar:1400} {（cm:600:left}²)',
    '主鉄筋　{鉄筋径:700:left} × {本数:500} 本　As ＝ {鉄筋量:1300} {cm:500:left}²',
    # The sign and unit are fields: without added bars the line stays bare.
    '補強鉄筋　{補鉄筋径:700:left} {補記号:430:center} {補間隔:600} {補単位:430:left}',
    ('h', '■応力度'),
    'RC受圧板　σs ＝ {σs:1200}　σc ＝ {σc:1000}　τc ＝ {τc:1000}　τo ＝ {τo:1000} {（kgf／cm:900:left}²)',
    'ベースプレート　σs1 ＝ {σs1:1200}　τs1 ＝ {τs1:1200} {（kgf／cm_1:900:left}²)',
], title='ZIVOVの設計計算報告書')

for name, corr in (('G111_1', False), ('G111_3', True)):
    rows = ['１．設計条件', '-', '１．１　設計アンカー力', 'アンカー設計力　Td ＝ {Td:1300} ' + UNIT_TD]
    if corr:
        rows += ['補正角　ζ ＝ {ζ:800} °　φ ＝ {φ:800} °',
                 '補正後のアンカー設計力　Td’ ＝ {Tddash:1300} {（tf／本）_1:1000:left}']
    rows += ['-', '１．２　形状寸法', 'RC受圧板　{RC受圧板:2400:left}',
             '　辺長 L ＝ {L:900} m　端部 {エル:300} ＝ {l:900} m　張出し n ＝ (L － u)／2 ＝ {n:900} m',
             '　厚さ h ＝ {h:900} m　かぶり c ＝ {c:900} m',
             '　有効高さ d ＝ h － c {D16:1800:left} {d:900} m',
             'ベースプレート　{ベースプレート:2400:left}',
             '　辺長 u ＝ {u:900} m　m ＝ i ＋ j ＝ {m:900} m　厚さ t ＝ {t:900} m',
             '下部敷板　{下部敷板:2400:left}',
             '　辺長 k ＝ {k:900} m　i ＝ k／2 ＝ {i:900} m　j ＝ (u － k)／2 ＝ {j:900} m',
             '版の幅　b ＝ L ＝ {b:900} m']
    form(name, rows)

form('G113', ['１．３　許容応力度', '-',
              'コンクリートの設計基準強度　σck ＝ {σck:1300} {（kgf／cm:1000:left}²)',
              '許容曲げ圧縮応力度　σca ＝ {σca:1300} {（kgf／cm_1:1000:left}²)',
              '許容せん断応力度　τca ＝ {τca:1300} {（kgf／cm_2:1000:left}²)',
              '許容付着応力度　τoa ＝ {τoa:1300} {（kgf／cm_3:1000:left}²)',
              '鉄筋の許容引張応力度　σsa ＝ {σsa:1300} {（kgf／cm_4:1000:left}²)',
              '鋼板の許容曲げ応力度　σsa1 ＝ {σsa1:1300} {（kgf／cm_5:1000:left}²)',
              '鋼板の許容せん断応力度　τsa1 ＝ {τsa1:1300} {（kgf／cm_6:1000:left}²)'])

form('G12', ['２．地盤の支持力の検討', '-',
             '地盤の許容支持力度　qa ＝ {qa:1200} {（tf／m:900:left}²)',
             'RC受圧板　{RC受圧板:2400:left}　辺長 L ＝ {L:900} m',
             '接地面積　A ＝ L² ＝ {ARC:1000} m²',
             '{Td名:500:left} ＝ {Td:1300} ' + UNIT_TD,
             '地盤反力度　q ＝ {Td名_1:500:left}／A ＝ {q:1000} {比較1:400:center} qa ＝ {RCqa:1000} {（tf／m_1:900:left}²)　{判定1:700:left}'])

form('G131', [chapter('節', '．RC受圧板の断面力'), '-',
              '{Td名:500:left} ＝ {Td:1300} ' + UNIT_TD,
              'RC受圧板の辺長　L ＝ {L:1000} m　張出し　n ＝ {n:1000} m',
              '等分布荷重　w ＝ {Td名_1:500:left}／L ＝ {w:1200} {（tf／m）:1000:left}',
              '最大曲げモーメント　Mmax ＝ w・n²／2 ＝ {MmaxRC:1200} {（tf・m）:1000:left}',
              '最大せん断力　Smax ＝ w・n ＝ {SmaxRC:1200} {（tf）:800:left}'])

form('G162', [[('f', '節_1', 700, 'left'), '．２　ベースプレートの断面力'], '-',
              '等分布荷重　wt ＝ {wt:1200} {（tf／m）:1000:left}　張出し　j ＝ {j:900} m',
              '最大曲げモーメント　Mmax ＝ wt・j²／2 ＝ {Mmaxsp:1200} {（tf・m）:1000:left}',
              '最大せん断力　Smax ＝ wt・j ＝ {Smaxsp:1200} {（tf）:800:left}', '-',
              [('f', '節_2', 700, 'left'), '．ベースプレートの応力度の照査'], '-',
              '曲げ応力度　σs1 ＝ 6・Mmax × 10{べき乗:300:left:super}／(u・t²)',
              '　＝ 6 × {Mmaxsp_1:1100} × 10{べき乗_1:300:left:super}／({u:900} × {t:800}²)',
              '　＝ {σs1:1200} {比較1:400:center} σsa1 ＝ {σsa1:1100} {（kgf／cm:1000:left}²)　{判定1:700:left}',
              'せん断応力度　τs1 ＝ Smax × 10³／(u・t) ＝ {Smaxsp_1:1100} × 10³／({u_1:900} × {t_1:800})',
              '　＝ {τs1:1200} {比較2:400:center} τsa1 ＝ {τsa1:1100} {（kgf／cm_1:1000:left}²)　{判定2:700:left}'])
zivov = take()

# First tensioning: its Word template names the percentage fields in ASCII.
form('G15', [chapter('節_1', '．一次緊張時の地盤反力度の検討'), '-',
             'ベースプレート　{ベースプレート:2400:left}　下部敷板　{下部敷板:2400:left}',
             '一次緊張定着荷重　Tt ＝ {Td名:500:left} × {％:500}／100 ＝ {Td:1200} × {％／100:700} ＝ {Tt:1200} {（tf／本）:1000:left}',
             'ベースプレートの辺長　u ＝ {u:900} m　面積　Asp ＝ u² ＝ {Asp:900} m²',
             '地盤反力度　qt ＝ Tt／Asp ＝ {qt:1100} {比較1:400:center} q20 ＝ {q20:1100} {（tf／m:900:left}²)　{判定1:700:left}',
             '-', chapter('節_2', '．ベースプレートの検討'), '-', chapter('節_3', '．１　作用荷重'),
             '等分布荷重　wt ＝ Tt／u ＝ {wt:1200} {（tf／m）:1000:left}'])
g15 = take()
g15[0] = g15[0] + ' word=G15.doc'
g15[-1:-1] = [
    'wordpara : #節_1#．一次緊張時の地盤反力度の検討',
    'wordpara : ',
    'wordpara : ベースプレート　#ベースプレート#　下部敷板　#下部敷板#',
    'wordpara : 一次緊張定着荷重　Tt ＝ #Td名# × #%#／100 ＝ #Td# × #%/100# ＝ #Tt# #（tf／本）#',
    'wordpara : ベースプレートの辺長　u ＝ #u# m　面積　Asp ＝ u^{2} ＝ #Asp# m^{2}',
    'wordpara : 地盤反力度　qt ＝ Tt／Asp ＝ #qt# #比較1# q20 ＝ #q20# #（tf／m#^{2})　#判定1#',
    'wordpara : ',
    'wordpara : #節_2#．ベースプレートの検討',
    'wordpara : #節_3#.1　作用荷重',
    'wordpara : 等分布荷重　wt ＝ Tt／u ＝ #wt# #（tf／m）#',
]

# ------------------------------------------------------------ precast products
for name, corr in (('Niji', False), ("Niji'", True)):
    rows = [[('f', 'タイトル', 18000, 'left')], '-',
            '地区名　：　{地区名:8000:left}', '測線名　：　{側線名:8000:left}', '備考　　：　{備考:8000:left}', '-',
            ('h', '１．設計条件'),
            'アンカー設計力　Td ＝ {Td_1:1300} ' + UNIT_TD]
    if corr:
        rows += ['補正角　ζ ＝ {ζ_1:800} °　φ ＝ {φ_1:800} °',
                 '補正後のアンカー設計力　Td’ ＝ {Tddash_1:1300} {（tf／本）_1:1000:left}']
    rows += ['地盤の許容支持力度　qa ＝ {qa_1:1200} {（tf／m:900:left}²)',
             ('h', '２．使用製品'),
             'タイプ　{タイプ:6000:left}', '規格　　{規格:6000:left}',
             '寸法　({縦:400:left}{One:300:left} × {横:400:left}{Two:300:left}{寸法厚:1300:left} ＝ {長さ:6000:left} m',
             '単体質量　W ＝ {W:1200} kg　{スラブ:600:left}{t:400:left}',
             '許容アンカー力　Ta ＝ {Ta_1:1300} {tf／本:800:left}　受圧面積　A ＝ {A_1:1100} m²',
             ('h', '３．検討結果'), '(1) アンカー力の照査']
    force = 'Td’' if corr else 'Td'
    first = '{Tddash_2:1300}' if corr else '{Td_2:1300}'
    rows += [force + ' ＝ ' + first + ' {比較1:400:center} Ta ＝ {Ta_2:1300} {tf／本_1:800:left}　{OK1:700:left}',
             '(2) 地盤反力度',
             'q ＝ ' + force + '／A ＝ ' + ('{Tddash_3:1200}' if corr else '{Td_3:1200}') +
             '／{A_2:1000} ＝ {q_1:1100} {（tf／m_1:900:left}²)', '-', ('wrap', '結果', 2)]
    form(name, rows)
    # The dimensions read on in Word: at the page's tab stops a short text
    # stands far from its unit.
    at = max(i for i, l in enumerate(out) if l.startswith('field 長さ '))
    y = next(l.split()[1] for l in reversed(out[:at]) if l.startswith('row '))
    out.insert(len(out) - 1, f'wordline {y} : 寸法　(#縦##One#×#横##Two##寸法厚#＝#長さ# m')
form('NijiJiban', [('h', '４．地盤の支持力の検討'),
                   '{TdKigou:500:left} ＝ {Td:1300} {tf／本:800:left}　受圧面積　A ＝ {A:1100} m²',
                   '地盤反力度　q ＝ {TdKigou_1:500:left}／A ＝ {q:1100} {比較2:400:center} qa ＝ {qa:1100} '
                   '{tf／m:800:left}²　{OK2:700:left}',
                   '-', ('wrap', '結果', 2)])
precast = take()

write(os.path.join(FORM, 'zivov-report.forms'),
      '# The printed and Word report of the ZIVOV product (generated by\n'
      '# scripts/gen-product-forms.py; edit the script, not this file). Every page\n'
      '# has its Word twin; the first tensioning is in zivov-tension.forms.\n\n', zivov, True,
      ('１．設計条件', '１．１　設計アンカー力', '１．２　形状寸法', '１．３　許容応力度', '２．地盤の支持力の検討',
       '．２　ベースプレートの断面力'))
write(os.path.join(FORM, 'zivov-tension.forms'),
      '# The first-tensioning page of the ZIVOV report and its Word form, whose\n'
      '# percentage placeholders are "%" and "%/100" (generated by\n'
      '# scripts/gen-product-forms.py; edit the script, not this file).\n\n', g15, False)
write(os.path.join(FORM, 'precast-report.forms'),
      '# The printed and Word check of the precast products: the check block with\n'
      '# and without the angle correction and the ground-bearing block below it\n'
      '# (generated by scripts/gen-product-forms.py; edit the script, not this file).\n\n', precast, True,
      ('１．設計条件', '２．使用製品', '３．検討結果', '４．地盤の支持力の検討'))

# ------------------------------------------------------------ selection sheets
# (code, product, shape, pages: [(field, file, kind)]); kinds: shape, table,
# detail.
PRODUCTS = [
    ('ZIVOV', 'ZIVOV', 'square', [[('ZIVOV1', 'ZIVOV1.bmp', 'shape')],
                                  [('ZIVOV21', 'ZIVOV21.bmp', 'detail'), ('ZIVOV22', 'ZIVOV22.bmp', 'table')]]),
    ('PC', 'PCフレーム', 'cross', [[('PC1', 'PC1.bmp', 'shape')], [('PC2', 'PC2.emf', 'table')]]),
    ('PUC', 'PUC受圧板', 'cross', [[('PUC1', 'PUC1.emf', 'shape')], [('PUC2', 'PUC2.emf', 'table')]]),
    ('FIT', 'フィットフレーム', 'cross', [[('FIT1', 'FIT11.bmp', 'shape'), ('FIT2', 'FIT12.bmp', 'detail')],
                                       [('Kikaku', 'FIT2.emf', 'table')]]),
    ('CLS', 'クロースビーム', 'beam', [[('CLS1', 'CLS1.emf', 'shape')], [('CLS2', 'CLS2.emf', 'table')]]),
    ('KKE', 'KKE受圧板', 'square', [[('KKE1', 'KKE1.emf', 'shape')], [('KKE2', 'KKE2.emf', 'table')]]),
    ('FFU', 'FFU受圧板', 'square', [[('FFU1', 'FFU1.bmp', 'shape')], [('FFU2', 'FFU2.emf', 'table')],
                                  [('FFU3', 'FFU3.emf', 'table')]]),
    ('KTB', 'スーパーメタルフレーム', 'cross', [[('KTB1', 'KTB1.bmp', 'shape')], [('KTB2', None, 'table')]]),
    ('DCR', 'ダクタイルフレーム', 'cross', [[('DCR1', 'DCR1.bmp', 'shape')],
                                        [('DCR21', 'DCR21.emf', 'table'), ('DCR22', 'DCR22.emf', 'table'),
                                         ('DCR23', 'DCR23.emf', 'table'), ('DCR24', 'DCR24.emf', 'table')]]),
    ('ACR', 'ACRフレーム', 'cross', [[('ACR11', 'ACR11.bmp', 'shape'), ('ACR12', 'ACR12.bmp', 'shape'),
                                    ('ACR13', 'ACR13.bmp', 'detail')], [('ACR2', 'ACR2.bmp', 'table')]]),
    ('GET', 'GET受圧板', 'octagon', [[('GET1', 'GET1.emf', 'shape')], [('GET2', 'GET2.bmp', 'table')]]),
    ('KAL', 'コアラ受圧板', 'cross', [[('KAL1', 'KAL1.emf', 'shape')], [('KAL2', 'KAL2.emf', 'table')]]),
    ('RCC', 'RCクロアブロック', 'cross', [[('RCC1', 'RCC1.bmp', 'shape')], [('RCC2', 'RCC2.bmp', 'table')]]),
    ('KIT', 'KIT受圧板', 'cross', [[('KIT1', 'KIT1.bmp', 'shape')], [('KIT2', 'KIT2.emf', 'table')],
                                  [('KIT3', 'KIT3.emf', 'table')]]),
    ('DSC', 'D&S円形受圧板', 'circle', [[('DSC1', 'DSC1.bmp', 'shape'), ('DSC2', 'DSC2.bmp', 'detail')],
                                       [('DSC3', 'DSC3.bmp', 'table')]]),
    ('APL', 'アンカーパネル', 'square', [[('APL1', 'APL1.bmp', 'shape'), ('APL2', 'APL2.bmp', 'detail')],
                                       [('APL3', 'APL3.emf', 'table')]]),
    ('AS', 'AS鋼製受圧板', 'square', [[('AS1', 'AS1_1.bmp', 'shape'), ('AS2', 'AS1_2.bmp', 'detail')],
                                     [('AS3', 'AS2.emf', 'table')]]),
    ('ASRC', 'ASRC受圧板', 'cross', [[('ASRC1', 'ASRC1.bmp', 'shape'), ('ASRC2', 'ASRC2.bmp', 'detail')],
                                    [('ASRC3', 'ASRC3.emf', 'table')]]),
    ('ESCON', 'ESCON受圧板', 'cross', [[('ESCON1', 'ESCON1.bmp', 'shape')], [('ESCON2', 'ESCON2.emf', 'table')]]),
]
KTB_SERIES = [('KTB2KS.emf', 'クロス・セミスクエア'), ('KTB2KSG.emf', 'スクエア（全面緑化型）'),
              ('KTB2オクト.emf', 'オクト（全面緑化型）')]
PAGE_TEXT = ['形状と寸法', '選定表（許容アンカー力 Ta と受圧面積 A）', '選定表（つづき）']
# The caption of a detail picture: the shape picture beside it carries the
# page's own caption.
DETAIL_TEXT = '支圧板と辺長'

PW, PH = 600, 360


def shape_lines(shape):
    c = ['pen 3', 'fill 235']
    if shape == 'cross':
        c += ['poly 250 40 350 40 350 130 440 130 440 230 350 230 350 320 250 320 250 230 160 230 160 130 250 130']
    elif shape == 'square':
        c += ['rect 170 50 260 260']
    elif shape == 'octagon':
        c += ['poly 240 40 360 40 440 120 440 240 360 320 240 320 160 240 160 120']
    elif shape == 'circle':
        c += ['circle 300 180 140']
    else:  # beam
        c += ['rect 90 140 420 80']
    c += ['fill none', 'pen 1', 'anchor 300 180', 'dash 300 20 300 340', 'dash 60 180 540 180']
    return c


def picture(code, name, shape, kind, caption, block=0, tables=None):
    lines = [f'# {name}: {caption} (drawn for this program)', f'size {PW} {PH}', 'fill 255', 'pen 1']
    if kind == 'shape':
        lines += shape_lines(shape)
        lines += ['text 20 350 16 : ' + name + '　' + caption]
    elif kind == 'detail':
        lines += ['pen 2', 'rect 60 200 480 60', 'rect 240 140 120 60', 'line 300 60 300 140', 'anchor 300 170',
                  'pen 1', 'line 60 290 540 290', 'line 60 280 60 300', 'line 540 280 540 300',
                  'text 250 320 16 : 辺長 B', 'text 380 120 16 : 支圧板', 'text 20 30 16 : ' + name + '　' + caption]
    else:
        lines = table_lines(code, name, caption, block, tables)
    return '\n'.join(lines) + '\n'


DEFAULT = os.path.join(ROOT, 'data/program/HanData/Default')


def catalogue(code, block, tables=None):
    """Headings and the rows of table block of the delivered size table of
    the product: size name, Ta, A, W (each number with the decimals its
    column gives); ZIVOV: its plates. A series picture holds its series;
    the other tables share the rows out; without a count, five."""
    path = os.path.join(DEFAULT, ('ZIVOV' if code == 'ZIVOV' else 'Niji' + code) + '.dat.tsv')
    if not os.path.exists(path):
        return ['規格', 'Ta (kN/本)', 'A (m²)', 'W (t)'], [], []
    lines = [l.rstrip('\n').split('\t') for l in open(path, encoding='utf-8') if l.strip()]
    types = next((l[1:] for l in lines if l[0] == '!type'), [])
    rows = [l for l in lines if not l[0].startswith(('#', '!'))]
    if code == 'ZIVOV':
        body = [[r[0], r[1], r[2], r[3] if len(r) > 3 else ''] for r in rows]
        return ['区分', '呼び名', '辺長 (mm)', '厚さ (mm)'], body[5 * block:5 * block + 5], []

    def cell(r, c):
        t = types[c] if c < len(types) else ''
        if t.startswith('float:') and r[c].strip():
            try:
                return f'{float(r[c]):.{int(t[6:])}f}'
            except ValueError:
                pass
        return r[c]
    body = [[r[1], cell(r, 7), cell(r, 6), cell(r, 8)] for r in rows if len(r) > 8 and r[1]]
    if code in SERIES:
        first, last = SERIES[code][block]
        return ['規格', 'Ta (kN/本)', 'A (m²)', 'W (t)'], body[first:last], []
    # The rows are shared out evenly over the product's tables; every row
    # is in one of them.
    n = 5 if not tables else -(-len(body) // tables)
    breaks = [b - n * block for b in BREAKS.get(code, ()) if n * block < b < n * block + n]
    return ['規格', 'Ta (kN/本)', 'A (m²)', 'W (t)'], body[n * block:n * block + n], breaks


# The pictures of one series each: their rows of the size table.
SERIES = {'KTB': [(0, 25), (25, 55), (55, 65)]}
# The other products with series: the rows of the size table where a series
# after the first begins (0-based; the component's row functions).
BREAKS = {'ACR': (13,), 'KAL': (6, 12), 'RCC': (18,), 'KIT': (36,), 'DSC': (12,), 'ASRC': (7,),
          'ESCON': (15,), 'FFU': (74,)}
# Products whose sizes come in force classes (the digits that end the size
# name): their table is a grid, sizes across and classes down.
GRID = ('PC', 'PUC', 'FIT')
# The table pictures are drawn finer than the others, at the same shape, so
# that a long catalogue stays legible where the sheet prints them.
TW, TH = 1200, 720
TOP, BOTTOM, LEFT, RIGHT = 70, 705, 30, 1170
ROWS_PER_BLOCK = 16


def ems(text):
    """Width of a text in ems in the pictures' sans-serif face (measured on
    its rendering): a full-width character one, Latin letters and digits
    about 0.6, punctuation a third."""
    narrow = {' ': 0.23, '.': 0.27, ',': 0.27, '-': 0.35, '/': 0.39, '(': 0.33, ')': 0.33, ':': 0.27}
    def em(ch):
        if ord(ch) > 0x7f: return 1.0
        if ch in narrow: return narrow[ch]
        return 0.62 if ch.isupper() else 0.56
    return sum(em(ch) for ch in text)


def fit(pitch, cells):
    """Pixel size of the text of a table: at most 62% of the row pitch, and
    every (text, width) of cells inside its width."""
    size = pitch * 0.62
    for text, width in cells:
        if text: size = min(size, (width - 10) / ems(text))
    return max(8, int(size))


def list_lines(heads, rows, breaks=()):
    """The rows in side-by-side blocks of at most ROWS_PER_BLOCK rows, each
    block with its own head row. Rows that take more than one block are
    blocked series by series (breaks: where a series begins), so that no
    block holds the end of one series and the start of the next."""
    if len(rows) <= ROWS_PER_BLOCK: breaks = ()

    def blocked(limit):
        parts = []
        for a, b in zip([0] + list(breaks), list(breaks) + [len(rows)]):
            group = rows[a:b]
            k = max(1, -(-len(group) // limit))
            per = max(1, -(-len(group) // k))
            parts += [group[i:i + per] for i in range(0, len(group), per)]
        return parts
    # A block may run to a few rows more than usual (still legible) where
    # that keeps the series apart in no more blocks than the rows take.
    usual = max(1, -(-len(rows) // ROWS_PER_BLOCK))
    parts = next((p for p in (blocked(n) for n in range(ROWS_PER_BLOCK, ROWS_PER_BLOCK + 5)) if len(p) <= usual),
                 blocked(ROWS_PER_BLOCK))
    blocks = len(parts)
    per = max(len(part) for part in parts)
    gap = 24
    bw = (RIGHT - LEFT - gap * (blocks - 1)) / blocks
    # Each column as wide as its longest text asks, with room either side.
    need = [max(ems(r[c]) for r in [heads] + rows) + 1.0 for c in range(len(heads))]
    widths = [bw * e / sum(need) for e in need]
    pitch = min(54, (BOTTOM - TOP) // (per + 1))
    size = fit(pitch, [(t, widths[c]) for r in [heads] + rows for c, t in enumerate(r)])
    out = []
    for b, part in enumerate(parts):
        x0 = LEFT + b * (bw + gap)
        xs = [x0]
        for w in widths: xs.append(xs[-1] + w)
        height = pitch * (len(part) + 1)
        out += ['pen 2', f'rect {round(x0)} {TOP} {round(bw)} {height}', 'pen 1']
        for k in range(1, len(part) + 1):
            out.append(f'line {round(x0)} {TOP + k * pitch} {round(x0 + bw)} {TOP + k * pitch}')
        for x in xs[1:-1]:
            out.append(f'line {round(x)} {TOP} {round(x)} {TOP + height}')
        for k, row in enumerate([heads] + part):
            for x, v in zip(xs, row):
                out.append(f'text {round(x) + 6} {TOP + k * pitch + round(pitch * 0.72)} {size} : {v}')
    return out


def grid_lines(rows):
    """Sizes across, force classes down: each cell the size name over its
    Ta / W, each column head the size over its A."""
    sizes, classes, cells = [], [], {}
    for name, ta, area, mass in rows:
        cut = len(name.rstrip('0123456789'))
        base, cls = name[:cut], name[cut:]
        if base not in sizes: sizes.append(base)
        if cls not in classes: classes.append(cls)
        cells[base, cls] = (name, f'{ta} / {mass}', area)
    classes.sort(key=lambda c: int(c) if c else 0)
    lead = 80
    cw = (RIGHT - LEFT - lead) / len(sizes)
    pitch = min(40, (BOTTOM - TOP - 40) // (2 * len(classes) + 2))
    texts = [(t, cw) for c in cells.values() for t in c] + [(b, cw) for b in sizes] + [('A (m²)', lead)]
    size = fit(pitch, texts)
    xs = [LEFT, LEFT + lead] + [LEFT + lead + (k + 1) * cw for k in range(len(sizes))]
    height = pitch * (2 * len(classes) + 2)
    out = ['pen 2', f'rect {LEFT} {TOP} {RIGHT - LEFT} {height}', 'pen 1']
    for k in range(1, len(classes) + 1):
        out.append(f'line {LEFT} {TOP + 2 * k * pitch} {RIGHT} {TOP + 2 * k * pitch}')
    for x in xs[1:-1]:
        out.append(f'line {round(x)} {TOP} {round(x)} {TOP + height}')

    def at(col, line, text):
        out.append(f'text {round(xs[col]) + 6} {TOP + line * pitch + round(pitch * 0.75)} {size} : {text}')
    at(0, 0, '規格')
    at(0, 1, 'A (m²)')
    for c, base in enumerate(sizes, 1):
        area = next(v[2] for (b, _), v in cells.items() if b == base)
        at(c, 0, base)
        at(c, 1, area)
    for r, cls in enumerate(classes, 1):
        at(0, 2 * r, cls)
        for c, base in enumerate(sizes, 1):
            if (base, cls) in cells:
                name, taw, _ = cells[base, cls]
                at(c, 2 * r, name)
                at(c, 2 * r + 1, taw)
    out.append(f'text {LEFT} {TOP + height + 30} {max(size, 20)} : 上段：規格　下段：Ta (kN/本) / W (t)')
    return out


def table_lines(code, name, caption, block, tables):
    """A table of the delivered catalogue (the rows of the product's size
    table that this picture shows), so that the sheet shows what the program
    selects from."""
    heads, rows, breaks = catalogue(code, block, tables)
    lines = [f'# {name}: {caption} (drawn for this program)', f'size {TW} {TH}', 'fill 255', 'pen 1',
             'text 30 45 30 : ' + name + '　' + caption]
    if not rows:
        return lines + [f'text 360 400 32 : （規格表の登録はありません）']
    return lines + (grid_lines(rows) if code in GRID else list_lines(heads, rows, breaks))


def draw_name(file):
    base, ext = os.path.splitext(file)
    return base + ('.png.draw' if ext == '.emf' else '.bmp.draw')


sel = []
for code, name, shape, pages in PRODUCTS:
    sel.append(f'form RNiji_{code}.jfm size 21000 29700')
    sel.append('font ＭＳ明朝 10.5')
    word = [f'template RNiji_{code}.doc']
    tables = 0
    count = sum(kind == 'table' for pics in pages for _, _, kind in pics)
    for k, pics in enumerate(pages, 1):
        if k > 1: sel.append(f'page {k} size 21000 29700')
        head = name + '　受圧板選定書' + ('' if k == 1 else '（つづき）')
        sel += ['row 800 800', f'text 1500 18000 bold size=16 align=center : {head}',
                'row 2000 540', f'text 1800 17000 : {PAGE_TEXT[min(k, 3) - 1]}']
        # Each page of the printed sheet opens a page in Word as well.
        word += [f'wordpara align=center size=16 bold{"" if k == 1 else " break"} : {head}',
                 f'wordpara : {PAGE_TEXT[min(k, 3) - 1]}']
        n = len(pics)
        h = min(9600, (24000 - 600 * (n - 1)) // n)
        w = min(16000, h * PW // PH)
        y = 2800
        captions = []
        for field, file, kind in pics:
            block = tables
            if kind == 'table': tables += 1
            sel.append(f'image {field} {(21000 - w) // 2} {y} {w} {h}')
            y += h + 600
            word.append(f'wordpara align=center : #{"Image" if code == "KTB" and k == 2 else field}#')
            if file:
                cap = {'shape': PAGE_TEXT[0], 'detail': DETAIL_TEXT if k == 1 else PAGE_TEXT[0]}.get(kind, PAGE_TEXT[1])
                # Pictures of one page under one caption are told apart.
                seen = sum(c == cap for c in captions)
                captions.append(cap)
                if seen: cap += f'（その{seen + 1}）'
                with open(os.path.join(BMP, draw_name(file)), 'w', encoding='utf-8') as f:
                    f.write(picture(code, name, shape, kind, cap, block, count))
    sel.append('')
    sel += word
    sel.append('')
for file, series in KTB_SERIES:
    with open(os.path.join(BMP, draw_name(file)), 'w', encoding='utf-8') as f:
        f.write(picture('KTB', 'スーパーメタルフレーム ' + series, 'cross' if 'クロス' in series else
                        'octagon' if 'オクト' in series else 'square', 'table', PAGE_TEXT[1],
                        [k for k, (f2, _) in enumerate(KTB_SERIES) if f2 == file][0]))
write(os.path.join(FORM, 'product-selection.forms'),
      '# The selection sheets of ZIVOV and the precast products: the printed pages\n'
      '# and their Word templates (generated by scripts/gen-product-forms.py; edit\n'
      '# the script, not this file).\n\n', sel, False)
