"""zendry --check-text / --fix-layout, end to end."""
import argparse
import glob
import os
import pty
import select
import shutil
import subprocess
import sys
import tempfile

import ezdxf

FIELDS = 7


def run(zendry, args, env):
    done = subprocess.run([zendry, "--check-text", *args], capture_output=True, text=True, env=env, timeout=600)
    rows = [line.split("\t") for line in done.stdout.splitlines()]
    return done.returncode, rows, done.stderr


def records(path):
    """The file's records (group 0 to the next group 0) by handle, as raw lines."""
    with open(path, "rb") as f:
        lines = f.read().split(b"\n")
    out, current = {}, None
    pairs = [(lines[i].strip(), lines[i + 1]) for i in range(0, len(lines) - 1, 2)]
    body, handle, index = [], None, 0
    for code, value in pairs:
        if code == b"0":
            if body:
                out[handle or ("#%d" % index)] = body
            body, handle, index = [], None, index + 1
        if code == b"5" and handle is None:
            handle = value.strip().decode("latin-1")
        body.append((code, value))
    if body:
        out[handle or ("#%d" % index)] = body
    return out


def inject_word(path, word):
    """Appends `word` to the string of the first TEXT of the ENTITIES section of an ASCII DXF, in
    place, byte for byte everywhere else; returns the TEXT's handle, or None."""
    with open(path, "rb") as f:
        data = f.read()
    if data.startswith(b"AutoCAD Binary DXF"):
        return None
    lines = data.split(b"\n")
    section, in_text, handle = None, False, None
    for i in range(0, len(lines) - 1, 2):
        code, value = lines[i].strip(), lines[i + 1]
        if code == b"0":
            if in_text:
                return None  # a TEXT without a string
            in_text = section == b"ENTITIES" and value.strip() == b"TEXT"
            handle = None
        elif code == b"2" and i >= 2 and lines[i - 1].strip() == b"SECTION":
            section = value.strip()
        elif in_text and code == b"5":
            handle = value.strip().decode("latin-1")
        elif in_text and code == b"1" and handle:
            end = b"\r" if value.endswith(b"\r") else b""
            lines[i + 1] = value[:len(value) - len(end)] + b" " + word.encode() + end
            with open(path, "wb") as f:
                f.write(b"\n".join(lines))
            return handle
    return None


def check_only_fixed_changed(before, after, fixed_handles, name):
    old, new = records(before), records(after)
    assert old.keys() == new.keys(), f"{name}: records came or went"
    changed = {h for h in old if old[h] != new[h]}
    extra = changed - set(fixed_handles) - {"#1"}  # the header may carry a new save stamp
    assert not extra, f"{name}: entities changed that held no word of the other layout: {sorted(extra)[:10]}"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--zendry", required=True)
    parser.add_argument("--shared", required=True)
    args = parser.parse_args()

    work = tempfile.mkdtemp(prefix="zendry-check-text-")
    env = dict(os.environ, XDG_CONFIG_HOME=os.path.join(work, "config"),
               ZENDRY_REGISTRY=os.path.join(work, "registry.txt"))
    try:
        if not all(os.path.exists(f"/usr/share/hunspell/{d}.dic") for d in ("ru_RU", "en_US")):
            print("skipped: hunspell-ru and hunspell-en-us are not installed")
            return 77

        doc = ezdxf.new("R2010")
        msp = doc.modelspace()
        layout = msp.add_text("Ghbdtn мир", dxfattribs={"layer": "ТЕКСТ", "insert": (10, 20)})
        misspelt = msp.add_mtext("{\\fArial|b0;Првиет} дом \\P%%c200", dxfattribs={"layer": "0", "insert": (0, 5)})
        block = doc.blocks.new("ЗНАК")
        block.add_attdef("ИМЯ", (0, 0), text="Стена")
        ref = msp.add_blockref("ЗНАК", (50, 50))
        attrib = ref.add_attrib("ИМЯ", "Стена ckjdj", (50, 50))
        dimension = msp.add_linear_dim(base=(0, -10), p1=(0, 0), p2=(100, 0), text="rjkjyyf <>")
        dimension.render()
        dimension_block = doc.blocks.get(dimension.dimension.dxf.geometry)
        dimension_texts = [e.dxf.handle for e in dimension_block if e.dxftype() in ("TEXT", "MTEXT")]
        msp.add_text("Зендри", dxfattribs={"insert": (0, 30)})
        msp.add_line((0, 0), (100, 100))
        drawing = os.path.join(work, "plan.dxf")
        doc.saveas(drawing)
        # A word of the user's own list is known to the check as it is to the panel.
        os.makedirs(os.path.join(work, "config", "zendry"))
        with open(os.path.join(work, "config", "zendry", "words.txt"), "w", encoding="utf-8") as f:
            f.write("Зендри\n")

        status, rows, err = run(args.zendry, [drawing], env)
        assert status == 1, (status, err)
        assert all(len(r) == FIELDS for r in rows), rows
        found = {(r[1], r[4], r[5], r[6]) for r in rows}
        assert (layout.dxf.handle, "Ghbdtn", "layout", "Привет") in found, rows
        assert (attrib.dxf.handle, "ckjdj", "layout", "слово") in found, rows
        assert (dimension.dimension.dxf.handle, "rjkjyyf", "layout", "колонна") in found, rows
        assert any(r[1] == misspelt.dxf.handle and r[4] == "Првиет" and r[5] == "unknown" for r in rows), rows
        assert [r for r in rows if r[1] == layout.dxf.handle][0][2:4] == ["ТЕКСТ", "10,20"], rows
        assert len(rows) == 4, rows

        original = os.path.join(work, "plan.original.dxf")
        shutil.copyfile(drawing, original)
        status, rows, err = run(args.zendry, ["--fix-layout", drawing], env)
        assert status == 1 and not err, (status, err)
        fixed = ezdxf.readfile(drawing)
        assert fixed.entitydb[layout.dxf.handle].dxf.text == "Привет мир"
        assert fixed.entitydb[attrib.dxf.handle].dxf.text == "Стена слово"
        assert fixed.entitydb[dimension.dimension.dxf.handle].dxf.text == "колонна <>"
        assert os.path.exists(os.path.join(work, "plan.bak")), "the previous file is kept as the backup"
        # The dimension's override is drawn by the text of its block, which changes with it.
        check_only_fixed_changed(original, drawing,
                                 [layout.dxf.handle, attrib.dxf.handle, dimension.dimension.dxf.handle,
                                  *dimension_texts], "plan.dxf")
        assert not [m for m in fixed.audit().errors], "ezdxf audits the fixed drawing clean"
        status, rows, err = run(args.zendry, [drawing], env)
        assert status == 1 and [r[4] for r in rows] == ["Првиет"], rows

        # On a terminal a progress line counts the drawings on standard error.
        progress_out, progress_tty = pty.openpty()
        done = subprocess.run([args.zendry, "--check-text", drawing], stdout=subprocess.DEVNULL, stderr=progress_tty,
                              env=env, timeout=600)
        os.close(progress_tty)
        progress = b""
        while select.select([progress_out], [], [], 0.5)[0]:
            try:
                chunk = os.read(progress_out, 4096)
            except OSError:
                break
            if not chunk:
                break
            progress += chunk
        os.close(progress_out)
        assert done.returncode == 1 and b"1 of 1 drawings" in progress, (done.returncode, progress)

        status, rows, err = run(args.zendry, [os.path.join(work, "missing.dxf")], env)
        assert status == 2 and "missing.dxf" in err, (status, err)

        corpus = sorted(glob.glob(os.path.join(args.shared, "corpus", "dxf", "**", "*.dxf"), recursive=True))
        if not corpus:
            print("corpus part skipped: no shared corpus at", args.shared)
            return 0
        copies = os.path.join(work, "corpus")
        os.makedirs(copies)
        targets = []
        for i, path in enumerate(corpus):
            target = os.path.join(copies, f"{i:03d}-{os.path.basename(path)}")
            shutil.copyfile(path, target)
            targets.append(target)
        status, rows, err = run(args.zendry, targets, env)
        assert status in (0, 1, 2), (status, err)
        assert all(len(r) == FIELDS and r[0] in targets and r[5] in ("unknown", "layout") for r in rows), rows[:5]
        readable = [t for t in targets if os.path.basename(t) not in err]
        print(f"corpus: {len(rows)} findings in {len({r[0] for r in rows})} of {len(targets)} drawings "
              f"({sum(r[5] == 'layout' for r in rows)} of the other layout)")
        for r in rows[:15]:
            print("  " + "\t".join(r))
        # A word of the other layout in the first TEXT of each drawing that has one, written into
        # the copy's bytes, so that --fix-layout has something to change in real files.
        injected = {}
        for t in readable:
            handle = inject_word(t, "Ghbdtn")
            if handle:
                injected[t] = handle
        assert injected, "no drawing of the corpus has a TEXT to put a word into"
        status, rows, err = run(args.zendry, readable, env)
        assert status == 1, (status, err)
        for t, handle in injected.items():
            assert [t, handle, "Ghbdtn", "layout", "Привет"] in [[r[0], r[1], r[4], r[5], r[6]] for r in rows], (t, handle)
        originals = {t: t + ".original" for t in readable}
        for t, o in originals.items():
            shutil.copyfile(t, o)
        status, fixed_rows, err = run(args.zendry, ["--fix-layout", *readable], env)
        assert status in (0, 1), (status, err)
        for t, o in originals.items():
            handles = [r[1] for r in fixed_rows if r[0] == t and r[5] == "layout"]
            if not handles:
                with open(t, "rb") as a, open(o, "rb") as b:
                    assert a.read() == b.read(), f"{t}: changed without a word of the other layout"
            else:
                check_only_fixed_changed(o, t, handles, t)
        status, rows, err = run(args.zendry, list(injected), env)
        assert not [r for r in rows if r[5] == "layout"], [r for r in rows if r[5] == "layout"][:5]
        print(f"corpus --fix-layout: {sum(r[5] == 'layout' for r in fixed_rows)} words converted in "
              f"{len(injected)} drawings, every other entity byte-identical")
        return 0
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
