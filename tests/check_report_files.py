#!/usr/bin/env python3
"""The report of `strativ-hpc --print` as a user's word processor receives it.

Runs the program on example projects and checks the exit status, the two
printed paths, that the PDF is a PDF and that the OpenDocument file is a valid
package whose content.xml holds the report's tables cell by cell. A project
that fails the input check or cannot be read writes nothing.

Usage: check_report_files.py PROGRAM EXAMPLES_DIR DATA_DIR WORK_DIR
"""

import locale
import re
import shutil
import subprocess
import sys
import xml.etree.ElementTree as ET
import zipfile
from pathlib import Path

TEXT = "urn:oasis:names:tc:opendocument:xmlns:text:1.0"
TABLE = "urn:oasis:names:tc:opendocument:xmlns:table:1.0"
ODT_MIMETYPE = b"application/vnd.oasis.opendocument.text"


def collapsed(text):
    """Character data as an ODF reader sees it: any run of white space is one blank."""
    return re.sub(r"[ \t\r\n]+", " ", text or "")


def cell_text(cell, text_p):
    """The lines of a cell without the blanks around them (readers treat blanks
    at the ends of a paragraph each in their own way). The toolkit also writes a
    tab before each line break inside a cell, which shows nothing at a line end."""
    text = "\n".join(paragraph_text(p) for p in cell.findall(text_p))
    return "\n".join(line.strip(" \t") for line in text.split("\n"))


def paragraph_text(p):
    """Text of a text:p with its encoded blanks, tabs and line breaks."""
    out = [collapsed(p.text)]
    for child in p:
        tag = child.tag.split("}")[1]
        if tag == "s":
            out.append(" " * int(child.get(f"{{{TEXT}}}c", "1")))
        elif tag == "tab":
            out.append("\t")
        elif tag == "line-break":
            out.append("\n")
        else:
            out.append(paragraph_text(child))
        out.append(collapsed(child.tail))
    return "".join(out)


def tables_of(odt_path):
    with zipfile.ZipFile(odt_path) as package:
        assert package.testzip() is None, "damaged entry"
        names = package.namelist()
        assert names[0] == "mimetype", names
        assert package.read("mimetype") == ODT_MIMETYPE
        root = ET.fromstring(package.read("content.xml"))
    tables = []
    for table in root.iter(f"{{{TABLE}}}table"):
        rows = []
        for row in table.iter(f"{{{TABLE}}}table-row"):
            cells = []
            for cell in row.findall(f"{{{TABLE}}}table-cell"):
                cells.append(cell_text(cell, f"{{{TEXT}}}p"))
            rows.append(cells)
        tables.append(rows)
    return tables


def check_page_style(odt_path):
    """The package's default page: A4 with the page number in its footer,
    styles.xml listed in the manifest."""
    style = "urn:oasis:names:tc:opendocument:xmlns:style:1.0"
    fo = "urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0"
    manifest = "urn:oasis:names:tc:opendocument:xmlns:manifest:1.0"
    with zipfile.ZipFile(odt_path) as package:
        styles = ET.fromstring(package.read("styles.xml"))
        listed = ET.fromstring(package.read("META-INF/manifest.xml"))
    paths = [e.get(f"{{{manifest}}}full-path") for e in listed]
    assert "styles.xml" in paths and "content.xml" in paths, paths
    master = styles.find(f".//{{{style}}}master-page")
    assert master is not None and master.get(f"{{{style}}}name") == "Standard"
    assert master.find(f"{{{style}}}footer//{{{TEXT}}}page-number") is not None, "no page number in the footer"
    page = styles.find(f".//{{{style}}}page-layout-properties")
    assert (page.get(f"{{{fo}}}page-width"), page.get(f"{{{fo}}}page-height")) == ("210mm", "297mm")


def run(program, project, language, out):
    return subprocess.run(
        [program, "--print", str(project), "--language", language, "--out", str(out)],
        capture_output=True, text=True, timeout=120)


def check_written(program, project, language, out, expected_rows):
    result = run(program, project, language, out)
    assert result.returncode == 0, (project, result.returncode, result.stderr)
    paths = [Path(line) for line in result.stdout.splitlines()]
    assert len(paths) == 2 and paths[0].suffix == ".odt" and paths[1].suffix == ".pdf", result.stdout
    assert paths[1].read_bytes().startswith(b"%PDF-"), "not a PDF"
    rows = [row for table in tables_of(paths[0]) for row in table]
    check_page_style(paths[0])
    for expected in expected_rows:
        assert expected in rows, f"{project.name}: row {expected} missing from content.xml"
    return paths


def check_nothing_written(program, project, status, out):
    result = run(program, project, "1", out)
    assert result.returncode == status, (project, result.returncode, result.stderr)
    assert result.stdout == "", result.stdout
    assert not out.exists() or not any(out.iterdir()), list(out.iterdir())


def user_separator():
    """The decimal separator of the locale the program runs in."""
    locale.setlocale(locale.LC_ALL, "")
    return locale.localeconv()["decimal_point"]


def main():
    program, examples, data, work = sys.argv[1], Path(sys.argv[2]), Path(sys.argv[3]), Path(sys.argv[4])
    shutil.rmtree(work, ignore_errors=True)
    d = lambda text: text.replace(".", user_separator())  # noqa: E731
    paths = check_written(program, examples / "column-jacket.hpc", "1", work / "column", [
        ["Base", "300", "mm"],
        ["Copriferro", "30", "mm"],
        ["Area di Acciaio in trazione", "603", "mm²"],
        ["", "\nb1 = 50 mm\nb2 = 50 mm\nh1 = 50 mm\nh2 = 50 mm"],
        ["Resistenza Caratteristica  a Trazione", d("8.50"), "MPa"],
        ["Calcestruzzo esistente", "λ =", d("0.80"), "η =", d("1.00")],
        ["Strativ HPC®", "λ =", d("0.75"), "η =", d("0.90")],
        ["Deformazione dell'acciaio compresso", "ε", d("0.002"), ""],
        ["Deformazione dell'acciaio teso", "ε", d("-0.002"), ""],
        ["Resistenza al Taglio del solo Rinforzo", "Vrds", d("170.19"), "kN"],
    ])
    assert paths[0].name.startswith("Relazione pilastro "), paths[0].name
    # Over a support the top bars are stretched: labelled so, with the minus sign.
    paths = check_written(program, examples / "floor-support-topping.hpcf", "2", work / "floor", [
        ["Ancho del alma", "100", "mm"],
        ["Altura de capa de compresión", "40", "mm"],
        ["Hormigón existente", "λ =", d("0.80"), "η =", d("1.00")],
        ["Strativ HPC® Floor", "λ =", d("0.712"), "η =", d("0.825")],
        ["Deformación del acero comprimido", "ε", d("0.0005"), ""],
        ["Deformación del acero traccionado", "ε", d("-0.0010"), ""],
        ["", "", "", ""],
    ])
    assert paths[0].name.startswith("Informe forjado "), paths[0].name
    # Without the jacket: the existing section only.
    paths = check_written(program, examples / "worked-column.hpc", "2", work / "unjacketed", [
        ["Hormigón existente", "λ =", d("0.80"), "η =", d("1.00")],
    ])
    assert paths[0].name.startswith("Informe pilar "), paths[0].name
    assert len(tables_of(paths[0])) == 5, "existing section: five tables"
    # A column with a table of design actions beside it: the annex tabulates them.
    paths = check_written(program, data / "column-with-actions.hpc", "1", work / "actions", [
        ["Azione", "N [kN]", "M [kNm]", "V [kN]", "λ esistente", "λ rinforzata", "V/VRd", "V/VRd rinf.", "Verifica"],
        ["SLU 1", "1500", d("120.5"), "100", d("2.00"), d("4.10"), d("1.26"), d("0.41"), "sì"],
        ["fuori", "2500", "2000", "-", d("0.08"), d("0.19"), "-", "-", "NO"],
    ])
    assert len(tables_of(paths[0])) == 9, "the actions' table follows the eight of the report"
    check_nothing_written(program, data / "beam-without-width.hpc", 2, work / "failed-check")
    check_nothing_written(program, data / "no-such-project.hpc", 1, work / "unreadable")
    print("report files: document and PDF written, tables in content.xml")
    return 0


if __name__ == "__main__":
    sys.exit(main())
