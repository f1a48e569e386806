#!/usr/bin/env python3
"""Recognition benchmark: ocrpages over 20 generated 300 dpi A4 pages of one
to three columns, next to `tesseract PAGE OUT` run page after page with its
defaults on the same pages in the same run. Prints pages per minute,
processor seconds per page, word accuracy against the pages' known text, and
peak memory of each, and the load average: on a shared machine tesseract's
default engine threads spin and slow it down far more than ocrpages, which
runs its engines with one thread each.

usage: run.py BUILD_DIR [WORK_DIR]"""
import collections, json, os, re, subprocess, sys, tempfile, time

PAGES = 20


def words(text):
    return text.split()


def accuracy(truth_words, found_words):
    left = collections.Counter(found_words)
    hits = 0
    for w in truth_words:
        if left[w] > 0:
            left[w] -= 1
            hits += 1
    return hits / max(1, len(truth_words))


def openings_in_order(openings, read):
    """Share of the openings found once in `read` that stand in the longest run in their own order."""
    places = []
    for opening in openings:
        at = read.find(opening)
        if at >= 0 and read.find(opening, at + 1) < 0:
            places.append(at)
    longest = []
    for place in places:  # longest increasing run, patience style
        i = next((k for k, v in enumerate(longest) if v >= place), len(longest))
        longest[i:i + 1] = [place]
    return len(longest) / max(1, len(openings))


def timed(command, env):
    """Wall seconds, processor seconds (user and system) and peak resident memory (MB) of a command."""
    start = time.monotonic()
    run = subprocess.run(['/usr/bin/time', '-f', '%M %U %S'] + command, env=env,
                         stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    seconds = time.monotonic() - start
    if run.returncode != 0:
        sys.exit('failed: %s\n%s' % (' '.join(command), run.stderr))
    peak_kb, user, system = run.stderr.strip().splitlines()[-1].split()
    return seconds, float(user) + float(system), int(peak_kb) / 1024, run.stdout


def main():
    build = os.path.abspath(sys.argv[1])
    work = sys.argv[2] if len(sys.argv) > 2 else tempfile.mkdtemp(prefix='recognition-bench-')
    env = dict(os.environ, QT_QPA_PLATFORM='offscreen', XDG_DATA_HOME=os.path.join(work, 'data'))
    models = os.path.join(work, 'data', 'Fennick', 'Quillow Pro', 'tdata')
    os.makedirs(models, exist_ok=True)
    model = os.path.join(models, 'eng.tdat')
    if not os.path.exists(model):
        os.symlink('/usr/share/tesseract-ocr/5/tessdata/eng.traineddata', model)

    images, truths = [], []
    for i in range(PAGES):
        image = os.path.join(work, 'page%02d.png' % i)
        truth = os.path.join(work, 'page%02d.json' % i)
        subprocess.run([os.path.join(build, 'tools/pagegen/ocrpagegen'), '--columns', str(1 + i % 3),
                        '--seed', str(i + 1), image, truth], env=env, check=True, capture_output=True)
        images.append(image)
        truths.append(' '.join(line['text'] for line in json.load(open(truth))['lines']))

    out = os.path.join(work, 'ocrpages')
    ours, our_cpu, our_peak, stages = timed([os.path.join(build, 'tools/ocrpages/ocrpages'), '--out', out] + images, env)
    our_text = [open(os.path.join(out, 'page%02d.txt' % i), encoding='utf-8').read() for i in range(PAGES)]

    theirs, their_cpu, their_peak = 0.0, 0.0, 0.0
    their_text = []
    for i, image in enumerate(images):
        base = os.path.join(work, 'tesseract%02d' % i)
        seconds, cpu, peak, _ = timed(['tesseract', image, base], env)
        theirs += seconds
        their_cpu += cpu
        their_peak = max(their_peak, peak)
        their_text.append(open(base + '.txt', encoding='utf-8').read())

    def acc(texts):
        return accuracy(sum((words(t) for t in truths), []), sum((words(t) for t in texts), []))

    print(stages.rstrip())
    print('%-10s %8s %12s %14s %10s %10s' % ('', 'seconds', 'pages/min', 'cpu s/page', 'words %', 'peak MB'))
    for name, wall, cpu, text, peak in (('ocrpages', ours, our_cpu, our_text, our_peak),
                                        ('tesseract', theirs, their_cpu, their_text, their_peak)):
        print('%-10s %8.1f %12.1f %14.2f %10.2f %10.0f' % (name, wall, PAGES * 60 / wall, cpu / PAGES,
                                                           100 * acc(text), peak))
    print('load average at the end: %s' % open('/proc/loadavg').read().split()[0])
    print('speed-up %.2fx' % (theirs / ours))


if __name__ == '__main__':
    main()
