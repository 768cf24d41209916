#!/usr/bin/env python3
"""Prints the README's Measuring figures as Markdown, from the figures that
`scripts/measure readme` has written into FOLDER: bench.json (Google
Benchmark), sleep.json, terminal-{none,xterm,sixel,kitty}.json and
window.json (tools/measure_session.py), web.json (tests/browser/measure.mjs)
and machine.json (where and under what load they were measured). A figure
that is missing shows as "-".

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


def ratio(figures, program="startup", anchor="anchor"):
    if not figures.get(program) or not figures.get(anchor):
        return MISSING
    return f"{statistics.median(figures[program]) / statistics.median(figures[anchor]):.1f}x"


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
        ["What", "Web page"],
        [
            ["a first visit, gzipped: the page, its script and the program (of which the wasm)",
             f"{transfer['first'] / 1024:.1f} KB ({transfer['wasm'] / 1024:.1f} KB)" if transfer else MISSING],
            ["then, for offline use and installing: manifest, service worker, icons",
             f"{transfer['rest'] / 1024:.1f} KB" if transfer else MISSING],
            ["navigation to the first picture on the screen, median (max)", median_max(web.get("firstPicture"))],
            ["the same for a page that only fills a canvas, median (max)", median_max(web.get("anchorFirstPicture"))],
            ["the first picture beside the canvas page's (medians)", ratio(web, "firstPicture", "anchorFirstPicture")],
            ["waiting at the main menu, three windows", each_share("idleMenu")],
            ["waiting at the calculator's prompt while the cursor blinks", each_share("idlePromptBlink")],
            ["waiting at the calculator's prompt after that, three windows", each_share("idlePrompt")],
            ["an empty page, for reference", share(web["emptyPage"]) if "emptyPage" in web else MISSING],
            ["keydown to the picture drawn / to the next animation frame, median (max)",
             f"{median_max(keys['drawn'])} / {median_max(keys['shown'])}" if keys else MISSING],
            ["Enter to the 1000-sided polygon drawn / on the screen",
             f"{ms(polygon['drawn'])} / {ms(polygon['shown'])}" if polygon else MISSING],
        ])


def main():
    if len(sys.argv) != 2:
        raise SystemExit("usage: measure_readme.py FOLDER")
    folder = sys.argv[1]
    machine = load(folder, "machine.json")
    terminals = {name: load(folder, f"terminal-{name}.json") for name in ("none", "xterm", "sixel", "kitty")}
    model, pictures = benchmark_tables(load(folder, "bench.json"))
    print(f"Measured on {machine.get('date', MISSING)} with `scripts/measure readme {machine.get('seconds', 10)}` on "
          f"{machine.get('cpu', MISSING)}, load average {machine.get('load_before', MISSING)} before and "
          f"{machine.get('load_after', MISSING)} after (1, 5 and 15 minutes; the machine is shared with other work), "
          f"{machine.get('system', MISSING)}; "
          f"the program {machine.get('build', MISSING)}, the page MinSizeRel in {machine.get('browser', MISSING)}.")
    print()
    print(terminals_table(terminals))
    print()
    print(backends_table(terminals["xterm"], load(folder, "window.json"), load(folder, "sleep.json")))
    print()
    print(model)
    print()
    print("Pictures in a terminal (`bench/terminal_picture_bench.cpp`, cells of 10x20 pixels, so a picture of "
          "800x500 pixels):")
    print()
    print(pictures)
    print()
    print(web_table(load(folder, "web.json")))


if __name__ == "__main__":
    main()
