#pragma once

#include "platform/control_hints.h"

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

namespace karvo::analysis::ui {

struct AnalysisServices;

// The General Statistics list: the list text of the set in a read-only field that follows the window's
// size. Its own button closes only the list; closing its frame closes the whole General Statistics.
class StatisticsListWindow : public QDialog, public platform::ControlHints
{
    Q_OBJECT

  public:
    static constexpr int kTemplateId = 155;
    static constexpr int kHelpPanel = 2444;
    enum : int
    {
        ListField = 156,
        CloseListButton = 157,
    };

    explicit StatisticsListWindow(AnalysisServices& services);
    ~StatisticsListWindow() override;

    bool loaded() const { return m_field != nullptr && m_close != nullptr; }
    // Replaces the text, keeping the part the user scrolled to in view.
    void setListText(const QString& text);
    QString listText() const;

    QPlainTextEdit* field() const { return m_field; }
    QPushButton* closeButton() const { return m_close; }

    QString hintFor(int controlId) const override;
    // Escape closes the list only.
    void reject() override;

  signals:
    void closeListRequested();
    void closeAllRequested();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    AnalysisServices& m_services;
    QPlainTextEdit* m_field = nullptr;
    QPushButton* m_close = nullptr;
};

} // namespace karvo::analysis::ui
