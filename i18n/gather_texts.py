#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Gathers every text the user sees for lupdate: the texts of the menu and dialog
templates (context: the template's name) and the texts that the program's code marks
with CP_TEXT (context given per file) or with a marker of its own context (--marker),
with the comments for the translators that the code writes as "//:" lines before a
marked text. Writes them as a C++ file of QT_TRANSLATE_NOOP entries, which lupdate reads
and nothing compiles."""

import argparse
import json
import os
import re
import sys

LITERAL = r'"(?:[^"\\\n]|\\.)*"'


def marked_pattern(markers):
    """A marked text: one of the markers, then string literals in parentheses."""
    names = '|'.join(re.escape(m) for m in markers)
    return re.compile(r'\b(' + names + r')\(\s*((?:' + LITERAL + r'\s*)+)\)')

# A comment for the translators of the next marked text: "//: text", on lines of its own.
TRANSLATOR_NOTE = re.compile(r'^[ \t]*//:[ \t]?(.*?)[ \t]*$', re.M)
ESCAPES = {'n': '\n', 't': '\t', '"': '"', '\\': '\\', "'": "'", '?': '?'}


def unescape(literal):
    """The text of one C string literal, quotes included."""
    body, out, i = literal[1:-1], [], 0
    while i < len(body):
        c = body[i]
        if c != '\\':
            out.append(c)
            i += 1
            continue
        e = body[i + 1]
        if e in ESCAPES:
            out.append(ESCAPES[e])
            i += 2
        else:
            raise ValueError('escape \\%s is not supported in a marked text' % e)
    return ''.join(out)


def escape(text):
    return '"' + text.replace('\\', '\\\\').replace('"', '\\"').replace('\n', '\\n') + '"'


def template_texts(path, values):
    """(where, text) of a template: its caption, its menus and items, its controls. A text
    that is a placeholder of values (@NAME@) gives one text per value of it."""
    with open(path, encoding='utf-8') as f:
        data = json.load(f)
    texts = []
    if data.get('caption'):
        texts.append(('the caption', data['caption']))
    for menu in data.get('menus', []):
        texts.append(('a menu of the menu bar', menu['text']))
        for item in menu.get('items', []):
            if item.get('text'):
                texts.append(('an item of the menu ' + menu['text'], item['text']))
    for control in data.get('controls', []):
        text = control.get('text')
        if not text:
            continue
        where = 'a control of kind ' + control['kind']
        name = text[1:-1] if len(text) > 2 and text[0] == text[-1] == '@' else None
        if name in values:
            texts.extend((where, v) for v in values[name])
        else:
            texts.append((where, text))
    return texts


def marked_texts(path, markers):
    """(marker, text, comment) of each marked text; the comment is that of the //: lines
    between the previous marked text and this one, for the translators, or None."""
    with open(path, encoding='utf-8') as f:
        source = f.read()
    texts, after = [], 0
    for match in marked_pattern(markers).finditer(source):
        pieces = re.findall(LITERAL, match.group(2))
        notes = TRANSLATOR_NOTE.findall(source, after, match.start())
        texts.append((match.group(1), ''.join(unescape(p) for p in pieces),
                      ' '.join(notes) or None))
        after = match.end()
    return texts


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument('--output', required=True)
    parser.add_argument('--template', action='append', default=[],
                        help='a JSON template; its texts get its name as context')
    parser.add_argument('--code', action='append', default=[], metavar='CONTEXT=FILE',
                        help='a source file whose CP_TEXT texts get the context')
    parser.add_argument('--marker', action='append', default=[], metavar='NAME=CONTEXT',
                        help='texts marked with NAME get the context, in every file')
    parser.add_argument('--value', action='append', default=[], metavar='NAME=TEXT',
                        help='a text that the build puts for @NAME@ into a template, as '
                        'the body of a JSON string; repeated for each text NAME can be')
    args = parser.parse_args()
    contexts = dict(m.partition('=')[::2] for m in args.marker)
    values = {}
    for v in args.value:
        name, _, text = v.partition('=')
        values.setdefault(name, []).append(json.loads('"%s"' % text))

    entries = []  # (context, text, comment)
    for path in args.template:
        context = os.path.basename(path).split('.')[0].upper()
        for where, text in template_texts(path, values):
            comment = 'Template %s, %s.' % (context, where)
            if '&' in text:
                comment += ' The letter after & is the mnemonic: unique within its menu.'
            entries.append((context, text, comment))
    for marked in args.code:
        context, _, path = marked.partition('=')
        texts = marked_texts(path, ['CP_TEXT'] + list(contexts))
        if not texts:
            sys.exit('%s: no marked text found' % path)
        for marker, text, comment in texts:
            entries.append((contexts.get(marker, context), text, comment))

    seen, lines = set(), []
    for context, text, comment in entries:
        if (context, text) in seen:
            continue
        seen.add((context, text))
        if comment:
            lines.append('    //: %s' % comment)
        lines.append('    QT_TRANSLATE_NOOP(%s, %s),' % (escape(context), escape(text)))
    out = ('// Generated by i18n/gather_texts.py for lupdate; not compiled.\n'
           'static const char* const texts[] = {\n' + '\n'.join(lines) + '\n};\n')
    old = None
    if os.path.exists(args.output):
        with open(args.output, encoding='utf-8') as f:
            old = f.read()
    if old != out:
        with open(args.output, 'w', encoding='utf-8') as f:
            f.write(out)


if __name__ == '__main__':
    main()
