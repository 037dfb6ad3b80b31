#!/usr/bin/env python3
# Writes the form sources of the steel-wale and bracket reports
# (data/program/HanData/form/*.forms) from the page layouts below.
import os, sys
ROOT=os.path.join(os.path.dirname(os.path.abspath(__file__)),'..')
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from hanforms import tw, split_unit, _label_name, is_label, label_base, UNITS, LENGTHS, EXPONENTS
out=[]
class F:
    def __init__(s,name,w=1800,align='right',fmt=None,sup=False,word=True,wname=None):
        s.name=name; s.w=w; s.align=align; s.sup=sup or "べき乗" in name; s.word=word
        s.wname=wname  # the Word placeholder, where it is named apart from the field
def f(name,w=1800,align='right'): return F(name,w,align)
def printer(name,w,align='left',sup=False):  # a field of the printed page alone
    return F(name,w,align,sup=sup,word=False)
def unit_fields(row, used, size, units=None):
    """The steel-wale row with every unit after a value field turned into a
    label field, which the report fills with the unit of its system; the
    exponent of a unit goes into its label, so that it sits against the unit
    in both systems."""
    res=[]
    for t in row:
        prev=next((r for r in reversed(res) if not isinstance(r,int)), None)
        name=prev.name if isinstance(prev,F) else prev.p if isinstance(prev,Pair) else None
        u=split_unit(t,name,units) if isinstance(t,str) and name else None
        if not u:
            res.append(t); continue
        lab,si,grav,tail,rest=u
        if tail in EXPONENTS:
            res.append(f(_label_name(lab+tail,used),max(tw(si,size),tw(grav+tail,size)),'left'))
        else:
            res.append(f(_label_name(lab,used),max(tw(si[:len(si)-len(tail)],size),tw(grav,size)),'left'))
            if tail: res.append(tail)
        if rest: res.append(rest)
    return res

def word_lines(rows, size, title):
    """The Word twin of a page written out, one paragraph per row as the form
    generator derives it, but with the Word name alone where the printer and
    Word fill a value under two names at one place."""
    lines=[]
    if title: lines.append(f"wordpara size=12 bold : {title}")
    for r in rows:
        if r=='-': continue
        if isinstance(r,tuple):
            if r[0]=='h': lines.append(f"wordpara size={size} bold : {r[1]}")
            elif r[0]=='imgw': lines.append(f"wordpara size={size} : #{r[1]}#")
            continue
        parts=[]
        for t in r:
            if isinstance(t,int): continue
            if isinstance(t,Pair): parts.append((f"#{t.w}#",False))
            elif isinstance(t,F):
                if t.word: parts.append((f"#{t.wname or t.name}#",t.sup))
            elif isinstance(t,tuple): parts.append((t[1],False))
            else: parts.append((t,False))
        text=''
        after_raised=False
        for p,raised in parts:
            if text and not raised and not after_raised: text+='　'
            text+=('^{'+p+'}') if raised else p
            after_raised=raised
        lines.append(f"wordpara size={size} : {text}")
    return lines

def form(name, rows, height=None, word=True, size=10.5, title=None, x0=1500, rowh=560, top=0, pages=()):
    # The wale and pedestal pages: their values follow the unit system (the
    # pedestal's lengths too); the bracket pages are SI in both.
    if name.startswith(('O','KD_')):
        units=sorted(UNITS+LENGTHS, key=lambda u: -len(u[0])) if name.startswith('KD_') else None
        used=set()
        for r in rows:
            if isinstance(r,list):
                for t in r:
                    if isinstance(t,F): used.add(t.name)
                    if isinstance(t,Pair): used.update((t.p,t.w))
        rows=[unit_fields(r,used,size,units) if isinstance(r,list) else r for r in rows]
    y=top
    body=[]
    body.append(f"font ＭＳ明朝 {size}")
    if title:
        body.append(f"row {y} 600")
        body.append(f'text {x0} 18000 bold size=12 : {title}')
        y+=750
    for r in rows:
        if r=='-':
            y+=250; continue
        if isinstance(r,tuple) and r[0]=='h':   # sub heading
            body.append(f"row {y} {rowh}")
            body.append(f'text {x0+200} 17000 bold : {r[1]}')
            y+=rowh+60; continue
        if isinstance(r,tuple) and r[0] in ('img','imgw'):
            body.append(f"image {r[1]} {x0+500} {y} {r[2]} {r[3]}")
            if r[0]=='imgw':  # the Word twin's placeholder of the same picture
                body.append(f"field {r[1]} {x0+500} {y} {r[2]} 500 align=left")
            y+=r[3]+100; continue
        body.append(f"row {y} {rowh}")
        x=x0+500
        for t in r:
            if isinstance(t,Pair):
                body.append(f"field {t.p} {x} {t.width} align={t.align}")
                # A Word name that is the printer copy's own stem is filled
                # by the printer too: on the sheet it would be drawn twice.
                if t.p.rsplit('_',1)[0] != t.w:
                    body.append(f"field {t.w} {x} {t.width} align={t.align}")
                x+=t.width+80
            elif isinstance(t,F):
                # a power of ten is set as its exponent
                body.append(f"field {t.name} {x} {t.w} align={t.align}" + (" super" if t.sup else ""))
                x+=t.w+80
            elif isinstance(t,int):
                x=x0+500+t
            elif isinstance(t,tuple) and t[0]=='t':  # a text of a given width and alignment
                body.append(f"text {x} {t[2]} align={t[3]} : {t[1]}")
                x+=t[2]
            else:
                w=tw(t,size)
                body.append(f"text {x} {w} : {t}")
                x+=w
        y+=rowh
    h=height or (y+300)
    out.append(f"form {name}.jfm size 21000 {h}" + (f" word={name}.doc" if word else ""))
    out.extend(body)
    if word and any(isinstance(t,Pair) or (isinstance(t,F) and (not t.word or t.wname)) for r in rows if isinstance(r,list) for t in r):
        out.extend(word_lines(rows,size,title))
    for no,ph,items in pages:  # further pages: printer-only drawings
        out.append(f"page {no} size 21000 {ph}")
        out.append(f"font ＭＳ明朝 {size}")
        out.extend(items)
    out.append("")
    assert y<=h, (name,y,h)

class Pair:
    def __init__(s,p,w,width,align='right'): s.p=p; s.w=w; s.width=width; s.align=align
def both(p,w,width=1800,align='right'):  # printer name and Word name at one place
    return [Pair(p,w,width,align)] if p!=w else [f(p,width,align)]

# ---------------- page 1
def first(P, lst, dist):
    rows=[]
    if lst: rows.append([f("タイトル",17000,'center')])
    else: rows.append([2000,"鋼製腹起こしの設計計算書"])
    rows += [['地区名　：',f('地区名',14000,'left')],['測線名　：',f('側線名',14000,'left')],['備　考　：',f('備考',14000,'left')],'-']
    rows.append(('h','１．設計条件'))
    # Concentrated loads have no span count (the conditions window leaves it
    # unentered), so their pages show none.
    rows += [
      ['アンカー設計力　　　Td ＝',f('Td_1'),'kN/本'],
      ['荷重の作用　　　　　　　',f('荷重種別',3000,'left')],
      *([['スパン数　　　　　　ln ＝',f('ln'),'スパン']] if dist else []),
      ['アンカー間隔　　　　 l ＝',f('l'),'m'],
      # On piles ll and lr are the distances of the anchor from the two
      # piles, named as the conditions window names them.
      ['張出し長（左）　　　ll ＝' if dist else '左間隔長　　　　　　ll ＝',f('ll'),'m',
       '　　（右）　lr ＝' if dist else '　右間隔長　lr ＝',f('lr'),'m'],
      ['アンカー傾角　　　　 α ＝',f('α'),'°'],
      ['ブラケット間隔　　　lB ＝',f('lB'),'m'],
    ]
    if lst: rows.append(['作用点までの距離　　d3 ＝',f('d3'),'mm'])
    else: rows.append(['偏心距離　　　　　　 n ＝',f('n'),'mm','　　m ＝',f('m'),'mm'])
    rows += [
      ['使用鋼材　　　　　　　　',f('鋼材種別',800,'left'),'形鋼 ×',f('本数',800),'本'],
      ['さびしろ　　　　　　 c ＝',f('さびしろ'),'mm'],
      ['許容応力度',f('期間',1500,'left'),'σsa ＝',f('σsa_1'),'N/mm²','　τsa ＝',*both('τｓa_1','τsa_1',1500),'N/mm²'],
      # The report's chapters 2 to 4 follow this summary (then the bracket's
      # 5 and 6 and the pedestal's 7 and 8); the list ends after it.
      '-',('h','２．断面力' if lst else '断面力（計算結果）'),
      ['上部腹起こし材　Mxmax ＝',f('上部Mxmax_1'),'kN･m','　Sxmax ＝',*both('上部Sｘmax_1','上部Sxmax_1',1500),'kN'],
      ['下部腹起こし材　Mxmax ＝',f('下部Mxmax_1'),'kN･m','　Sxmax ＝',*both('下部Sｘmax_1','下部Sxmax_1',1500),'kN'],
      ['　　　　　　　　Mymax ＝',*both('Mｙmax_1','Mymax_1',1500),'kN･m','　Symax ＝',f('Symax_1'),'kN'],
    ]
    if lst:
        rows += ['-',('imgw','Image',8000,6000)]
    else:
        rows += ['-',('h','使用断面と応力度（計算結果）'),
          # the printer fills the kind's copy here, Word its one placeholder
          ['使用断面　',*both('鋼材種別_1','鋼材種別',600,'left'),'－',f('H',1000),'×',f('B',1000),'×',f('t1',1000),'×',f('t2',1000)],
          ['単位重量　W ＝',f('W'),'kg/m','　Zx ＝',f('Zx'),'mm³','　Zy ＝',f('Zy'),'mm³'],
          ['上部腹起こし材　σx ＝',f('上部σx_1'),'N/mm²','　τx ＝',f('上部τx_1'),'N/mm²'],
          ['下部腹起こし材　σ　＝',f('下部σ_1'),'N/mm²','　τx ＝',*both('下部τｘ_1','下部τx_1',1500),'N/mm²'],
          ['　　　　　　　　　　　　　　　　　　　　　　τy ＝',*both('下部τｙ_1','下部τy_1',1500),'N/mm²'],
        ]
    form(P+("I100_1" if lst else "100_1"), rows, height=27000)

for P,dist in (("O",True),("OS",False)):
    first(P,False,dist); first(P,True,dist)

form("O111_1",[('h','２．荷重と使用断面'),('h','(1) 荷重モデル'),[f('負担1',17500,'left')]], size=10)

for P in ("O","OS"):
    form(P+"121_1",[('h','(2) 荷重条件'),
      ['アンカー設計力　　Td ＝',f('Td_1'),'kN/本'],
      ['スパン数　　　　　ln ＝',f('ln'),'　アンカー間隔　l ＝',f('l'),'m'] if P=="O" else
      ['アンカー間隔　　　 l ＝',f('l'),'m'],
      ['張出し長　　　　　ll ＝' if P=="O" else '間隔長　　　　　　ll ＝',f('ll'),'m　　lr ＝',f('lr'),'m'],
      ['アンカー傾角　　　 α ＝',f('α'),'°　　ブラケット間隔　lB ＝',f('lB'),'m'],
      ['偏心距離　　　　　 n ＝',f('n'),'mm　　m ＝',f('m'),'mm'],
      ('img','DaizaZu',9000,7000),[f('KeijyouZu',9000,'left')]])

# A gravitational page gives the areas in cm² as well, "= 27.00 (cm²)"; the
# report fills these fields in that system only. Word fills each of its texts
# in both rows at once, as the numbered copies of its half-width name.
# The exponent and the closing bracket sit against "(cm" (the row starts at
# 2000).
def cm_area(name, copy):
    def both_rows(p,wn,w,align='left',sup=False):
        return F(p+copy,w,align,sup=sup,wname=wn+('_2' if copy else '_1'))
    return [both_rows('＝','=',430,'center'),f(name,1800,'right'),both_rows('（','(',560),10138,
            both_rows('2','2',250,sup=True),10388,both_rows('）',')',245)]

def section(name, channel, corroded):
    kind = '溝形鋼' if channel else 'Ｈ形鋼'
    rows=[('h','(3) 使用断面（'+kind+'）'),
      ['公称寸法　H×B×t1×t2 ＝',f('H_1',1000),'×',f('B_1',1000),'×',f('t1_1',1000),'×',f('t2_1',1000),'mm'],
      ['さびしろ　　　　　　c ＝',f('さびしろ'),'mm'],
      ['計算に用いる寸法　　　',f('H_2',1000),'×',f('B_2',1000),'×',f('t1_2',1000),'×',f('t2_2',1000),'mm'],
      ['フランジ厚（計算用）t2 ＝',f('t2_3'),'mm'],
      ['断面係数　　　　　 Zx ＝',f('Zx'),'mm³　　Zy ＝',f('Zy'),'mm³'],
      ['ウェブ断面積　　　 Aw ＝',f('Awebmm'),'mm²']+cm_area('Awebcm',''),
      ['フランジ断面積　　 Af ＝',f('Aframm'),'mm²']+cm_area('Afracm','_1'),
      ['許容応力度　　　 σsa ＝',f('σsa_1'),'N/mm²　　τsa ＝',f('τsa_1'),'N/mm²']]
    if corroded: rows.insert(4,['（計算に用いる寸法は、公称寸法からさびしろを差し引いたもの）'])
    form(name, rows)
# A channel is checked with its nominal section (the allowance reduces
# H-beams only), so its page does not say the allowance was taken off.
section("O123_1",False,True); section("O123_2",False,False); section("O123_4",True,False)

def force_head(dist=True):
    span=['　　ln ＝',f('ln_1'),'　l ＝'] if dist else ['　　l ＝']
    return [('h','３．断面力の算定'),('h','(1) 上部腹起こし材　1) 曲げモーメント'),
      ['Td ＝',f('Td_1'),'kN　　α ＝',f('α_1'),'°'],
      ['Tdx ＝ Td・cosα ＝',f('Tdx_1'),'kN　　Tdy ＝ Td・sinα ＝',f('Tdy_1'),'kN'],
      ['n ＝',f('n_1'),'mm　　m ＝',f('m_1'),'mm'+span[0],*span[1:],f('l_1'),'m'],
      ['ll ＝',f('ll_1'),'m　　lr ＝',f('lr_1'),'m']]
def la_rows():
    return [['la ＝ l',f('a',300,'left'),'＝',f('la'),'m　　lb ＝ l',f('b',300,'left'),'＝',f('lb'),'m']]
# bending of the upper wale
# The printed formulas are those the wale calculation computes: the line load
# spreads all anchor forces over the whole length; one span takes the span
# moment of its overhangs.
LOAD='・(ln＋1)／(ln・l＋ll＋lr)'
def span_moment(w, K):
    if K=="3": return f'Mx1max ＝ {w}・l²／8 ＝'
    return f'Mx1max ＝ {w}・((l＋la)²－lb²)・((l－la)²－lb²)／(8・l²) ＝'
for K,h,multi in (("1",18600,True),("3",17100,False),("4",18800,False),("5",18600,False)):
    rows=force_head()+[['Wxn ＝ Tdx・m／(n＋m)'+LOAD+' ＝',f('Wxn_1'),'kN/m']]+la_rows()
    if multi: rows.append(['Mx1max ＝ Wxn・l²／',f('分母_1',500),'＝',f('Mx1max_1'),'kN･m'])
    else: rows.append([span_moment('Wxn',K),f('Mx1max_1'),'kN･m'])
    rows += [['Mx2max ＝ Wxn・la²／2 ＝',f('Mx2max_1'),'kN･m'],['Mxmax ＝',f('Mxmax_1'),'kN･m']]
    form("O131_"+K, rows, height=h)
form("OS131_1", force_head(False)+[['Pxn ＝ Tdx・m／(n＋m) ＝',f('Pxn_1'),'kN'],['Mxmax ＝ Pxn・ll・lr／l ＝',f('Mxmax_1'),'kN･m']], height=15800)

def span_shear(w, name):
    """The span's shear of the one-span page variants."""
    if name.endswith('_4'): return f'Sx2max ＝ {w}・(l²＋la²－lb²)／(2・l) ＝'
    return f'Sx2max ＝ {w}・l／2 ＝'
def shear(name, dist, multi, h):
    rows=[('h','2) せん断力')]
    if dist:
        rows += [['Wxn ＝',f('Wxn_1'),'kN/m　　l ＝',f('l'),'m　　ll ＝',f('ll_1'),'m　　lr ＝',f('lr_1'),'m']]+la_rows()
        rows.append(['Sx1max ＝ Wxn・la ＝',f('Sx1max_1'),'kN'])
        if multi: rows.append(['Sx2max ＝',f('分子_1',500),'／',f('分母_1',500),'・Wxn・l ＝',f('Sx2max_1'),'kN'])
        else: rows.append([span_shear('Wxn',name),f('Sx2max_1'),'kN'])
    else:
        rows += [['Pxn ＝',f('Pxn_1'),'kN　　l ＝',f('l'),'m　　ll ＝',f('ll_1'),'m　　lr ＝',f('lr_1'),'m'],
                 ['Sxl ＝ Pxn・lr／l ＝',f('Sxl_1'),'kN　　Sxr ＝ Pxn・ll／l ＝',f('Sxr_1'),'kN']]
    rows.append(['Sxmax ＝',f('Sxmax_1'),'kN'])
    form(name, rows, height=h)
shear("O1323_1",True,True,9000); shear("O1323_2",True,False,9000); shear("O1323_3",True,False,9000)
shear("O1323_4",True,False,9000); shear("OS1323",False,False,9000)

def lower_bend(name, dist, multi, h):
    rows=[('h','(2) 下部腹起こし材　1) 曲げモーメント'),
      ['Tdx ＝',f('Tdx_1'),'kN　　n ＝',f('n'),'mm　　m ＝',f('m'),'mm'],
      ['ln ＝',f('ln'),'　l ＝',f('l'),'m　　ll ＝',f('ll'),'m　　lr ＝',f('lr'),'m　　lB ＝',f('lB'),'m'] if dist else
      ['l ＝',f('l'),'m　　ll ＝',f('ll'),'m　　lr ＝',f('lr'),'m　　lB ＝',f('lB'),'m']]
    if dist:
        rows += [['Wxm ＝ Tdx・n／(n＋m)'+LOAD+' ＝',f('Wxm_1'),'kN/m']]+la_rows()
        if multi: rows.append(['Mx1max ＝ Wxm・l²／',f('分母_1',500),'＝',f('Mx1max_1'),'kN･m'])
        else: rows.append([span_moment('Wxm',{'_2':'3'}.get(name[-2:],'4')),f('Mx1max_1'),'kN･m'])
        rows.append(['Mx2max ＝ Wxm・la²／2 ＝',f('Mx2max_1'),'kN･m'])
        rows.append(['Mxmax ＝',f('Mxmax_1'),'kN･m'])
    else:
        rows.append(['Pxm ＝ Tdx・n／(n＋m) ＝',f('Pxm_1'),'kN'])
        rows.append(['Mxmax ＝ Pxm・ll・lr／l ＝',f('Mxmax_1'),'kN･m'])
    form(name, rows, height=h)
lower_bend("O1331_1",True,True,15000); lower_bend("O1331_2",True,False,12000)
lower_bend("O1331_3",True,False,14800); lower_bend("O1331_4",True,False,14800); lower_bend("OS1331",False,False,11600)

def lower_shear(name, dist, multi):
    rows=[('h','2) せん断力')]
    if dist:
        rows += [['Wxm ＝',f('Wxm_1'),'kN/m　　l ＝',f('l'),'m　　ll ＝',f('ll'),'m　　lr ＝',f('lr'),'m']]+la_rows()
        rows.append(['Sx1max ＝ Wxm・la ＝',f('Sx1max_1'),'kN'])
        if multi: rows.append(['Sx2max ＝',f('分子_1',500),'／',f('分母_1',500),'・Wxm・l ＝',f('Sx2max_1'),'kN'])
        else: rows.append([span_shear('Wxm',name),f('Sx2max_1'),'kN'])
    else:
        rows += [['Pxm ＝',f('Pxm_1'),'kN　　l ＝',f('l'),'m　　ll ＝',f('ll'),'m　　lr ＝',f('lr'),'m'],
                 ['Sxl ＝ Pxm・lr／l ＝',f('Sxl_1'),'kN　　Sxr ＝ Pxm・ll／l ＝',f('Sxr_1'),'kN']]
    rows.append(['Sxmax ＝',f('Sxmax_1'),'kN'])
    form(name, rows, height=9000)
lower_shear("O13313_1",True,True)
for s in ("_2","_3","_4"): lower_shear("O13313"+s,True,False)
lower_shear("OS13313",False,False)

for P,dist in (("O",True),("OS",False)):
    rows=[('h','3) 弱軸まわりの断面力（下部腹起こし材）'),['Py ＝ Tdy ＝',f('Py_1'),'kN'],
          ['l ＝',f('l_1'),'m　　ll ＝',f('ll_1'),'m　　lr ＝',f('lr_1'),'m']]
    if dist: rows += [['lB ＝',f('lB'),'m'],['Mymax ＝ Py・lB／4 ＝',f('Mymax_1'),'kN･m'],['Symax ＝ Py／2 ＝',f('Symax_1'),'kN']]
    else: rows += [['Mymax ＝ Py・ll・lr／l ＝',f('Mymax_1'),'kN･m'],
                   ['Syl ＝ Py・lr／l ＝',f('Syl_1'),'kN　　Syr ＝ Py・ll／l ＝',f('Syr_1'),'kN'],['Symax ＝',f('Symax_1'),'kN']]
    form(P+"1332", rows)

form("O141",[('h','４．応力度の照査'),('h','(1) 上部腹起こし材'),
  ['曲げ応力度　σ ＝ Mxmax×10',f('Mxmaxべき乗',300,'left'),'／Zx'],
  ['　＝',f('Mxmax_1'),'×10',f('Mxmaxべき乗_1',300,'left'),'／',f('Zx'),'＝',f('σ_1'),'N/mm²',f('比較_1',400,'center'),'σsa ＝',f('σsa_1'),'N/mm²',f('OK_1',800,'center')],
  ['せん断応力度　τ ＝ Sxmax×10',f('Sxmaxべき乗',300,'left'),'／Aw'],
  ['　＝',f('Sxmax_1'),'×10³／',f('Aweb'),'＝',f('τ_1'),'N/mm²',f('比較_2',400,'center'),'τsa ＝',f('τsa_1'),'N/mm²',f('OK_2',800,'center')]])

form("O142_1",[('h','(2) 下部腹起こし材'),[f('TEXT_1',17500,'left')],
  ['Zx ＝',f('Zx'),'mm³　　Zy ＝',f('Zy'),'mm³'],
  ['σ ＝ Mxmax×10',f('Mmaxべき乗_1',300,'left'),'／Zx ＋ Mymax×10',f('Mmaxべき乗_2',300,'left'),'／Zy'],
  ['　＝',f('Mxmax_1',1500),'×10',f('Mmaxべき乗_3',300,'left'),'／Zx ＋',f('Mymax_1',1500),'×10',f('Mmaxべき乗_4',300,'left'),'／Zy ＝',f('σ_1'),'N/mm²',f('比較_1',400,'center'),f('σsa_1',1200),f('OK_1',800,'center')],
  ['τx ＝ Sxmax×10',f('Smaxべき乗_1',300,'left'),'／Aw ＝',f('Sxmax_1',1500),'×10',f('Smaxべき乗_3',300,'left'),'／',f('Aweb',1300),'＝',f('τx_1'),f('比較_2',400,'center'),f('τsa_1',1200),f('OK_2',800,'center')],
  ['τy ＝ Symax×10',f('Smaxべき乗_2',300,'left'),'／Af ＝',f('Symax_1',1500),'×10',f('Smaxべき乗_4',300,'left'),'／',f('Afra',1300),'＝',f('τy_1'),f('比較_3',400,'center'),f('τsa_2',1200),f('OK_3',800,'center')],
  '-',('h','(3) 結論'),
  ['以上より、',f('型',400,'center'),'－',f('H',900),'×',f('B',900),'×',f('t1',900),'×',f('t2',900),'　×',f('本数',600),'本'],
  [f('TEXT_3',12000,'left'),f('TEXT_4',3000,'left')]])

# list page: one heading over each column, then a row for every section a
# steel table can hold (kListRows), all on the one page
cols=[('H',700),('',300),('B',700),('',300),('t1',700),('',300),('t2',700),('d2',800),('d1',900),('n',800),('m',800),
      ('上部σx',1100),('上部τx',1100),('下部σ',1100),('下部τx',1100),('τy',1000)]
head=[]
x=0
for name,w in cols:
    if name:
        head += [x, ('t', name, w, 'right' if name[0].isascii() else 'center')]
    x += w+80
rows=[('h','鋼製腹起こしの設計計算一覧表'), head]
for i in range(1,100):
    k=str(i)
    rows.append([f('H_'+k,700),f('×1_'+k,300,'center'),f('B_'+k,700),f('×2_'+k,300,'center'),f('t1_'+k,700),f('×3_'+k,300,'center'),f('t2_'+k,700),
                 f('d2_'+k,800),f('d1_'+k,900),*both('n'+k,'n_'+k,800),f('m_'+k,800),f('σx_'+k,1100),f('上部τx_'+k,1100),f('σ_'+k,1100),
                 *both('下部τｘ_'+k,'下部τx_'+k,1100),*both('τｙ_'+k,'τy_'+k,1000)])
form("OI_1", rows, size=6.5, rowh=270)

open(os.path.join(ROOT,'data/program/HanData/form/wale-report.forms'),'w').write(
 "# The steel-wale calculation report and list (generated layout; see ../../KorvelData/form/README.md\n# for the format). Units are SI: the steel-wale design runs in SI only.\n\n"+"\n".join(out))

# ---------------- bracket report
out.clear()
def chap(rest, jy=True):
    r=[f('節',400,'left'),'．']
    if jy: r += [f('Jyouge',800,'left')]
    r.append(rest)
    return r
for name,plate in (("B161",False),("B161PL",True)):
    rows=[chap('ブラケットの設計'),('h','(1) 設計条件'),
      ['荷重の負担率　　　　　',f('Ritu',800),'％'],
      ['アンカー設計力　　Td ＝',f('Td'),'kN　　α ＝',f('α'),'°'],
      ['ブラケットに作用するアンカー力　P ＝',f('Pov'),'kN'],
      ['アンカー間隔　　　 l ＝',f('l'),'m'],
      ['腹起こし材　　　　　　',f('Haraokoshi',400,'center'),'－',f('H',900),'×',f('B',900),'×',f('t1',900),'×',f('t2',900),'　W ＝',f('W'),'kg/m']]
    if plate:
        rows += [['鋼板　幅 AB ＝',f('AB'),'mm　高さ BC ＝',f('BC'),'mm　板厚 t ＝',f('t'),'mm'],
                 ['断面係数　Z ＝',f('Z',2200),'mm³　断面積　A ＝',f('A',2200),'mm²']]
    else:
        rows += [['山形鋼　L－',f('L1',800),'×',f('L2',800),'×',f('L3',800)],
                 ['上弦材長 AB ＝',f('AB'),'mm　鉛直材長 BC ＝',f('BC'),'mm　斜材角 θ ＝',f('θ'),'°']]
    rows += [['充填材厚　w ＝',f('JyuutenAtu'),'mm'],['腹起こし自重の腕 DB1 ＝',f('DB1'),'mm　アンカー力の腕 DB2 ＝',f('DB2'),'mm'],
             ('imgw','Image',8000,6000)]
    form(name, rows)
for name,conc in (("B162ComT",False),("B162ComS",True)):
    rows=[[f('節',400,'left'),'．(2) 荷重']]
    if conc: rows.append(['腹起こしの余長　l\' ＝',f('ldash'),'m'])
    rows += [['アンカー間隔　l ＝',f('l'),'m　　腹起こし材の重量　w ＝',f('w'),'kg/m'],
             ['自重による線荷重　W\' ＝',f('Wdash'),'kN/m'],
             ['アンカー力　P ＝',f('Pov'),'kN'],
             ['自重を負担するブラケット数　NB1 ＝',f('NB1',600),'　アンカー力を負担するブラケット数　NB2 ＝',f('NB2',600)],
             ['自重による荷重　N1 ＝',f('N1'),'kN　　アンカー力による荷重　N2 ＝',f('N2'),'kN']]
    form(name, rows, height=6000)
form("B162PL",[[f('節',400,'left'),'．(3) 鋼板の照査'],
  ['N1 ＝',f('N1'),'kN　DB1 ＝',f('DB1'),'mm　N2 ＝',f('N2'),'kN　DB2 ＝',f('DB2'),'mm'],
  ['M ＝ N1・DB1 ＋ N2・DB2 ＝',f('M',2200),'kN･mm　　S ＝ N1 ＋ N2 ＝',f('S'),'kN'],
  ['Z ＝',f('Z',2200),'mm³　　A ＝',f('A',2200),'mm²'],
  ['σ ＝ M／Z ＝',f('σ'),'N/mm²',f('σFugou',400,'center'),'σsa ＝',f('σsa'),'N/mm²',f('σOK',800,'center')],
  ['τ ＝ S／A ＝',f('τ'),'N/mm²',f('τFugou',400,'center'),'τsa ＝',f('τsa'),'N/mm²',f('τOK',800,'center')]], top=6000, height=12000)
form("B162RA",[('h','(3) 部材力'),
  ['N1 ＝',f('N1'),'kN　DB1 ＝',f('DB1'),'mm　N2 ＝',f('N2'),'kN　DB2 ＝',f('DB2'),'mm　AB ＝',f('AB'),'mm'],
  ['鉛直反力　RA ＝ (N1・DB1 ＋ N2・DB2)／AB ＝',f('RA'),'kN'],
  ['上弦材　NAB ＝ RA／tanθ ＝',f('NAB'),'kN　（θ ＝',f('θ'),'°）'],
  ['斜材　　NAC ＝ RA／sinθ ＝',f('NAC'),'kN']], top=6000, height=11000)
form("B163Com",[[f('節',400,'left'),'．(4) 上弦材の引張応力度'],
  ['使用部材　L－',f('L1',800),'×',f('L2',800),'×',f('L3',800),'　As ＝',f('As'),'mm²'],
  ['NAB ＝',f('NAB'),'kN　AB ＝',f('AB'),'mm　θ ＝',f('θ'),'°'],
  ['σ ＝ NAB／As ＝',f('σ'),'N/mm²',f('Fugou',400,'center'),'σsa ＝',f('σsa'),'N/mm²',f('OK',800,'center')],
  ('h','(5) 斜材の座屈'),
  ['斜材長　l ＝',f('l'),'mm　回転半径　ix ＝',f('ix'),'mm　細長比　λ ＝ l／ix ＝',f('Hosonagahi'),'']], height=6000)
tani=sum(w+80 for w in (4500,300,400,300,1800))  # where the short-term unit starts in its row
for name,rule in (("B163_1","λ ≦ 18 ：σca ＝ σsa"),("B163_2","18 ＜ λ ≦ 92 ：σca ＝ σsa − 0.82(λ − 18)"),("B163_3","λ ＞ 92 ：σca ＝ 1,200,000／(6,700 ＋ λ²)")):
    rows=[['許容軸方向圧縮応力度　',rule]]
    if name=="B163_2": rows.append(['基本の許容応力度　σsa ＝',f('Kyoyou'),'N/mm²'])
    rows += [['σca ＝',f('Baseσsa'),'N/mm²'],
      # The printed unit "(N/mm )" keeps a blank for its raised "2"; Word
      # closes the bracket after it ("(N/mm" "2" ")"), so the exponent and
      # the closing bracket stand inside the unit's box and follow it there.
      [f('Tanki',4500,'left'),f('Tanki_Sigma',300,'left'),f('Tanki_sa',400,'left'),f('Tanki_Equal',300,'left'),f('Tankiσsa'),
       f('Tanki_Tani',tw('(N/mm )')-60,'left'),tani+tw('(N/mm')-60,F('Tanki_Jijyou',tw(' ')-60,'center',sup=True),
       tani+tw('(N/mm )')-60-tw(')')+60,f('Tanki_TaniEnd',tw(')')-60,'left')],
      ['NAC ＝',f('NAC'),'kN　As ＝',f('As'),'mm²'],
      ['σ ＝ NAC／As ＝',f('σ'),'N/mm²',f('Fugou',400,'center'),'σca ＝',f('σsa'),'N/mm²',f('OK',800,'center')]]
    form(name, rows, top=6000, height=12000)
for name,shear in (("B151",False),("B151_2",True)):
    rows=[[f('節',400,'left'),'．(6) 溶接部の照査（下部ブラケット）'],('imgw','Image',6000,4000),
      ['脚長　D ＝',f('Kyaku'),'mm　のど厚　a ＝',f('Nodoatu'),'mm　（',f('片両',800,'left'),'溶接）'],
      ['許容応力度（',f('応力タイプ',800,'left'),'）　τa ＝',f('Ta'),'N/mm²　×',f('比率'),'（',f('比率100',800),'％）＝',f('Taua'),'N/mm²'],
      ['溶接長　L\' ＝',f('BC',1500,'left'),'mm'],
      ['Z\' ＝ a・L\'²／6',f('Ryou1',800,'left'),'＝',f('Zdash',2200,'left'),'mm³'],
      ['A\' ＝ a・L\'',f('Ryou2',800,'left'),'＝',f('Adash',2200,'left'),'mm²'],
      ['M ＝',f('Shiki_M',6000,'left'),'＝',f('M',2200,'left'),'kN･mm'],
      ['S ＝',f('Shiki_S',4000,'left'),'＝',f('S',2200,'left'),'kN'],
      ['σb ＝ M／Z\' ＝',f('Taub'),'N/mm²　τs ＝ S／A\' ＝',f('Taus'),'N/mm²']]
    if shear: rows.append(['τ ＝ τs ＝',f('Taus_1'),'N/mm²',f('Fugou',400,'center'),'τa ＝',f('Taua_1'),'N/mm²',f('Hantei',800,'center')])
    else: rows.append(['τ ＝ √(σb² ＋ τs²) ＝',f('Tau'),'N/mm²',f('Fugou',400,'center'),'τa ＝',f('Taua_1'),'N/mm²',f('Hantei',800,'center')])
    form(name, rows)
open(os.path.join(ROOT,'data/program/HanData/form/bracket-report.forms'),'w').write(
 "# The bracket calculation report (generated layout; see ../../KorvelData/form/README.md\n# for the format). Units are SI: the bracket calculation is SI in both unit systems.\n\n"+"\n".join(out))

# ---------------- pedestal report
out.clear()
# A field both twins fill as its numbered copies (the printer's copies, Word's "#name_*#").
def fboth(name,width=1800): return [f(name+'_1',width)]
def chap2(rest, allcopies=True):
    return [*(fboth('節',400) if allcopies else [f('節',400,'left')]),'．',rest]
form("KD_1",[chap2('鋼製台座の設計'),('h','(1) 設計条件'),
  ['アンカー設計力　　　　Td ＝',f('Td'),'kN'],
  ['アンカー傾角　　　　　 α ＝',f('α'),'°'],
  ['水平分力　Tdx ＝ Td・cosα ＝',f('Tdx'),'kN'],
  ['許容応力度',f('期間',1200,'left'),'σsa ＝',f('σsa'),'N/mm²　τsa ＝',f('τsa'),'N/mm²'],
  ['台座の板厚（2枚）　　 t1 ＝',f('t1'),'mm'],
  ['支点Aから作用点まで　　a ＝',f('a'),'mm'],
  ['作用点から支点Bまで　　b ＝',f('b'),'mm'],
  ['支間　　　 l ＝ a ＋ b ＝',f('l'),'mm'],
  '-',('imgw','DaizaZu',6000,9000)])
form("KD_2",[chap2('(2) 台座の断面力と必要高さ'),
  ['a ＝',*fboth('a'),'mm　b ＝',*fboth('b'),'mm　l ＝',*fboth('l'),'mm'],
  ['水平分力　Tdx ＝',*fboth('tdx'),'kN'],
  ['曲げモーメント　Mmax ＝ Tdx・a・b／l ＝',*fboth('Mmax',2200),'N･mm'],
  ['反力　SA ＝ Tdx・b／l ＝',*fboth('SA'),'N　SB ＝ Tdx・a／l ＝',*fboth('SB'),'N'],
  ['板厚　t1 ＝',*fboth('t1'),'mm（2枚）　σsa ＝',*fboth('σsa'),'N/mm²　τsa ＝',*fboth('τsa'),'N/mm²'],
  '-',('h','必要高さ'),
  ['支点A　　h1 ≧ SA／(τsa・2・t1) ＝',f('ans1'),'mm　→　h1 ＝',f('h1'),'mm'],
  ['支点B　　h2 ≧ SB／(τsa・2・t1) ＝',f('ans2'),'mm　→　h2 ＝',f('h2'),'mm'],
  ['作用点　 h3 ≧ √(3・Mmax／(σsa・t1)) ＝',f('ans3'),'mm　→　h3 ＝',f('h3'),'mm']])
# the anchor association's plate model: shear, then bending, each with its continuation
form("KD_3",[chap2('支圧板の設計（日本アンカー協会）'),('h','(1) せん断'),
  ['アンカー設計力　Td ＝',f('td1'),'kN'],
  ['許容せん断応力度',f('期間',1200,'left'),'τsa ＝',*fboth('τsa'),'N/mm²'],
  ['台座フランジ幅　G ＝',*fboth('G'),'mm　ナット径　Dr ＝',*fboth('Dr'),'mm'],
  ['せん断長',f('エル',300,'left'),'は、直線のせん断長と円形のせん断長の短い方とする。']], height=4300)
form("KD_3_1",[
  ['G ＝',*fboth('G'),'mm　Dr ＝',*fboth('Dr'),'mm　X ＝',*fboth('X'),'mm　2X ＋ Dr ＝',*fboth('bes'),'mm'],
  ['直線のせん断長　2・(2X ＋ Dr) ＝',*both('2・bes_1','2・bes'),'mm'],
  ['円形のせん断長　π・Dr ＝',*fboth('lr'),'mm',f('比較',400,'center'),'2・(2X ＋ Dr)'],
  ['せん断長',f('エル',300,'left'),'＝',*fboth('l'),'mm'],
  ['必要板厚　t2 ≧ Td×10³／(τsa・',f('エル_1',300,'left'),') ＝',f('t2'),'mm'],
  ['（Td ＝',f('td2'),'kN　τsa ＝',*fboth('τsa'),'N/mm²）']], top=4300, height=8000)
form("KD_3_2",[
  ['G ＝',*fboth('G'),'mm　Dr ＝',*fboth('Dr'),'mm　X ＝',*fboth('X'),'mm'],
  [f('Comment',12000,'left')]], top=4300, height=5800)
form("KD_4",[chap2('(2) 曲げ',False),
  ['アンカー設計力　Td ＝',f('td1'),'kN'],
  ['許容曲げ応力度',f('期間',1200,'left'),'σsa ＝',*fboth('σsa'),'N/mm²'],
  ['ナット径　Dr ＝',*fboth('Dr'),'mm　支圧板の孔径　d ＝',*fboth('d'),'mm　スパン',f('エル',300,'left')]], height=3200)
form("KD_4_1",[
  ['Dr ＝',*fboth('Dr'),'mm　d ＝',*fboth('d'),'mm　G ＝',*fboth('G'),'mm　X ＝',*fboth('X'),'mm'],
  ['必要辺長　u ≧ Dr ＋ G／2 ＝',f('u'),'mm　（G／2 ＝',*both('X’','X\'_1'),'mm）'],
  ['曲げの有効幅　be ＝ Dr ＋ G／2 － d ＝',*fboth('beM'),'mm'],
  ['曲げモーメント　M ＝ Td×10³／2・X ＝',*fboth('Mmax',2200),'N･mm'],
  ['必要板厚　t2 ≧ √(6・M／(σsa・be)) ＝',*fboth('t2'),'mm'],
  ['　（Td ＝',f('td2'),'kN　σsa ＝',*fboth('σsa'),'N/mm²）'],
  ['使用する支圧板　辺長 u ＝',f('辺長'),'mm　板厚 t2 ＝',f('厚さ'),'mm']], top=3200, height=7600)
form("KD_4_2",[[f('Comment',12000,'left')]], top=3200, height=4400)
def load_figure(whole, y0):
    # the lower plate between the flanges (span G) loaded over B, below the
    # load page on the same sheet
    x1,x2,y=6000,14000,y0+2600
    items=[f"line {x1} {y} {x2} {y} width=30",f"line {x1} {y+300} {x2} {y+300} width=30",
           f"line {x1} {y} {x1} {y+300} width=30",f"line {x2} {y} {x2} {y+300} width=30",
           f"line {x1} {y+300} {x1-300} {y+800}",f"line {x1} {y+300} {x1+300} {y+800}",f"line {x1-400} {y+800} {x1+400} {y+800}",
           f"line {x2} {y+300} {x2-300} {y+800}",f"line {x2} {y+300} {x2+300} {y+800}",f"line {x2-400} {y+800} {x2+400} {y+800}"]
    b1,b2=(x1,x2) if whole else (x1+2000,x2-2000)
    items.append(f"box {b1} {y-900} {b2-b1} 500")
    for x in range(b1,b2+1,(b2-b1)//8):
        items.append(f"line {x} {y-400} {x} {y}")
    items += [f"line {x1} {y+1300} {x2} {y+1300}",f"text {(x1+x2)//2-400} {y+1350} 800 500 align=center : G",
              f"line {b1} {y-1200} {b2} {y-1200}",f"text {(b1+b2)//2-1500} {y-1750} 3000 500 align=center : "+("B ＝ G" if whole else "B ＝ u'"),
              f"text {b2+200} {y-900} 800 500 : w"]
    return items
form("KD_Toubunpu3",[chap2('支圧板の設計（等分布荷重モデル）',False),('h','(1) 荷重'),
  ['アンカー設計力　Td ＝',f('Td'),'kN'],
  ['許容応力度',f('期間',1200,'left'),'σsa ＝',f('σsa'),'N/mm²　τsa ＝',f('τsa'),'N/mm²'],
  ['上の支圧板　辺長 u\' ＝',f('uDash'),'mm'],
  ['下の支圧板　辺長 u ＝',f('u'),'mm　板厚 t2 ＝',f('t2'),'mm'],
  ['台座フランジ幅　G ＝',f('G'),'mm'],
  ['線荷重　w ＝ Td×10³／u\' ＝',f('w'),'N/mm　載荷長　B ＝',f('B'),'mm'],
  [f('Image',6000,'left')]], height=6300,
  pages=[(2,10800,[f"text 2000 6500 17000 500 : 載荷長（u' ≧ G のとき B ＝ G）"]+load_figure(True,6300)),
         (3,10800,[f"text 2000 6500 17000 500 : 載荷長（u' ＜ G のとき B ＝ u'）"]+load_figure(False,6300))])
for name,dist in (("KD_Toubunpu4",True),("KD_Syutyu4",False)):
    rows=[chap2('(2) 支圧板の照査',False)]
    if dist: rows += [['w ＝',f('w'),'N/mm　B ＝',f('B'),'mm　G ＝',f('G'),'mm'],
                      ['M ＝ w・B／4・(G － B／2) ＝',f('M',2200),'N･mm　S ＝ w・B／2 ＝',f('S'),'N']]
    else: rows += [['Td ＝',f('Td'),'kN　G ＝',f('G'),'mm'],
                   ['M ＝ Td×10³・G／4 ＝',f('M',2200),'N･mm　S ＝ Td×10³／2 ＝',f('S'),'N']]
    rows += [['u ＝',f('u'),'mm　t2 ＝',f('t2'),'mm'],
             ['Z ＝ u・t2²／6 ＝',f('Z',2200),'mm³　A ＝ u・t2 ＝',f('A',2200),'mm²'],
             ['σ ＝ M／Z ＝',f('Sigmas'),'N/mm²',f('Fugouσ',400,'center'),'σsa ＝',f('σsa'),'N/mm²',f('Hanteiσ',800,'center')],
             ['τ ＝ S／A ＝',f('Taus'),'N/mm²',f('Fugouτ',400,'center'),'τsa ＝',f('τsa'),'N/mm²',f('Hanteiτ',800,'center')]]
    form(name, rows)
form("KD_Syutyu3",[chap2('支圧板の設計（集中荷重モデル）',False),('h','(1) 荷重'),
  ['アンカー設計力　Td ＝',f('Td'),'kN（支圧板の中央に集中荷重）'],
  ['許容応力度',f('期間',1200,'left'),'σsa ＝',f('σsa'),'N/mm²　τsa ＝',f('τsa'),'N/mm²'],
  ['支圧板　辺長 u ＝',f('u'),'mm　板厚 t2 ＝',f('t2'),'mm'],
  ['台座フランジ幅　G ＝',f('G'),'mm']])
open(os.path.join(ROOT,'data/program/HanData/form/pedestal-report.forms'),'w').write(
 "# The steel pedestal report (generated layout; see ../../KorvelData/form/README.md\n# for the format). Units follow the unit system: every unit beside a value is a label field.\n\n"+"\n".join(out))
