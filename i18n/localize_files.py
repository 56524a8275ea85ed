#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the files that the desktop and the browser show outside the program in every
language of the .ts files: the desktop entry (Name[de]=...), the AppStream metadata
(<summary xml:lang="de">, <p xml:lang="de">), the page's <noscript> and one web manifest
per language. The English file is the template; its texts must be those of the texts
file (a JSON list of {"key", "text", "comment"}), whose translations the .ts files hold
in the context named after it. A text without a finished translation stays English."""

import argparse
import json
import os
import re
import sys
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ts_catalog import language_of  # noqa: E402


def fail(message):
    sys.exit('localize_files.py: ' + message)


def load_texts(path):
    with open(path, encoding='utf-8') as f:
        texts = json.load(f)['texts']
    context = os.path.basename(path).split('.')[0].upper()
    return context, texts


def load_translations(paths, context):
    """[(language, {source: translation})] in the order of the files."""
    languages = []
    for path in paths:
        root = ET.parse(path).getroot()
        found = {}
        for c in root.iter('context'):
            if c.findtext('name') != context:
                continue
            for message in c.iter('message'):
                translation = message.find('translation')
                if translation is None or translation.get('type') or not translation.text:
                    continue
                found[message.findtext('source')] = translation.text
        languages.append((language_of(root, path), found))
    return languages


def one_line(text):
    return ' '.join(text.split())


def texts_of(texts, key):
    return [t['text'] for t in texts if t['key'] == key]


def xml_escape(text):
    return text.replace('&', '&amp;').replace('<', '&lt;').replace('>', '&gt;')


def keyword_list(text):
    """"orbit, satellite" as a desktop entry's list: "orbit;satellite;"."""
    return ''.join(word.strip() + ';' for word in text.split(',') if word.strip())


def desktop(template, texts, languages):
    """Each key of the texts gets a Key[ll]= line after its English one."""
    out = []
    for line in template.splitlines():
        out.append(line)
        key, sep, value = line.partition('=')
        wanted = texts_of(texts, key) if sep and '[' not in key else []
        if not wanted:
            continue
        source = wanted[0]
        english = keyword_list(source) if key == 'Keywords' else source
        if value != english:
            fail('%s= is "%s" in the desktop entry but "%s" in the texts' % (key, value, english))
        for language, found in languages:
            if source in found:
                text = found[source].replace('\n', ' ')
                out.append('%s[%s]=%s' % (key, language,
                                          keyword_list(text) if key == 'Keywords' else text))
    return '\n'.join(out) + '\n'


def metainfo(template, texts, languages):
    """The summary and each paragraph of the first description (the program's, not a
    release's) get their translations after them, with the same indentation."""
    summaries = texts_of(texts, 'summary')
    paragraphs = texts_of(texts, 'description')

    def translated(indent, tag, source, closing):
        lines = ''
        for language, found in languages:
            if source in found:
                lines += '\n%s<%s xml:lang="%s">%s</%s>' % (
                    indent, tag, language, xml_escape(one_line(found[source])), tag)
        return closing + lines

    def summary(match):
        if one_line(match.group(2)) not in summaries:
            fail('the summary "%s" is not in the texts' % match.group(2))
        return translated(match.group(1), 'summary', one_line(match.group(2)), match.group(0))

    text, n = re.subn(r'(?m)^([ \t]*)<summary>(.*?)</summary>', summary, template, count=1)
    if n != 1:
        fail('no <summary> in the metadata')
    start = text.find('<description>')
    end = text.find('</description>', start)
    if start < 0 or end < 0:
        fail('no <description> in the metadata')
    seen = []

    def paragraph(match):
        source = one_line(match.group(2))
        if source not in paragraphs:
            fail('the paragraph "%s" is not in the texts' % source)
        seen.append(source)
        return translated(match.group(1), 'p', source, match.group(0))

    body = re.sub(r'(?m)^([ \t]*)<p>(.*?)</p>', paragraph, text[start:end], flags=re.S)
    if seen != paragraphs:
        fail('the description\'s paragraphs are not those of the texts, in their order')
    return text[:start] + body + text[end:]


def page(template, texts, languages):
    """The English sentence of <noscript> and below it the sentence in every language,
    each with its lang attribute: a page without scripts cannot know the reader's."""
    source = texts_of(texts, 'noscript')[0]
    english = '<p lang="en">%s</p>' % xml_escape(source)
    if english not in template:
        fail('the page has no %s' % english)
    lines = [english] + ['<p lang="%s">%s</p>' % (language.replace('_', '-'),
                                                  xml_escape(found[source]))
                         for language, found in languages if source in found]
    return template.replace(english, '\n'.join(lines))


def manifest(template, texts, found, language):
    data = json.loads(template)
    for key in ('name', 'description'):
        if data.get(key) != texts_of(texts, key)[0]:
            fail('the manifest\'s %s is not that of the texts' % key)
        data[key] = found.get(data[key], data[key])
    data['lang'] = language.replace('_', '-')
    return json.dumps(data, ensure_ascii=False, indent=2) + '\n'


def write(path, text):
    old = None
    if os.path.exists(path):
        with open(path, encoding='utf-8') as f:
            old = f.read()
    if old != text:
        with open(path, 'w', encoding='utf-8') as f:
            f.write(text)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument('kind', choices=['desktop', 'metainfo', 'page', 'manifest'])
    parser.add_argument('--template', required=True, help='the English file')
    parser.add_argument('--texts', required=True, help='the JSON list of its texts')
    parser.add_argument('--output', required=True,
                        help='the file to write; for manifest, the English manifest, beside '
                             'which manifest-LL.webmanifest is written for every language')
    parser.add_argument('ts', nargs='*')
    args = parser.parse_intermixed_args()
    context, texts = load_texts(args.texts)
    languages = load_translations(args.ts, context)
    with open(args.template, encoding='utf-8') as f:
        template = f.read()
    if args.kind == 'manifest':
        folder = os.path.dirname(args.output)
        write(args.output, template)
        for language, found in languages:
            write(os.path.join(folder, 'manifest-%s.webmanifest' % language),
                  manifest(template, texts, found, language))
        return
    make = {'desktop': desktop, 'metainfo': metainfo, 'page': page}[args.kind]
    write(args.output, make(template, texts, languages))


if __name__ == '__main__':
    main()
