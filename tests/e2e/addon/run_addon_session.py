#!/usr/bin/python3
"""Runs one session of the add-on through zendry, with the bundled add-on loaded, and checks it.

The script NAME.zs sits beside NAME.out, the exact standard output expected. Header comments:
    # drawing: FIXTURE      the session opens a drawing built by drawings.py
    # expect-exit: N        the exit status (0 when not given)
When NAME_check.py is there too, it is run with the drawing the session saved (zendry -o) and
judges it with ezdxf; its exit status and message decide. Each run has a registry of its own.
"""
import argparse
import difflib
import os
import subprocess
import sys
import tempfile

import drawings


def headers(script):
    found = {"exit": 0, "drawing": None}
    with open(script, encoding="utf-8") as lines:
        for line in lines:
            if not line.startswith("#"):
                continue
            key, _, value = line[1:].strip().partition(":")
            if key == "expect-exit":
                found["exit"] = int(value)
            elif key == "drawing":
                found["drawing"] = value.strip()
    return found


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--zendry", required=True)
    parser.add_argument("script")
    options = parser.parse_args()

    folder, name = os.path.split(os.path.abspath(options.script))
    stem = name[:-3]
    expected = headers(options.script)
    with open(os.path.join(folder, stem + ".out"), encoding="utf-8") as out:
        expected_out = out.read()

    failures = []
    with tempfile.TemporaryDirectory() as scratch:
        command = [options.zendry, "--script", name]
        if expected["drawing"]:
            start = os.path.join(scratch, expected["drawing"] + ".dxf")
            drawings.build(expected["drawing"], start)
            command.append(start)
        saved = os.path.join(scratch, "saved.dxf")
        command += ["-o", saved]
        env = dict(os.environ, QT_QPA_PLATFORM="offscreen", ZENDRY_REGISTRY=os.path.join(scratch, "registry.txt"))
        env.pop("ZENDRY_SUPPORT", None)
        run = subprocess.run(command, cwd=folder, env=env, capture_output=True, text=True, timeout=120)

        if run.returncode != expected["exit"]:
            failures.append(f"exit status {run.returncode}, expected {expected['exit']}")
        if run.stdout != expected_out:
            diff = difflib.unified_diff(expected_out.splitlines(True), run.stdout.splitlines(True),
                                        "expected", "printed")
            failures.append("standard output differs:\n" + "".join(diff))
        check = os.path.join(folder, stem + "_check.py")
        if not failures and os.path.exists(check):
            judged = subprocess.run(["/usr/bin/python3", check, saved], capture_output=True, text=True, timeout=120)
            if judged.returncode != 0:
                failures.append(f"{stem}_check.py: {judged.stdout}{judged.stderr}")
    if failures:
        print(f"{name}:", *failures, "standard error was:", run.stderr, sep="\n")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
