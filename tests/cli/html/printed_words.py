"""What a printed page shows, from the PDF's word boxes as pdftotext -bbox
gives them: a word a box, page by page, each in its page's points."""

import html
import re
import subprocess


def printed_words(pdf, timeout=60):
    """[(page width, page height, [(word, x0, y0, x1, y1), ...]), ...]"""
    xhtml = subprocess.run(["pdftotext", "-bbox", pdf, "-"], stdout=subprocess.PIPE, check=True,
                           timeout=timeout).stdout.decode("utf-8")
    pages = []
    for width, height, body in re.findall(r'<page width="([\d.]+)" height="([\d.]+)">(.*?)</page>', xhtml, re.S):
        words = [(html.unescape(text), float(x0), float(y0), float(x1), float(y1))
                 for x0, y0, x1, y1, text in re.findall(
                     r'<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>', body)]
        pages.append((float(width), float(height), words))
    return pages


def overlapping(pages, slack=0.5):
    """The pairs of words drawn over one another, and the words off their page."""
    faults = []
    for number, (width, height, words) in enumerate(pages, 1):
        for word in words:
            if word[1] < -slack or word[2] < -slack or word[3] > width + slack or word[4] > height + slack:
                faults.append("page %d: %r off the page" % (number, word[0]))
        ordered = sorted(words, key=lambda w: w[1])
        for i, a in enumerate(ordered):
            for b in ordered[i + 1:]:
                if b[1] >= a[3] - slack:
                    break
                if min(a[4], b[4]) - max(a[2], b[2]) > slack and min(a[3], b[3]) - max(a[1], b[1]) > slack:
                    faults.append("page %d: %r on %r" % (number, a[0], b[0]))
    return faults


def broken_headings(pages, headings, page_words):
    """The headings' words that print broken in two: a printed piece that is
    no word of the page, nor a part of one where a line may break after a
    hyphen ("warm-" and "up"), but a part of a heading's word."""
    whole = set(page_words)
    for word in page_words:
        whole.update(hyphen_parts(word))
    heading_words = {word for heading in headings for word in heading.split() if len(word) > 1}
    pieces = set()
    for _, _, words in pages:
        for word in words:
            if word[0] not in whole:
                pieces.update("%s (of %s)" % (word[0], heading_word) for heading_word in heading_words
                              if word[0] in heading_word)
    return sorted(pieces)


def hyphen_parts(word):
    """The parts a line may break a word into after its hyphens."""
    ends = [0] + [at + 1 for at, letter in enumerate(word) if letter == "-"] + [len(word)]
    return {word[a:b] for i, a in enumerate(ends) for b in ends[i + 1:]}
