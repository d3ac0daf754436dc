#pragma once

#include "platform/file_chooser.h"

#include <QList>
#include <optional>

namespace karvo::test {

// Answers file dialogs from a script (a path, or nothing for Cancel) and records what each was asked.
class FakeFileChooser final : public platform::FileChooser
{
  public:
    void choose(const QString& path) { m_script.append(path); }
    // Takes the path the dialog proposes.
    void acceptProposed() { m_script.append(QStringLiteral("<proposed>")); }
    void cancel() { m_script.append(std::nullopt); }
    std::optional<QString> choose(QWidget*, const platform::FileDialogRequest& request) override
    {
        requests.append(request);
        if (m_script.isEmpty())
            return std::nullopt;
        const std::optional<QString> answer = m_script.takeFirst();
        if (answer == QStringLiteral("<proposed>"))
            return request.initialPath;
        return answer;
    }

    QList<platform::FileDialogRequest> requests;

  private:
    QList<std::optional<QString>> m_script;
};

} // namespace karvo::test
