#!/usr/bin/env python3
"""Recognition of real published pages: documentation PDFs that Debian
packages ship (papers in two columns, manuals, reference cards, forms,
slides, letters, running text; six languages), each page's own text layer
(pdftotext) as the truth. Pages are rendered at 300 dpi (pdftoppm); some get
a "scanned" copy too (200 dpi, turned 0.5 to 2 degrees, blurred, with noise,
from a fixed seed). Every page is read by `ocrpages` and by `tesseract PAGE
OUT -l LANG`, one process a page each, the way a user reads one file.
Both run their engine on one thread (ocrpages does so itself; tesseract is
given OMP_THREAD_LIMIT=1): on a shared machine tesseract's default threads
spin for a minute a page and say nothing of the work it does.

Prints per group (clean, scanned) and per part (tuning, held out) word recall
and precision (counted with repeats), reading order (the share of the truth's
lines found once, by their opening words, in the longest run in order), and
processor and wall seconds per page of both; `--pages` prints each page too.
The held-out part is kept out of tuning: look at its sums only. The probe
part, like the tuning part, is there to look at page by page.

Needs: pdftoppm, pdftotext, convert (imagemagick), tesseract with the six
languages, and the packages below:
  apt-get install texlive-lang-italian texlive-lang-german texlive-lang-spanish
    texlive-lang-cyrillic texlive-latex-recommended-doc texlive-publishers-doc
    gnuplot-doc pari-doc

usage: realpages.py [--pages] [--jobs N] [--part tune|probe|held] BUILD_DIR [WORK_DIR]"""
import argparse, concurrent.futures, os, random, re, subprocess, sys, tempfile, time, unicodedata

from run import accuracy, openings_in_order, timed

TEX = '/usr/share/doc/texlive-doc/'

# (package, file, page, language, kind, part). The part is fixed here, not
# drawn: a held-out page stays held out from run to run.
SAMPLES = [
    ('texlive-publishers-doc', TEX + 'latex/acmart/samples/sample-sigconf.pdf', 1, 'eng', 'paper', 'tune'),
    ('texlive-publishers-doc', TEX + 'latex/acmart/samples/sample-sigconf.pdf', 3, 'eng', 'paper', 'held'),
    ('texlive-publishers-doc', TEX + 'latex/elsarticle/elstest-5p.pdf', 2, 'eng', 'paper', 'tune'),
    ('texlive-publishers-doc', TEX + 'latex/asmeconf/asmeconf-template.pdf', 1, 'eng', 'paper', 'held'),
    ('texlive-publishers-doc', TEX + 'latex/asmeconf/asmeconf-template.pdf', 3, 'eng', 'paper', 'tune'),
    ('texlive-publishers-doc', TEX + 'latex/els-cas-templates/doc/dc-sample.pdf', 1, 'eng', 'paper', 'tune'),
    ('texlive-publishers-doc', TEX + 'latex/aomart/aomfrench.pdf', 2, 'fra', 'paper', 'held'),
    ('texlive-publishers-doc', TEX + 'latex/nwejm/examples/article-in-french.pdf', 3, 'fra', 'paper', 'tune'),
    ('texlive-publishers-doc', TEX + 'latex/gzt/french/gzt-fr.pdf', 4, 'fra', 'manual', 'tune'),
    ('texlive-publishers-doc', TEX + 'latex/gzt/french/gzt-fr.pdf', 9, 'fra', 'manual', 'held'),
    ('texlive-publishers-doc', TEX + 'latex/jwjournal/jwjournal-demo-fr.pdf', 1, 'fra', 'paper', 'tune'),
    ('gnuplot-doc', '/usr/share/doc/gnuplot/gnuplot.pdf', 20, 'eng', 'manual', 'tune'),
    ('gnuplot-doc', '/usr/share/doc/gnuplot/gnuplot.pdf', 45, 'eng', 'manual', 'held'),
    ('gnuplot-doc', '/usr/share/doc/gnuplot/gnuplot.pdf', 120, 'eng', 'manual', 'tune'),
    ('texlive-latex-recommended-doc', TEX + 'latex/memoir/memman.pdf', 30, 'eng', 'manual', 'tune'),
    ('texlive-latex-recommended-doc', TEX + 'latex/memoir/memman.pdf', 75, 'eng', 'manual', 'held'),
    ('texlive-latex-recommended-doc', TEX + 'latex/booktabs/booktabs.pdf', 2, 'eng', 'manual', 'tune'),
    ('texlive-lang-german', TEX + 'latex/lshort-german/l2kurz.pdf', 10, 'deu', 'manual', 'tune'),
    ('texlive-lang-german', TEX + 'latex/lshort-german/l2kurz.pdf', 25, 'deu', 'manual', 'held'),
    ('texlive-lang-german', TEX + 'latex/booktabs-de/booktabs-de.pdf', 3, 'deu', 'manual', 'tune'),
    ('texlive-lang-italian', TEX + 'latex/lshort-italian/it-lshort.pdf', 12, 'ita', 'manual', 'tune'),
    ('texlive-lang-italian', TEX + 'latex/lshort-italian/it-lshort.pdf', 40, 'ita', 'manual', 'held'),
    ('texlive-lang-italian', TEX + 'latex/antanilipsum/antanilipsum.pdf', 5, 'ita', 'text', 'tune'),
    ('texlive-lang-italian', TEX + 'latex/antanilipsum/antanilipsum.pdf', 20, 'ita', 'text', 'held'),
    ('texlive-lang-spanish', TEX + 'latex/lshort-spanish/lshort-a4.pdf', 15, 'spa', 'manual', 'tune'),
    ('texlive-lang-spanish', TEX + 'generic/es-tex-faq/FAQ-CervanTeX.pdf', 6, 'spa', 'manual', 'held'),
    ('texlive-lang-spanish', TEX + 'generic/es-tex-faq/FAQ-CervanTeX.pdf', 20, 'spa', 'manual', 'tune'),
    ('texlive-lang-cyrillic', TEX + 'latex/lshort-russian/lshortru.pdf', 12, 'rus', 'manual', 'tune'),
    ('texlive-lang-cyrillic', TEX + 'latex/lshort-russian/lshortru.pdf', 50, 'rus', 'manual', 'held'),
    ('texlive-lang-cyrillic', TEX + 'texlive/texlive-ru/texlive-ru.pdf', 5, 'rus', 'text', 'tune'),
    ('pari-doc', '/usr/share/pari/doc/refcard.pdf', 1, 'eng', 'card', 'tune'),
    ('pari-doc', '/usr/share/pari/doc/refcard.pdf', 3, 'eng', 'card', 'held'),
    ('texlive-lang-german', TEX + 'latex/latexcheat-de/latexsheet-de.pdf', 1, 'deu', 'card', 'tune'),
    ('texlive-lang-spanish', TEX + 'latex/latexcheat-esmx/latexsheet-esmx.pdf', 2, 'spa', 'card', 'held'),
    ('texlive-lang-italian', TEX + 'latex/verifica/example1.pdf', 1, 'ita', 'form', 'tune'),
    ('texlive-lang-italian', TEX + 'latex/verifica/example3.pdf', 1, 'ita', 'form', 'held'),
    ('texlive-lang-italian', TEX + 'latex/verifica/example5.pdf', 1, 'ita', 'form', 'tune'),
    ('texlive-lang-german', TEX + 'latex/milog/milog-formular.pdf', 1, 'deu', 'form', 'held'),
    ('texlive-latex-recommended-doc', TEX + 'latex/beamer/beamerexample-conference-talk.pdf', 3, 'eng', 'slide', 'tune'),
    ('texlive-latex-recommended-doc', TEX + 'latex/beamer/beamerexample-conference-talk.pdf', 6, 'eng', 'slide', 'held'),
    ('texlive-latex-recommended-doc', TEX + 'latex/beamer/beamerexample-conference-talk.pdf', 10, 'eng', 'slide', 'tune'),
    ('texlive-latex-recommended-doc', TEX + 'latex/beamer/beamerexample-lecture-beamer-version.pdf', 4, 'eng', 'slide', 'tune'),
    ('texlive-latex-recommended-doc', TEX + 'latex/beamer/beamerexample-lecture-beamer-version.pdf', 12, 'eng', 'slide', 'held'),
    ('texlive-lang-german', TEX + 'latex/koma-script-examples/Kapitel-4/result/letter-5.pdf', 1, 'deu', 'letter', 'tune'),
    ('texlive-lang-german', TEX + 'latex/koma-script-examples/Kapitel-4/result/letter-12.pdf', 1, 'deu', 'letter', 'held'),
    ('texlive-lang-german', TEX + 'latex/koma-script-examples/Anhang-C/result/briefDIN.pdf', 1, 'deu', 'letter', 'tune'),
    # Pages to look for faults on, as the tuning part: added when the tuning
    # part's faults were mended, to find more without looking at held-out pages.
    ('texlive-publishers-doc', TEX + 'latex/acmart/samples/sample-sigconf.pdf', 2, 'eng', 'paper', 'probe'),
    ('texlive-publishers-doc', TEX + 'latex/acmart/samples/sample-acmsmall.pdf', 1, 'eng', 'paper', 'probe'),
    ('texlive-publishers-doc', TEX + 'latex/acmart/samples/sample-acmsmall.pdf', 4, 'eng', 'paper', 'probe'),
    ('texlive-publishers-doc', TEX + 'latex/acmart/samples/sample-acmtog.pdf', 2, 'eng', 'paper', 'probe'),
    ('texlive-publishers-doc', TEX + 'latex/elsarticle/elstest-5p.pdf', 3, 'eng', 'paper', 'probe'),
    ('texlive-publishers-doc', TEX + 'latex/elsarticle/elstest-5p.pdf', 4, 'eng', 'paper', 'probe'),
    ('texlive-publishers-doc', TEX + 'latex/asmeconf/asmeconf-template.pdf', 4, 'eng', 'paper', 'probe'),
    ('texlive-publishers-doc', TEX + 'latex/aomart/aomfrench.pdf', 3, 'fra', 'paper', 'probe'),
    ('texlive-publishers-doc', TEX + 'latex/nwejm/examples/article-in-french.pdf', 7, 'fra', 'paper', 'probe'),
    ('texlive-publishers-doc', TEX + 'latex/gzt/french/gzt-fr.pdf', 14, 'fra', 'manual', 'probe'),
    ('gnuplot-doc', '/usr/share/doc/gnuplot/gnuplot.pdf', 80, 'eng', 'manual', 'probe'),
    ('gnuplot-doc', '/usr/share/doc/gnuplot/gnuplot.pdf', 200, 'eng', 'manual', 'probe'),
    ('texlive-latex-recommended-doc', TEX + 'latex/memoir/memman.pdf', 120, 'eng', 'manual', 'probe'),
    ('texlive-latex-recommended-doc', TEX + 'latex/memoir/memman.pdf', 300, 'eng', 'manual', 'probe'),
    ('texlive-latex-recommended-doc', TEX + 'latex/booktabs/booktabs.pdf', 5, 'eng', 'manual', 'probe'),
    ('texlive-lang-german', TEX + 'latex/lshort-german/l2kurz.pdf', 35, 'deu', 'manual', 'probe'),
    ('texlive-lang-italian', TEX + 'latex/lshort-italian/it-lshort.pdf', 70, 'ita', 'manual', 'probe'),
    ('texlive-lang-spanish', TEX + 'latex/lshort-spanish/lshort-a4.pdf', 60, 'spa', 'manual', 'probe'),
    ('texlive-lang-spanish', TEX + 'generic/es-tex-faq/FAQ-CervanTeX.pdf', 40, 'spa', 'manual', 'probe'),
    ('texlive-lang-cyrillic', TEX + 'latex/lshort-russian/lshortru.pdf', 80, 'rus', 'manual', 'probe'),
    ('texlive-lang-cyrillic', TEX + 'texlive/texlive-ru/texlive-ru.pdf', 20, 'rus', 'text', 'probe'),
    ('texlive-lang-italian', TEX + 'latex/antanilipsum/antanilipsum.pdf', 12, 'ita', 'text', 'probe'),
    ('pari-doc', '/usr/share/pari/doc/refcard.pdf', 2, 'eng', 'card', 'probe'),
    ('texlive-lang-german', TEX + 'latex/latexcheat-de/latexsheet-de.pdf', 2, 'deu', 'card', 'probe'),
    ('texlive-lang-italian', TEX + 'latex/verifica/example2.pdf', 1, 'ita', 'form', 'probe'),
    ('texlive-lang-italian', TEX + 'latex/verifica/example4.pdf', 1, 'ita', 'form', 'probe'),
    ('texlive-latex-recommended-doc', TEX + 'latex/beamer/beamerexample-conference-talk.pdf', 8, 'eng', 'slide', 'probe'),
    ('texlive-latex-recommended-doc', TEX + 'latex/beamer/beamerexample-lecture-beamer-version.pdf', 20, 'eng', 'slide',
     'probe'),
    ('texlive-lang-german', TEX + 'latex/koma-script-examples/Kapitel-4/result/letter-8.pdf', 1, 'deu', 'letter', 'probe'),
    ('texlive-lang-german', TEX + 'latex/koma-script-examples/Kapitel-4/result/letter-20.pdf', 1, 'deu', 'letter', 'probe'),
]

# Every third sample of each part also comes as a scanned copy.
SCANNED_EVERY = 3


def normal_words(text):
    """Words as a reader compares them: ligatures and wide forms folded,
    typographic quotes and dashes as their plain kinds."""
    text = unicodedata.normalize('NFKC', text)
    text = re.sub('[\u2018\u2019\u201a\u2032]', "'", text)
    text = re.sub('[\u201c\u201d\u201e\u00ab\u00bb]', '"', text)
    text = re.sub('[\u2010-\u2015\u2212]', '-', text)
    return text.split()


def reading_order(truth, found):
    """Share of the truth's lines of three words or more, found once by their
    opening words, in the longest run in the truth's order."""
    read = ' '.join(normal_words(found))
    openings = [' '.join(normal_words(line)[:3]) for line in truth.splitlines() if len(normal_words(line)) >= 3]
    counted = [o for o in openings if openings.count(o) == 1]
    return openings_in_order(counted, read)


def call(command):
    subprocess.run(command, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)


def scanned_copy(pdf, page, base, rnd):
    """A 200 dpi copy turned by 0.5 to 2 degrees, blurred, with noise."""
    call(['pdftoppm', '-r', '200', '-gray', '-png', '-f', str(page), '-l', str(page), '-singlefile', pdf, base])
    angle = rnd.choice([-1, 1]) * rnd.uniform(0.5, 2.0)
    call(['convert', base + '.png', '-background', 'white', '-rotate', '%.2f' % angle, '-blur', '0x0.6',
          '-seed', str(rnd.randrange(1 << 30)), '-attenuate', '0.4', '+noise', 'Gaussian',
          '-units', 'PixelsPerInch', '-density', '200', base + '.png'])
    return angle


def make_pages(work):
    """(name, image, truth text, language, kind, part, group) of every page."""
    os.makedirs(work, exist_ok=True)
    pages, counts, rnd = [], {}, random.Random(38)
    for package, pdf, page, language, kind, part in SAMPLES:
        if not os.path.exists(pdf):
            sys.exit('%s: missing; apt-get install %s' % (pdf, package))
        name = '%s-%s-p%d' % (package.replace('texlive-', ''), os.path.basename(pdf)[:-4], page)
        base = os.path.join(work, name)
        truth = subprocess.run(['pdftotext', '-f', str(page), '-l', str(page), pdf, '-'], check=True,
                               capture_output=True, text=True).stdout
        if not os.path.exists(base + '.png'):
            call(['pdftoppm', '-r', '300', '-gray', '-png', '-f', str(page), '-l', str(page), '-singlefile', pdf, base])
        pages.append((name, base + '.png', truth, language, kind, part, 'clean'))
        counts[part] = counts.get(part, 0) + 1
        if counts[part] % SCANNED_EVERY == 1:
            scan = base + '-scan'
            if not os.path.exists(scan + '.png'):
                scanned_copy(pdf, page, scan, rnd)
            else:
                rnd.choice([-1, 1]), rnd.uniform(0.5, 2.0), rnd.randrange(1 << 30)  # keep the draws in step
            pages.append((name + '-scan', scan + '.png', truth, language, kind, part, 'scanned'))
    return pages


def read_page(program, build, image, language, work, env):
    """(text, wall seconds, processor seconds) of one program reading one page in its own process."""
    name = os.path.basename(image)[:-4]
    if program == 'ocrpages':
        out = os.path.join(work, 'ocrpages')
        wall, cpu, _, _ = timed([os.path.join(build, 'tools/ocrpages/ocrpages'), '--lang', language, '--out', out,
                                 image], env)
        return open(os.path.join(out, name + '.txt'), encoding='utf-8').read(), wall, cpu
    out = os.path.join(work, 'tesseract', name)
    os.makedirs(os.path.dirname(out), exist_ok=True)
    wall, cpu, _, _ = timed(['tesseract', image, out, '-l', language], dict(env, OMP_THREAD_LIMIT='1'))
    return open(out + '.txt', encoding='utf-8').read(), wall, cpu


def read_both(build, page, work, env):
    _, image, _, language, _, _, _ = page
    return {program: read_page(program, build, image, language, work, env) for program in ('ocrpages', 'tesseract')}


def scores(truth, text):
    t, f = normal_words(truth), normal_words(text)
    hits = round(accuracy(t, f) * len(t))
    return hits, len(t), len(f), reading_order(truth, text)


def summary(rows):
    """recall, precision, order, cpu s/page, wall s/page over rows of
    (hits, truth words, found words, order, wall, cpu)."""
    n = max(1, len(rows))
    hits, truth, found = (sum(r[i] for r in rows) for i in range(3))
    return (hits / max(1, truth), hits / max(1, found), sum(r[3] for r in rows) / n,
            sum(r[5] for r in rows) / n, sum(r[4] for r in rows) / n)


def print_table(title, results, pick):
    print(title)
    print('  %-22s %5s %8s %9s %7s %8s %8s' % ('', 'pages', 'recall', 'precision', 'order', 'cpu s', 'wall s'))
    for label, chosen in pick:
        for program in ('ocrpages', 'tesseract'):
            rows = [r[program] for r in results if chosen(r)]
            if rows:
                print('  %-22s %5d %8.3f %9.3f %7.3f %8.2f %8.2f' % ((label + ' ' + program)[:22], len(rows),
                                                                     *summary(rows)))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('--pages', action='store_true', help='print every page of the chosen part')
    parser.add_argument('--jobs', type=int, default=1, help='pages read at once (times are then less true)')
    parser.add_argument('--part', choices=('tune', 'probe', 'held'), help='read only this part')
    parser.add_argument('build')
    parser.add_argument('work', nargs='?')
    args = parser.parse_args()
    build = os.path.abspath(args.build)
    work = os.path.abspath(args.work or tempfile.mkdtemp(prefix='realpages-bench-'))
    os.makedirs(work, exist_ok=True)
    env = dict(os.environ, QT_QPA_PLATFORM='offscreen', XDG_DATA_HOME=os.path.join(work, 'data'))
    models = os.path.join(work, 'data', 'Fennick', 'Quillow Pro', 'tdata')
    os.makedirs(models, exist_ok=True)
    for language in {s[3] for s in SAMPLES}:
        model = os.path.join(models, language + '.tdat')
        if not os.path.exists(model):
            os.symlink('/usr/share/tesseract-ocr/5/tessdata/%s.traineddata' % language, model)

    results = []
    pages = [p for p in make_pages(work) if not args.part or p[5] == args.part]
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        read = list(pool.map(lambda p: read_both(build, p, work, env), pages))
    for (name, image, truth, language, kind, part, group), texts in zip(pages, read):
        row = {'name': name, 'kind': kind, 'part': part, 'group': group}
        for program, (text, wall, cpu) in texts.items():
            row[program] = scores(truth, text) + (wall, cpu)
        results.append(row)
        if args.pages and part != 'held':
            o, t = row['ocrpages'], row['tesseract']
            print('%-52s recall %.3f/%.3f precision %.3f/%.3f order %.3f/%.3f cpu %.2f/%.2f' % (
                name, o[0] / max(1, o[1]), t[0] / max(1, t[1]), o[0] / max(1, o[2]), t[0] / max(1, t[2]),
                o[3], t[3], o[5], t[5]), flush=True)

    for part in ('tune', 'probe', 'held'):
        mine = [r for r in results if r['part'] == part]
        if not mine:
            continue
        picks = [(g, lambda r, g=g: r['group'] == g) for g in ('clean', 'scanned')]
        if part != 'held':
            picks += [(k, lambda r, k=k: r['kind'] == k) for k in sorted({r['kind'] for r in mine})]
        title = {'tune': 'tuning', 'probe': 'probe', 'held': 'held-out'}[part]
        print_table('%s part (%d pages)' % (title, len(mine)), mine, picks)
    print('load average at the end: %s' % open('/proc/loadavg').read().split()[0])


if __name__ == '__main__':
    main()
