#!/usr/bin/env python3
"""Flex layout fixtures for the UI toolkit, laid out by headless Chromium.

Builds hand-written trees and seeded random ones over every box property the toolkit supports, lays them
out in Chromium with a style sheet that sets the toolkit's defaults (column, border-box, shrink 1, stretch,
align-content flex-start, minimum sizes 0, position relative), and writes each tree with the border-box
rectangle of every node (relative to its parent's border box) as one JSON file that test_ui reads.

Only regenerating needs a browser: chromium from PATH, or the path in $CHROMIUM or --chromium.
"""
import argparse
import html
import json
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
DEFAULT_OUT = ROOT / "tests" / "ui" / "fixtures" / "flex_layout.json"

# Cases the toolkit lays out differently on purpose, left out of the fixtures: name -> reason.
# The same differences are listed at the top of src/ui/layout/FlexAlgorithm.cpp.
INTENDED_DIFFERENCES = {}

DIRECTIONS = ["row", "row-reverse", "column", "column-reverse"]
WRAPS = ["nowrap", "wrap", "wrap-reverse"]
JUSTIFY = ["flex-start", "center", "flex-end", "space-between", "space-around", "space-evenly"]
ALIGN_ITEMS = ["flex-start", "center", "flex-end", "stretch"]
ALIGN_SELF = ["auto"] + ALIGN_ITEMS
ALIGN_CONTENT = ["flex-start", "center", "flex-end", "stretch", "space-between", "space-around", "space-evenly"]
SIDES = ["left", "top", "right", "bottom"]

# The toolkit's defaults, as a style sheet. Every element is a flex container and (but the panel) a flex item.
STYLE_SHEET = """
html, body { margin: 0; padding: 0; }
.panel { position: absolute; left: 0; top: 0; }
.panel, .panel div {
  display: flex; flex-direction: column; flex-wrap: nowrap; flex: 0 1 auto;
  justify-content: flex-start; align-items: stretch; align-content: flex-start; align-self: auto;
  box-sizing: border-box; min-width: 0; min-height: 0; position: relative;
  margin: 0; padding: 0; border: 0 solid; font-size: 0;
}
"""

# Builds every case's tree in the page, then writes the rectangles as JSON into <pre id="out">.
PAGE_SCRIPT = """
const UNITLESS = new Set(['flex-grow', 'flex-shrink']);
function cssValue(key, v) {
  if (typeof v === 'number') return UNITLESS.has(key) ? String(v) : v + 'px';
  return v;
}
function build(node, parent) {
  const el = document.createElement('div');
  for (const [k, v] of Object.entries(node.style || {})) el.style.setProperty(k, cssValue(k, v));
  parent.appendChild(el);
  for (const c of node.children || []) build(c, el);
  return el;
}
function round(v) { return Math.round(v * 10000) / 10000; }
function collect(el, parentEl, hidden, out) {
  hidden = hidden || getComputedStyle(el).display === 'none';
  if (hidden) {
    out.push(null);
  } else {
    const r = el.getBoundingClientRect(), p = parentEl.getBoundingClientRect();
    out.push([round(r.x - p.x), round(r.y - p.y), round(r.width), round(r.height)]);
  }
  for (const c of el.children) collect(c, el, hidden, out);
}
const results = [];
for (const c of CASES) {
  const panel = document.createElement('div');
  panel.className = 'panel';
  panel.style.width = c.panel[0] + 'px';
  panel.style.height = c.panel[1] + 'px';
  document.body.appendChild(panel);
  const top = build(c.tree, panel);
  const rects = [];
  collect(top, panel, false, rects);
  results.push(rects);
  panel.remove();
}
document.getElementById('out').textContent = JSON.stringify(results);
"""


def n(style=None, *children):
    node = {"style": dict(style or {})}
    if children:
        node["children"] = list(children)
    return node


def box(w, h, **more):
    return n({"width": w, "height": h, **more})


def abs_(style, *children):
    return n({"position": "absolute", **style}, *children)


def hand_written():
    """Small trees, each showing one rule (the first ones are the toolkit's own table of cases)."""
    row = {"flex-direction": "row"}
    cases = [
        ("column children stretch across", (1000, 1000), n({"width": 200, "height": 300}, n({"height": 50}), n({"height": 30}))),
        ("row children stretch to the row height", (1000, 1000), n({**row, "width": 300, "height": 100}, n({"width": 50}), n({"width": 70}))),
        ("grow shares free space by factor", (1000, 1000),
         n({**row, "width": 300, "height": 100}, n({"width": 50, "flex-grow": 1}), n({"width": 50, "flex-grow": 3}))),
        ("grow stops at max width and gives the rest away", (1000, 1000),
         n({**row, "width": 300, "height": 100}, n({"width": 50, "flex-grow": 1, "max-width": 80}), n({"width": 50, "flex-grow": 1}))),
        ("shrink stops at min width", (1000, 1000),
         n({**row, "width": 200, "height": 50}, n({"width": 150}), n({"width": 150, "min-width": 120}))),
        ("shrink is weighted by the base size", (1000, 1000), n({**row, "width": 200, "height": 10}, n({"width": 100}), n({"width": 200}))),
        ("wrap breaks lines at the container width", (1000, 1000),
         n({**row, "width": 250, "height": 200, "flex-wrap": "wrap"}, box(100, 40), box(100, 40), box(100, 40))),
        ("align-content center moves the lines", (1000, 1000),
         n({**row, "width": 200, "height": 100, "flex-wrap": "wrap", "align-content": "center"}, box(100, 20), box(100, 20), box(100, 20))),
        ("percentages of the parent's content box", (1000, 1000),
         n({"width": 400, "height": 200, **pad(10)}, n({"width": "50%", "height": "25%"}))),
        ("nested auto sizes fit their content", (1000, 1000),
         n({"width": 300, "align-items": "flex-start"}, n({**row, **pad(5)}, box(40, 20), box(60, 30)))),
        ("row-reverse starts at the right", (1000, 1000),
         n({"width": 300, "height": 50, "flex-direction": "row-reverse"}, n({"width": 50}), n({"width": 70}))),
        ("column-reverse starts at the bottom", (1000, 1000),
         n({"width": 100, "height": 200, "flex-direction": "column-reverse"}, n({"height": 30}), n({"height": 40}))),
        ("absolute without insets follows justify and align", (1000, 1000),
         n({"width": 200, "height": 100, "justify-content": "center", "align-items": "center"},
           abs_({"width": 40, "height": 20}))),
        ("grow with a minimum in a full column shrinks the fixed sibling", (1000, 1000),
         n({"width": 100, "height": 100}, n({"height": 80}), n({"flex-grow": 1, "min-height": 50}))),
        ("absolute insets against the padding box", (1000, 1000),
         n({"width": 300, "height": 200, **pad(7), **border(5)},
           abs_({"left": 10, "top": 20, "width": 50, "height": 60}),
           abs_({"right": 10, "bottom": 10, "width": 40, "height": 30}),
           abs_({"left": 0, "top": 0, "right": 0, "bottom": 0}))),
        ("margins and padding", (1000, 1000),
         n({**row, "width": 300, "height": 100, **pad(10)},
           n({"width": 50, **margin(5)}), n({"width": 50, "margin-left": 20}))),
        *[(f"justify {j}", (1000, 1000), n({**row, "width": 300, "height": 50, "justify-content": j}, n({"width": 50}), n({"width": 50})))
          for j in JUSTIFY],
        ("align-items center and align-self flex-end", (1000, 1000),
         n({"width": 200, "height": 100, "align-items": "center"}, box(50, 20), box(50, 20, **{"align-self": "flex-end"}))),
        ("flex-basis 0 with grow ignores the width", (1000, 1000),
         n({**row, "width": 300, "height": 10},
           n({"width": 100, "flex-grow": 1, "flex-basis": 0}), n({"flex-grow": 2, "flex-basis": 0}))),
        ("auto margin pushes to the end", (1000, 1000),
         n({**row, "width": 300, "height": 10}, n({"width": 50}), n({"width": 50, "margin-left": "auto"}))),
        ("relative offsets move only the element", (1000, 1000),
         n({"width": 100, "height": 100}, n({"height": 10, "top": 5, "left": 7}), n({"height": 10}))),
        ("max width caps a stretched child", (1000, 1000), n({"width": 200, "height": 50}, n({"height": 10, "max-width": 120}))),
        ("display none takes no space", (1000, 1000),
         n({**row, "width": 200, "height": 10}, n({"width": 50, "display": "none"}), n({"width": 50}))),
        # Border-box sizes never go below padding plus border.
        ("padding floors a small width", (400, 400), n({**row, "height": 100}, n({"width": 10, **pad(15)}), n({"width": 20}))),
        ("padding floors a shrinking item", (400, 400),
         n({**row, "width": 100, "height": 50}, n({"width": 100, **pad(30)}), n({"width": 100}))),
        ("padding floors a max size", (400, 400), n({"width": 100}, n({"height": 50, "max-height": 10, **pad(20)}))),
        ("border floors a zero basis", (400, 400),
         n({**row, "width": 100, "height": 20}, n({"flex-basis": 0, "border-left-width": 8, "border-right-width": 8}), n({"flex-grow": 1}))),
        # Reverse directions take the main-start margin on the right or bottom.
        ("row-reverse main-start margin is the right one", (400, 400),
         n({"width": 300, "height": 50, "flex-direction": "row-reverse"}, n({"width": 50, "margin-right": 20}), n({"width": 50, "margin-left": 10}))),
        ("column-reverse main-start margin is the bottom one", (400, 400),
         n({"width": 100, "height": 300, "flex-direction": "column-reverse"}, n({"height": 50, "margin-bottom": 20}), n({"height": 50, "margin-top": 5}))),
        # The scaled shrink factor uses the content-box base size.
        ("shrink is weighted by the inner base size", (400, 400),
         n({**row, "width": 200, "height": 20}, n({"width": 150, **pad(25)}), n({"width": 150}))),
        # Negative free space: distributed alignment falls back to start.
        ("space-around overflowing starts at the start", (400, 400),
         n({**row, "width": 100, "height": 20, "justify-content": "space-around", "flex-shrink": 0},
           n({"width": 80, "flex-shrink": 0}), n({"width": 80, "flex-shrink": 0}))),
        ("space-evenly overflowing starts at the start", (400, 400),
         n({**row, "width": 100, "height": 20, "justify-content": "space-evenly"},
           n({"width": 80, "flex-shrink": 0}), n({"width": 80, "flex-shrink": 0}))),
        ("align-content space-around overflowing starts at the start", (400, 400),
         n({**row, "width": 100, "height": 30, "flex-wrap": "wrap", "align-content": "space-around"}, box(80, 40), box(80, 40))),
        ("align-content space-evenly overflowing starts at the start", (400, 400),
         n({**row, "width": 100, "height": 30, "flex-wrap": "wrap", "align-content": "space-evenly"}, box(80, 40), box(80, 40))),
        ("align-content space-evenly", (400, 400),
         n({**row, "width": 100, "height": 200, "flex-wrap": "wrap", "align-content": "space-evenly"}, box(80, 40), box(80, 40))),
        # Percentages of an indefinite size behave as auto, also in the final layout.
        ("percent height in an auto-height column is auto", (400, 400),
         n({"width": 200}, n({"height": "50%"}, box(20, 30)), box(20, 40))),
        ("percent height in an auto-height row is auto", (400, 400),
         n({**row, "width": 200}, n({"height": "50%", "width": 40}, box(20, 30)), box(20, 60))),
        ("percent height of a stretched item resolves", (400, 400),
         n({**row, "width": 200}, n({"width": 40}, n({"height": "50%"})), box(20, 60))),
        ("percent flex-basis in an auto-height column is content", (400, 400),
         n({"width": 200}, n({"flex-basis": "50%"}, box(20, 30)), box(20, 40))),
        # Absolutely positioned boxes.
        ("absolute auto margins share the leftover space", (400, 400),
         n({"width": 300, "height": 200},
           abs_({"left": 0, "right": 0, "top": 0, "bottom": 0, "width": 100, "height": 50,
                 "margin-left": "auto", "margin-right": "auto", "margin-top": "auto", "margin-bottom": "auto"}),
           abs_({"left": 10, "right": 10, "top": 10, "width": 100, "height": 20, "margin-left": "auto"}))),
        ("absolute static position in row-reverse", (400, 400),
         n({"width": 300, "height": 100, "flex-direction": "row-reverse"}, abs_({"width": 40, "height": 20}))),
        ("absolute static position in column-reverse with centred items", (400, 400),
         n({"width": 300, "height": 100, "flex-direction": "column-reverse", "align-items": "center"}, abs_({"width": 40, "height": 20}))),
        ("absolute static position with space-around", (400, 400),
         n({**row, "width": 300, "height": 100, "justify-content": "space-around"}, abs_({"width": 40, "height": 20}))),
        ("absolute static position with space-evenly and flex-end", (400, 400),
         n({"width": 300, "height": 100, "justify-content": "space-evenly", "align-items": "flex-end"}, abs_({"width": 40, "height": 20}))),
        ("absolute static position with space-between", (400, 400),
         n({**row, "width": 300, "height": 100, "justify-content": "space-between"}, abs_({"width": 40, "height": 20}))),
        ("absolute shrink-to-fit takes the insets off", (400, 400),
         n({"width": 300, "height": 100},
           abs_({"left": 200}, n({**row, "flex-wrap": "wrap"}, box(60, 10), box(60, 10))))),
        ("absolute shrink-to-fit without insets", (400, 400),
         n({"width": 300, "height": 100}, abs_({}, n({**row}, box(60, 10), box(60, 10))))),
        # Content-sized items: base at max-content, shrink-to-fit across.
        ("content base size is max-content", (400, 400),
         n({**row, "width": 100, "height": 50},
           n({**row, "flex-wrap": "wrap"}, box(40, 10), box(40, 10), box(40, 10)), box(30, 10))),
        ("shrink-to-fit across a column", (400, 400),
         n({"width": 100, "height": 100, "align-items": "flex-start"},
           n({**row, "flex-wrap": "wrap"}, box(40, 10), box(40, 10), box(40, 10)),
           n({**row, "flex-wrap": "wrap"}, box(120, 10), box(40, 10)))),
        ("min and max clamp the hypothetical size, not the base", (400, 400),
         n({**row, "width": 200, "height": 50},
           n({"max-width": 50, "flex-grow": 1}, box(100, 10)), n({"min-width": 80, "flex-basis": 20, "flex-shrink": 1}))),
        # Absolutely positioned boxes between both vertical insets take their own align-self.
        ("absolute align-self centres between both vertical insets", (400, 400),
         n({"width": 200, "height": 100}, abs_({"top": 10, "bottom": 20, "width": 30, "height": 30, "align-self": "center"}),
           abs_({"top": 10, "bottom": 20, "left": 50, "align-self": "flex-end"}, box(20, 15)))),
        ("absolute overflowing its insets stays in the containing block", (400, 400),
         n({"width": 200, "height": 100}, abs_({"top": 60, "bottom": 20, "height": 50, "align-self": "flex-start"}),
           abs_({"top": 60, "bottom": 20, "left": 50, "height": 50}))),
        ("absolute insets wider than the containing block leave no room", (400, 400),
         n({"width": 200, "height": 50}, abs_({"top": 30, "bottom": 30, "height": 40, "margin-top": "auto"}))),
        # Wrapping columns take their widths from their lines.
        ("a wrapping column of a known height is as wide as its lines", (400, 400),
         n({"width": 300, "align-items": "flex-start"},
           n({"flex-wrap": "wrap", "height": 50}, box(40, 30), box(60, 30), box(20, 10)))),
        ("a wrapping column of an open height breaks at its maximum", (400, 400),
         n({"width": 300}, n({"flex-wrap": "wrap", "max-height": 50}, box(40, 30), box(60, 30), box(20, 40)))),
        ("items of a wrapping column fit their line", (400, 400),
         n({"width": 50, "height": 60, "flex-wrap": "wrap", "align-items": "flex-start"},
           box(140, 30), n({**row, "flex-wrap": "wrap"}, box(60, 10), box(70, 10)))),
        ("deep content-sized chain", (400, 400),
         n({}, n({}, n({}, n({}, n({**pad(2)}, box(30, 20))))))),
        ("stretched column container lets its child grow", (400, 400),
         n({**row, "width": 300, "height": 100}, n({"width": 50}, n({"flex-grow": 1}), box(10, 10)))),
        ("wrap-reverse puts the first line at the bottom", (400, 400),
         n({**row, "width": 200, "height": 100, "flex-wrap": "wrap-reverse", "align-items": "flex-start"},
           box(120, 20), box(120, 30), n({"width": 50, "height": 10, "align-self": "flex-end"}))),
    ]
    out = []
    for name, panel, tree in cases:
        drop_none(tree)
        out.append({"name": name, "panel": list(panel), "tree": tree})
    return out


def pad(v):
    return {f"padding-{s}": v for s in SIDES}


def margin(v):
    return {f"margin-{s}": v for s in SIDES}


def border(v):
    return {f"border-{s}-width": v for s in SIDES}


def drop_none(node):
    node["style"] = {k: v for k, v in node.get("style", {}).items() if v is not None}
    for c in node.get("children", []):
        drop_none(c)


class RandomTrees:
    """Seeded random trees; each property appears with a small probability so cases stay readable."""

    def __init__(self, seed):
        self.rng = random.Random(seed)
        self.count = 0

    def px(self, lo, hi):
        r = self.rng
        v = r.randint(lo, hi)
        return v + 0.5 if r.random() < 0.15 else v

    def length(self, lo, hi, pct=0.2):
        if self.rng.random() < pct:
            return f"{self.rng.choice([10, 20, 25, 30, 40, 50, 60, 75, 80, 100])}%"
        return self.px(lo, hi)

    def chance(self, p):
        return self.rng.random() < p

    def node(self, depth, max_depth, is_top=False):
        r = self.rng
        s = {}
        self.count += 1
        leaf = depth >= max_depth or self.count > 30 or (depth > 0 and self.chance(0.25 + 0.1 * depth))
        kids = 0 if leaf else r.choice([1, 2, 2, 3, 3, 4, 5])
        if kids:
            if self.chance(0.55):
                s["flex-direction"] = r.choice(DIRECTIONS)
            if self.chance(0.25):
                s["flex-wrap"] = r.choice(WRAPS[1:])
            if self.chance(0.3):
                s["justify-content"] = r.choice(JUSTIFY)
            if self.chance(0.3):
                s["align-items"] = r.choice(ALIGN_ITEMS)
            if "flex-wrap" in s and self.chance(0.6):
                s["align-content"] = r.choice(ALIGN_CONTENT)
        size_p = 0.75 if leaf else 0.3
        if self.chance(size_p):
            s["width"] = self.length(0, 160)
        if self.chance(size_p):
            s["height"] = self.length(0, 120)
        for prop, lo, hi in (("min-width", 0, 120), ("min-height", 0, 90), ("max-width", 0, 200), ("max-height", 0, 150)):
            if self.chance(0.08):
                s[prop] = self.length(lo, hi)
        if not is_top:
            if self.chance(0.25):
                s["flex-grow"] = r.choice([0, 1, 1, 2, 3, 0.5])
            if self.chance(0.2):
                s["flex-shrink"] = r.choice([0, 0, 0.5, 2, 3])
            if self.chance(0.18):
                s["flex-basis"] = r.choice(["auto", self.length(0, 120, pct=0.3), 0])
            if self.chance(0.15):
                s["align-self"] = r.choice(ALIGN_SELF)
        for side in SIDES:
            if self.chance(0.1):
                s[f"margin-{side}"] = "auto" if self.chance(0.25) else self.length(0, 15, pct=0.15)
        if self.chance(0.2):
            for side in SIDES:
                if self.chance(0.6):
                    s[f"padding-{side}"] = self.length(0, 15, pct=0.1)
        if self.chance(0.15):
            for side in SIDES:
                if self.chance(0.6):
                    s[f"border-{side}-width"] = r.randint(0, 6)
        if not is_top and self.chance(0.08):
            s["position"] = "absolute"
            for side in SIDES:
                if self.chance(0.4):
                    s[side] = self.length(0, 40, pct=0.2)
        elif not is_top and self.chance(0.05):
            s["left" if self.chance(0.5) else "right"] = self.px(-10, 10)
            s["top" if self.chance(0.5) else "bottom"] = self.px(-10, 10)
        if not is_top and self.chance(0.04):
            s["display"] = "none"
        node = {"style": s}
        if kids:
            node["children"] = [self.node(depth + 1, max_depth) for _ in range(kids)]
        return node

    def case(self, i):
        self.count = 0
        max_depth = self.rng.choice([2, 3, 3, 4, 4, 5, 5])
        panel = [self.rng.randint(150, 700), self.rng.randint(150, 700)]
        return {"name": f"random {i}", "panel": panel, "tree": self.node(0, max_depth, is_top=True)}


def find_chromium(explicit):
    for candidate in (explicit, os.environ.get("CHROMIUM")):
        if candidate:
            return candidate
    for name in ("chromium", "chromium-browser"):
        path = shutil.which(name)
        if path:
            return path
    sys.exit("chromium not found: install Debian's chromium package, or pass --chromium or set CHROMIUM")


def lay_out_in_browser(chromium, cases):
    with tempfile.TemporaryDirectory(prefix="layoutfixtures-") as tmp:
        page = Path(tmp) / "page.html"
        data = json.dumps([{"panel": c["panel"], "tree": c["tree"]} for c in cases])
        page.write_text(
            "<!doctype html><html><head><meta charset='utf-8'><style>" + STYLE_SHEET + "</style></head><body>"
            "<pre id='out'></pre><script>const CASES = " + data + ";\n" + PAGE_SCRIPT + "</script></body></html>",
            encoding="utf-8")
        args = [chromium, "--headless", "--disable-gpu", "--no-first-run", "--disable-background-networking",
                "--disable-component-update", "--disable-sync", "--force-device-scale-factor=1",
                f"--user-data-dir={Path(tmp) / 'profile'}", "--dump-dom", page.as_uri()]
        if os.geteuid() == 0:
            args.insert(1, "--no-sandbox")  # the browser refuses to start as root inside its sandbox
        proc = subprocess.run(args, capture_output=True, text=True, timeout=300)
        match = re.search(r"<pre id=\"out\">(.*?)</pre>", proc.stdout, re.S)
        if proc.returncode != 0 or not match or not match.group(1):
            sys.exit(f"chromium failed (exit {proc.returncode}):\n{proc.stderr[-2000:]}")
        return json.loads(html.unescape(match.group(1)))


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--seed", type=int, default=14)
    ap.add_argument("--random", type=int, default=500, help="number of random trees")
    ap.add_argument("--out", type=Path, default=DEFAULT_OUT)
    ap.add_argument("--chromium", help="path of the browser (default: $CHROMIUM, then chromium on PATH)")
    args = ap.parse_args()

    gen = RandomTrees(args.seed)
    cases = hand_written() + [gen.case(i) for i in range(args.random)]
    rects = lay_out_in_browser(find_chromium(args.chromium), cases)
    fixtures = []
    for case, r in zip(cases, rects):
        if case["name"] in INTENDED_DIFFERENCES:
            continue
        fixtures.append({**case, "rects": r})
    args.out.parent.mkdir(parents=True, exist_ok=True)
    doc = {
        "generatedBy": f"tools/layoutfixtures/generate.py --seed {args.seed} --random {args.random}",
        "leftOut": [{"name": k, "reason": v} for k, v in INTENDED_DIFFERENCES.items()],
        "cases": fixtures,
    }
    with args.out.open("w", encoding="utf-8") as f:
        f.write("{\n")
        f.write(f' "generatedBy": {json.dumps(doc["generatedBy"])},\n')
        f.write(f' "leftOut": {json.dumps(doc["leftOut"])},\n')
        f.write(' "cases": [\n')
        f.write(",\n".join("  " + json.dumps(c, separators=(",", ":")) for c in fixtures))
        f.write("\n ]\n}\n")
    print(f"{len(fixtures)} cases written to {args.out}")


if __name__ == "__main__":
    main()
