#!/usr/bin/env python3
"""What players get, in a real window (tools/perf_report.sh runs it, under Xvfb when there is no display).

    window_bench.py BUILD LEVEL PEAK_SECONDS

Plays LEVEL's hint in the game itself (BUILD/brimly, a window of the game's size, its own renderer choice and
frame pacer) and reads the frame log the game writes for every presented frame (BRIMLY_FRAME_LOG). Prints one
JSON object: for each size the drawn frames a second and the frame work (start of the frame to its present)
over the two seconds around the run's most droplets, the peak memory of the 1080 x 1920 run, and the cold
start: process start to the first presented frame of the menu (the median of three fresh processes)."""
import json
import os
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
FIRST_STROKE = 10  # frames after the play scene starts (its cover has lifted by then)
AROUND_PEAK = 1.0  # seconds either side of the most droplets that count as the heaviest moment


def hint_lines(level):
    with open(os.path.join(ROOT, f"assets/hints/hint{level}.txt"), newline="") as f:
        lines = []
        for raw in f.read().split("\r\n"):
            tok = raw.strip().split(" ")
            pts = [(float(tok[i]), float(tok[i + 1])) for i in range(0, len(tok) - 1, 2)]
            if pts:
                lines.append(pts)
    return lines


def script(level, width, quit_frame):
    """The hint drawn one point a frame, as the level checks draw it; 100 pixels a world unit at 1080 wide."""
    scale = width / 1080
    out, frame = [], FIRST_STROKE
    for line in hint_lines(level):
        for i, (x, y) in enumerate(line):
            px, py = round((540 + 100 * x) * scale), round((960 - 100 * y) * scale)
            out.append(f"{frame} {'down' if i == 0 else 'move'} {px} {py}")
            frame += 1
        out.append(f"{frame} up {px} {py}")
        frame += 2
    out.append(f"{max(quit_frame, frame + 60)} quit")
    return "\n".join(out) + "\n"


def run(build, args, log):
    """Runs the game in a window; its frame log's lines and its peak memory (MB)."""
    env = dict(os.environ, SDL_VIDEODRIVER="x11", SDL_AUDIODRIVER="dummy", BRIMLY_FRAME_LOG=log)
    with tempfile.TemporaryDirectory() as data:
        start = time.monotonic()
        proc = subprocess.Popen([f"{build}/brimly", "--data-dir", data] + args, env=env,
                                stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        _, status, usage = os.wait4(proc.pid, 0)
        proc.returncode = os.waitstatus_to_exitcode(status)
        err = proc.stderr.read().decode(errors="replace")
        proc.stderr.close()
    if proc.returncode != 0:
        sys.exit(f"window_bench: brimly {' '.join(args)} failed ({proc.returncode}):\n{err}")
    frames = []
    with open(log) as f:
        for line in f:
            w = line.split()
            # present time, work ms, droplets, the main thread's own processor ms of the frame
            frames.append((float(w[1]), float(w[3]), int(w[5]), float(w[7])))
    return start, frames, usage.ru_maxrss / 1024


def quantile(values, q):
    v = sorted(values)
    rank = min(len(v), max(1, int(q * len(v) + 0.5)))
    return v[rank - 1]


def frame_run(build, level, peak_seconds, width, height):
    with tempfile.TemporaryDirectory() as tmp:
        path = f"{tmp}/hint.script"
        with open(path, "w") as f:
            f.write(script(level, width, FIRST_STROKE + round(60 * (peak_seconds + 2 * AROUND_PEAK))))
        _, frames, rss = run(build, ["--size", f"{width}x{height}", "--start-scene", "MainGame", "--set-pref",
                                     f"curLevel={level}", "--script", path], f"{tmp}/frames.log")
    if len(frames) < 2:
        sys.exit("window_bench: the window presented no frames")
    peak_at = max(frames, key=lambda f: f[2])[0]
    heavy = [f for f in frames if abs(f[0] - peak_at) <= AROUND_PEAK]
    span = heavy[-1][0] - heavy[0][0]
    work = [f[1] for f in heavy]
    # The work as the clock on the wall sees it is the target; its processor time shows how much of a slow frame
    # was the machine's other load (a shared machine preempts the game for whole milliseconds).
    cpu = [f[3] for f in heavy]
    return {"fps": (len(heavy) - 1) / span if span > 0 else 0, "p50_ms": quantile(work, 0.5),
            "p99_ms": quantile(work, 0.99), "cpu_p50_ms": quantile(cpu, 0.5), "cpu_p99_ms": quantile(cpu, 0.99),
            "droplets": max(f[2] for f in frames), "peak_rss_mb": rss}


def cold_start(build, runs=3):
    times = []
    for _ in range(runs):
        with tempfile.TemporaryDirectory() as tmp:
            start, frames, _ = run(build, ["--frames", "2"], f"{tmp}/frames.log")
            times.append(1000 * (frames[0][0] - start))
    return statistics.median(times)


def main():
    build, level, peak = sys.argv[1], int(sys.argv[2]), float(sys.argv[3])
    out = {"level": level}
    for w, h in ((1080, 1920), (540, 960)):
        out[f"{w}x{h}"] = frame_run(build, level, peak, w, h)
    out["cold_start_ms"] = cold_start(build)
    print(json.dumps(out))


if __name__ == "__main__":
    main()
