// The host's prompts and messages in the user's language. The editor writes them in English, as
// the transcript and the scripts have them; the command line shows each line translated when the
// translation knows it. Command names, option keywords and values stay as typed: the host family's
// localized editions accept the English names.
#pragma once
#include <QCoreApplication>
#include <QString>

namespace wb::gui {

class HostTexts {
    Q_DECLARE_TR_FUNCTIONS(HostTexts)
public:
    // `text` line by line; a line the translation does not know stays as it is.
    static QString translate(const QString& text);
};

}  // namespace wb::gui
