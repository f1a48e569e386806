#!/usr/bin/env python3
"""Recognition of pages typeset by a word processor: ocrpages next to
`tesseract PAGE OUT -l LANG` (its defaults otherwise, page after page) on the
same pages in one run. The pages are written here as documents (a photo in a
column, large lettering, a title over an indented list, a pull quote between
rules, a ruled table, a three-column newsletter under a ruled masthead) in
English, French and German, typeset by LibreOffice and rasterised at 300 dpi
by pdftoppm; scanned copies of some of them come at 200 and 400 dpi, turned
by half a degree to two degrees, with noise.

Prints per program: recall and precision of the words (counted with repeats),
reading order (the share of each page's paragraphs whose opening words are
found once and in the document's order, as the longest run in order), and
wall seconds per page.

usage: typeset.py BUILD_DIR [WORK_DIR]"""
import base64, math, os, random, subprocess, sys, tempfile, time, zlib, struct

from run import accuracy, openings_in_order, words
from xml.sax.saxutils import escape

TEXTS = {
    'eng': {
        'title': 'Harbour News',
        'body': [
            'The harbour master opened the gates before sunrise and the first boats carried fresh fish to the market near the old stone bridge.',
            'Traders arrived from the northern villages with baskets of apples, warm bread and jars of honey for the weekend fair.',
            'Children watched the cranes lift wooden crates onto the quay while gulls circled above the busy water.',
            'In the afternoon a gentle wind turned the sails and the ferry left for the island with every seat taken.',
            'The council promised new lamps along the promenade so that evening walkers can enjoy the view in safety.',
            'Local painters set up their easels by the lighthouse and sold small pictures of the coast to visitors.'],
        'items': ['Prepare the soil with compost before the last frost.', 'Sow beans and peas in rows along a sunny fence.',
                  'Water young plants early in the morning.', 'Protect lettuce from snails with copper tape.',
                  'Harvest herbs often so that they keep growing.', 'Record every planting date in a small notebook.'],
        'quote': 'A garden teaches patience more kindly than any book.',
        'mast': 'Issue 7, spring 2024, free of charge',
        'poster': 'SALE',
        'table': [['Town', 'Population', 'Market day'], ['Ashford', '12400', 'Monday'], ['Brookfield', '8150', 'Wednesday'],
                  ['Castleton', '21900', 'Friday'], ['Dunmore', '5300', 'Saturday']],
    },
    'fra': {
        'title': 'La Gazette du Village',
        'body': [
            'Le marché du samedi accueille cette année plus de quarante producteurs venus des villages voisins avec leurs fromages.',
            'La bibliothèque municipale propose des ateliers de lecture pour les enfants chaque mercredi dans la grande salle.',
            'Les travaux du pont seront terminés avant l\'été et la circulation reprendra normalement sur les deux voies.',
            'Le club de football cherche des bénévoles pour organiser le tournoi des jeunes qui aura lieu au mois de juin.',
            'Une exposition de photographies anciennes raconte l\'histoire du port et des familles de pêcheurs de la commune.',
            'La fête de la musique réunira les chorales, les fanfares et les groupes de rock sur la place de l\'église.'],
        'items': ['Préparer la terre avec du compost avant les gelées.', 'Semer les haricots le long d\'une clôture ensoleillée.',
                  'Arroser les jeunes plantes tôt le matin.', 'Protéger la salade des limaces avec du cuivre.',
                  'Cueillir les herbes souvent pour qu\'elles repoussent.', 'Noter chaque date de semis dans un carnet.'],
        'quote': 'Un jardin enseigne la patience mieux que tous les livres.',
        'mast': 'Numéro 7, printemps 2024, distribué gratuitement',
        'poster': 'SOLDES',
        'table': [['Ville', 'Habitants', 'Jour de marché'], ['Arles', '52400', 'Mercredi'], ['Blois', '45800', 'Samedi'],
                  ['Cahors', '19900', 'Vendredi'], ['Dinan', '14300', 'Jeudi']],
    },
    'deu': {
        'title': 'Nachrichten aus dem Hafen',
        'body': [
            'Der Hafenmeister öffnete die Tore vor Sonnenaufgang und die ersten Boote brachten frischen Fisch zum Markt an der alten Brücke.',
            'Händler aus den nördlichen Dörfern kamen mit Körben voller Äpfel, warmem Brot und Gläsern mit Honig für das Fest.',
            'Die Kinder sahen zu, wie die Kräne hölzerne Kisten auf den Kai hoben, während Möwen über dem Wasser kreisten.',
            'Am Nachmittag drehte ein leichter Wind die Segel und die Fähre fuhr mit vollen Bänken zur Insel hinüber.',
            'Der Gemeinderat versprach neue Laternen an der Promenade, damit Spaziergänger abends sicher unterwegs sind.',
            'Einheimische Maler stellten ihre Staffeleien am Leuchtturm auf und verkauften kleine Bilder der Küste.'],
        'items': ['Den Boden vor dem letzten Frost mit Kompost vorbereiten.', 'Bohnen und Erbsen in Reihen am sonnigen Zaun säen.',
                  'Junge Pflanzen früh am Morgen gießen.', 'Den Salat mit Kupferband vor Schnecken schützen.',
                  'Kräuter oft ernten, damit sie weiter wachsen.', 'Jedes Pflanzdatum in einem kleinen Heft notieren.'],
        'quote': 'Ein Garten lehrt Geduld freundlicher als jedes Buch.',
        'mast': 'Ausgabe 7, Frühjahr 2024, kostenlos verteilt',
        'poster': 'MARKT',
        'table': [['Stadt', 'Einwohner', 'Markttag'], ['Aachen', '249000', 'Dienstag'], ['Bamberg', '77600', 'Mittwoch'],
                  ['Coburg', '41200', 'Freitag'], ['Detmold', '74300', 'Samstag']],
    },
}
LANGUAGE_TAG = {'eng': ('en', 'US'), 'fra': ('fr', 'FR'), 'deu': ('de', 'DE')}

HEAD = '''<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0" xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0" xmlns:draw="urn:oasis:names:tc:opendocument:xmlns:drawing:1.0" xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0" xmlns:svg="urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0" office:version="1.2" office:mimetype="application/vnd.oasis.opendocument.text">
<office:styles><style:default-style style:family="paragraph"><style:paragraph-properties fo:margin-bottom="0.2cm"/><style:text-properties fo:font-family="%(font)s" fo:font-size="%(size)s" fo:language="%(lang)s" fo:country="%(country)s"/></style:default-style></office:styles>
<office:automatic-styles>
<style:style style:name="Three" style:family="section"><style:section-properties><style:columns fo:column-count="3" fo:column-gap="0.6cm"/></style:section-properties></style:style>
<style:style style:name="Big" style:family="paragraph"><style:text-properties fo:font-size="36pt" fo:font-weight="bold"/></style:style>
<style:style style:name="Poster" style:family="paragraph"><style:text-properties fo:font-family="Liberation Sans" fo:font-size="120pt" fo:font-weight="bold"/></style:style>
<style:style style:name="Title" style:family="paragraph"><style:text-properties fo:font-size="20pt" fo:font-weight="bold"/></style:style>
<style:style style:name="Item" style:family="paragraph"><style:paragraph-properties fo:margin-left="2cm"/></style:style>
<style:style style:name="Quote" style:family="paragraph"><style:paragraph-properties fo:border-top="1.5pt solid #000000" fo:border-bottom="1.5pt solid #000000" fo:border-left="none" fo:border-right="none" fo:padding="0.25cm" fo:margin-top="0.4cm" fo:margin-bottom="0.4cm"/><style:text-properties fo:font-size="15pt" fo:font-style="italic"/></style:style>
<style:style style:name="Mast" style:family="paragraph"><style:paragraph-properties fo:border-top="1.5pt solid #000000" fo:border-bottom="1.5pt solid #000000" fo:border-left="none" fo:border-right="none" fo:padding="0.1cm" fo:text-align="center"/></style:style>
<style:style style:name="Pic" style:family="graphic"><style:graphic-properties style:wrap="none"/></style:style>
<style:style style:name="Tab" style:family="table"><style:table-properties style:width="15cm" table:align="center"/></style:style>
<style:style style:name="Cell" style:family="table-cell"><style:table-cell-properties fo:padding="0.12cm" fo:border="0.8pt solid #000000"/></style:style>
<style:page-layout style:name="A4"><style:page-layout-properties fo:page-width="21cm" fo:page-height="29.7cm" fo:margin-top="2cm" fo:margin-bottom="2cm" fo:margin-left="2cm" fo:margin-right="2cm"/></style:page-layout>
</office:automatic-styles>
<office:master-styles><style:master-page style:name="Standard" style:page-layout-name="A4"/></office:master-styles>
<office:body><office:text>
'''
TAIL = '</office:text></office:body></office:document>\n'


def p(text, style=None):
    return '<text:p%s>%s</text:p>\n' % (' text:style-name="%s"' % style if style else '', escape(text))


def photo_png(seed):
    rnd = random.Random(seed)
    w, h = 420, 300
    rows = []
    for y in range(h):
        row = bytearray([0])
        for x in range(w):
            v = 128 + 60 * math.sin(x / (19.0 + seed)) + 50 * math.cos(y / 17.0) + rnd.randint(-30, 30)
            row.append(max(0, min(255, int(v))))
        rows.append(bytes(row))

    def chunk(kind, data):
        return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data) & 0xffffffff)
    return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', w, h, 8, 0, 0, 0, 0)) +
            chunk(b'IDAT', zlib.compress(b''.join(rows))) + chunk(b'IEND', b''))


def documents(language, t):
    """(name, body, paragraphs in reading order) of each kind of page."""
    body = t['body']
    frame = ('<text:p><draw:frame draw:style-name="Pic" text:anchor-type="as-char" svg:width="16.5cm" svg:height="6cm">'
             '<draw:image><office:binary-data>%s</office:binary-data></draw:image></draw:frame></text:p>'
             % base64.b64encode(photo_png(len(language))).decode())
    # As wide as the text, so that the column runs on round it.
    yield ('photo', p(t['title'], 'Big') + p(body[0]) + frame + ''.join(p(x) for x in body[1:]), [t['title']] + body)
    yield ('poster', p(t['poster'], 'Poster') + ''.join(p(x) for x in body[:3]), [t['poster']] + body[:3])
    items = ['%d. %s' % (i + 1, x) for i, x in enumerate(t['items'])]
    yield ('list', p(t['title'], 'Title') + p(body[0]) + ''.join(p(x, 'Item') for x in items) + p(t['quote'], 'Quote') +
           p(body[1]), [t['title'], body[0]] + items + [t['quote'], body[1]])
    cell = '<table:table-cell table:style-name="Cell" office:value-type="string">%s</table:table-cell>'
    table = ('<table:table table:name="T" table:style-name="Tab"><table:table-column table:number-columns-repeated="3"/>' +
             ''.join('<table:table-row>' + ''.join(cell % p(c) for c in row) + '</table:table-row>' for row in t['table']) +
             '</table:table>')
    yield ('table', p(t['title'], 'Title') + p(body[2]) + table + p(body[3]),
           [t['title'], body[2]] + [' '.join(r) for r in t['table']] + [body[3]])
    yield ('newsletter', p(t['title'], 'Title') + p(t['mast'], 'Mast') +
           '<text:section text:style-name="Three" text:name="S">' + ''.join(p(x) for x in body) + '</text:section>',
           [t['title'], t['mast']] + body)


def reading_order(paragraphs, text):
    """Share of the paragraphs found once, by their opening words, in the longest run in the document's order."""
    return openings_in_order([' '.join(words(paragraph)[:3]) for paragraph in paragraphs], ' '.join(words(text)))


def call(command, env):
    subprocess.run(command, env=env, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def main():
    build = os.path.abspath(sys.argv[1])
    work = os.path.abspath(sys.argv[2] if len(sys.argv) > 2 else tempfile.mkdtemp(prefix='typeset-bench-'))
    os.makedirs(work, exist_ok=True)
    env = dict(os.environ, QT_QPA_PLATFORM='offscreen', XDG_DATA_HOME=os.path.join(work, 'data'))
    models = os.path.join(work, 'data', 'Fennick', 'Quillow Pro', 'tdata')
    os.makedirs(models, exist_ok=True)
    for language in TEXTS:
        model = os.path.join(models, language + '.tdat')
        if not os.path.exists(model):
            os.symlink('/usr/share/tesseract-ocr/5/tessdata/%s.traineddata' % language, model)

    pages = []  # (language, image, paragraphs)
    sources = []
    for language, t in TEXTS.items():
        lang, country = LANGUAGE_TAG[language]
        font = {'eng': 'Liberation Serif', 'fra': 'DejaVu Serif', 'deu': 'Liberation Sans'}[language]
        for name, body, paragraphs in documents(language, t):
            base = os.path.join(work, '%s-%s' % (language, name))
            with open(base + '.fodt', 'w', encoding='utf-8') as f:
                f.write(HEAD % {'font': font, 'size': '11pt', 'lang': lang, 'country': country} + body + TAIL)
            sources.append(base + '.fodt')
            pages.append((language, base, paragraphs))
    call(['soffice', '-env:UserInstallation=file://%s/profile' % work, '--headless', '--convert-to', 'pdf',
         '--outdir', work] + sources, env)
    rnd = random.Random(7)
    images = []
    for n, (language, base, paragraphs) in enumerate(pages):
        call(['pdftoppm', '-r', '300', '-gray', '-png', '-singlefile', base + '.pdf', base], env)
        images.append((language, base + '.png', paragraphs))
        if n % 5 != 1:  # scanned copies of all but the posters
            dpi = 200 if n % 2 else 400
            scan = '%s-scan%d' % (base, dpi)
            call(['pdftoppm', '-r', str(dpi), '-gray', '-png', '-singlefile', base + '.pdf', scan], env)
            angle = rnd.choice([-1, 1]) * rnd.uniform(0.5, 2.0)
            call(['convert', scan + '.png', '-background', 'white', '-rotate', '%.2f' % angle, '-attenuate', '0.4',
                 '+noise', 'Gaussian', '-units', 'PixelsPerInch', '-density', str(dpi), scan + '.png'], env)
            images.append((language, scan + '.png', paragraphs))

    results = {}
    for program in ('ocrpages', 'tesseract'):
        texts = {}
        start = time.monotonic()
        for language in TEXTS:
            mine = [image for lang, image, _ in images if lang == language]
            if program == 'ocrpages':
                out = os.path.join(work, 'ocrpages')
                call([os.path.join(build, 'tools/ocrpages/ocrpages'), '--lang', language, '--out', out] + mine, env)
                for image in mine:
                    texts[image] = open(os.path.join(out, os.path.basename(image)[:-4] + '.txt'), encoding='utf-8').read()
            else:
                for image in mine:
                    out = os.path.join(work, 'tesseract-' + os.path.basename(image)[:-4])
                    call(['tesseract', image, out, '-l', language], env)
                    texts[image] = open(out + '.txt', encoding='utf-8').read()
        seconds = time.monotonic() - start
        truth_words = found_words = hits = 0
        order = 0.0
        for _, image, paragraphs in images:
            truth, found = words(' '.join(paragraphs)), words(texts[image])
            hits += round(accuracy(truth, found) * len(truth))
            truth_words += len(truth)
            found_words += len(found)
            order += reading_order(paragraphs, texts[image])
        results[program] = (hits / truth_words, hits / max(1, found_words), order / len(images), seconds / len(images))

    print('%d pages (%d typeset at 300 dpi, %d scanned copies at 200 and 400 dpi)' %
          (len(images), len(pages), len(images) - len(pages)))
    print('%-10s %8s %10s %8s %12s' % ('', 'recall', 'precision', 'order', 'wall s/page'))
    for program, (recall, precision, order, seconds) in results.items():
        print('%-10s %8.3f %10.3f %8.3f %12.2f' % (program, recall, precision, order, seconds))
    print('load average at the end: %s' % open('/proc/loadavg').read().split()[0])


if __name__ == '__main__':
    main()
