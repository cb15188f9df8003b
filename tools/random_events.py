#!/usr/bin/env python3
"""Seeded random-event run of the program under a debugger, on a virtual display.

Signs in on a copy of the demo data at a chosen site, then sends a seeded stream of
keys, typed texts (numbers, dates, names, hostile text), menu walks and clicks. It watches
for a crash (the debugger's signal report), a hang (the main thread stuck for longer
than --hang seconds) and raw text in a message box (a server's or the runtime's wording
shown to the clerk). The program logs its message boxes and the windows it shows on the
"ar.ui.messages" logging category, which this run turns on.

    tools/random_events.py --program build/tarvenar --seed 7 --events 300 --user CLERK --site RVW

Needs Xvfb, openbox, xdotool, gdb and sqlite3's Python module. Not part of the test suite.
"""
import argparse
import json
import os
import random
import re
import shutil
import signal
import sqlite3
import subprocess
import sys
import time

# Wordings that only the server or the runtime produce: a message box showing one of them
# shows the clerk a raw failure rather than a sentence about the box or the action.
RAW_TEXT = [
    r"^Overflow$", r"Arithmetic overflow", r"Conversion failed", r"Incorrect syntax",
    r"Invalid column name", r"Invalid object name", r"Could not find stored procedure",
    r"no such (table|column|function)", r"SQLITE", r"syntax error", r"Error converting",
    r"String or binary data would be truncated", r"Violation of", r"constraint failed",
    r"^Type mismatch$", r"^Invalid use of Null$", r"^Subscript out of range$", r"^Division by zero$",
    r"^Invalid procedure call or argument$", r"Msg \d+, Level", r"unrecognized token",
    r"datatype mismatch", r"QSqlError", r"Driver not loaded",
]
RAW_RE = re.compile("|".join(RAW_TEXT), re.IGNORECASE)

TEXTS = [
    "0", "1", "28", "100", "5000", "15000", "99999", "1234.50", "-5", "12a34.5b",
    "1234567890123.45", "1234567890123456.78", "9999999999999999999", "0.0001",
    "00000000", "02302026", "13012026", "12319999", "01152026", "3/5/2026", "02/29/2027",
    "SANTOS", "DELA CRUZ", "O'NEIL", "REYES, JUAN", "26002", "99999999", "A", "ZZZ",
    "'; DROP TABLE tbX;--", "%", "_", "[", "]", "\u00d1ANDU", "  ", ",", "1,2,3", ".",
]
KEYS = [
    "Tab", "shift+Tab", "Return", "Escape", "Up", "Down", "Left", "Right", "Home", "End",
    "BackSpace", "Delete", "space", "Page_Down", "Page_Up", "F2", "F3", "F5", "ctrl+a", "ctrl+v",
]
MENU_LETTERS = ["f", "v", "p", "r", "o", "e", "h", "t", "c", "a"]


def sh(*args, check=False, timeout=20, env=None):
    try:
        return subprocess.run(args, capture_output=True, text=True, check=check, timeout=timeout, env=env)
    except subprocess.TimeoutExpired:
        return subprocess.CompletedProcess(args, 124, "", "timeout")


class Run:
    def __init__(self, opts):
        self.o = opts
        self.rng = random.Random(opts.seed)
        self.display = ":%d" % opts.display
        self.env = dict(os.environ, DISPLAY=self.display, XDG_DATA_HOME=opts.xdg,
                        QT_LOGGING_RULES="ar.ui.messages.debug=true", QT_QPA_PLATFORM="xcb")
        self.env.pop("QT_QPA_PLATFORM_PLUGIN_PATH", None)
        self.procs = []
        self.events = []
        self.result = {"seed": opts.seed, "user": opts.user, "site": opts.site, "events": 0,
                       "crash": None, "hang": None, "raw": [], "unhandled": [], "windows": [], "messages": 0, "restarts": 0}

    # -- environment ------------------------------------------------------------------
    def start_display(self):
        self.xvfb = subprocess.Popen(["Xvfb", self.display, "-screen", "0", "1600x1000x24", "-nolisten", "tcp"],
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        for _ in range(100):
            if os.path.exists("/tmp/.X11-unix/X%d" % self.o.display):
                break
            time.sleep(0.1)
        self.wm = subprocess.Popen(["openbox"], env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(0.5)

    def prepare_data(self):
        demo = os.path.join(self.o.xdg, "TarvenAR", "demo")
        if self.o.template and not os.path.exists(demo):
            shutil.copytree(self.o.template, demo)
        os.makedirs(os.path.join(self.o.xdg, "TarvenAR", "A"), exist_ok=True)
        db = os.path.join(demo, "Patient_Data.db")
        if os.path.exists(db):
            con = sqlite3.connect(db)
            con.execute("UPDATE tbHospitalInfo SET ClientName = ?", (self.o.site,))
            con.commit()
            con.close()

    def start_program(self):
        self.log_path = os.path.join(self.o.out, "run-%s-%s-%d.log" % (self.o.user, self.o.site, self.o.seed))
        self.log = open(self.log_path, "a")
        self.log_pos = self.log.tell()
        cmd = ["gdb", "-q", "-batch", "-ex", "handle SIGPIPE nostop noprint", "-ex", "run", "-ex", "bt 40",
               "-ex", "info threads", "--args", self.o.program]
        self.gdb = subprocess.Popen(cmd, env=self.env, stdout=self.log, stderr=subprocess.STDOUT,
                                    stdin=subprocess.DEVNULL, start_new_session=True)
        self.pid = None
        for _ in range(200):
            out = sh("pgrep", "-P", str(self.gdb.pid)).stdout.split()
            if out:
                self.pid = int(out[0])
                break
            time.sleep(0.1)
        if not self.wait_window("Log In", 60):
            raise RuntimeError("no sign-in window")
        time.sleep(0.5)
        self.key("ctrl+a")
        self.type(self.o.user)
        self.key("Tab")
        self.key("ctrl+a")
        self.type(self.o.password)
        self.key("Return")
        if not self.wait_window("Patient Accounts Receivable", 60):
            raise RuntimeError("no main window")
        time.sleep(1.5)

    def wait_window(self, name, seconds):
        end = time.time() + seconds
        while time.time() < end:
            if self.program_ended():
                return False
            r = sh("xdotool", "search", "--onlyvisible", "--name", name, env=self.env)
            if r.stdout.strip():
                return True
            time.sleep(0.3)
        return False

    def program_ended(self):
        return self.gdb.poll() is not None

    # -- events -----------------------------------------------------------------------
    def key(self, k):
        sh("xdotool", "key", "--clearmodifiers", k, env=self.env)

    def type(self, text):
        sh("xdotool", "type", "--delay", "8", text, env=self.env)

    def main_geometry(self):
        r = sh("xdotool", "search", "--onlyvisible", "--name", "Patient Accounts Receivable", env=self.env)
        ids = r.stdout.split()
        if not ids:
            return None
        g = sh("xdotool", "getwindowgeometry", "--shell", ids[0], env=self.env).stdout
        vals = dict(line.split("=", 1) for line in g.split() if "=" in line)
        try:
            return int(vals["X"]), int(vals["Y"]), int(vals["WIDTH"]), int(vals["HEIGHT"])
        except KeyError:
            return None

    def active_geometry(self):
        """The window in front (a modal window over the main one, or the main window)."""
        r = sh("xdotool", "getactivewindow", "getwindowgeometry", "--shell", env=self.env)
        vals = dict(line.split("=", 1) for line in r.stdout.split() if "=" in line)
        try:
            return int(vals["X"]), int(vals["Y"]), int(vals["WIDTH"]), int(vals["HEIGHT"])
        except KeyError:
            return None

    def event(self):
        r = self.rng.random()
        if r < 0.20:
            # A walk through the main menu: a menu by its letter, a few steps down and into
            # submenus, then Enter (or Esc).
            letter = self.rng.choice(MENU_LETTERS)
            steps = ["alt+" + letter] + [self.rng.choice(["Down", "Down", "Down", "Down", "Right", "Left", "Up"])
                                          for _ in range(self.rng.randint(0, 10))]
            steps.append(self.rng.choice(["Return", "Return", "Escape"]))
            for s in steps:
                self.key(s)
                time.sleep(0.05)
            return "menu " + " ".join(steps)
        if r < 0.52:
            k = self.rng.choice(KEYS)
            self.key(k)
            return "key " + k
        if r < 0.76:
            t = self.rng.choice(TEXTS)
            self.type(t)
            return "type " + t
        g = self.active_geometry() or self.main_geometry()
        if not g:
            self.key("Escape")
            return "key Escape (no main window)"
        x = g[0] + self.rng.randint(5, max(6, g[2] - 5))
        y = g[1] + self.rng.randint(30, max(31, g[3] - 5))
        clicks = 2 if self.rng.random() < 0.25 else 1
        sh("xdotool", "mousemove", str(x), str(y), "click", "--repeat", str(clicks), "1", env=self.env)
        return "click%s %d,%d" % ("x2" if clicks == 2 else "", x, y)

    # -- watching ---------------------------------------------------------------------
    def read_log(self):
        with open(self.log_path, errors="replace") as f:
            f.seek(self.log_pos)
            text = f.read()
            self.log_pos = f.tell()
        for line in text.splitlines():
            m = re.search(r"MSGBOX (\d+) (.*?) \| (.*)$", line)
            if m:
                self.result["messages"] += 1
                if RAW_RE.search(m.group(3)):
                    self.result["raw"].append({"event": len(self.events), "text": m.group(3)})
            m = re.search(r"SHOW (modal|child) (\S+)", line)
            if m and m.group(2) not in self.result["windows"]:
                self.result["windows"].append(m.group(2))
            if "left a failure unhandled" in line:
                # Stopped at the edge of Qt's code and shown: no crash, but a handler to guard.
                self.result["unhandled"].append({"event": len(self.events), "line": line, "last": self.events[-6:]})
            if "Program received signal" in line or "caught an exception thrown from an event handler" in line:
                self.result["crash"] = {"event": len(self.events), "line": line, "last": self.events[-12:]}
        return text

    def main_thread_stuck(self):
        """Seconds the main thread has been busy without pause, or blocked on a lock."""
        try:
            with open("/proc/%d/stat" % self.pid) as f:
                fields = f.read().rsplit(")", 1)[1].split()
            with open("/proc/%d/wchan" % self.pid) as f:
                wchan = f.read()
        except OSError:
            return False
        state = fields[0]
        ticks = int(fields[11]) + int(fields[12])
        now = time.time()
        busy = state == "R" or "futex" in wchan
        if not busy:
            self.busy_since = None
        elif self.busy_since is None:
            self.busy_since = (now, ticks)
        elif now - self.busy_since[0] > self.o.hang:
            return True
        return False

    def run(self):
        os.makedirs(self.o.out, exist_ok=True)
        self.prepare_data()
        self.start_display()
        self.busy_since = None
        try:
            self.start_program()
            while len(self.events) < self.o.events:
                if self.program_ended():
                    self.read_log()
                    if self.result["crash"]:
                        break
                    # Closed from its own menu (Exit): signed in again, the run goes on.
                    self.result["restarts"] += 1
                    self.start_program()
                    continue
                self.events.append(self.event())
                time.sleep(self.o.pause)
                self.read_log()
                if self.result["crash"]:
                    break
                if self.main_thread_stuck():
                    self.result["hang"] = {"event": len(self.events), "last": self.events[-12:]}
                    break
            time.sleep(1)
            self.read_log()
        finally:
            self.result["events"] = len(self.events)
            self.stop()
            with open(os.path.join(self.o.out, "events-%s-%s-%d.txt" % (self.o.user, self.o.site, self.o.seed)), "w") as f:
                f.write("\n".join(self.events))
        return self.result

    def stop(self):
        for p in [getattr(self, "gdb", None)]:
            if p and p.poll() is None:
                try:
                    os.killpg(p.pid, signal.SIGKILL)
                except OSError:
                    pass
                p.wait()
        for p in [getattr(self, "wm", None), getattr(self, "xvfb", None)]:
            if p and p.poll() is None:
                p.terminate()
                p.wait()


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--program", required=True)
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--events", type=int, default=300)
    ap.add_argument("--user", default="DEMO")
    ap.add_argument("--password")
    ap.add_argument("--site", default="QTN")
    ap.add_argument("--display", type=int, default=77)
    ap.add_argument("--xdg", help="application-data folder of this run (a copy of the demo)")
    ap.add_argument("--template", help="a demo data folder to copy when the run's has none")
    ap.add_argument("--out", default="/tmp/random-events")
    ap.add_argument("--pause", type=float, default=0.12, help="seconds after each event")
    ap.add_argument("--hang", type=float, default=60, help="seconds stuck that count as a hang")
    o = ap.parse_args()
    o.password = o.password or o.user.lower()
    o.xdg = o.xdg or os.path.join(o.out, "xdg-%s-%s-%d" % (o.user, o.site, o.seed))
    o.program = os.path.abspath(o.program)
    result = Run(o).run()
    print(json.dumps(result, indent=1))
    return 1 if result["crash"] or result["hang"] or result["raw"] else 0


if __name__ == "__main__":
    sys.exit(main())
