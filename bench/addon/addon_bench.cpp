// Typing in the editing panel on drawings of 2,000 and 200,000 entities, side by side: the time
// of one keystroke (the key through Qt, the change handler, the write into the TEXT and the
// graphics flush), of the change handler alone, and of the per-event toolbar refresh
// UpdateToolState with the allocations it makes. The keystroke should not depend on the size of
// the drawing: the ratio of the two drawings is printed. Then keystrokes on long lines, and with
// the spelling marks on and off.
#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QTextCursor>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <thread>
#include <vector>

#include "dialog/spelling_dictionaries.h"
#include "dialog/text_line.h"
#include "dialog/text_line_spelling.h"
#include "dialog/zendry_dlg.h"
#include "drawing/create_text.h"
#include "drawing/current_text.h"
#include "host/dbents.h"
#include "host/dbsymtb.h"
#include "malloc_counter.h"
#include "tools/cp1251_qstring.h"
#include "workbench/editor/Host.h"
#include "workbench/platform/ProcessRegistry.h"

namespace {

constexpr int WARM_UP = 200;
constexpr int SAMPLES = 5000;
constexpr int LINE_LENGTH = 40;  // the line is emptied after this many characters

struct Timing {
  double median = 0.0;  // microseconds
  double p99 = 0.0;
};

Timing Summarise(std::vector<double> micros) {
  std::sort(micros.begin(), micros.end());
  const auto at = [&](double fraction) { return micros[static_cast<std::size_t>(fraction * (micros.size() - 1))]; };
  return Timing{at(0.5), at(0.99)};
}

double Micros(const std::function<void()>& step) {
  const auto start = std::chrono::steady_clock::now();
  step();
  return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
}

// The processor time of this thread, and how often the system took the processor from it.
struct ThreadClock {
  double cpuMicros = 0.0;
  long preemptions = 0;
};

ThreadClock ReadThreadClock() {
  timespec cpu{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu);
  rusage usage{};
  getrusage(RUSAGE_THREAD, &usage);
  return ThreadClock{static_cast<double>(cpu.tv_sec) * 1e6 + static_cast<double>(cpu.tv_nsec) / 1e3, usage.ru_nivcsw};
}

// Keystrokes by the clock on the wall, by the processor time they took, and how many of them the
// system interrupted to run something else: on a busy machine such a keystroke waits a scheduler
// tick (some 4 ms) for the processor, whatever the panel does.
struct Keystrokes {
  std::vector<double> wall;
  std::vector<double> cpu;
  int preempted = 0;
};

// Model space filled with `count` single-line texts spread over a sheet.
void FillDrawing(AcDbDatabase& drawing, int count) {
  AcDbBlockTable* table = nullptr;
  drawing.getSymbolTable(table, AcDb::kForRead);
  AcDbBlockTableRecord* space = nullptr;
  table->getAt("*Model_Space", space, AcDb::kForWrite);
  for (int i = 0; i < count; ++i) {
    auto* text = new AcDbText(AcGePoint3d((i % 500) * 10.0, (i / 500) * 5.0, 0.0), "Label", AcDbObjectId::kNull, 2.5, 0.0);
    AcDbObjectId id;
    if (space->appendAcDbEntity(id, text) == Acad::eOk) {
      text->close();
    } else {
      delete text;
    }
  }
  space->close();
  table->close();
}

struct Result {
  int entities = 0;
  Timing keystroke;
  Timing changeHandler;
  Timing toolState;
  double allocationsPerToolState = 0.0;
};

Result Measure(int entities) {
  wb::editor::Host host;
  FillDrawing(host.drawing(), entities);
  CurrentText = CurrentTextRecord{};
  CurrentText.position = AcGePoint3d(-100, -100, 0);
  CreateText("");

  CZendryDlg panel(nullptr);
  panel.show();
  panel.activateWindow();
  (void)QTest::qWaitForWindowActive(&panel);
  panel.m_editText->setFocus();

  std::vector<double> keystrokes;
  std::vector<double> handler;
  for (int i = 0; i < WARM_UP + SAMPLES; ++i) {
    if (i % LINE_LENGTH == 0) ShowTextLineText(*panel.m_editText, "");
    const char letter = static_cast<char>('a' + i % 26);
    const double key = Micros([&] { QTest::keyClick(panel.m_editText, letter); });
    const double change = Micros([&] { panel.OnTextLineChange(); });
    if (i >= WARM_UP) {
      keystrokes.push_back(key);
      handler.push_back(change);
    }
  }

  std::vector<double> toolState;
  for (int i = 0; i < WARM_UP + SAMPLES; ++i) {
    const double step = Micros([&] { panel.UpdateToolState(); });
    if (i >= WARM_UP) toolState.push_back(step);
  }
  const std::size_t before = bench::allocationCount();
  for (int i = 0; i < SAMPLES; ++i) panel.UpdateToolState();
  const std::size_t allocations = bench::allocationCount() - before;

  panel.hide();
  return Result{entities, Summarise(keystrokes), Summarise(handler), Summarise(toolState),
                static_cast<double>(allocations) / SAMPLES};
}

// A line of `length` characters in words of five letters, as a long note or a pasted list.
std::string LineOf(int length) {
  std::string line;
  for (int i = 0; i < length; ++i) line += (i % 6 == 5) ? ' ' : static_cast<char>('a' + (i * 7) % 26);
  return line;
}

// Keystrokes at the end of a line of `length` characters, each until the text line has been
// drawn again: the key through Qt, the change handler, the write into the TEXT and the pixels.
Timing KeystrokeOnLine(int length) {
  wb::editor::Host host;
  CurrentText = CurrentTextRecord{};
  CreateText("");
  CZendryDlg panel(nullptr);
  panel.show();
  panel.activateWindow();
  (void)QTest::qWaitForWindowActive(&panel);
  panel.m_editText->setFocus();
  const std::string line = LineOf(length);

  std::vector<double> keystrokes;
  for (int i = 0; i < WARM_UP + SAMPLES / 5; ++i) {
    if (i % LINE_LENGTH == 0) {
      ShowTextLineText(*panel.m_editText, line);
      panel.m_editText->moveCursor(QTextCursor::End);
    }
    const char letter = static_cast<char>('a' + i % 26);
    const double key = Micros([&] {
      QTest::keyClick(panel.m_editText, letter);
      panel.m_editText->repaint();
    });
    if (i >= WARM_UP) keystrokes.push_back(key);
  }
  panel.hide();
  return Summarise(keystrokes);
}

// A line of about `length` characters of Russian and English words, some misspelt and some
// typed with the other layout, as a note on a drawing is.
QString WordsLine(int length) {
  static const char* const WORDS[] = {"Стена", "из", "кирпича", "толщиной", "Првиет", "wall", "of", "brick",
                                      "Ghbdtn", "see", "note", "Helo", "отметка", "пола", "ckjdj"};
  QString line;
  for (std::size_t i = 0; line.size() < length; ++i) line += QString::fromUtf8(WORDS[i % std::size(WORDS)]) + u' ';
  return line.left(length);
}

// Words as they are typed: new ones all the time (nothing the check has seen), of three to nine
// letters, Russian and Latin in turn, so that every key asks the dictionaries about a word they do
// not know and about its conversion: the most a keystroke can cost the check.
QString TypedWords(int length) {
  std::mt19937 random(17);
  const QString latin = QStringLiteral("abcdefghijklmnopqrstuvwxyz");
  const QString russian = QString::fromUtf8("абвгдежзийклмнопрстуфхцчшщъыьэюя");
  QString out;
  for (bool cyrillic = false; out.size() < length; cyrillic = !cyrillic) {
    const QString& letters = cyrillic ? russian : latin;
    const int letterCount = 3 + static_cast<int>(random() % 7);
    for (int k = 0; k < letterCount; ++k) out += letters[static_cast<int>(random() % static_cast<unsigned>(letters.size()))];
    out += u' ';
  }
  return out;
}

constexpr int ROUNDS = 10;          // blocks of keystrokes with checking off, then on
constexpr int BLOCK_WARM_UP = 20;
constexpr int BLOCK = 100;
constexpr int BLOCK_REST_MS = 300;

// One block of keystrokes at the end of a line of 200 characters, each until the line is drawn,
// with the text line's spelling marks on (the dictionaries loaded, the word at the caret checked
// on every key) or off (an empty list of languages), typing `typed` from `at` on; `keystrokes`
// gets the times.
void KeystrokesWithChecking(bool checking, const QString& typed, int& at, Keystrokes& keystrokes) {
  wb::platform::processRegistry().setString("HKEY_CURRENT_USER\\SOFTWARE\\Zendry\\Spelling", "Languages",
                                            checking ? "ru_RU;en_US" : "");
  SpellingDictionaries::Release();
  wb::editor::Host host;
  CurrentText = CurrentTextRecord{};
  CreateText("");
  CZendryDlg panel(nullptr);
  panel.show();
  panel.activateWindow();
  (void)QTest::qWaitForWindowActive(&panel);
  panel.m_editText->setFocus();
  if (checking && !QTest::qWaitFor([&] { return panel.m_pSpelling->IsChecking(); }, 60000)) {
    std::printf("warning: the dictionaries did not load: checking on measures nothing\n");
  }
  const std::string line = Cp1251FromQString(WordsLine(200));
  // The loader's seconds of work put the process behind its share of a busy machine's processors,
  // which the machine then takes back in interruptions of the keystrokes that follow; a rest
  // before each block, on both sides, starts neither in that debt.
  std::this_thread::sleep_for(std::chrono::milliseconds(BLOCK_REST_MS));
  for (int i = 0; i < BLOCK_WARM_UP + BLOCK; ++i) {
    if (i % LINE_LENGTH == 0) {
      ShowTextLineText(*panel.m_editText, line);
      panel.m_editText->moveCursor(QTextCursor::End);
    }
    const QChar c = typed[at++ % typed.size()];
    const Qt::Key key = c == u' ' ? Qt::Key_Space : Qt::Key_unknown;
    const ThreadClock before = ReadThreadClock();
    const double step = Micros([&] {
      QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
      QApplication::sendEvent(panel.m_editText, &press);
      QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
      QApplication::sendEvent(panel.m_editText, &release);
      panel.m_editText->repaint();
    });
    const ThreadClock after = ReadThreadClock();
    if (i >= BLOCK_WARM_UP) {
      keystrokes.wall.push_back(step);
      keystrokes.cpu.push_back(after.cpuMicros - before.cpuMicros);
      if (after.preemptions != before.preemptions) ++keystrokes.preempted;
    }
  }
  if (checking && panel.m_editText->Marks().empty()) std::printf("warning: checking on marked nothing\n");
  panel.hide();
}

}  // namespace

int main(int argc, char** argv) {
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  // The settings this program writes go to a registry of its own, not the user's.
  const std::filesystem::path registry =
      std::filesystem::temp_directory_path() / ("zendry-addon-bench-" + std::to_string(::getpid()) + ".registry");
  wb::platform::useRegistryFile(registry);
  // A block Qt allocates shows that the count sees the libraries' allocations too.
  const std::size_t probe = bench::allocationCount();
  const QByteArray block(4096, 'x');
  if (bench::allocationCount() == probe || block.isEmpty()) std::printf("warning: allocations are not being counted\n");

  const Result small = Measure(2000);
  const Result large = Measure(200000);
  std::printf("%d samples each, microseconds (median / 99th percentile)\n", SAMPLES);
  std::printf("%-10s %22s %22s %22s %16s\n", "entities", "keystroke", "change handler", "UpdateToolState",
              "allocations");
  for (const Result& r : {small, large}) {
    std::printf("%-10d %10.1f / %9.1f %10.1f / %9.1f %10.2f / %9.2f %16.2f\n", r.entities, r.keystroke.median,
                r.keystroke.p99, r.changeHandler.median, r.changeHandler.p99, r.toolState.median, r.toolState.p99,
                r.allocationsPerToolState);
  }
  std::printf("ratio 200,000 / 2,000: keystroke p99 %.2f, change handler p99 %.2f, UpdateToolState p99 %.2f\n",
              large.keystroke.p99 / small.keystroke.p99, large.changeHandler.p99 / small.changeHandler.p99,
              large.toolState.p99 / small.toolState.p99);
  std::printf("target: keystroke p99 under 500 us on both drawings; UpdateToolState allocates nothing\n\n");

  const Timing shortLine = KeystrokeOnLine(20);
  const Timing fullBox = KeystrokeOnLine(200);
  const Timing longLine = KeystrokeOnLine(10000);
  std::printf("keystroke at the end of a line, drawn, microseconds (median / 99th percentile)\n");
  std::printf("%-22s %10.1f / %9.1f\n", "20 characters", shortLine.median, shortLine.p99);
  std::printf("%-22s %10.1f / %9.1f\n", "200 characters", fullBox.median, fullBox.p99);
  std::printf("%-22s %10.1f / %9.1f\n", "10,000 characters", longLine.median, longLine.p99);
  std::printf("ratio 10,000 / 20 characters: keystroke p99 %.2f (target: about 1, the line's length costs nothing)\n",
              longLine.p99 / shortLine.p99);
  // Twenty characters leave most of the box empty: a line that fills it is laid out and drawn
  // in full, as every longer one is, so what the length itself costs shows against that peer.
  std::printf("ratio 10,000 / 200 characters (a full box): keystroke median %.2f, p99 %.2f\n",
              longLine.median / fullBox.median, longLine.p99 / fullBox.p99);

  // Off and on in turn, in short blocks, so that neither gains from going second and a busy
  // spell of the machine falls on both alike; both type the same words.
  const QString typed = TypedWords(ROUNDS * (BLOCK_WARM_UP + BLOCK));
  Keystrokes offTimes;
  Keystrokes onTimes;
  int offAt = 0;
  int onAt = 0;
  for (int round = 0; round < ROUNDS; ++round) {
    KeystrokesWithChecking(false, typed, offAt, offTimes);
    KeystrokesWithChecking(true, typed, onAt, onTimes);
  }
  const Timing off = Summarise(offTimes.wall);
  const Timing on = Summarise(onTimes.wall);
  const Timing offCpu = Summarise(offTimes.cpu);
  const Timing onCpu = Summarise(onTimes.cpu);
  std::printf("\nkeystroke at the end of a line of 200 characters, drawn, %d samples each, microseconds (median / 99th "
              "percentile)\n",
              ROUNDS * BLOCK);
  std::printf("%-22s %10.1f / %9.1f\n", "checking off", off.median, off.p99);
  std::printf("%-22s %10.1f / %9.1f\n", "checking on", on.median, on.p99);
  std::printf("checking on - off: keystroke p99 %+.1f us (target: within 200 us)\n", on.p99 - off.p99);
  std::printf("processor time of a keystroke, microseconds (median / 99th percentile), and keystrokes interrupted by the system\n");
  std::printf("%-22s %10.1f / %9.1f %6d\n", "checking off", offCpu.median, offCpu.p99, offTimes.preempted);
  std::printf("%-22s %10.1f / %9.1f %6d\n", "checking on", onCpu.median, onCpu.p99, onTimes.preempted);
  std::printf("checking on - off: processor time p99 %+.1f us\n", onCpu.p99 - offCpu.p99);
  std::filesystem::remove(registry);
  return 0;
}
