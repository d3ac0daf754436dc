#pragma once

#include <QString>
#include <QWidget>

class QTextBrowser;
class QToolButton;

namespace karvo::platform {

// The help window: shows one page of the registered help bundle at a time and follows the links between
// pages (Alt+Left / Alt+Right go back and forward, Alt+Up to the first page shown, Escape closes it).
class HelpViewer : public QWidget
{
    Q_OBJECT

  public:
    // The pages of panel <id> are `panel-<id>.html` under `root` (":/help/" for the program's bundle).
    HelpViewer(QString windowTitle, QString root, QWidget* parent = nullptr);

    static QString panelPage(int panelId);
    static constexpr const char* kIndexPage = "index.html";
    static constexpr const char* kGeneralPage = "general.html";
    static constexpr const char* kKeysPage = "keys.html";
    static constexpr const char* kUsingHelpPage = "using-help.html";

    bool hasPage(const QString& page) const;
    // Shows the page and brings the window up; false, showing nothing, when the bundle has no such page.
    bool showPage(const QString& page);
    // The page shown now ("panel-2250.html"), empty before the first.
    QString currentPage() const;
    QTextBrowser* browser() const { return m_browser; }

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void pageChanged();

    QString m_windowTitle;
    QString m_root;
    QTextBrowser* m_browser;
    QToolButton* m_back;
    QToolButton* m_forward;
};

} // namespace karvo::platform
