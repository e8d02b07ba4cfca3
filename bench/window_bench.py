#!/usr/bin/env python3
"""The game in a real window under Xvfb: resident memory (on a fresh map, with
a 1000-month campaign loaded and with its chronicle open), idle processor use
on the campaign map and with a menu of the menu bar open, and a flood of
input (300 pointer motions and 20 clicks on map cells sent at once) timed
until the last click is handled.

    bench/window_bench.py build/kelvarin build/Res

Needs Xvfb, xdotool and libXtst (the flood goes through the X test
extension, flushed at once). The clicks' order is checked against what the game
recorded, and their effects by replaying the record headless: every click
must move the cursor to the cell clicked.
"""
import ctypes
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

GAME, RES = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
TICK = os.sysconf("SC_CLK_TCK")


def make_root():
    root = tempfile.mkdtemp()
    os.makedirs(f"{root}/Res/Log/Err")
    os.makedirs(f"{root}/Res/Save")
    for n in os.listdir(RES):
        if n in ("Log", "Save", "Cache"):
            continue
        src = os.path.join(RES, n)
        if n in ("startup.ini", "version.ini"):
            shutil.copy(src, f"{root}/Res/{n}")
        else:
            os.symlink(src, f"{root}/Res/{n}")
    with open(f"{root}/Res/startup.ini", "w") as f:
        f.write("[Startup]\nWidth=800\nHeight=600\nColor=1\n")
    return root


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICK


def status(pid, key):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith(key + ":"):
                return int(line.split()[1]) / 1024.0
    return 0.0


def idle_cpu(pid, seconds=3.0):
    a, t = cpu_seconds(pid), time.monotonic()
    time.sleep(seconds)
    return (cpu_seconds(pid) - a) / (time.monotonic() - t) * 100.0


def xdo(*args):
    subprocess.run(["xdotool", *args], check=True, env=ENV)


root = make_root()
# The server picks a free display itself and tells which.
read_end, write_end = os.pipe()
xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, pass_fds=(write_end,))
os.close(write_end)
with os.fdopen(read_end) as f:
    display = ":" + f.readline().strip()
ENV = dict(os.environ, DISPLAY=display, SDL_AUDIODRIVER="dummy")
game = None
try:
    for _ in range(50):
        if subprocess.run(["xdpyinfo", "-display", display], capture_output=True).returncode == 0:
            break
        time.sleep(0.1)
    with open(f"{root}/tomap.txt", "w") as f:
        f.write("key Down\nkey Return 3\n")
    rec = f"{root}/rec.txt"
    game = subprocess.Popen([GAME, "--root", root, "--seed", "7", "--script", f"{root}/tomap.txt", "--record", rec],
                            env=ENV, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    wid = ""
    for _ in range(100):
        r = subprocess.run(["xdotool", "search", "--name", "Kelvarin"], capture_output=True, text=True, env=ENV)
        wid = r.stdout.split()[0] if r.stdout.split() else ""
        if wid:
            break
        time.sleep(0.1)
    time.sleep(4.0)  # the intro and the script, then the map at rest
    # Where the window is once it has settled.
    geo = subprocess.run(["xdotool", "getwindowgeometry", wid], capture_output=True, text=True, env=ENV).stdout
    w, h = map(int, re.search(r"Geometry: (\d+)x(\d+)", geo).group(1, 2))
    bar = h - 600
    print(f"resident memory on the map: {status(game.pid, 'VmRSS'):.1f} MiB (peak {status(game.pid, 'VmHWM'):.1f})")
    print(f"idle processor on the map: {idle_cpu(game.pid):.2f} % of a core")
    xdo("mousemove", "--window", wid, "72", str(bar // 2), "click", "1")  # a menu of the bar
    time.sleep(0.5)
    print(f"idle processor with a menu open: {idle_cpu(game.pid):.2f} % of a core")
    xdo("mousemove", "--window", wid, "700", str(bar // 2), "click", "1")  # on the bar beside: the menu closes
    time.sleep(1.0)
    with open(rec) as f:
        before = sum(1 for line in f if line.startswith("lup "))
    # 20 map cells, each a step away from the one before, 15 motions between;
    # all of it queued with the X test extension and flushed in one go.
    ox, oy = map(int, re.search(r"Position: (\d+),(\d+)", geo).group(1, 2))
    x11 = ctypes.CDLL("libX11.so.6")
    xtst = ctypes.CDLL("libXtst.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    dpy = ctypes.c_void_p(x11.XOpenDisplay(display.encode()))
    cells = [(i % 7, (i * 3) % 6) for i in range(20)]
    sent = []
    for i, (c, r) in enumerate(cells):
        for k in range(15):
            xtst.XTestFakeMotionEvent(dpy, -1, ox + 20 + (i * 15 + k) * 2 % 640, oy + bar + 90 + k * 25, 0)
        x, y = 12 + c * 90 + 45, 85 + r * 80 + 40
        xtst.XTestFakeMotionEvent(dpy, -1, ox + x, oy + bar + y, 0)
        xtst.XTestFakeButtonEvent(dpy, 1, 1, 0)
        xtst.XTestFakeButtonEvent(dpy, 1, 0, 0)
        sent.append((x, y))
    start = time.monotonic()
    x11.XFlush(dpy)
    lups = []
    while time.monotonic() - start < 10:
        with open(rec) as f:
            lups = [tuple(map(int, l.split()[1:3])) for l in f if l.startswith("lup ")][before:]
        if len(lups) >= len(sent):
            break
        time.sleep(0.0005)
    took = (time.monotonic() - start) * 1000
    x11.XCloseDisplay(dpy)
    print(f"300 motions and 20 clicks sent at once: the last click handled after {took:.1f} ms")
    print(f"clicks in the order sent: {'yes' if lups == sent else 'NO'} ({len(lups)} of {len(sent)} handled)")
    if lups != sent:
        with open(rec) as f:
            print("the record ends with:", [l.strip() for l in f if not l.startswith("tick")][-8:])
    game.terminate()
    game.wait(5)
    # A campaign of 1000 month ends, played and saved without a window (as
    # the computer-months test plays: a city a computer army marches on is
    # given up), then loaded in the window and its chronicle opened.
    with open(f"{root}/century.txt", "w") as f:
        f.write("seed 21\nkey Down\nkey Return 3\n")
        f.write("key Esc\nkey Return\nkey Esc\nkey Up\nkey Return\nclick 770 300\n" * 1000)
        f.write("key Esc\nkey Down\nkey Return\nkey Down 2\nkey Return\n")  # saved in slot 2
    subprocess.run([GAME, "--headless", "--root", root, "--script", f"{root}/century.txt"], check=False,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    with open(f"{root}/load.txt", "w") as f:
        f.write("key Down 2\nkey Return\nkey Down 2\nkey Return\nwait 4000\nmenu 40040\n")
    loaded = subprocess.Popen([GAME, "--root", root, "--script", f"{root}/load.txt"], env=ENV,
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(3.5)
    print(f"resident memory with the 1000-month campaign loaded: {status(loaded.pid, 'VmRSS'):.1f} MiB")
    time.sleep(4.5)
    print(f"resident memory with its chronicle open: {status(loaded.pid, 'VmRSS'):.1f} MiB "
          f"(peak {status(loaded.pid, 'VmHWM'):.1f})")
    loaded.terminate()
    loaded.wait(5)
    # The clicks' effects, from the record replayed without a window.
    lines, out = [], []
    with open(rec) as f:
        n = 0
        for line in f:
            lines.append(line.rstrip("\n"))
            if line.startswith("lup ") and n >= before:
                lines.append(f"dump {root}/after{n}.json")
            if line.startswith("lup "):
                n += 1
    with open(f"{root}/replay.txt", "w") as f:
        f.write("\n".join(lines) + "\n")
    subprocess.run([GAME, "--headless", "--root", root, "--script", f"{root}/replay.txt"], check=False,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    moved = 0
    for k in range(before, before + len(sent)):
        path = f"{root}/after{k}.json"
        if not os.path.exists(path):
            continue
        d = json.load(open(path))["campaign"]
        c, r = cells[k - before]
        if d["column"] - d["scrollX"] // 90 == c and d["row"] - d["scrollY"] // 80 == r:
            moved += 1
    print(f"clicks whose cell the cursor reached, in turn: {moved} of {len(sent)}")
finally:
    if game and game.poll() is None:
        game.kill()
    xvfb.terminate()
    shutil.rmtree(root, ignore_errors=True)
