#!/usr/bin/env python3
"""Runs Axiomatica on one backend and measures what a person would notice: the
CPU it uses while it waits for a key, the time from start to its first frame,
and the time from a key to the frame that shows it; every start-up beside an
anchor started the same way in the same run.

The program is started with AXIOMATICA_TRACE_FD naming the writing end of a
pipe, on which its backend writes "frame NS" for every frame it presents,
"key NS" for every key it receives, "wait NS" when it begins to wait for a key
with nothing left to show, and the terminal "picture none|sixel|kitty NS" once
it knows what it can show (NS: the monotonic clock in nanoseconds, the clock
time.monotonic_ns reads). A page counts as shown at the "wait" line after the
key that brought it. CPU time comes from /proc/PID/stat.

  terminal: the program runs on a pseudo-terminal of 80x25 of our own (80x26
            for sixel pictures, which need a row below them), which
            answers the program's questions as the terminal named by
            --answers does (or not at all); keys are written into it.
  window:   the program runs on the X display in $DISPLAY (Xvfb); keys are
            injected through XTest from this process, and timed from there.

The anchors (bench/anchors/) write one frame and trace it as the program does.
Standard library only. Used by scripts/measure.
"""

import argparse
import ctypes
import fcntl
import json
import os
import pty
import re
import select
import shutil
import signal
import statistics
import struct
import subprocess
import sys
import termios
import time

CLOCK_TICKS = os.sysconf("SC_CLK_TCK")
# The terminal's text area in pixels and its cell, where the terminal says
# (the window's size in pixels, set with the rows and columns, says it too).
TEXT_AREA = (800, 500)
CELL = (10, 20)


def now_ns():
    return time.monotonic_ns()


def cpu_ticks(pid):
    """User and system time in clock ticks: fields 14 and 15 of the stat line,
    counted after the name, which may hold blanks."""
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])


def cpu_nanoseconds(pid):
    """Time on a CPU in nanoseconds, summed over the threads alive now (the
    first field of each thread's schedstat); finer than the clock ticks, but
    blind to threads that have ended."""
    total = 0
    try:
        for task in os.listdir(f"/proc/{pid}/task"):
            with open(f"/proc/{pid}/task/{task}/schedstat") as schedstat:
                total += int(schedstat.read().split()[0])
    except OSError:
        return None
    return total


def idle_figures(pid, seconds, wait):
    """The share of one core used over `seconds` of `wait` (by the clock
    ticks of /proc/PID/stat and, finer, by schedstat) and the wakeups a
    second."""
    ticks, nanoseconds, sleeps = cpu_ticks(pid), cpu_nanoseconds(pid), wakeups(pid)
    start = time.monotonic()
    wait(seconds)
    elapsed = time.monotonic() - start
    share = (cpu_ticks(pid) - ticks) / CLOCK_TICKS / elapsed
    after = cpu_nanoseconds(pid)
    precise = None if nanoseconds is None or after is None else (after - nanoseconds) / 1e9 / elapsed
    return share, precise, (wakeups(pid) - sleeps) / elapsed


def wakeups(pid):
    """Voluntary context switches: how often the process went to sleep."""
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("voluntary_ctxt_switches:"):
                return int(line.split()[1])
    return 0


class Session:
    """A program on one backend, with its trace pipe."""

    def __init__(self):
        self.events = []  # (kind, detail, ns) in the order written
        self.trace_buffer = b""
        self.started_ns = 0
        self.pid = 0
        self.trace_read = -1

    def open_trace(self):
        self.trace_read, trace_write = os.pipe()
        os.set_inheritable(trace_write, True)
        return trace_write

    def extra_fds(self):
        return []

    def read_extra(self, fd):
        pass

    def pump(self, seconds):
        """Reads what the program writes for up to `seconds`, or until it
        has written something."""
        fds = [self.trace_read] + self.extra_fds()
        ready, _, _ = select.select(fds, [], [], max(0.0, seconds))
        for fd in ready:
            if fd == self.trace_read:
                self.read_trace()
            else:
                self.read_extra(fd)

    def read_trace(self):
        data = os.read(self.trace_read, 65536)
        if not data:
            raise SystemExit("measure: the program ended early")
        self.trace_buffer += data
        *lines, self.trace_buffer = self.trace_buffer.split(b"\n")
        for line in lines:
            kind, *detail, stamp = line.decode().split()
            self.events.append((kind, " ".join(detail), int(stamp)))

    def times(self, kind, after_ns=0):
        return [ns for event, _, ns in self.events if event == kind and ns > after_ns]

    def detail(self, kind):
        return next((detail for event, detail, _ in self.events if event == kind), None)

    def wait_for_event(self, kind, after_ns, what, seconds=30.0):
        """The first `kind` line after `after_ns`, waited for with a patience
        for a loaded machine."""
        deadline = time.monotonic() + seconds
        while not self.times(kind, after_ns):
            left = deadline - time.monotonic()
            if left <= 0:
                raise SystemExit(f'measure: no "{kind}" line came for {what}')
            self.pump(left)
        return self.times(kind, after_ns)[0]

    def wait_for_frame_after(self, after_ns):
        return self.wait_for_event("frame", after_ns, "a frame after a key")

    def shown(self, after_ns, what):
        """Waits until the program waits for a key again, its page shown."""
        self.wait_for_event("wait", after_ns, what)

    def wait_quietly(self, seconds):
        """Waits `seconds` reading the program's output, sending nothing."""
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            self.pump(deadline - time.monotonic())

    def close(self):
        if self.pid:
            try:
                os.kill(self.pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
            for _ in range(100):
                if os.waitpid(self.pid, os.WNOHANG)[0]:
                    break
                time.sleep(0.02)
            else:
                os.kill(self.pid, signal.SIGKILL)
                os.waitpid(self.pid, 0)
            self.pid = 0
        if self.trace_read >= 0:
            os.close(self.trace_read)
            self.trace_read = -1


# What each terminal answers, question by question, as xterm 379 (in its
# default and its VT340 emulation) and kitty 0.26 answered them on Xvfb: the
# device attributes (with 4 where it shows sixel graphics), the secondary
# ones, the sizes of a cell and of the text area (which xterm leaves
# unanswered by default), the sixel graphics' largest size and the kitty
# graphics query. A question it does not know it leaves unanswered.
ANSWERS = {
    "none": {},
    "xterm": {
        "da1": b"\x1b[?64;1;2;6;9;15;16;17;18;21;22;28c",
        "da2": b"\x1b[>41;379;0c",
        "geometry": b"\x1b[?2;3S",
    },
    "sixel": {
        "da1": b"\x1b[?63;1;2;4;6;9;15;16;22;28c",
        "da2": b"\x1b[>19;379;0c",
        "geometry": b"\x1b[?2;0;%d;%dS" % TEXT_AREA,
    },
    "kitty": {
        "da1": b"\x1b[?62;c",
        "da2": b"\x1b[>1;4000;26c",
        "cell": b"\x1b[6;%d;%dt" % (CELL[1], CELL[0]),
        "area": b"\x1b[4;%d;%dt" % (TEXT_AREA[1], TEXT_AREA[0]),
        "kitty": b"\x1b_Gi=%s;OK\x1b\\",
    },
}
# A sixel picture of the 25 rows needs a row below it, or the terminal would
# scroll the screen as the picture ends.
ROWS_OF = {"none": 25, "xterm": 25, "sixel": 26, "kitty": 25}
TERM_OF = {"none": "xterm-256color", "xterm": "xterm-256color", "sixel": "xterm-256color", "kitty": "xterm-kitty"}
PROTOCOL_OF = {"none": "none", "xterm": "none", "sixel": "sixel", "kitty": "kitty"}
QUESTION = re.compile(rb"\x1b\[(0?c|>0?c|16t|14t|\?2;[14];0S)|\x1b_G([^;\x1b]*);[^\x1b]*\x1b\\")


class TerminalSession(Session):
    def __init__(self, argv, answers="xterm"):
        super().__init__()
        self.answers = ANSWERS[answers]
        trace_write = self.open_trace()
        self.unscanned = b""
        self.started_ns = now_ns()
        self.pid, self.master = pty.fork()
        if self.pid == 0:
            pixels = TEXT_AREA if self.answers else (0, 0)
            fcntl.ioctl(0, termios.TIOCSWINSZ, struct.pack("HHHH", ROWS_OF[answers], 80, *pixels))
            environment = dict(os.environ, TERM=TERM_OF[answers], COLORTERM="truecolor")
            for name in ("DISPLAY", "WAYLAND_DISPLAY", "TMUX", "STY", "KITTY_WINDOW_ID"):
                environment.pop(name, None)
            environment["AXIOMATICA_TRACE_FD"] = str(trace_write)
            os.execve(argv[0], argv, environment)
        os.close(trace_write)

    def extra_fds(self):
        return [self.master]

    def read_extra(self, fd):
        try:
            self.unscanned += os.read(fd, 65536)
        except OSError:
            raise SystemExit("measure: the terminal closed early")
        end = 0
        for match in QUESTION.finditer(self.unscanned):
            self.answer(match)
            end = match.end()
        # A question cut off at the end of a read is scanned again with the rest.
        self.unscanned = self.unscanned[max(end, len(self.unscanned) - 64):]

    def answer(self, question):
        """Answers one question at once, as the terminal would."""
        asked, kitty_keys = question.groups()
        if kitty_keys is not None:
            keys = kitty_keys.split(b",")
            template = self.answers.get("kitty")
            if b"a=q" not in keys or not template:
                return
            reply = template % next((key[2:] for key in keys if key.startswith(b"i=")), b"0")
        else:
            names = {b"c": "da1", b"0c": "da1", b">c": "da2", b">0c": "da2", b"16t": "cell", b"14t": "area"}
            reply = self.answers.get(names.get(asked, "geometry"))
        if reply:
            os.write(self.master, reply)

    def send(self, key):
        """Writes the key's bytes; gives the time just before the write."""
        sent = now_ns()
        os.write(self.master, {"Enter": b"\r", "Backspace": b"\x7f"}.get(key, key.encode()))
        return sent

    def close(self):
        super().close()
        os.close(self.master)


class XTestKeyboard:
    """Keys injected into the X server through its XTest extension from this
    running process, so that no tool's start-up is timed with them."""

    KEYSYMS = {"Enter": "Return", "Backspace": "BackSpace", " ": "space"}

    def __init__(self):
        try:
            self.x11 = ctypes.CDLL("libX11.so.6")
            self.xtest = ctypes.CDLL("libXtst.so.6")
        except OSError:
            raise SystemExit("measure: the window figures need libX11 and libXtst (apt-get install libxtst6)")
        self.x11.XOpenDisplay.restype = ctypes.c_void_p
        self.x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x11.XStringToKeysym.restype = ctypes.c_ulong
        self.x11.XStringToKeysym.argtypes = [ctypes.c_char_p]
        self.x11.XKeysymToKeycode.restype = ctypes.c_ubyte
        self.x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        self.x11.XFlush.argtypes = [ctypes.c_void_p]
        self.xtest.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
        self.display = self.x11.XOpenDisplay(None)
        if not self.display:
            raise SystemExit("measure: no X display to inject keys into")

    def send(self, key):
        """Presses and releases the key; gives the time just before."""
        code = self.x11.XKeysymToKeycode(self.display, self.x11.XStringToKeysym(self.KEYSYMS.get(key, key).encode()))
        if not code:
            raise SystemExit(f'measure: no key code for "{key}" on this display')
        sent = now_ns()
        self.xtest.XTestFakeKeyEvent(self.display, code, 1, 0)
        self.xtest.XTestFakeKeyEvent(self.display, code, 0, 0)
        self.x11.XFlush(self.display)
        return sent


class WindowSession(Session):
    def __init__(self, argv, keyboard=None):
        super().__init__()
        self.keyboard = keyboard
        trace_write = self.open_trace()
        environment = dict(os.environ, AXIOMATICA_TRACE_FD=str(trace_write))
        environment.pop("WAYLAND_DISPLAY", None)
        self.started_ns = now_ns()
        self.process = subprocess.Popen(argv, env=environment, stdin=subprocess.DEVNULL,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                        pass_fds=(trace_write,), start_new_session=True)
        self.pid = self.process.pid
        os.close(trace_write)
        if keyboard:
            self.take_focus()

    def take_focus(self):
        """Gives the program's window the keyboard; its title begins with the
        program's name, the place it shows may follow."""
        deadline = time.monotonic() + 30
        window = []
        while not window:
            if self.process.poll() is not None or time.monotonic() > deadline:
                self.close()
                print("window figures skipped: the program opened no window on this display")
                raise SystemExit(0)
            window = subprocess.run(["xdotool", "search", "--name", "^Axiomatica"],
                                    capture_output=True, text=True).stdout.split()
            time.sleep(0.05)
        # The first window found may be one SDL opened only to try a renderer.
        while subprocess.run(["xdotool", "windowfocus", "--sync", window[-1]], capture_output=True,
                             timeout=30).returncode != 0:
            if time.monotonic() > deadline:
                raise SystemExit("measure: the window never took the keyboard focus")
            time.sleep(0.05)
            window = subprocess.run(["xdotool", "search", "--name", "^Axiomatica"],
                                    capture_output=True, text=True).stdout.split() or window

    def send(self, key):
        return self.keyboard.send(key)


def milliseconds(ns):
    return ns / 1e6


class Figures:
    """The figures measured, printed as they come and kept for --json."""

    def __init__(self, label):
        self.label = label
        self.kept = {}

    def times(self, name, what, values):
        self.kept[name] = values
        print(f"{self.label:16} {what}: {describe(values)}")

    def idle(self, name, place, figures):
        share, precise, sleeps = figures
        self.kept[name] = {"share": share, "precise": precise, "wakeups": sleeps}
        precise_text = "" if precise is None else f", {100 * precise:.3f}% by schedstat"
        print(f"{self.label:16} idle {place:41} {100 * share:5.2f}% of one core{precise_text}, {sleeps:.0f} wakeups/s")

    def note(self, name, what, value):
        self.kept[name] = value
        print(f"{self.label:16} {what}: {value}")


def describe(values):
    return f"median {statistics.median(values):.2f} ms, max {max(values):.2f} ms ({len(values)} samples)"


def measure_startups(start_program, start_anchor, runs, figures):
    """Start-up to the first frame of the program and of its anchor, started
    in turn so that both see the same load."""
    program, anchor = [], []
    for _ in range(runs):
        for start, times in ((start_anchor, anchor), (start_program, program)):
            session = start()
            try:
                times.append(milliseconds(session.wait_for_event("frame", 0, "the first frame") - session.started_ns))
            finally:
                session.close()
    figures.times("startup", "start-up to the first frame", program)
    figures.times("anchor", "the anchor's start-up to its frame", anchor)
    ratio = statistics.median(program) / statistics.median(anchor)
    figures.note("ratio", "start-up beside the anchor's (medians)", round(ratio, 2))


def to_menu(session):
    session.shown(session.started_ns, "the title screen")
    for what in ("the opening", "the main menu"):
        session.shown(session.send(" "), what)


def type_and_wait(session, key, what):
    session.shown(session.send(key), what)


def key_to_frame(session, keys, samples):
    """Types `keys` in turn at a prompt, each changing one cell of the typed
    line. Gives the times from the key's arrival in the program and from its
    sending to the frame that shows it."""
    program_side, whole = [], []
    for i in range(samples):
        sent = session.send(keys[i % len(keys)])
        frame = session.wait_for_frame_after(sent)
        received = session.times("key", sent)
        whole.append(milliseconds(frame - sent))
        if received:
            program_side.append(milliseconds(frame - received[0]))
        session.shown(sent, "the typed key")
    return program_side, whole


def time_to_frame(session, key, what):
    """From the key's sending and from its arrival in the program to the last
    frame before the program waits again."""
    sent = session.send(key)
    session.shown(sent, what)
    waited = session.times("wait", sent)[0]
    last = [ns for ns in session.times("frame", sent) if ns <= waited]
    if not last:
        raise SystemExit(f"measure: no frame came for {what}")
    received = session.times("key", sent)
    return milliseconds(last[-1] - (received[0] if received else sent))


def to_plotter(session):
    """From the main menu to the polygon plotter's prompt, a sixteen-colour
    page: eleven pauses and two figure pages lie between its first page and
    the plotter."""
    type_and_wait(session, "2", "the first lesson page")
    for key in (" ", " ", "e"):
        type_and_wait(session, key, "a lesson page")
    for _ in range(13):
        type_and_wait(session, " ", "a lesson page")


def measure_plotter(session, figures, samples, sent_word):
    """Key to picture at the plotter's prompt, and Enter to the 1000-sided
    polygon."""
    to_plotter(session)
    program_side, whole = key_to_frame(session, ["1", "Backspace"], samples)
    if program_side:
        figures.times("plotter_key", "key received to frame presented at the plotter's prompt", program_side)
    figures.times("plotter_key_sent", f"key {sent_word} to frame presented at the plotter's prompt", whole)
    polygon = []
    for _ in range(max(3, samples // 4)):
        for digit in "1000":
            type_and_wait(session, digit, "a digit typed")
        polygon.append(time_to_frame(session, "Enter", "the 1000-sided polygon"))
        type_and_wait(session, " ", "the plotter's prompt")
    figures.times("polygon", "Enter received to the 1000-sided polygon presented", polygon)


def measure_idle_and_keys(start_program, figures, arguments, sent_word):
    """The CPU while the program waits, the calculator's key to frame and
    the menu key: on the default terminal and the window."""
    seconds = arguments.seconds
    session = start_program()
    try:
        to_menu(session)
        figures.idle("idle_menu", "at the main menu:", idle_figures(session.pid, seconds, session.wait_quietly))
        type_and_wait(session, "2", "the first lesson page")
        figures.idle("idle_text", "at a text page's pause:", idle_figures(session.pid, seconds, session.wait_quietly))
        for key in (" ", " ", "e"):
            type_and_wait(session, key, "a lesson page")
        figures.idle("idle_ega", "at an Ega page's pause:", idle_figures(session.pid, seconds, session.wait_quietly))
    finally:
        session.close()

    session = start_program()
    try:
        to_menu(session)
        type_and_wait(session, "7", "the calculator")
        # The window's cursor blinks for ten seconds after the last key, then stays lit.
        prompt_shown = time.monotonic()
        figures.idle("idle_prompt_blink", "at the calculator's prompt, first 10 s:",
                     idle_figures(session.pid, min(seconds, 8.5), session.wait_quietly))
        session.wait_quietly(prompt_shown + 11 - time.monotonic())
        figures.idle("idle_prompt", "at the calculator's prompt, from 11 s on:",
                     idle_figures(session.pid, seconds, session.wait_quietly))
        program_side, whole = key_to_frame(session, ["x", "Backspace"], arguments.samples)
        if program_side:
            figures.times("key", "key received to frame presented", program_side)
        figures.times("key_sent", f"key {sent_word} to frame presented", whole)
        type_and_wait(session, "Enter", "the calculator's answer")
        type_and_wait(session, "q", "the calculator's prompt")
        type_and_wait(session, "Enter", "the main menu")
        menu = []
        for _ in range(max(3, arguments.samples // 4)):
            menu.append(time_to_frame(session, "7", "the calculator"))
            type_and_wait(session, "q", "the calculator's prompt")
            type_and_wait(session, "Enter", "the main menu")
        figures.times("menu_key", "menu key received to the calculator's page presented", menu)
    finally:
        session.close()


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("backend", choices=["terminal", "window", "reference"],
                        help="reference: a blocked sleep, measured the same way")
    parser.add_argument("binary", nargs="?", default="build/axiomatica")
    parser.add_argument("--anchor", help="the anchor program (default: the build's bench/anchors program)")
    parser.add_argument("--answers", choices=sorted(ANSWERS), default="xterm",
                        help="the terminal the pseudo-terminal answers as")
    parser.add_argument("--only-start-and-keys", action="store_true",
                        help="leave out the idle figures and the calculator's keys")
    parser.add_argument("--seconds", type=float, default=10)
    parser.add_argument("--samples", type=int, default=20)
    parser.add_argument("--startup-runs", type=int, default=7)
    parser.add_argument("--json", help="also write the figures to this file")
    arguments = parser.parse_args()
    backend, binary = arguments.backend, os.path.abspath(arguments.binary)
    if backend == "reference":
        figures = Figures("sleep")
        sleeper = subprocess.Popen(["sleep", str(arguments.seconds + 5)])
        try:
            time.sleep(0.5)
            figures.idle("idle", "blocked:", idle_figures(sleeper.pid, arguments.seconds, time.sleep))
        finally:
            sleeper.kill()
            sleeper.wait()
        write_json(arguments.json, figures)
        return
    anchor_name = "axiomatica-anchor-terminal" if backend == "terminal" else "axiomatica-anchor-window"
    anchor = os.path.abspath(arguments.anchor or os.path.join(os.path.dirname(binary), "bench", anchor_name))
    if not os.access(anchor, os.X_OK):
        raise SystemExit(f"measure: no anchor {anchor} (built with -DAXIOMATICA_BENCH=ON)")

    if backend == "terminal":
        answers = arguments.answers
        figures = Figures(f"terminal/{answers}")
        sent_word = "written to the terminal"

        def start_program():
            return TerminalSession([binary], answers)

        def start_anchor():
            return TerminalSession([anchor], answers)
    else:
        if not shutil.which("xdotool"):
            raise SystemExit("measure: the window figures need xdotool")
        keyboard = XTestKeyboard()
        figures = Figures("window")
        sent_word = "injected"

        def start_program():
            return WindowSession([binary], keyboard)

        def start_anchor():
            return WindowSession([anchor])

        def start_unfocused():
            return WindowSession([binary])

    measure_startups(start_program if backend == "terminal" else start_unfocused, start_anchor,
                     arguments.startup_runs, figures)
    if not arguments.only_start_and_keys:
        measure_idle_and_keys(start_program, figures, arguments, sent_word)
    session = start_program()
    try:
        to_menu(session)
        measure_plotter(session, figures, arguments.samples, sent_word)
        if backend == "terminal":
            # Said by the first graphics page at the latest.
            session.wait_for_event("picture", 0, "the terminal's pictures")
            chosen = session.detail("picture")
            figures.note("pictures", "pictures the program chose", chosen)
            if chosen != PROTOCOL_OF[answers]:
                print(f"measure: the program chose {chosen} where {PROTOCOL_OF[answers]} was expected", file=sys.stderr)
    finally:
        session.close()
    write_json(arguments.json, figures)


def write_json(path, figures):
    if path:
        with open(path, "w") as out:
            json.dump(figures.kept, out, indent=1)


if __name__ == "__main__":
    main()
