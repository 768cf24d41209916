#!/usr/bin/env python3
"""Prints the README's Measuring figures as Markdown, from the figures that
`scripts/measure readme` has written into FOLDER: bench.json (Google
Benchmark), sleep.json, terminal-{none,xterm,sixel,kitty}.json and
window.json (tools/measure_session.py), web.json, web-firefox.json and
web-webkit.json (tests/browser/measure.mjs) and machine.json (where and under
what load they were measured). A figure that is missing shows as "-"; a
start-up measured without its anchor is refused (status 1): it would be a
figure beside nothing.

Standard library only. Used by scripts/measure.
"""

import json
import os
import statistics
import sys

MISSING = "-"


def load(folder, name):
    try:
        with open(os.path.join(folder, name)) as figures:
            return json.load(figures)
    except (OSError, ValueError):
        return {}


def ms(value):
    return f"{value:.2f} ms" if value < 10 else f"{value:.1f} ms"


def median_max(values):
    if not values:
        return MISSING
    return f"{ms(statistics.median(values))} ({ms(max(values))})"


def median_of(values):
    return ms(statistics.median(values)) if values else MISSING


class NoAnchor(Exception):
    """A start-up was measured, its anchor in the same run was not."""


def ratio(figures, program="startup", anchor="anchor"):
    if not figures.get(program):
        return MISSING
    if not figures.get(anchor):
        raise NoAnchor(f"{program} has no {anchor} of the same run")
    return f"{statistics.median(figures[program]) / statistics.median(figures[anchor]):.2f}x"


def share(value):
    return f"{100 * value:.2f}%"


def idle(figures, name, wakeups=True):
    if name not in figures:
        return MISSING
    text = share(figures[name]["share"])
    return f"{text}, {figures[name]['wakeups']:.0f} wake-ups/s" if wakeups else text


def row(*cells):
    return "| " + " | ".join(cells) + " |"


def table(header, rows):
    lines = [row(*header), row(*["---"] * len(header))]
    lines += [row(*cells) for cells in rows]
    return "\n".join(lines)


def terminals_table(terminals):
    order = ["none", "xterm", "sixel", "kitty"]
    figures = [terminals[name] for name in order]

    def each(make):
        return [make(f) for f in figures]

    return table(
        ["The pseudo-terminal answers as", "nothing", "xterm", "xterm as a VT340 (sixel)", "kitty"],
        [
            ["pictures the program chose", *each(lambda f: f.get("pictures", MISSING))],
            ["start-up to the first frame, median (max)", *each(lambda f: median_max(f.get("startup")))],
            ["the 21-line anchor's start-up, median (max)", *each(lambda f: median_max(f.get("anchor")))],
            ["start-up beside the anchor's (medians)", *each(ratio)],
            ["key written to frame, plotter's prompt, median (max)",
             *each(lambda f: median_max(f.get("plotter_key_sent")))],
            ["key received to frame, plotter's prompt, median (max)",
             *each(lambda f: median_max(f.get("plotter_key")))],
            ["Enter received to the 1000-sided polygon, median (max)", *each(lambda f: median_max(f.get("polygon")))],
        ])


def backends_table(terminal, window, sleep):
    both = [terminal, window]

    def each(make):
        return [make(f) for f in both]

    return table(
        ["What", "Terminal (answering as xterm)", "Window (Xvfb, SDL software renderer)"],
        [
            ["start-up to the first frame, median (max)", *each(lambda f: median_max(f.get("startup")))],
            ["the anchor's start-up, median (max)", *each(lambda f: median_max(f.get("anchor")))],
            ["start-up beside the anchor's (medians)", *each(ratio)],
            ["waiting at the main menu", *each(lambda f: idle(f, "idle_menu"))],
            ["waiting at a text page / a sixteen-colour figure page",
             *each(lambda f: f"{idle(f, 'idle_text', False)} / {idle(f, 'idle_ega', False)}")],
            ["waiting at the calculator's prompt: first 10 s / after",
             *each(lambda f: f"{idle(f, 'idle_prompt_blink', False)} / {idle(f, 'idle_prompt', False)}")],
            ["a blocked `sleep`, for reference", idle(sleep, "idle", False), ""],
            ["key received to frame presented, median (max)", *each(lambda f: median_max(f.get("key")))],
            ["key written / injected (XTest) to frame presented, median (max)",
             *each(lambda f: median_max(f.get("key_sent")))],
            ["menu key received to the calculator's page presented, median", *each(lambda f: median_of(f.get("menu_key")))],
            ["Enter received to the 1000-sided polygon presented, median", *each(lambda f: median_of(f.get("polygon")))],
        ])


def benchmark_times(bench):
    """Name to (time in ns, bytes counter)."""
    scale = {"ns": 1, "us": 1e3, "ms": 1e6, "s": 1e9}
    return {b["name"]: (b["real_time"] * scale[b["time_unit"]], b.get("bytes"))
            for b in bench.get("benchmarks", []) if b.get("run_type", "iteration") == "iteration"}


def duration(ns):
    if ns < 10_000:
        return f"{ns / 1e3:.1f} µs"
    if ns < 1_000_000:
        return f"{ns / 1e3:.0f} µs"
    return f"{ns / 1e6:.1f} ms"


def benchmark_tables(bench):
    times = benchmark_times(bench)

    def time_of(name):
        return duration(times[name][0]) if name in times else MISSING

    def bytes_of(name):
        return f"{times[name][1]:.0f}" if name in times and times[name][1] is not None else MISSING

    def kilobytes_of(name):
        return f"{times[name][1] / 1024:.1f} KB" if name in times and times[name][1] is not None else MISSING

    model = table(
        ["Benchmark", "Text mode", "640x200", "640x350"],
        [
            ["a full page of 2000 characters printed", *(time_of(f"printFullTextPage/{i}") for i in range(3))],
            ["a full-screen scroll", *(time_of(f"scrollFullScreen/{i}") for i in range(3))],
            ["the 1000-sided polygon (the plotter's drawing)", "", *(time_of(f"drawThousandSidedPolygon/{i}") for i in range(2))],
            ["one sine curve of 721 points", "", *(time_of(f"plotOneSineCurve/{i}") for i in range(2))],
            ["the ten function plots (the lesson's own screen)", "",
             *(time_of(f"showTheTenFunctionPlots/{i}") for i in range(2))],
            ["a full-screen figure of 1000 lines and 100 circles", "",
             *(time_of(f"drawFullScreenFigure/{i}") for i in range(2))],
            ["terminal: full redraw / one-cell change, bytes (the 80x25 text itself is 2000)",
             f"{bytes_of('paintFullRedraw/0')} / {bytes_of('paintOneCellChange/0')}", "",
             f"{bytes_of('paintFullRedraw/1')} / {bytes_of('paintOneCellChange/1')}"],
        ])
    pictures = table(
        ["The polygon plotter's sixteen-colour page", "sixel", "kitty (PNG)"],
        [
            ["the whole page: bytes, and the time to make them",
             *(f"{kilobytes_of(f'sendWholePage/{i}')}, {time_of(f'sendWholePage/{i}')}" for i in (1, 2))],
            ["one character typed at its prompt: bytes", *(bytes_of(f"sendTypedCharacter/{i}") for i in (1, 2))],
        ])
    return model, pictures


ENGINES = [("web.json", "Chromium"), ("web-firefox.json", "Firefox"), ("web-webkit.json", "WebKit")]


def first_picture_table(engines):
    def each(make):
        return [make(figures) for figures in engines.values()]

    return table(
        ["The web page's first picture, cold loads", *engines.keys()],
        [
            ["navigation to the first picture on the screen, median (max)",
             *each(lambda f: median_max(f.get("firstPicture")))],
            ["a page that stream-compiles the same wasm, then fills a canvas, median (max)",
             *each(lambda f: median_max(f.get("streamCompileFirstPicture")))],
            ["a page that only fills a canvas, median (max)", *each(lambda f: median_max(f.get("canvasFirstPicture")))],
            ["the first picture beside the stream-compiling page's (medians)",
             *each(lambda f: ratio(f, "firstPicture", "streamCompileFirstPicture"))],
            ["the first picture beside the canvas page's (medians)",
             *each(lambda f: ratio(f, "firstPicture", "canvasFirstPicture"))],
        ])


def web_table(web):
    def each_share(name):
        figure = web.get(name)
        if not figure:
            return MISSING
        drawn = "no picture drawn" if figure["drawn"] == 0 else f"{figure['drawn']} pictures drawn"
        return " / ".join(share(s) for s in figure["shares"]) + f" of a core, {drawn}"

    transfer = web.get("transfer")
    keys = web.get("keyToPicture")
    polygon = web.get("polygon")
    return table(
        ["What (Chromium)", "Web page"],
        [
            ["a first visit, counted at the server: headers and gzipped files, the service worker's install included",
             f"{transfer['sent'] / 1024:.1f} KB in {transfer['requests']} requests" if transfer else MISSING],
            ["waiting at the main menu, three windows", each_share("idleMenu")],
            ["waiting at the calculator's prompt while the cursor blinks", each_share("idlePromptBlink")],
            ["waiting at the calculator's prompt after that, three windows", each_share("idlePrompt")],
            ["an empty page, for reference", share(web["emptyPage"]) if "emptyPage" in web else MISSING],
            ["keydown to the picture drawn / to the next animation frame, median (max), absolute",
             f"{median_max(keys['drawn'])} / {median_max(keys['shown'])}" if keys else MISSING],
            ["Enter to the 1000-sided polygon drawn / on the screen, absolute",
             f"{ms(polygon['drawn'])} / {ms(polygon['shown'])}" if polygon else MISSING],
        ])


def main():
    if len(sys.argv) != 2:
        raise SystemExit("usage: measure_readme.py FOLDER")
    folder = sys.argv[1]
    machine = load(folder, "machine.json")
    terminals = {name: load(folder, f"terminal-{name}.json") for name in ("none", "xterm", "sixel", "kitty")}
    model, pictures = benchmark_tables(load(folder, "bench.json"))
    engines = {name: load(folder, file) for file, name in ENGINES}
    try:
        tables = [terminals_table(terminals),
                  backends_table(terminals["xterm"], load(folder, "window.json"), load(folder, "sleep.json")),
                  model, pictures, first_picture_table(engines), web_table(engines["Chromium"])]
    except NoAnchor as error:
        raise SystemExit(f"measure_readme.py: {error}: no figure is given beside nothing")
    print(f"Measured on {machine.get('date', MISSING)} with `scripts/measure readme {machine.get('seconds', 10)}` on "
          f"{machine.get('cpu', MISSING)}, load average {machine.get('load_before', MISSING)} before and "
          f"{machine.get('load_after', MISSING)} after (1, 5 and 15 minutes; the machine is shared with other work), "
          f"{machine.get('system', MISSING)}; "
          f"the program {machine.get('build', MISSING)}, the page MinSizeRel in {machine.get('browsers', MISSING)}. "
          "Each start-up is given beside its anchor, measured in turn with it in this run; the other times "
          "(keys, the 1000-sided polygon, the benchmarks) are absolute, on this machine.")
    terminal, backends, model, pictures, first, web = tables
    for part in (terminal, backends, model):
        print()
        print(part)
    print()
    print("Pictures in a terminal (`bench/terminal_picture_bench.cpp`, cells of 10x20 pixels, so a picture of "
          "800x500 pixels):")
    print()
    print(pictures)
    print()
    print(first)
    print()
    print(web)


if __name__ == "__main__":
    main()
