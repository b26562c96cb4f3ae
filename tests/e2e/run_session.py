#!/usr/bin/python3
"""Runs one session script through zendry and judges it: its standard output, exit status and
standard error, and, where a check is beside it, the drawing it saved.

The script NAME.zs sits beside NAME.out, the exact standard output expected. Header comments of
the script say the rest:
    # expect-exit: N        the exit status (0 when not given)
    # expect-stderr: TEXT   a line standard error must hold (any number of these)
    # expect-stderr-lacks: TEXT   text standard error must not hold anywhere (any number of these)
    # args: ...             zendry's options before --script (default: --no-addon with --modules,
                            none without)
    # scratch: FILE ...     the session runs in a temporary folder holding a copy of the script and
                            of these files (paths relative to the script), so what it saves stays there
    # drawing: FIXTURE      the session opens a drawing built by drawings.py beside the script
    # data-without: FILE    zendry runs from a copy beside a data folder that lacks FILE
    # opens: FILE           a recording CHM viewer is first on PATH; the session must start it
                            once, with the path of FILE in zendry's data folder
    # viewer: none          no document viewer on PATH at all
    # locale: NAME          the desktop's locale (LANG and LC_ALL), built with localedef for the
                            run where the system has none; the session is skipped (exit 77) when
                            it cannot be built
When NAME_check.py is beside the script, the session saves its drawing (zendry -o) and the check
judges it with ezdxf; its exit status and message decide.

Each run has a registry file of its own. With --modules the test module's folder is the support
path; without it the bundled add-on is loaded and nothing is on the support path. With --install
the build is first installed into a temporary prefix and that install's zendry runs the session,
so it must find its data in PREFIX/share/zendry.
"""
import argparse
import difflib
import importlib
import os
import shutil
import stat
import subprocess
import sys
import tempfile
import time

LISTS = ("stderr", "stderr-lacks")
VALUES = ("drawing", "data-without", "opens", "viewer", "locale")
SKIPPED = 77


def headers(script, default_args):
    found = {"exit": 0, "args": default_args, "scratch": None, **{key: [] for key in LISTS},
             **{key: None for key in VALUES}}
    with open(script, encoding="utf-8") as lines:
        for line in lines:
            if not line.startswith("#"):
                continue
            key, _, value = line[1:].strip().partition(":")
            value = value.strip()
            if key == "expect-exit":
                found["exit"] = int(value)
            elif key.startswith("expect-") and key[7:] in LISTS:
                found[key[7:]].append(value)
            elif key == "args":
                found["args"] = value.split()
            elif key == "scratch":
                found["scratch"] = value.split()
            elif key in VALUES:
                found[key] = value
    return found


def data_folder(zendry):
    return os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(zendry)), "..", "data"))


def install(cmake, build, prefix):
    """The zendry of an install of the build into `prefix`, or an error message."""
    run = subprocess.run([cmake, "--install", build, "--prefix", prefix], capture_output=True, text=True)
    if run.returncode != 0:
        return None, f"cmake --install failed:\n{run.stdout}\n{run.stderr}"
    if os.path.isdir(os.path.join(prefix, "data")):
        return None, "the install holds a data/ folder; the session would not show share/zendry is found"
    return os.path.join(prefix, "bin", "zendry"), None


def install_without(zendry, left_out, scratch):
    """A copy of zendry beside a data folder that holds every file of the real one but `left_out`."""
    root = os.path.join(scratch, "install")
    os.makedirs(os.path.join(root, "bin"))
    os.makedirs(os.path.join(root, "data"))
    copy = shutil.copy2(zendry, os.path.join(root, "bin"))
    real = data_folder(zendry)
    for entry in os.listdir(real):
        if entry.lower() != left_out.lower():
            os.symlink(os.path.join(real, entry), os.path.join(root, "data", entry))
    return copy


def recording_viewer(scratch, env):
    """An xchm that only writes down what it was asked to open; the file it writes to."""
    folder = os.path.join(scratch, "viewer")
    os.makedirs(folder)
    viewer = os.path.join(folder, "xchm")
    with open(viewer, "w", encoding="utf-8") as script:
        script.write('#!/bin/sh\nprintf \'%s\\n\' "$@" >> "$ZENDRY_TEST_OPENED"\n')
    os.chmod(viewer, os.stat(viewer).st_mode | stat.S_IXUSR)
    record = os.path.join(scratch, "opened.txt")
    env["PATH"] = folder + os.pathsep + env.get("PATH", "")
    env["ZENDRY_TEST_OPENED"] = record
    return record


def opened(record):
    """The lines the viewer wrote; it runs detached, so give it a moment to finish."""
    for _ in range(50):
        if os.path.exists(record):
            break
        time.sleep(0.1)
    if not os.path.exists(record):
        return []
    with open(record, encoding="utf-8") as lines:
        return lines.read().splitlines()


def desktop_locale(name, scratch, env):
    """Sets the desktop's locale `name` ("ru_RU.UTF-8") for the run, building it into `scratch`
    where the system lacks it; False when it cannot be built."""
    env["LANG"] = env["LC_ALL"] = name
    language, _, charset = name.partition(".")
    installed = subprocess.run(["locale", "-a"], capture_output=True, text=True).stdout.split()
    if f"{language}.{charset.lower().replace('-', '')}" in installed:
        return True
    folder = os.path.join(scratch, "locales")
    os.makedirs(folder)
    subprocess.run(["localedef", "-c", "-i", language, "-f", charset, os.path.join(folder, name)],
                   capture_output=True)
    env["LOCPATH"] = folder
    return os.path.isdir(os.path.join(folder, name))


def built_drawing(folder, fixture, scratch):
    sys.path.insert(0, folder)
    drawings = importlib.import_module("drawings")
    start = os.path.join(scratch, fixture + ".dxf")
    drawings.build(fixture, start)
    return start


def session(options, scratch):
    """Runs the session in `scratch`; the list of what went wrong."""
    folder, name = os.path.split(os.path.abspath(options.script))
    stem = name[:-3]
    expected = headers(options.script, ["--no-addon"] if options.modules else [])
    with open(os.path.join(folder, stem + ".out"), encoding="utf-8") as out:
        expected_out = out.read()
    check = os.path.join(folder, stem + "_check.py")
    saved = os.path.join(scratch, "saved.dxf")

    zendry, modules = options.zendry, options.modules
    if options.install:
        prefix = os.path.join(scratch, "prefix")
        zendry, error = install(options.cmake, options.install, prefix)
        if error:
            return [error], ""
    if expected["data-without"]:
        zendry = install_without(zendry, expected["data-without"], scratch)

    command = [zendry, *expected["args"], "--script", name]
    if expected["drawing"]:
        command.append(built_drawing(folder, expected["drawing"], scratch))
    if os.path.exists(check):
        command += ["-o", saved]
    cwd = folder
    if expected["scratch"] is not None:
        for file in [name, *expected["scratch"]]:
            shutil.copy(os.path.join(folder, file), scratch)
        cwd = scratch

    env = dict(os.environ, QT_QPA_PLATFORM="offscreen", ZENDRY_REGISTRY=os.path.join(scratch, "registry.txt"))
    if modules:
        env["ZENDRY_SUPPORT"] = modules
    else:
        env.pop("ZENDRY_SUPPORT", None)
    record = recording_viewer(scratch, env) if expected["opens"] else None
    if expected["viewer"] == "none":
        env["PATH"] = scratch
    if expected["locale"] and not desktop_locale(expected["locale"], scratch, env):
        return None, f"skipped: the locale {expected['locale']} is not installed and localedef cannot build it"
    run = subprocess.run(command, cwd=cwd, env=env, capture_output=True, text=True, timeout=120)

    failures = []
    if record:
        wanted = [os.path.join(data_folder(zendry), expected["opens"])]
        asked = opened(record)
        if asked != wanted:
            failures.append(f"the viewer was asked to open {asked}, expected {wanted}")
    if run.returncode != expected["exit"]:
        failures.append(f"exit status {run.returncode}, expected {expected['exit']}")
    if run.stdout != expected_out:
        diff = difflib.unified_diff(expected_out.splitlines(True), run.stdout.splitlines(True),
                                    "expected", "printed")
        failures.append("standard output differs:\n" + "".join(diff))
    for line in expected["stderr"]:
        if line not in run.stderr.splitlines():
            failures.append(f"standard error lacks the line: {line}")
    for text in expected["stderr-lacks"]:
        if text in run.stderr:
            failures.append(f"standard error holds: {text}")
    if not failures and os.path.exists(check):
        judged = subprocess.run(["/usr/bin/python3", check, saved], capture_output=True, text=True, timeout=120)
        if judged.returncode != 0:
            failures.append(f"{stem}_check.py: {judged.stdout}{judged.stderr}")
    return failures, run.stderr


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--zendry", help="the executable (not with --install)")
    parser.add_argument("--modules", help="the test module's folder, put on the support path")
    parser.add_argument("--install", metavar="BUILD", help="install this build and run its zendry")
    parser.add_argument("--cmake", default="cmake", help="the cmake that installs (with --install)")
    parser.add_argument("script")
    options = parser.parse_args()
    if bool(options.zendry) == bool(options.install):
        parser.error("give either --zendry or --install")

    with tempfile.TemporaryDirectory() as scratch:
        failures, stderr = session(options, scratch)
    if failures is None:
        print(stderr)
        return SKIPPED
    if failures:
        print(f"{os.path.basename(options.script)}:", *failures, "standard error was:", stderr, sep="\n")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
