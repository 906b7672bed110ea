#!/usr/bin/python3
"""Every headless script of tests/scripts/ played by the WebAssembly build under node, its screenshots held
to the desktop build's: one game on two platforms.

    node_scripts.py SOURCE_DIR NODE_GAME_JS DESKTOP_BUILD WORK_DIR [SCRIPT_NAME...]

NODE_GAME_JS is build/web-obj/app/veltrane-node.js; DESKTOP_BUILD a desktop build tree (build/asan): its
veltrane-cli and store fixture set the scripts' stores up, and its game plays each script beside the
WebAssembly build with the same options, a seed added where the script has none (the player's name and
portrait are drawn). A screenshot matches when at most MAX_DIFFERENT_SHARE of its pixels differ by more
than FUZZ of the colour range (ImageMagick's compare). Prints 'N passed, N failed'.
"""
import concurrent.futures
import glob
import os
import subprocess
import sys

FUZZ = "2%"
MAX_DIFFERENT_SHARE = 0.001  # 0.1 % of the pixels


def differing_pixels(a, b):
    run = subprocess.run(["compare", "-metric", "AE", "-fuzz", FUZZ, a, b, "null:"], capture_output=True, text=True)
    text = (run.stderr or run.stdout).strip().split()[0] if (run.stderr or run.stdout).strip() else ""
    try:
        return float(text)
    except ValueError:
        return None  # sizes differ, or a file is not a picture


def pixel_count(path):
    out = subprocess.run(["identify", "-format", "%w %h", path], capture_output=True, text=True).stdout.split()
    return int(out[0]) * int(out[1]) if len(out) == 2 else 0


def main():
    source, game_js, desktop, work = (os.path.abspath(a) for a in sys.argv[1:5])
    names = sys.argv[5:] or sorted(os.path.basename(p)[:-4] for p in glob.glob(f"{source}/tests/scripts/*.txt"))
    os.makedirs(work, exist_ok=True)
    wrapper = os.path.join(work, "veltrane-node")
    with open(wrapper, "w") as f:
        # node 20's own fetch would take the place of the program's file loading
        f.write(f'#!/bin/sh\nexec node --no-experimental-fetch "{os.path.abspath(game_js)}" "$@"\n')
    os.chmod(wrapper, 0o755)
    env = dict(os.environ, NODE_PATH="/usr/share/nodejs")
    def play(name, game, out):
        script = f"{source}/tests/scripts/{name}.txt"
        args = ""
        for line in open(script, encoding="utf-8"):
            if line.startswith("# args:"):
                args = line[len("# args:"):].strip()
        if "--seed" not in args:
            args += " --seed 1"
        if "--lang" not in args:
            args += " --lang zh"  # as the desktop's script tests: Chinese unless the script asks otherwise
        cmd = ["cmake", f"-DGAME={game}", f"-DSCRIPT={script}", f"-DWORK={out}", f"-DARGS={args} --assets {source}/assets",
               f"-DCLI={desktop}/tools/veltrane-cli", f"-DFIXTURE={desktop}/tests/veltrane-script-fixture",
               "-P", f"{source}/tests/run_script.cmake"]
        return subprocess.run(cmd, capture_output=True, text=True, env=env)

    def check(name):
        problems = []
        web_out, desktop_out = os.path.join(work, "web", name), os.path.join(work, "desktop", name)
        for game, out, what in ((wrapper, web_out, "WebAssembly"), (f"{desktop}/app/veltrane", desktop_out, "desktop")):
            run = play(name, game, out)
            if run.returncode != 0:
                tail = "\n    ".join((run.stdout + run.stderr).strip().splitlines()[-8:])
                problems.append(f"the {what} run failed:\n    {tail}")
        if problems:
            return problems
        for shot in sorted(glob.glob(f"{web_out}/**/*.png", recursive=True)):
            rel = os.path.relpath(shot, web_out)
            reference = os.path.join(desktop_out, rel)
            if not os.path.exists(reference):
                problems.append(f"{rel}: the desktop run made no such screenshot")
                continue
            diff = differing_pixels(shot, reference)
            total = pixel_count(reference)
            if diff is None or total == 0:
                problems.append(f"{rel}: not comparable with the desktop's (sizes differ?)")
            elif diff > MAX_DIFFERENT_SHARE * total:
                problems.append(f"{rel}: {int(diff)} of {total} pixels differ from the desktop's")
        return problems

    passed = failed = 0
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, (os.cpu_count() or 2) // 2)) as pool:
        for name, problems in zip(names, pool.map(check, names)):
            if problems:
                failed += 1
                print(f"FAIL {name}: " + "\n     ".join(problems), flush=True)
            else:
                passed += 1
                print(f"ok   {name}", flush=True)
    print(f"{passed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
