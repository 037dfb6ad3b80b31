"""Rows of the anchor component's catalogues (see gen-anchor-catalogue.py).

Loads per strand follow JIS G 3536 (PC steel wires and strands): the SI values
are the standard's tensile and 0.2 % proof loads; the gravity values are the
same loads in kgf as the older editions of the standard printed them.
Multi-strand tendons are the sums. Apparent perimeters, plate sizes and
drilling diameters of the bundles follow the KP rows of the catalogue
upgrade; the rows of proprietary methods are representative (no public
catalogue), marked so in data/SOURCES.md.
"""

# (name, SI tensile N, SI yield N, kgf tensile, kgf yield)
STRAND = {
    "12.7": (183000, 156000, 18700, 15900),   # SWPR7BL 12.7 mm
    "15.2": (261000, 222000, 26600, 22600),   # SWPR7BL 15.2 mm
    "17.8": (387000, 330000, 39500, 33700),   # SWPR19L 17.8 mm
    "19.3": (451000, 387000, 46000, 39500),   # SWPR19L 19.3 mm
    "21.8": (573000, 495000, 58400, 50500),   # SWPR19L 21.8 mm
    "28.6": (949000, 807000, 96800, 82300),   # SWPR19L 28.6 mm
    "CF12.5": (184000, 160000, 18800, 16300),  # carbon-fibre strand, representative
    "CF15.2": (270000, 235000, 27500, 24000),  # carbon-fibre strand, representative
}

# Bundles of n strands: (U mm, plate leg 1, leg 2, thickness, hole, nut 1, nut 2, drill 1)
BUNDLE = {
    "12.7": [(38.6, 200, 200, 19, 87, 118, 60, 90), (77.2, 200, 200, 19, 87, 118, 88, 90),
             (115.9, 230, 200, 19, 87, 118, 88, 90), (120.6, 250, 230, 19, 87, 118, 88, 90),
             (120.6, 270, 250, 19, 98, 138, 108, 90), (163.7, 300, 270, 22, 98, 138, 108, 115),
             (163.7, 320, 300, 25, 98, 138, 108, 115)],
    "15.2": [(46.3, 200, 200, 19, 87, 118, 60, 90), (92.6, 230, 200, 19, 87, 118, 88, 90),
             (115.3, 250, 250, 19, 98, 138, 108, 90), (160.6, 300, 270, 22, 98, 138, 108, 115),
             (170.9, 320, 300, 25, 118, 189, 148, 115), (174.6, 350, 320, 28, 118, 189, 148, 115),
             (174.6, 380, 350, 32, 118, 189, 148, 115)],
}
# Single 19-wire strands: apparent perimeter pi*d, representative plates.
SINGLE = {
    "17.8": (55.9, 200, 200, 22, 60, 100, 80, 90),
    "19.3": (60.6, 200, 200, 22, 60, 100, 80, 90),
    "21.8": (68.5, 230, 230, 25, 66, 110, 90, 115),
    "28.6": (89.8, 270, 270, 28, 80, 130, 110, 115),
    "CF12.5": (39.3, 200, 200, 19, 87, 118, 60, 90),
    "CF15.2": (47.8, 200, 200, 19, 87, 118, 60, 90),
}

MAXBUNDLE = 7


# pair: the steel type's loads are those of a strand pair (one KTB load body
# holds two strands; its tendon data and report name them "1対あたり").
def sta(name, strand, title=None, sakuf="0", plate=0, nut=0, teityakugu=0, pair=False):
    return dict(name=name, title=title or name, strand=strand, sakuf=sakuf, plate=plate, nut=nut,
                teityakugu=teityakugu, per=2 if pair else 1)


# (code, mecode, name, withdrawn, steel types, drill-type names, source, disp no, vek, kakoukou)
# Rows in key order; the order of the built-in rows is fixed (positions 0 to 31 are
# addressed by the method search), user methods follow the header (9, 0).
def methods_table():
    std = [sta("12.7mm", "12.7"), sta("15.2mm", "15.2")]
    rep = "代表値（公開資料なし）"
    jis = "JIS G 3536 による代表値"
    rows = [
        (1, 0, "PC鋼より線", False, [], None, "", 0, 0, 0),
        (1, 1, "PC鋼より線アンカー（標準型A）", False, std, ["標準"], jis, 18, 0, 0),
        (1, 2, "PC鋼より線アンカー（標準型B）", False, std, ["標準"], jis, 9, 0, 0),
        (1, 3, "PC鋼より線アンカー（標準型C）", False, std, ["標準"], jis, 14, 0, 0),
        (1, 4, "フロテックアンカー", True, std, ["標準"], rep, 16, 0, 0),
        (1, 5, "PC鋼より線アンカー（標準型D）", False, std, ["標準"], jis, 17, 0, 0),
        (1, 6, "KTB・荷重分散型永久アンカー", False,
         [sta("KTB-12.7", "12.7", pair=True), sta("KTB-15.2", "15.2", pair=True)], ["標準"], rep, 4, 0, 1),
        (1, 7, "SSL永久アンカー（CE型）", False, std, ["標準"], rep, 10, 0, 1),
        (1, 8, "PC鋼より線アンカー（標準型E）", False, std, ["標準"], jis, 3, 0, 0),
        (1, 9, "SuperMCアンカー", False, [sta("SMC5", "12.7"), sta("SMC6", "15.2")], ["標準"], rep,
         13, 0, 1),
        (1, 10, "EHDアンカーHP", False, std, ["標準"], rep, 1, 0, 0),
        (1, 11, "OPCアンカー", True, std, ["標準"], rep, 5, 0, 0),
        (1, 12, "PDGアンカー", True, std, ["標準"], rep, 6, 0, 0),
        (1, 13, "PC鋼より線アンカー（標準型F）", False, std, ["標準"], jis, 7, 0, 0),
        (1, 14, "PC鋼より線アンカー（標準型G）", False, std, ["標準"], jis, 14, 0, 0),
        (1, 15, "SSL永久アンカー（M型）", False, std, ["標準"], rep, 11, 0, 1),
        (1, 16, "SSL永久アンカー（P型）", False, std, ["標準"], rep, 12, 0, 1),
        (1, 17, "RSIグラウンドアンカー", False,
         [sta("RSI-F-U", "12.7"), sta("RSI-KS", "15.2")], ["標準"], rep, 8, 0, 1),
        (1, 18, "KPアンカー", False, [sta("KP5", "12.7", plate=0, nut=0), sta("KP6", "15.2")],
         ["KPアンカー", "標準"], "メーカー資料　H23", 2, 0, 0),
        (1, 19, "くさび型アンカー", False, std, ["標準"], rep, 15, 0, 1),
        (1, 20, "QSA型永久アンカー", False, std, ["標準"], rep, 19, 0, 1),
        (2, 0, "複合PC鋼より線束", False, [], None, "", 0, 0, 0),
        (2, 1, "SEEEグラウンドアンカー", False,
         [sta("SEEE-17.8", "17.8"), sta("SEEE-19.3", "19.3", sakuf="1"),
          sta("SEEE-21.8", "21.8", sakuf="1"), sta("SEEE-28.6", "28.6", sakuf="1")],
         ["標準", "ケーシング"], rep, 1, 0, 1),
        (3, 0, "PC鋼棒", False, [], None, "", 0, 0, 0),
        (3, 1, "ゲビンデスターブPC鋼棒", True, [], ["標準"], rep, 3, 0, 0),
        (3, 2, "PCねじこん", True, [], ["標準"], rep, 2, 0, 0),
        (3, 3, "ネジボン", True, [], ["標準"], rep, 4, 0, 0),
        (3, 4, "EGS永久アンカー", True, [], ["標準"], rep, 1, 0, 0),
        (4, 0, "炭素繊維より線", False, [], None, "", 0, 0, 0),
        (4, 1, "炭素繊維より線アンカー", False,
         [sta("CF12.5", "CF12.5"), sta("CF15.2", "CF15.2")], ["標準"], rep, 1, 1, 0),
        (5, 0, "有機複合材", False, [], None, "", 0, 0, 0),
        (5, 1, "アラミドFRPグラウンドアンカー", True, [], ["標準"], rep, 1, 1, 0),
        (9, 0, "ユーザー登録", False, [], None, "", 0, 0, 0),
    ]
    return rows


def METHODS():
    rows = methods_table()
    members = {}
    for r in rows:
        if r[1] > 0:
            members[r[0]] = members.get(r[0], 0) + 1
    out = []
    for code, me, name, withdrawn, stas, typnames, ass, disp, vek, kako in rows:
        row = {"MT_CODE": code, "MT_MECODE": me, "MT_DLTFLG": "1" if withdrawn else "0",
               "MT_INTFLG": "0", "MT_MENAME": name,
               "MT_MEDISPNO": disp if me else 0,
               "MT_STANUM": members.get(code, 0) if me == 0 else len(stas)}
        for n in range(1, 8):
            s = stas[n - 1] if n <= len(stas) else None
            if s:
                tus, tys, tusg, tysg = (v * s["per"] for v in STRAND[s["strand"]])
                row.update({"MT_STANAME%d" % n: s["name"], "MT_STATITL%d" % n: s["title"],
                            "MT_SAKUF%d" % n: s["sakuf"], "MT_PLATENO%d" % n: s["plate"],
                            "MT_NUTNO%d" % n: s["nut"], "MT_TENLD%d" % n: tusg,
                            "MT_TENLD%dSI" % n: tus, "MT_SURLD%d" % n: tysg,
                            "MT_SURLD%dSI" % n: tys, "MT_TEITYAKUGU%d" % n: s["teityakugu"]})
            else:
                row.update({"MT_STANAME%d" % n: "", "MT_STATITL%d" % n: "", "MT_SAKUF%d" % n: "0",
                            "MT_PLATENO%d" % n: 0, "MT_NUTNO%d" % n: 0, "MT_TENLD%d" % n: 0,
                            "MT_TENLD%dSI" % n: 0, "MT_SURLD%d" % n: 0, "MT_SURLD%dSI" % n: 0,
                            "MT_TEITYAKUGU%d" % n: 0})
        for i in range(1, 6):
            for j in range(1, 5):
                t = ""
                if typnames and i == 1 and j <= len(typnames[:1]):
                    t = typnames[0]
                if typnames and len(typnames) > 1 and i == 1 and j == 2:
                    t = typnames[1]
                if typnames and len(typnames) > 1 and typnames[1] == "ケーシング" and i == 2:
                    t = "ケーシング" if j == 1 else ""
                row["MT_TYPNAME%d%d" % (i, j)] = t
        row.update({"MT_ASS": ass, "MT_VEK": vek, "MT_KAKOUKOU": kako})
        out.append(row)
    return out


def tendon_rows(code, me, st, prefix, strand, counts, extra=None):
    tus, tys, tusg, tysg = STRAND[strand]
    rows = []
    for num, n in enumerate(counts):
        if strand in BUNDLE:
            u, leg1, leg2, thk, hole, nut1, nut2, drill = BUNDLE[strand][n - 1]
        else:
            u, leg1, leg2, thk, hole, nut1, nut2, drill = SINGLE[strand]
            u = round(u * n, 1)
        r = {"TD_CODE": code, "TD_MECODE": me, "TD_STCODE": st, "TD_NUM": num, "TD_FLG": "1",
             "TD_NAME": "%s-%d" % (prefix, n), "TD_DIAMETER": float(strand.lstrip("CF")),
             "TD_SYUTYOU": u, "TD_TENLD": tusg * n, "TD_TENLDSI": tus * n,
             "TD_SURLD": tysg * n, "TD_SURLDSI": tys * n, "TD_REMAIN": 1000,
             "TD_PLTLEG1": leg1, "TD_PLTLEG2": leg2, "TD_PLTTHK1": thk, "TD_PLTTHK2": thk,
             "TD_PLTH1": float(hole), "TD_PLTH2": float(hole), "TD_NUT1": float(nut1),
             "TD_NUT2": float(nut2), "TD_N": 0, "TD_SAKU1": drill,
             "TD_SAKU2": 135 if drill == 115 else 115}
        if extra:
            r.update(extra(n))
        rows.append(r)
    return rows


def TENDONS():
    out = []
    seven = list(range(1, MAXBUNDLE + 1))
    generic = [(1, 1), (1, 2), (1, 3), (1, 4), (1, 5), (1, 8), (1, 10), (1, 11), (1, 12), (1, 13),
               (1, 14)]
    for code, me in generic:
        out += tendon_rows(code, me, 0, "E5", "12.7", seven)
        out += tendon_rows(code, me, 1, "E6", "15.2", seven)
    # Load-distributed: one load-bearing unit per strand pair.
    out += tendon_rows(1, 6, 0, "KTB5", "12.7", [2, 4, 6], lambda n: {"TD_N": n // 2})
    out += tendon_rows(1, 6, 1, "KTB6", "15.2", [2, 4, 6], lambda n: {"TD_N": n // 2})
    out += tendon_rows(1, 9, 0, "SMC5", "12.7", [2, 3, 4, 5, 6], lambda n: {"TD_N": n})
    out += tendon_rows(1, 9, 1, "SMC6", "15.2", [2, 3, 4, 5, 6], lambda n: {"TD_N": n})
    # Units as the design reads them: L1, L2, L3 and LSA in mm, D2, D3 and ds in mm, the
    # bearing area F in cm2 (a bearing of 200 mm diameter), the bearing body in m.
    ssl = lambda n: {"TD_SSL_LSA": 1000 + 100 * n, "TD_SSL_D2": 100.0 + 5 * n, "TD_SSL_L1": 300,
                     "TD_SSL_L2": 500 + 100 * n, "TD_SSL_D3": 110.0 + 5 * n, "TD_SSL_L3": 400,
                     "TD_SSL_ds": 12.7, "TD_SSL_F": 314.2, "TD_SSL_Shiatutai": 0.09}
    for me in (7, 15, 16, 20):
        out += tendon_rows(1, me, 0, "SSL5", "12.7", seven, ssl)
        out += tendon_rows(1, me, 1, "SSL6", "15.2", seven, ssl)
    # Injection pipe inner diameter and manchette length, both in mm.
    rsi = lambda n: {"TD_RSI_dt": 30.0, "TD_RSI_Mansyon": 500.0}
    out += tendon_rows(1, 17, 0, "RSI5", "12.7", seven, rsi)
    out += tendon_rows(1, 17, 1, "RSI6", "15.2", seven, rsi)
    out += tendon_rows(1, 18, 0, "KP5", "12.7", seven)
    out += tendon_rows(1, 18, 1, "KP6", "15.2", seven)
    wedge = lambda n: {"TD_Kusabi_SentanLen": 500.0}  # tip fixing length, mm
    out += tendon_rows(1, 19, 0, "W5", "12.7", seven, wedge)
    out += tendon_rows(1, 19, 1, "W6", "15.2", seven, wedge)
    seee = lambda n: {"TD_MAN1": 300, "TD_FIX1": 400, "TD_RNG1": 200, "TD_MAN2": 300,
                      "TD_FIX2": 500, "TD_RNG2": 250}
    for st, strand in enumerate(("17.8", "19.3", "21.8", "28.6")):
        out += tendon_rows(2, 1, st, "F" + strand, strand, [1, 2, 3, 4], seee)
    out += tendon_rows(4, 1, 0, "CF12.5", "CF12.5", [1, 2, 3, 4])
    out += tendon_rows(4, 1, 1, "CF15.2", "CF15.2", [1, 2, 3, 4])
    # KP names are "KP5-1" ... as the maker gives them; the others follow the same pattern.
    return out


def NAMES():
    out = []
    for r in methods_table():
        code, me = r[0], r[1]
        if me == 0:
            continue
        row = {"NM_CODE": code, "NM_MECODE": me}
        plates = ["18N/mm2", "24N/mm2"] if (code, me) == (1, 18) else ["支圧板A", "支圧板B"]
        nuts = ["溝付き支圧板", "ｱﾝｶｰﾍｯﾄﾞ(RN型)"] if (code, me) == (1, 18) else ["ナットA", "ナットB"]
        for k in range(1, 11):
            row["NM_PLATE%d" % k] = plates[k - 1] if k <= 2 else ""
            row["NM_NAT%d" % k] = nuts[k - 1] if k <= 2 else ""
        out.append(row)
    return out
