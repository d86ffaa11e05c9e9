#!/usr/bin/env python3
"""Writes the seed corpus of the text fuzz target into fuzz/corpus/text/.

Each seed is: a format byte (bit 0 DT_CENTER, 1 DT_RIGHT, 2 DT_VCENTER,
3 DT_BOTTOM, 4 DT_WORDBREAK, 5 DT_SINGLELINE, 6 DT_CALCRECT, 7
DT_END_ELLIPSIS), a rectangle byte, a link-capacity byte, then the text with
one byte per code unit; 0xFE or 0xFF and two bytes make one code unit.
"""
import os

CENTER, RIGHT, VCENTER, BOTTOM, WORDBREAK, SINGLELINE, CALCRECT, ELLIPSIS = (1 << i for i in range(8))


def unit(code):
    return bytes([0xFF, code >> 8, code & 0xFF])


SEEDS = {
    "plain": (0, 0, 0, b"Hello, world"),
    "styles": (WORDBREAK, 1, 2, b"<b>bold</b> and {i}italic{/i} <u>under</u>"),
    "escapes": (0, 0, 0, b"<{> <}> {<} {>} <B> </> <"),
    "colour": (WORDBREAK, 0, 0, b"<c #FFFF0000>red</c> back {c 00ff00}green{/c}"),
    "fonts": (WORDBREAK, 0, 0, b"<f 1>one</f> <f Arial 14 bold underline>big</f> <f Sans italic>x</f>"),
    "links": (WORDBREAK, 2, 8, b"<a first>a link that wraps over lines</a> <a>x</a><a y>z</a>"),
    "over_capacity": (WORDBREAK, 0, 1, b"<a 1>a</a> <a 2>b</a> <a 3>c</a>"),
    "images": (WORDBREAK, 0, 0, b"<i a.bmp> text <i strip.bmp 3 2> <i file='a.bmp'> <i missing.png>"),
    "paragraphs": (WORDBREAK | BOTTOM, 0, 0, b"<p 6>one</p><p>two<n>three\nfour</p>"),
    "raw": (0, 0, 0, b"<r><b>{/b}</r> done"),
    "selection": (0, 6, 0, b"plain <s>selected</s> plain"),
    "moves": (0, 0, 0, b"<x 20>moved<y 30>tall<x -10>back"),
    "ellipsis": (SINGLELINE | ELLIPSIS | VCENTER | CENTER, 2, 0, b"averyveryverylongwordwithoutbreaks"),
    "word_break": (WORDBREAK | ELLIPSIS, 7, 0, b"cut character by character"),
    "measure": (CALCRECT | WORDBREAK, 0, 4, b"<a m>measured</a> text<n><i a.bmp>"),
    "right": (RIGHT | WORDBREAK, 4, 2, b"right <a r>aligned</a> lines of text"),
    "chinese": (WORDBREAK, 0, 0, unit(0x4E2D) + unit(0x6587) + b"<b>" + unit(0xD83D) + unit(0xDE00) + b"</b>"),
    "unclosed": (0, 3, 2, b"<a never closed <b <c #FF"),
    "huge_rect": (CENTER | VCENTER | WORDBREAK, 8, 2, b"<a x>far</a> and wide\n<i a.bmp><x 2000000000>y"),
}

here = os.path.dirname(os.path.abspath(__file__))
out = os.path.join(here, "..", "corpus", "text")
os.makedirs(out, exist_ok=True)
for name, (flags, rect, links, text) in SEEDS.items():
    with open(os.path.join(out, name), "wb") as f:
        f.write(bytes([flags, rect, links]) + text)
