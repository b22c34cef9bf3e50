"""Merges the sheets data/texts/*.csv (columns key, en, es, pt, ru) into resources/Localization/<language>.json.

With --check it writes nothing and fails when a table is out of date.
"""

import csv
import json
import re
import sys
from pathlib import Path

LANGUAGES = ["en", "es", "pt", "ru"]
ROOT = Path(__file__).resolve().parent.parent


def placeholders(text):
    return set(re.findall(r"\{(\d+)[^}]*\}", text))


def read_sheets():
    """Answers the texts by key, and what is wrong with the sheets."""
    texts, origins, faults = {}, {}, []
    for sheet in sorted((ROOT / "data/texts").glob("*.csv")):
        with sheet.open(encoding="utf-8", newline="") as file:
            for number, row in enumerate(csv.reader(file), 1):
                if number == 1 or not row:
                    continue
                key, *cells = row
                place = f"{sheet.name}, row {number}, {key}"
                if len(cells) != len(LANGUAGES) or not all(cells):
                    faults.append(f"{place}: needs one text for each of {', '.join(LANGUAGES)}")
                elif key in texts:
                    faults.append(f"{place}: is already in {origins[key]}")
                elif any(placeholders(cell) != placeholders(cells[0]) for cell in cells):
                    faults.append(f"{place}: the placeholders differ between languages")
                else:
                    texts[key], origins[key] = cells, sheet.name
    return texts, faults


def main():
    check = "--check" in sys.argv
    texts, faults = read_sheets()
    for column, language in enumerate(LANGUAGES):
        table = {key: texts[key][column] for key in sorted(texts)}
        document = json.dumps(table, ensure_ascii=False, indent=0) + "\n"
        path = ROOT / "resources/Localization" / f"{language}.json"
        if not check:
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(document, encoding="utf-8")
        elif not path.exists() or path.read_text(encoding="utf-8") != document:
            faults.append(f"{path.name} is out of date: run ./dev data")
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
