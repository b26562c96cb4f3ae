"""The compiled help file: a CHM with our topics inside, its Russian text intact.

Run by CTest as
  check_chm.py CHM HELP_SOURCE_DIR CMAKE CHMCMD ICONV
The CHM is read back with pychm (Debian's python3-chm), an independent ITSF/LZX reader.
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

try:
    import chm.chm as pychm
except ImportError:
    sys.exit("python3-chm is not installed for /usr/bin/python3 (scripts/install-deps installs it)")

CHM_FILE, SOURCE_DIR, CMAKE, CHMCMD, ICONV = sys.argv[1:6]
PROJECT = os.path.join(SOURCE_DIR, "Zendry.hhp")
COMPILE_SCRIPT = os.path.join(SOURCE_DIR, "compile_chm.cmake")
SITEMAP_ENTRY = re.compile(r'<param name="Name" value="([^"]*)"><param name="Local" value="([^"]*)">')
LINK = re.compile(r'(?:href|src)="([^"#]*)')


def read_source(name):
    with open(os.path.join(SOURCE_DIR, name), encoding="utf-8") as f:
        return f.read()


def project_files():
    text = read_source("Zendry.hhp")
    return text.split("[FILES]\n", 1)[1].split()


def project_option(name):
    return re.search(r"^%s=(.*)$" % re.escape(name), read_source("Zendry.hhp"), re.M).group(1)


def compiled_form(source_text):
    """What the build makes of a UTF-8 source: Windows-1251, and a charset that says so."""
    return source_text.replace("charset=utf-8", "charset=windows-1251")


class CompiledHelp(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.chm = pychm.CHMFile()
        if not cls.chm.LoadCHM(CHM_FILE):
            raise AssertionError("pychm cannot open %s" % CHM_FILE)

    @classmethod
    def tearDownClass(cls):
        cls.chm.CloseCHM()

    def retrieve(self, path):
        result, unit = self.chm.ResolveObject(("/" + path).encode())
        self.assertEqual(result, pychm.chmlib.CHM_RESOLVE_SUCCESS, "%s is not inside the CHM" % path)
        size, data = self.chm.RetrieveObject(unit)
        self.assertGreater(size, 0, "%s is empty inside the CHM" % path)
        return data

    def sitemap(self, name):
        return SITEMAP_ENTRY.findall(self.retrieve(name).decode("cp1251"))

    def test_header_is_an_itsf_version_3_file_for_russian(self):
        with open(CHM_FILE, "rb") as f:
            header = f.read(0x18)
        self.assertEqual(header[0:4], b"ITSF")
        self.assertEqual(int.from_bytes(header[4:8], "little"), 3)
        self.assertEqual(int.from_bytes(header[8:12], "little"), 0x60)
        self.assertEqual(int.from_bytes(header[0x14:0x18], "little"), 0x419)
        self.assertEqual(self.chm.GetLCID()[0], b"cp1251")

    def test_title_and_home_page(self):
        self.assertEqual(self.chm.title.decode("cp1251"), project_option("Title"))
        self.assertEqual(self.chm.home, b"/" + project_option("Default topic").encode())

    def test_every_file_comes_back_as_its_source_in_windows_1251(self):
        for name in project_files() + ["Zendry.hhc", "Zendry.hhk"]:
            with self.subTest(name):
                self.assertEqual(self.retrieve(name).decode("cp1251"), compiled_form(read_source(name)))
                if name.endswith((".html", ".hhc", ".hhk")):
                    self.assertIn(b"charset=windows-1251", self.retrieve(name))

    def test_contents_and_index_keep_their_russian_names(self):
        for sitemap in ("Zendry.hhc", "Zendry.hhk"):
            with self.subTest(sitemap):
                names = [name for name, _ in self.sitemap(sitemap)]
                self.assertEqual(names, [name for name, _ in SITEMAP_ENTRY.findall(read_source(sitemap))])
                self.assertTrue(any(re.search("[а-яА-Я]", name) for name in names))

    def test_contents_reach_every_page(self):
        pages = sorted(name for name in project_files() if name.endswith(".html"))
        self.assertEqual(sorted({local for _, local in self.sitemap("Zendry.hhc")}), pages)

    def test_every_link_leads_to_a_file_inside(self):
        for name in project_files():
            if not name.endswith(".html"):
                continue
            for target in LINK.findall(self.retrieve(name).decode("cp1251")):
                with self.subTest(page=name, link=target):
                    self.retrieve(target)
        for sitemap in ("Zendry.hhc", "Zendry.hhk"):
            for keyword, local in self.sitemap(sitemap):
                with self.subTest(sitemap=sitemap, entry=keyword):
                    self.retrieve(local)

    def test_a_binary_index_if_any_holds_the_russian_keywords(self):
        # A binary index written from Windows-1251 by a compiler that does not know the code page
        # turns every Cyrillic letter into "?"; viewers prefer it to the sitemap when it is there.
        result, unit = self.chm.ResolveObject(b"/$WWKeywordLinks/BTree")
        if result != pychm.chmlib.CHM_RESOLVE_SUCCESS:
            return
        tree = self.chm.RetrieveObject(unit)[1]
        for keyword, _ in self.sitemap("Zendry.hhk"):
            with self.subTest(keyword):
                self.assertIn(keyword.encode("utf-16-le"), tree)

    def test_pages_describe_the_keys_the_toolbar_and_the_codes(self):
        expected = {
            "keys.html": ["Enter", "F4", "F5", "F12", "Escape"],
            "toolbar.html": [
                "Вырезать", "Копировать", "Вставить", "Юстировка левая", "Юстировка центр",
                "Юстировка правая", "Регистр букв", "Кирилица/Латинский", "Отмена", "Возврат",
                "Шрифт qpx.shx", "Таблица символов текущего шрифта", "Копирование строки",
                "Перенос строки", "F4-Редактирование", "F5-Новая запись", "Помощь",
                "Не найден файл Zendry.chm.",
            ],
            "offsets.html": ["Смещение по Х", "Смещение по Y", "Установка смещения для строки",
                             "Смещение в обратную сторону", "1.711428", "-5.9", "-4.2"],
            "symbols.html": ["%%d", "%%p", "%%c", "%%o", "%%O", "%%u", "%%U", "%%nnn", "%%142", "QPX"],
            "roman.html": ["%%O%%UVII%%u%%o", "Число не должно превышать 100"],
            "convert.html": ["«Ghbdtn» становится «Привет»", "Регистр букв"],
        }
        for page, phrases in expected.items():
            text = self.retrieve(page).decode("cp1251")
            for phrase in phrases:
                with self.subTest(page=page, phrase=phrase):
                    self.assertIn(phrase, text)


class FailedCompilation(unittest.TestCase):
    """A help source the compiler cannot take stops the build and leaves no help file behind."""

    def compile(self, edit):
        work = tempfile.mkdtemp(prefix="zendry-help-")
        self.addCleanup(shutil.rmtree, work)
        sources = os.path.join(work, "src")
        shutil.copytree(SOURCE_DIR, sources)
        edit(sources)
        names = [n for n in sorted(os.listdir(sources)) if n.endswith((".html", ".hhc", ".hhk", ".hhp", ".css"))]
        output = os.path.join(work, "Zendry.chm")
        run = subprocess.run(
            [CMAKE, "-DPROJECT=" + os.path.join(sources, "Zendry.hhp"),
             "-DSOURCES=" + ";".join(os.path.join(sources, n) for n in names),
             "-DWORK_DIR=" + os.path.join(work, "chm"), "-DOUTPUT=" + output,
             "-DCHMCMD=" + CHMCMD, "-DICONV=" + ICONV, "-P", COMPILE_SCRIPT],
            capture_output=True, text=True)
        return run, os.path.exists(output)

    @staticmethod
    def add_to(sources, name, text):
        """Puts `text` at the end of a page's body, or at the end of any other file."""
        path = os.path.join(sources, name)
        with open(path, encoding="utf-8") as f:
            content = f.read()
        content = content.replace("</body>", text + "</body>") if "</body>" in content else content + text
        with open(path, "w", encoding="utf-8") as f:
            f.write(content)

    def test_bad_sources_fail_with_the_reason(self):
        cases = [
            ("a character outside Windows-1251", "keys.html", "<p>≠</p>", "keys.html: not convertible to Windows-1251"),
            ("a link to a missing page", "panel.html", '<a href="missing.html">x</a>', "missing.html"),
            ("a listed file that does not exist", "Zendry.hhp", "absent.html\n", "absent.html"),
        ]
        for title, name, text, reason in cases:
            with self.subTest(title):
                run, written = self.compile(lambda sources: self.add_to(sources, name, text))
                self.assertNotEqual(run.returncode, 0)
                self.assertIn(reason, run.stderr)
                self.assertFalse(written)

    def test_the_sources_as_they_are_compile(self):
        run, written = self.compile(lambda sources: None)
        self.assertEqual(run.returncode, 0, run.stderr)
        self.assertTrue(written)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1] + sys.argv[6:], verbosity=2)
