"""Packs the pages data/*.csv into an OpenDocument spreadsheet and has the exporter write resources/Def/Export.json.

The spreadsheet is left in build/GameData.ods, for those who would rather browse the data in an office program.
"""

import argparse
import csv
import re
import subprocess
import sys
import tempfile
from pathlib import Path

from odf.opendocument import OpenDocumentSpreadsheet
from odf.table import Table, TableCell, TableRow
from odf.teletype import addTextToElement
from odf.text import P

ROOT = Path(__file__).resolve().parent.parent
DOCUMENT = ROOT / "resources/Def/Export.json"


def make_cell(text):
    if not text:
        return TableCell()
    is_number = re.fullmatch(r"-?\d+(\.\d+)?", text)
    cell = TableCell(valuetype="float", value=text) if is_number else TableCell(valuetype="string")
    paragraph = P()
    addTextToElement(paragraph, text)
    cell.addElement(paragraph)
    return cell


def make_page(sheet):
    page = Table(name=sheet.stem)
    with sheet.open(encoding="utf-8", newline="") as file:
        rows = list(csv.reader(file))
    for number, texts in enumerate(rows, 1):
        if texts and len(texts) != len(rows[0]):
            sys.exit(f"page {sheet.stem}, row {number}: {len(texts)} cells under {len(rows[0])} titles")
        row = TableRow()
        for text in texts or [""]:
            row.addElement(make_cell(text))
        page.addElement(row)
    return page


def export(exporter, folder):
    """Answers the new document. Our own pages have no spare columns, so the exporter's warnings are faults too."""
    workbook = OpenDocumentSpreadsheet()
    for sheet in sorted((ROOT / "data").glob("*.csv")):
        workbook.spreadsheet.addElement(make_page(sheet))
    spreadsheet, document = folder / "GameData.ods", folder / "Export.json"
    workbook.save(str(spreadsheet))
    run = subprocess.run([exporter, spreadsheet, document], stderr=subprocess.PIPE, text=True)
    if run.returncode or run.stderr:
        sys.exit(run.stderr.strip() or f"the exporter ended with code {run.returncode}")
    return document


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--check", action="store_true", help="write nothing, and fail when the document is out of date")
    parser.add_argument("--exporter", default=ROOT / "build/debug/exporter", help="the program to run")
    options = parser.parse_args()

    if options.check:
        with tempfile.TemporaryDirectory() as folder:
            if export(options.exporter, Path(folder)).read_bytes() != DOCUMENT.read_bytes():
                sys.exit(f"{DOCUMENT.name} is out of date: run ./dev data")
    else:
        DOCUMENT.parent.mkdir(parents=True, exist_ok=True)
        (ROOT / "build").mkdir(exist_ok=True)
        export(options.exporter, ROOT / "build").replace(DOCUMENT)


if __name__ == "__main__":
    main()
