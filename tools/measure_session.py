#!/usr/bin/env python3
"""Runs Axiomatica on one backend and measures what a person would notice: the
CPU it uses while it waits for a key, the time from start to its first frame,
and the time from a key to the frame that shows it.

The program is started with AXIOMATICA_TRACE_FD naming the writing end of a
pipe, on which its backend writes "frame NS" for every frame it presents and
"key NS" for every key it receives (NS: the monotonic clock in nanoseconds,
the clock time.monotonic_ns reads). CPU time comes from /proc/PID/stat.

  terminal: the program runs on a pseudo-terminal of 80x25 of our own; keys are
            written into it, and the pages are recognised in its output.
  window:   the program runs on the X display in $DISPLAY (Xvfb); keys are
            typed with xdotool, and a page counts as shown once the frames
            stop.

Standard library only. Used by scripts/measure.
"""

import argparse
import fcntl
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
TERMINAL_OUTPUT = re.compile(r"(\x1b(?:\[[0-9;?]*[ -/]*[@-~]|[()][0-9A-Za-z]|[=>78]))|(.)", re.S)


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
    """The program on one backend, with its trace pipe."""

    def __init__(self):
        self.events = []  # (kind, ns) in the order written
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
        """Reads what the program writes for up to `seconds`."""
        deadline = time.monotonic() + seconds
        while True:
            left = deadline - time.monotonic()
            if left <= 0:
                return
            fds = [self.trace_read] + self.extra_fds()
            ready, _, _ = select.select(fds, [], [], left)
            for fd in ready:
                if fd == self.trace_read:
                    self.read_trace()
                else:
                    self.read_extra(fd)
            if not ready:
                return

    def read_trace(self):
        try:
            data = os.read(self.trace_read, 65536)
        except BlockingIOError:
            return
        if not data:
            raise SystemExit("measure: the program ended early")
        self.trace_buffer += data
        *lines, self.trace_buffer = self.trace_buffer.split(b"\n")
        for line in lines:
            kind, stamp = line.decode().split()
            self.events.append((kind, int(stamp)))

    def frames(self, after_ns=0):
        return [ns for kind, ns in self.events if kind == "frame" and ns > after_ns]

    def keys(self, after_ns=0):
        return [ns for kind, ns in self.events if kind == "key" and ns > after_ns]

    def wait_for_frame_after(self, after_ns, seconds=5.0):
        deadline = time.monotonic() + seconds
        while not self.frames(after_ns):
            if time.monotonic() > deadline:
                raise SystemExit("measure: no frame came after a key")
            self.pump(0.05)
        return self.frames(after_ns)[0]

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
            for _ in range(50):
                if os.waitpid(self.pid, os.WNOHANG)[0]:
                    break
                time.sleep(0.02)
            else:
                os.kill(self.pid, signal.SIGKILL)
                os.waitpid(self.pid, 0)
            self.pid = 0


class TerminalSession(Session):
    def __init__(self, binary):
        super().__init__()
        trace_write = self.open_trace()
        self.output = b""
        self.answered = 0  # device attributes asked for and answered
        self.started_ns = now_ns()
        self.pid, self.master = pty.fork()
        if self.pid == 0:
            fcntl.ioctl(0, termios.TIOCSWINSZ, struct.pack("HHHH", 25, 80, 0, 0))
            environment = dict(os.environ, TERM="xterm-256color", COLORTERM="truecolor")
            environment.pop("DISPLAY", None)
            environment.pop("WAYLAND_DISPLAY", None)
            environment["AXIOMATICA_TRACE_FD"] = str(trace_write)
            os.execve(binary, [binary], environment)
        os.close(trace_write)

    def extra_fds(self):
        return [self.master]

    def read_extra(self, fd):
        try:
            self.output += os.read(fd, 65536)
        except OSError:
            raise SystemExit("measure: the terminal closed early")
        # The program asks at start what the terminal can show; this one
        # answers each question as a terminal without pictures does, at once.
        while self.output.count(b"\x1b[c") > self.answered:
            os.write(self.master, b"\x1b[?62;22c")
            self.answered += 1

    def shown_rows(self):
        """The 80x25 screen the output draws, as far as this program's painter
        uses a terminal: cursor moves, clears, attributes and characters."""
        rows = [[" "] * 80 for _ in range(25)]
        row = column = 0
        text = self.output.decode("utf-8", "replace")
        for match in TERMINAL_OUTPUT.finditer(text):
            sequence, character = match.group(1), match.group(2)
            if sequence is None:
                if character not in "\r\n\a" and row < 25 and column < 80:
                    rows[row][column] = character
                    column += 1
            elif sequence.endswith("H"):
                numbers = (sequence[2:-1].split(";") + ["1", "1"])[:2]
                row, column = (int(n or 1) - 1 for n in numbers)
            elif sequence == "\x1b[2J":
                rows = [[" "] * 80 for _ in range(25)]
        return ["".join(r) for r in rows]

    def wait_for(self, text, prompt=False, seconds=10.0):
        deadline = time.monotonic() + seconds
        while not any(text in row for row in self.shown_rows()):
            if time.monotonic() > deadline:
                raise SystemExit(f'measure: "{text}" never showed on the terminal')
            self.pump(0.05)
        # The rest of the page follows at once; the wait for a key follows it.
        self.pump(0.2)

    def send(self, key):
        """Writes the key's bytes; gives the time just before the write."""
        sent = now_ns()
        os.write(self.master, {"Enter": b"\r", "Backspace": b"\x7f"}.get(key, key.encode()))
        return sent

    def close(self):
        super().close()
        os.close(self.master)


class WindowSession(Session):
    KEYSYMS = {"Enter": "Return", "Backspace": "BackSpace", " ": "space"}

    def __init__(self, binary):
        super().__init__()
        self.mark_ns = 0
        trace_write = self.open_trace()
        environment = dict(os.environ, AXIOMATICA_TRACE_FD=str(trace_write))
        environment.pop("WAYLAND_DISPLAY", None)
        self.started_ns = now_ns()
        process = subprocess.Popen([binary], env=environment, stdin=subprocess.DEVNULL,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                   pass_fds=(trace_write,), start_new_session=True)
        self.pid = process.pid
        os.close(trace_write)
        deadline = time.monotonic() + 10
        window = []
        while not window:
            if process.poll() is not None or time.monotonic() > deadline:
                if process.poll() is None:
                    process.kill()
                process.wait()
                self.pid = 0
                print("window figures skipped: the program opened no window on this display")
                raise SystemExit(0)
            window = subprocess.run(["xdotool", "search", "--name", "^Axiomatica$"],
                                    capture_output=True, text=True).stdout.split()
            time.sleep(0.05)
        # The first window found may be one SDL opened only to try a renderer.
        while subprocess.run(["xdotool", "windowfocus", "--sync", window[-1]], capture_output=True,
                             timeout=10).returncode != 0:
            if time.monotonic() > deadline:
                raise SystemExit("measure: the window never took the keyboard focus")
            time.sleep(0.05)
            window = subprocess.run(["xdotool", "search", "--name", "^Axiomatica$"],
                                    capture_output=True, text=True).stdout.split() or window

    def wait_for(self, text, prompt=False, seconds=10.0):
        """The window shows no text to read: the page is taken as shown once a
        frame has come after the key and then none for a second, or, at a line
        prompt, only the frames of the blinking cursor."""
        deadline = time.monotonic() + seconds
        while not self.frames(self.mark_ns):
            if time.monotonic() > deadline:
                raise SystemExit(f'measure: no frame came for "{text}"')
            self.pump(0.05)
        while time.monotonic() < deadline:
            since = now_ns() - 1_000_000_000
            self.pump(1.0)
            recent = self.frames(since)
            gaps = [b - a for a, b in zip(recent, recent[1:])]
            if not recent or (prompt and gaps and min(gaps) > 200_000_000):
                return
        raise SystemExit(f'measure: the frames never stopped for "{text}"')

    def send(self, key):
        self.mark_ns = sent = now_ns()
        subprocess.run(["xdotool", "key", self.KEYSYMS.get(key, key)], check=True, timeout=10)
        return sent


def milliseconds(ns):
    return ns / 1e6


def start(backend, binary):
    return TerminalSession(binary) if backend == "terminal" else WindowSession(binary)


def measure_startup(backend, binary, runs):
    times = []
    for _ in range(runs):
        session = start(backend, binary)
        try:
            times.append(milliseconds(session.wait_for_frame_after(0) - session.started_ns))
        finally:
            session.close()
    return times


def to_menu(session):
    session.wait_for("Press any key")
    session.send(" ")
    session.wait_for("Learning Software")
    session.send(" ")
    session.wait_for("Exit Program")


def type_and_wait(session, key, text, prompt=False):
    session.send(key)
    session.wait_for(text, prompt)


def report_idle(backend, place, figures):
    share, precise, sleeps = figures
    precise_text = "" if precise is None else f", {100 * precise:.3f}% by schedstat"
    print(f"{backend:8} idle {place:41} {100 * share:5.2f}% of one core{precise_text}, {sleeps:.0f} wakeups/s")


def measure_latency(session, samples):
    """Types x and Backspace in turn at the calculator's prompt: each key
    changes one cell of the typed line. Gives the times from the key's
    arrival in the program and from its sending to the frame that shows it."""
    program_side, whole = [], []
    for i in range(samples):
        sent = session.send("x" if i % 2 == 0 else "Backspace")
        frame = session.wait_for_frame_after(sent)
        received = session.keys(sent)
        whole.append(milliseconds(frame - sent))
        if received:
            program_side.append(milliseconds(frame - received[0]))
        session.pump(0.1)
    return program_side, whole


def time_to_frame(session, key):
    """From the key's arrival in the program to the first frame after it."""
    sent = session.send(key)
    frame = session.wait_for_frame_after(sent, seconds=10)
    received = session.keys(sent)
    return milliseconds(frame - (received[0] if received else sent))


def measure_heavy_keys(session, backend, samples):
    """Two keys that draw much: a menu choice, which draws the calculator's
    page, and Enter after 1000 at the polygon plotter, which draws the
    polygon of 1000 sides and its angle."""
    menu = []
    for _ in range(samples):
        menu.append(time_to_frame(session, "7"))
        session.wait_for("(Q to Quit)", prompt=True)
        type_and_wait(session, "q", "(Q to Quit)", prompt=True)
        type_and_wait(session, "Enter", "Exit Program")
    print(f"{backend:8} menu key received to the calculator's page presented: {describe(menu)}")
    type_and_wait(session, "2", "Let's start with a point")
    for key, text in [(" ", "another point, B"), (" ", "Press C or E to continue"), ("e", "Press a key when ready")]:
        type_and_wait(session, key, text)
    # Eleven pauses and two figure pages lie between this page and the plotter.
    for _ in range(12):
        session.send(" ")
        session.pump(0.05)
    type_and_wait(session, " ", "Enter the number of sides", prompt=True)
    plotter = []
    for _ in range(samples):
        for digit in "1000":
            session.send(digit)
            session.pump(0.05)
        session.wait_for("1000", prompt=True)
        plotter.append(time_to_frame(session, "Enter"))
        session.wait_for("interior angles")
        type_and_wait(session, " ", "Enter the number of sides", prompt=True)
    print(f"{backend:8} Enter received to the 1000-sided polygon presented: {describe(plotter)}")


def describe(values):
    return f"median {statistics.median(values):.2f} ms, max {max(values):.2f} ms ({len(values)} samples)"


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("backend", choices=["terminal", "window", "reference"],
                        help="reference: a blocked sleep, measured the same way")
    parser.add_argument("binary", nargs="?", default="build/axiomatica")
    parser.add_argument("--seconds", type=float, default=10)
    parser.add_argument("--samples", type=int, default=20)
    parser.add_argument("--startup-runs", type=int, default=5)
    arguments = parser.parse_args()
    backend, binary = arguments.backend, os.path.abspath(arguments.binary)
    if backend == "reference":
        sleeper = subprocess.Popen(["sleep", str(arguments.seconds + 5)])
        try:
            time.sleep(0.5)
            report_idle("sleep", "blocked:", idle_figures(sleeper.pid, arguments.seconds, time.sleep))
        finally:
            sleeper.kill()
            sleeper.wait()
        return
    if backend == "window" and not shutil.which("xdotool"):
        raise SystemExit("measure: the window figures need xdotool")

    startup = measure_startup(backend, binary, arguments.startup_runs)
    print(f"{backend:8} start-up to the first frame: {describe(startup)}")

    session = start(backend, binary)
    try:
        to_menu(session)
        report_idle(backend, "at the main menu:", idle_figures(session.pid, arguments.seconds, session.wait_quietly))
        type_and_wait(session, "2", "Let's start with a point")
        report_idle(backend, "at a text page's pause:", idle_figures(session.pid, arguments.seconds, session.wait_quietly))
        type_and_wait(session, " ", "another point, B")
        type_and_wait(session, " ", "Press C or E to continue")
        type_and_wait(session, "e", "Press a key when ready")
        report_idle(backend, "at an Ega page's pause:", idle_figures(session.pid, arguments.seconds, session.wait_quietly))
    finally:
        session.close()

    session = start(backend, binary)
    try:
        to_menu(session)
        type_and_wait(session, "7", "(Q to Quit)", prompt=True)
        # The window's cursor blinks for ten seconds after the last key, then stays lit.
        prompt_shown = time.monotonic()
        report_idle(backend, "at the calculator's prompt, first 10 s:",
                    idle_figures(session.pid, min(arguments.seconds, 8.5), session.wait_quietly))
        session.wait_quietly(prompt_shown + 11 - time.monotonic())
        report_idle(backend, "at the calculator's prompt, from 11 s on:",
                    idle_figures(session.pid, arguments.seconds, session.wait_quietly))
        program_side, whole = measure_latency(session, arguments.samples)
        if program_side:
            print(f"{backend:8} key received to frame presented: {describe(program_side)}")
        what = "key written to the terminal" if backend == "terminal" else "xdotool started"
        print(f"{backend:8} {what} to frame presented: {describe(whole)}")
        type_and_wait(session, "Enter", "(Q to Quit)", prompt=True)
        type_and_wait(session, "q", "(Q to Quit)", prompt=True)
        type_and_wait(session, "Enter", "Exit Program")
        measure_heavy_keys(session, backend, max(3, arguments.samples // 4))
    finally:
        session.close()


if __name__ == "__main__":
    main()
