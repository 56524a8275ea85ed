#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the page's status script with the translations of its own texts: the texts it
marks with CP_TEXT, looked up in the context "page" of the .ts files. The script needs
them before the program (and the program's table of translations) has loaded."""

import argparse
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'i18n'))
from gather_texts import marked_texts  # noqa: E402
from ts_catalog import rows  # noqa: E402

PLACEHOLDER = '/*@TRANSLATIONS@*/ {}'


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument('--script', required=True)
    parser.add_argument('--output', required=True)
    parser.add_argument('ts', nargs='+')
    args = parser.parse_args()
    with open(args.script, encoding='utf-8') as f:
        script = f.read()
    if PLACEHOLDER not in script:
        sys.exit('%s: no %s to fill in' % (args.script, PLACEHOLDER))
    sources = {text for _, text, _ in marked_texts(args.script, ['CP_TEXT'])}
    table = {}
    for path in sorted(args.ts):
        for language, context, source, translation in rows(path):
            if context == 'page' and source in sources:
                table.setdefault(language, {})[source] = translation
    filled = script.replace(PLACEHOLDER, json.dumps(table, sort_keys=True, indent=None))
    with open(args.output, 'w', encoding='utf-8') as f:
        f.write(filled)


if __name__ == '__main__':
    main()
