#!/usr/bin/env python3
"""Writes random beam/column (.hpc) and floor (.hpcf) projects for comparing two
builds of hpc-calc byte for byte.

usage: generate-projects.py FOLDER COUNT SEED [FAULTY]
FAULTY is the share of projects with a missing or malformed value somewhere
(default 0.1); the others hold plausible sections, materials and loads."""
import os
import random
import sys

folder, count, seed = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
faulty_share = float(sys.argv[4]) if len(sys.argv) > 4 else 0.1
random.seed(seed)
os.makedirs(folder, exist_ok=True)
faulty = False


def num(lo, hi, decimals=0.0):
    """A box value between lo and hi; in a faulty project, now and then empty or not a number."""
    value = random.uniform(lo, hi)
    r = random.random() if faulty else 1.0
    if r < 0.05:
        return ""
    if r < 0.07:
        return random.choice(["abc", "-5", "0", "1e3", "12,5", "1.2.3", " 7 "])
    if random.random() < decimals:
        return "%.*f" % (random.choice([1, 2, 3]), value)
    return str(int(value))


def choice(true_share):
    return "True" if random.random() < true_share else "False"


def flag(on_share):
    return " 1 " if random.random() < on_share else " 0 "


def confidence_factor():
    chosen = random.choice([0, 1, 2])
    return ["True" if chosen == k else "False" for k in range(3)]


def beam_column():
    column, jacket = random.random() < 0.6, random.random() < 0.75
    jacket_layer = lambda: num(10, 90) if jacket else ""
    return ([
        "True" if column else "False", " 1 " if jacket else " 0 ",
        num(150, 800), num(200, 1200), num(15, 60), num(100, 4000), num(100, 3000),
        num(12, 60, 0.5), num(200, 550, 0.5), num(6, 14), num(80, 300),
        num(-500, 6000, 0.4) if column else "",
        jacket_layer(), jacket_layer(), jacket_layer(), jacket_layer() if column else "",
        "" if column else num(0, 300),
    ] + confidence_factor() + [flag(0.2), flag(0.2)])


def floor():
    topping = random.random() < 0.7
    return ([
        choice(0.5), " 1 " if topping else " 0 ",
        num(60, 200), num(20, 80), num(10, 40), num(50, 600), num(50, 400),
        num(12, 40, 0.5), num(200, 550, 0.5), num(120, 400), num(300, 800),
        num(15, 80) if topping else "",
    ] + confidence_factor())


for i in range(count):
    faulty = random.random() < faulty_share
    lines, extension = (beam_column(), "hpc") if i % 2 == 0 else (floor(), "hpcf")
    with open(os.path.join(folder, "p%05d.%s" % (i, extension)), "w", newline="") as f:
        f.write("".join(line + "\r\n" for line in lines))
