#pragma once
// The dictionaries of the text line's spelling marks, one set for the process: loaded once, on
// first use, by a loader thread that only builds them and hands them to the panel's thread
// (loading takes a tenth of a second or more a language, longer than a keystroke may wait). Until
// they are ready the panel works unmarked. What could not be found is said once on the command
// line.

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "spelling/dictionaries.h"

class SpellingDictionaries : public QObject {
 public:
  static SpellingDictionaries& Instance();
  // Waits for a load under way and forgets the dictionaries: the next use loads them again (the
  // module's unload, and tests that change the settings).
  static void Release();

  // The dictionaries once they are loaded, else null; the first call starts the load. Null also
  // when no dictionary could be found.
  const spelling::Dictionaries* Ready();

  // Runs `ready` on the panel's thread when the dictionaries are loaded (at once if they are).
  // The connection ends with `context`.
  void WhenReady(QObject* context, std::function<void()> ready);

  ~SpellingDictionaries() override;

 private:
  SpellingDictionaries() = default;
  void Start();
  void Finish();

  enum class State { NotStarted, Loading, Done };
  State m_state = State::NotStarted;
  std::thread m_loader;
  std::mutex m_mutex;
  std::unique_ptr<spelling::Dictionaries::Loaded> m_result;  // handed over by the loader
  std::unique_ptr<spelling::Dictionaries> m_dictionaries;
  std::vector<std::pair<QPointer<QObject>, std::function<void()>>> m_waiting;
  std::string m_folders;  // where the dictionaries were looked for, for the message
};
