#!/usr/bin/env python3
"""Plays generated levels in a private package, away from the shared build's own package.

  check.py [RANGE]                 every level of RANGE with its hint (default 1-100)
  check.py RANGE --jitter N        N seeded runs with every hint point moved by up to 0.04
  check.py RANGE --straight N      N straight strokes of less than half the hint's ink per level
  check.py LEVEL --shots DIR       pictures of one run
"""
import argparse, math, os, random, re, shutil, subprocess, sys, tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.abspath(os.path.join(HERE, "..", ".."))
BUILD = os.path.join(ROOT, "build")
sys.path.insert(0, HERE)
import make_levels  # noqa: E402
from funnel import hint as write_hint  # noqa: E402


def parse_range(s):
    a, _, b = s.partition("-")
    return int(a), int(b or a)


def pack(levels, hints, work):
    """levels: {n: dict}, hints: {n: [stroke]} -> path of a package holding them and the stock art."""
    src = os.path.join(work, "src")
    shutil.rmtree(src, ignore_errors=True)
    for d in ("levels", "hints"):
        os.makedirs(os.path.join(src, d))
    for d in ("sounds", "previews"):
        if os.path.isdir(os.path.join(ROOT, "assets", d)):
            shutil.copytree(os.path.join(ROOT, "assets", d), os.path.join(src, d))
    for n, lvl in levels.items():
        make_levels.write_level(os.path.join(src, "levels", f"level{n}.json"), lvl)
    for n, h in hints.items():
        write_hint(os.path.join(src, "hints", f"hint{n}.txt"), h)
    # The verifier builds levels from the package beside its binary (it does not pass --assets on),
    # so each check plays a private copy of the binary with its package beside it.
    shutil.copy2(os.path.join(BUILD, "brimly-tools"), os.path.join(work, "brimly-tools"))
    out = os.path.join(work, "brimly.assets")
    subprocess.run([os.path.join(BUILD, "brimly_pack"), out, src, os.path.join(BUILD, "generated_assets")],
                   check=True, stdout=subprocess.DEVNULL)
    return out


def run(pkg, a, b, seed=1, env=None):
    exe = os.path.join(os.path.dirname(pkg), "brimly-tools")
    r = subprocess.run([exe, "--verify-levels", f"{a}-{b}" if a != b else str(a),
                        "--seed", str(seed)], capture_output=True, text=True, env=env)
    res = {}
    for line in r.stdout.splitlines():
        m = re.match(r"level (\d+): (.*)", line)
        if m:
            res[int(m.group(1))] = m.group(2)
    return res


def ink(strokes):
    return sum(math.dist(s[i], s[i + 1]) for s in strokes for i in range(len(s) - 1))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("range", nargs="?", default="1-100")
    ap.add_argument("--jitter", type=int, default=0)
    ap.add_argument("--straight", type=int, default=0)
    ap.add_argument("--shots")
    args = ap.parse_args()
    a, b = parse_range(args.range)
    levels, hints = make_levels.build_all()
    levels = {n: levels[n] for n in range(a, b + 1) if n in levels}
    hints = {n: hints[n] for n in levels}
    work = tempfile.mkdtemp(prefix="brimly-levels-")
    try:
        if args.shots:
            os.makedirs(args.shots, exist_ok=True)
            pkg = pack(levels, hints, work)
            env = dict(os.environ, BRIMLY_VERIFY_SHOTS=args.shots)
            print(run(pkg, a, a, env=env))
            return
        if args.jitter:
            wins = {n: 0 for n in levels}
            for s in range(args.jitter):
                rng = random.Random(1000 + s)
                jh = {n: [[(x + rng.uniform(-0.04, 0.04), y + rng.uniform(-0.04, 0.04)) for x, y in st] for st in h]
                      for n, h in hints.items()}
                res = run(pack(levels, jh, work), a, b, seed=s + 1)
                for n, t in res.items():
                    wins[n] += t.startswith("won")
            for n in sorted(wins):
                flag = "" if wins[n] >= 17 else "   <-- weak"
                print(f"level {n}: {wins[n]}/{args.jitter}{flag}")
            return
        if args.straight:
            bad = {n: [] for n in levels}
            for s in range(args.straight):
                sh = {}
                for n, h in hints.items():
                    if n <= 10:
                        continue
                    rng = random.Random(n * 7777 + s)
                    sh[n] = [make_levels.random_short_stroke(levels[n], h, rng)]
                if not sh:
                    break
                res = run(pack({n: levels[n] for n in sh}, sh, work), min(sh), max(sh), seed=s + 1)
                for n, t in res.items():
                    if t.startswith("won"):
                        bad[n].append(sh[n])
            for n in sorted(bad):
                if bad[n]:
                    print(f"level {n}: {len(bad[n])} short strokes win, e.g. {bad[n][0][0]} -> {bad[n][0][-1]}")
            print("done")
            return
        res = run(pack(levels, hints, work), a, b)
        for n in sorted(res):
            print(f"level {n}: {res[n]}")
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
