#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Gathers every text the user sees for lupdate: the texts of the menu and dialog
templates (context: the template's name) and the texts that the program's code marks
with CP_TEXT (context given per file) or with a marker of its own context (--marker),
with the comments for the translators: those that the code writes as "//:" lines before a
marked text, and those of a template's "comment" field beside a text ("captionComment"
for the caption). Where one statement marks several texts, the "//:" lines before it
hold one comment per text, in their order, separated by an empty "//:" line. Writes them
as a C++ file of QT_TRANSLATE_NOOP entries, which lupdate reads and nothing compiles; a
text with a count (CP_COUNT_TEXT, or a marker given with --count-marker) as a
QT_TRANSLATE_N_NOOP entry, which gets a form for each plural form of a language."""

import argparse
import fnmatch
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
    """(text, comment) of a template's caption, menus and items, and controls, and of a
    file's list of texts; the comment is the one written beside the text, or None. A text
    that is a placeholder of values (@NAME@) gives one text per value of it, each with the
    placeholder's comment."""
    with open(path, encoding='utf-8') as f:
        data = json.load(f)
    texts = []
    if data.get('caption'):
        texts.append((data['caption'], data.get('captionComment')))
    for menu in data.get('menus', []):
        texts.append((menu['text'], menu.get('comment')))
        for item in menu.get('items', []):
            if item.get('text'):
                texts.append((item['text'], item.get('comment')))
    for control in data.get('controls', []):
        text = control.get('text')
        if not text:
            continue
        comment = control.get('comment')
        name = text[1:-1] if len(text) > 2 and text[0] == text[-1] == '@' else None
        if name in values:
            texts.extend((v, comment) for v in values[name])
        else:
            texts.append((text, comment))
    # The texts of the files that the build localizes (desktop entry, page, manifest).
    for entry in data.get('texts', []):
        texts.append((entry['text'], entry.get('comment')))
    return texts


def note_groups(source, start, end):
    """The comments of the //: lines between start and end: one per group of lines,
    groups separated by an empty //: line."""
    groups, current = [], []
    for line in TRANSLATOR_NOTE.findall(source, start, end):
        if line:
            current.append(line)
        elif current:
            groups.append(' '.join(current))
            current = []
    if current:
        groups.append(' '.join(current))
    return groups


def marked_texts(path, markers):
    """(marker, text, comment) of each marked text; the comment is the first of the //:
    comments written between the previous marked text and this one, for the translators,
    or None. The others go to the following texts of the same statement."""
    with open(path, encoding='utf-8') as f:
        source = f.read()
    texts, after, pending = [], 0, []
    for match in marked_pattern(markers).finditer(source):
        pieces = re.findall(LITERAL, match.group(2))
        groups = note_groups(source, after, match.start())
        if groups:
            pending = groups
        elif ';' in source[after:match.start()]:
            pending = []
        texts.append((match.group(1), ''.join(unescape(p) for p in pieces),
                      pending.pop(0) if pending else None))
        after = match.end()
    return texts


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument('--output', required=True)
    parser.add_argument('--template', action='append', default=[],
                        help='a JSON template; its texts get its name as context')
    parser.add_argument('--code', action='append', default=[], metavar='CONTEXT=FILE',
                        help='a source file whose CP_TEXT texts get the context')
    parser.add_argument('--search', action='append', default=[], metavar='FILE',
                        help='a source file whose marked texts, if any, are gathered; its '
                        'CP_TEXT texts get the context of the first --context pattern that '
                        'its path within --root matches')
    parser.add_argument('--root', default='.', help='the tree that --context patterns match in')
    parser.add_argument('--context', action='append', default=[], metavar='PATTERN=CONTEXT',
                        help='the context of CP_TEXT in the files that the pattern matches')
    parser.add_argument('--marker', action='append', default=[], metavar='NAME=CONTEXT',
                        help='texts marked with NAME get the context, in every file')
    parser.add_argument('--count-marker', action='append', default=[], metavar='NAME=CONTEXT',
                        help='texts with a count marked with NAME get the context')
    parser.add_argument('--value', action='append', default=[], metavar='NAME=TEXT',
                        help='a text that the build puts for @NAME@ into a template, as '
                        'the body of a JSON string; repeated for each text NAME can be')
    args = parser.parse_args()
    contexts = dict(m.partition('=')[::2] for m in args.marker + args.count_marker)
    counted = {'CP_COUNT_TEXT'} | {m.partition('=')[0] for m in args.count_marker}
    values = {}
    for v in args.value:
        name, _, text = v.partition('=')
        values.setdefault(name, []).append(json.loads('"%s"' % text))

    entries = []  # (context, text, comment, with a count)
    for path in args.template:
        context = os.path.basename(path).split('.')[0].upper()
        for text, comment in template_texts(path, values):
            # A text without a comment of its own gets none, which the tests refuse.
            if comment and '&' in text:
                comment += ' The letter after & is the mnemonic: unique within its menu.'
            entries.append((context, text, comment, False))
    for marked in args.code:
        context, _, path = marked.partition('=')
        texts = marked_texts(path, ['CP_TEXT', 'CP_COUNT_TEXT'] + list(contexts))
        if not texts:
            sys.exit('%s: no marked text found' % path)
        for marker, text, comment in texts:
            entries.append((contexts.get(marker, context), text, comment, marker in counted))
    rules = [c.partition('=')[::2] for c in args.context]
    for path in sorted(args.search):
        relative = os.path.relpath(path, args.root).replace(os.sep, '/')
        context = next((c for pattern, c in rules if fnmatch.fnmatchcase(relative, pattern)), None)
        for marker, text, comment in marked_texts(path, ['CP_TEXT', 'CP_COUNT_TEXT'] + list(contexts)):
            if marker in ('CP_TEXT', 'CP_COUNT_TEXT') and context is None:
                sys.exit('%s: no --context pattern matches this file' % path)
            entries.append((contexts.get(marker, context), text, comment, marker in counted))

    # A text marked in several places is one message, with the comments of all of them.
    comments, with_count = {}, set()
    for context, text, comment, count in entries:
        if count:
            with_count.add((context, text))
        notes = comments.setdefault((context, text), [])
        if comment and comment not in notes:
            notes.append(comment)
    lines = []
    for (context, text), notes in comments.items():
        if notes:
            lines.append('    //: %s' % ' '.join(notes))
        macro = 'QT_TRANSLATE_N_NOOP' if (context, text) in with_count else 'QT_TRANSLATE_NOOP'
        lines.append('    %s(%s, %s),' % (macro, escape(context), escape(text)))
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
