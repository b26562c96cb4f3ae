/*
 * Loads the spelling dictionaries on a worker thread and hands them back through Qt's event queue.
 * The first Ready or WhenReady call runs Start; the loader leaves its result in m_result and
 * queues Finish, which takes it, prints what was missing and runs the waiting callbacks. The mutex
 * guards m_result, the one member the loader writes.
 */
#include "dialog/spelling_dictionaries.h"

#include <QMetaObject>
#include <string>

#include "host/acutads.h"
#include "shell/spelling_settings.h"
#include "tools/cp1251_literal.h"

namespace {

// A resettable pointer lets Release destroy the object and a later Instance build a new one;
// references taken earlier do not survive Release.
std::unique_ptr<SpellingDictionaries>& Process() {
  static std::unique_ptr<SpellingDictionaries> instance;
  return instance;
}

std::string Joined(const std::vector<std::string>& parts) {
  std::string out;
  for (const std::string& part : parts) out += (out.empty() ? "" : ", ") + part;
  return out;
}

struct Load {
  std::vector<std::string> languages;
  std::vector<std::filesystem::path> folders;
};

}  // namespace

SpellingDictionaries& SpellingDictionaries::Instance() {
  if (!Process()) Process().reset(new SpellingDictionaries);
  return *Process();
}

void SpellingDictionaries::Release() { Process().reset(); }

// Destroying a joinable std::thread terminates the process, so the join must come before the
// members go.
SpellingDictionaries::~SpellingDictionaries() {
  // The loader posts its hand-over before it ends; the object going away discards it.
  if (m_loader.joinable()) m_loader.join();
}

const spelling::Dictionaries* SpellingDictionaries::Ready() {
  if (m_state == State::NotStarted) Start();
  return m_dictionaries.get();
}

void SpellingDictionaries::WhenReady(QObject* context, std::function<void()> ready) {
  if (m_state == State::NotStarted) Start();
  // Tested after Start, which reaches Done at once when no language is set; the callback then runs
  // although Ready gives null.
  if (m_state == State::Done) {
    ready();
    return;
  }
  m_waiting.emplace_back(context, std::move(ready));
}

void SpellingDictionaries::Start() {
  Load load{spelling::LanguageList(ReadSpellingSettings().languages), spelling::SystemDictionaryFolders()};
  if (load.languages.empty()) {
    m_state = State::Done;  // checking is off: nothing to load, nothing to say
    return;
  }
  m_state = State::Loading;
  std::vector<std::string> folders;
  for (const auto& folder : load.folders) folders.push_back(folder.string());
  m_folders = Joined(folders);
  m_loader = std::thread([this, load = std::move(load)] {
    auto loaded = std::make_unique<spelling::Dictionaries::Loaded>(spelling::Dictionaries::Load(load.languages, load.folders));
    {
      const std::lock_guard lock(m_mutex);
      m_result = std::move(loaded);
    }
    // Queued, so Finish runs on the thread this object lives in, not on the loader.
    QMetaObject::invokeMethod(this, [this] { Finish(); }, Qt::QueuedConnection);
  });
}

void SpellingDictionaries::Finish() {
  if (m_loader.joinable()) m_loader.join();
  std::unique_ptr<spelling::Dictionaries::Loaded> loaded;
  {
    const std::lock_guard lock(m_mutex);
    loaded = std::move(m_result);
  }
  // Set before the callbacks run, so a WhenReady call made from one of them runs at once and
  // queues nothing.
  m_state = State::Done;
  if (loaded == nullptr) return;
  const char* folders = m_folders.c_str();
  if (loaded->dictionaries.Empty()) {
    acutPrintf("\nНет словарей для проверки орфографии (%s) в папках %s: слова не отмечаются.\n"_cp1251.data(),
               Joined(loaded->missing).c_str(), folders);
  } else {
    if (!loaded->missing.empty()) {
      acutPrintf("\nНет словаря %s в папках %s: слова этого языка отмечаются как незнакомые.\n"_cp1251.data(),
                 Joined(loaded->missing).c_str(), folders);
    }
    m_dictionaries = std::make_unique<spelling::Dictionaries>(std::move(loaded->dictionaries));
  }
  auto waiting = std::move(m_waiting);
  for (auto& [context, ready] : waiting) {
    if (context != nullptr) ready();
  }
}
