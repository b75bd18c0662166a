#!/usr/bin/env python3
"""Exports the domain workbook of example projects with strativ-hpc
--export-xlsx and reads it back as a spreadsheet program would: the sheet's
cells, and the chart's type, series ranges and names, axis titles and place.
Every number of the sheet must be the one `hpc-calc --json` gives for the
domain, in each locale named (the users' have a decimal comma).

Usage: check_workbook.py STRATIV_HPC HPC_CALC EXAMPLES_DIR [LOCALE...]"""

import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import zipfile
import xml.etree.ElementTree as ET

MAIN = "{http://schemas.openxmlformats.org/spreadsheetml/2006/main}"
CHART = "{http://schemas.openxmlformats.org/drawingml/2006/chart}"
DRAW = "{http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing}"

program, calculator, examples = sys.argv[1], sys.argv[2], sys.argv[3]
locales = sys.argv[4:] or [None]
failures = []


def check(condition, what):
    if not condition:
        failures.append(what)


def in_locale(name):
    env = dict(os.environ)
    if name:
        for key in [k for k in env if k.startswith("LC_")]:
            del env[key]
        env["LANG"] = env["LC_ALL"] = name
    return env


def export(project, folder, locale=None):
    out = os.path.join(folder, os.path.basename(project) + ".xlsx")
    env = dict(in_locale(locale), QT_QPA_PLATFORM="offscreen", STRATIV_HPC_DATA_DIR=os.path.join(folder, "data"))
    run = subprocess.run([program, "--export-xlsx=" + out, project], env=env, capture_output=True, text=True)
    return run.returncode, out


def calculated_domains(project):
    run = subprocess.run([calculator, "--json", project], env=in_locale("C.UTF-8"), capture_output=True, text=True)
    return json.loads(run.stdout.splitlines()[0])["domains"]


def check_against_calculation(book, project, what):
    """Every cell of columns A to D, rows 3 to 207, against the calculation's rows."""
    v = cells(book)
    domains = calculated_domains(project)
    differing = []
    for first, key in (("A", "SdF"), ("C", "SdP")):
        if key not in domains:
            continue
        second = chr(ord(first) + 1)
        for i, (n, m) in enumerate(domains[key]):
            row = i + 3
            for column, expected in ((first, n), (second, m)):
                if v.get(f"{column}{row}") != expected:
                    differing.append(f"{column}{row}: {v.get(f'{column}{row}')!r} for {expected!r}")
    count = sum(2 * len(rows) for rows in domains.values())
    check(not differing, f"{what}: {len(differing)} of {count} cells differ from hpc-calc --json: {differing[:3]}")
    check(count in (410, 820), f"{what}: {count} numbers compared")


def number(text):
    """A cell's value as a spreadsheet program reads it; text that is not a
    number in the file's format stays text (a decimal comma breaks it)."""
    try:
        return float(text)
    except ValueError:
        return text


def cells(book, sheet="sheet1"):
    shared = ["".join(si.itertext()) for si in ET.fromstring(book.read("xl/sharedStrings.xml"))]
    values = {}
    for c in ET.fromstring(book.read(f"xl/worksheets/{sheet}.xml")).iter(MAIN + "c"):
        v = c.findtext(MAIN + "v")
        values[c.get("r")] = shared[int(v)] if c.get("t") == "s" else number(v)
    return values


def series(book):
    chart = ET.fromstring(book.read("xl/charts/chart1.xml"))
    found = []
    for ser in chart.iter(CHART + "ser"):
        refs = [f.text for f in ser.iter(CHART + "f")]
        found.append(refs)
    return chart, found


def check_jacketed(book):
    v = cells(book)
    check(v.get("A1") == "Sezione NON Rinforzata" and v.get("C1") == "Sezione Rinforzata", "titles A1, C1")
    check([v.get(c) for c in ("A2", "B2", "C2", "D2")] == ["N", "M", "N", "M"], "headers of row 2")
    # The existing section of the example is the worked one: rows 1, 52, 103, 205.
    check(v.get("A3") == -518.58 and v.get("B3") == 0, "row 1 of SdF in A3:B3")
    check(v.get("A54") == 1500 and v.get("B54") == 339.09, "row 52 of SdF in A54:B54")
    check(v.get("A105") == 4268.58 and v.get("A207") == -518.58, "rows 103 and 205 of SdF")
    check(isinstance(v.get("C207"), float) and isinstance(v.get("D106"), float), "SdP as numbers in C:D")
    check("A208" not in v and "E3" not in v, "nothing beyond the 205 rows and column D")
    chart, found = series(book)
    check(found == [["Foglio1!$A$1", "Foglio1!$A$3:$A$207", "Foglio1!$B$3:$B$207"],
                    ["Foglio1!$C$1", "Foglio1!$C$3:$C$207", "Foglio1!$D$3:$D$207"]], "series ranges and names")
    check(chart.find(f".//{CHART}scatterStyle").get("val") == "lineMarker", "scatter with lines")
    check(all(m.find(CHART + "symbol").get("val") == "none" for m in chart.iter(CHART + "marker")), "no markers")
    titles = ["".join(t.itertext()) for t in chart.iter(CHART + "title")]
    check("N [kN]" in titles and "M [kNm]" in titles, "axis titles")
    check(chart.find(f".//{CHART}legend") is not None, "legend")
    # 250 x 40 points from the corner, 600 x 300 points: columns of 64 px, rows of 20 px.
    drawing = ET.fromstring(book.read("xl/drawings/drawing1.xml"))
    start, end = drawing.find(f".//{DRAW}from"), drawing.find(f".//{DRAW}to")
    px = lambda a, size: int(a.findtext(DRAW + ("col" if size == 64 else "row"))) * size + int(
        a.findtext(DRAW + ("colOff" if size == 64 else "rowOff"))) / 9525
    check(round(px(start, 64)) == 333 and round(px(start, 20)) == 53, "chart's top-left corner")
    check(round(px(end, 64) - px(start, 64)) == 800 and round(px(end, 20) - px(start, 20)) == 400, "chart's size")


def check_unjacketed(book):
    v = cells(book)
    check(v.get("A1") == "Sezione NON Rinforzata" and "C1" not in v and "C3" not in v, "columns A-B only")
    _, found = series(book)
    check(found == [["Foglio1!$A$1", "Foglio1!$A$3:$A$207", "Foglio1!$B$3:$B$207"]], "one series")


# A column with a table of design actions next to it: one inside both domains,
# one only inside the jacketed one, one in tension, and one far outside both.
ACTIONS = "Combinazione;N;M;V\nSLU 1;1500;120,5;100\nSLV +X;800;380;\nSLV -X;-200;-60;\nfuori;2500;2000;\n"
NAMES = ["SLU 1", "SLV +X", "SLV -X", "fuori"]


def calculated_actions(project, table):
    run = subprocess.run([calculator, "--json", "--actions", table, project], env=in_locale("C.UTF-8"),
                         capture_output=True, text=True)
    return json.loads(run.stdout.splitlines()[0])["actions"]


def check_actions(folder, locale=None):
    """The actions' sheet holds the table the windows show, numbers as numbers
    (whatever the user's decimal mark), and the chart a third series of them."""
    what = f"actions under {locale or 'C'}"
    project = os.path.join(folder, "con-azioni.hpc")
    shutil.copy(os.path.join(examples, "column-jacket.hpc"), project)
    table = os.path.join(folder, "con-azioni.actions.csv")
    with open(table, "w", encoding="utf-8") as f:
        f.write(ACTIONS)
    status, out = export(project, folder, locale)
    check(status == 0, f"{what}: exported")
    if status != 0:
        return
    with zipfile.ZipFile(out) as book:
        check_against_calculation(book, project, what)
        v = cells(book, "sheet2")
        workbook = ET.fromstring(book.read("xl/workbook.xml"))
        sheets = [s.get("name") for s in workbook.iter(MAIN + "sheet")]
        check(sheets == ["Foglio1", "Azioni"], f"{what}: sheets {sheets}")
        headers = [v.get(f"{c}1") for c in "ABCDEFGHI"]
        check(headers == ["Azione", "N [kN]", "M [kNm]", "V [kN]", "λ esistente", "λ rinforzata", "V/VRd",
                          "V/VRd rinf.", "Verifica"], f"{what}: headers {headers}")
        expected = calculated_actions(project, table)
        for i, action in enumerate(expected):
            row = i + 2
            check(v.get(f"A{row}") == NAMES[i] == action["name"], f"{what}: name in A{row}")
            check(v.get(f"B{row}") == action["N"] and v.get(f"C{row}") == action["M"], f"{what}: N, M in row {row}")
            for column, key in (("E", "SdF"), ("F", "SdP")):
                lam = action[key]["lambda"]
                cell = v.get(f"{column}{row}")
                if lam is None:
                    check(cell == "-", f"{what}: {column}{row} {cell!r} without a factor")
                else:
                    check(isinstance(cell, float) and abs(cell - lam) < 0.01, f"{what}: {column}{row} {cell!r} for {lam}")
            verdict = "sì" if action["SdP"]["inside"] else "NO"
            check(v.get(f"I{row}") == verdict, f"{what}: I{row} {v.get(f'I{row}')!r}")
        check(v.get("B2") == 1500 and v.get("C2") == 120.5 and v.get("D2") == 100, f"{what}: row 2 as numbers")
        check(v.get("D3") == "-", f"{what}: no shear is '-'")
        check(str(v.get("A7", "")).startswith("Azione determinante: fuori"), f"{what}: summary {v.get('A7')!r}")
        chart, found = series(book)
        labels = [r for r in found[-1] if "!$A$" in r]
        ranges = [r for r in found[-1] if "!$A$" not in r]
        check(len(found) == 3 and ranges == ["Azioni!$B$2:$B$5", "Azioni!$C$2:$C$5"], f"{what}: third series {found[2:]}")
        check(labels == [f"Azioni!$A${r}" for r in range(2, 6)], f"{what}: labels are the names {labels}")
        markers = [m.find(CHART + "symbol").get("val") for m in chart.iter(CHART + "marker")]
        check("square" in markers, f"{what}: the actions drawn as squares {markers}")


def locale_available(name):
    run = subprocess.run(["locale", "-a"], capture_output=True, text=True)
    short = name.replace("UTF-8", "utf8")
    return short in run.stdout.split()


for locale in [l for l in locales if l]:
    if not locale_available(locale):
        failures.append(f"locale {locale} is not installed (scripts/install-deps.sh generates it)")
        continue
    with tempfile.TemporaryDirectory() as folder:
        for example in ("column-jacket.hpc", "worked-column.hpc", "column-jacket-cover-removal.hpc"):
            project = os.path.join(examples, example)
            status, out = export(project, folder, locale)
            check(status == 0, f"{example} exported under {locale}")
            if status == 0:
                with zipfile.ZipFile(out) as book:
                    check_against_calculation(book, project, f"{example} under {locale}")
                    chart = book.read("xl/charts/chart1.xml").decode()
                    check(not re.search(r"<c:v>-?\d+,\d", chart), f"{example} under {locale}: chart numbers with a comma")
        check_actions(folder, locale)

with tempfile.TemporaryDirectory() as folder:
    status, out = export(os.path.join(examples, "column-jacket.hpc"), folder)
    check(status == 0, "column-jacket.hpc exported")
    if status == 0:
        with zipfile.ZipFile(out) as book:
            check_jacketed(book)
            check_against_calculation(book, os.path.join(examples, "column-jacket.hpc"), "column-jacket.hpc")
    status, out = export(os.path.join(examples, "worked-column.hpc"), folder)
    check(status == 0, "worked-column.hpc exported")
    if status == 0:
        with zipfile.ZipFile(out) as book:
            check_unjacketed(book)
    status, out = export(os.path.join(examples, "beam.hpc"), folder)
    check(status == 1 and not os.path.exists(out), "a beam has no domain: exit 1, no file")
    check(not [n for n in os.listdir(folder) if n.startswith(".")], "no temporary file left")
    check_actions(folder)

for f in failures:
    print("FAILED:", f)
sys.exit(1 if failures else 0)
