#include "help_viewer.h"

#include "placement.h"

#include <QFile>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QScreen>
#include <QScrollBar>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace karvo::platform {

HelpViewer::HelpViewer(QString windowTitle, QString root, QWidget* parent)
    : QWidget(parent, Qt::Window), m_windowTitle(std::move(windowTitle)), m_root(std::move(root)),
      m_browser(new QTextBrowser(this)), m_back(new QToolButton(this)), m_forward(new QToolButton(this))
{
    setObjectName(QStringLiteral("helpViewer"));
    setWindowTitle(m_windowTitle);
    if (!m_root.endsWith(QLatin1Char('/')))
        m_root += QLatin1Char('/');
    m_browser->setObjectName(QStringLiteral("helpBrowser"));
    m_browser->setOpenLinks(true);
    m_browser->setOpenExternalLinks(false);
    m_browser->setSearchPaths({m_root});

    struct Tool
    {
        QToolButton* button;
        const char* name;
        const char* text;
        const char* tip;
    };
    auto* index = new QToolButton(this);
    auto* tools = new QHBoxLayout;
    tools->setContentsMargins(4, 4, 4, 0);
    for (const Tool& t : {Tool{m_back, "backButton", "&Back", "Back (Alt+Left)"},
                          Tool{m_forward, "forwardButton", "&Forward", "Forward (Alt+Right)"},
                          Tool{index, "indexButton", "&Index", "Help index"}}) {
        t.button->setObjectName(QString::fromLatin1(t.name));
        t.button->setText(QString::fromLatin1(t.text));
        t.button->setToolTip(QString::fromLatin1(t.tip));
        t.button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        t.button->setAutoRaise(true);
        t.button->setFocusPolicy(Qt::NoFocus); // the keyboard stays on the page and its links
        tools->addWidget(t.button);
    }
    tools->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addLayout(tools);
    layout->addWidget(m_browser);

    connect(m_back, &QToolButton::clicked, m_browser, &QTextBrowser::backward);
    connect(m_forward, &QToolButton::clicked, m_browser, &QTextBrowser::forward);
    connect(index, &QToolButton::clicked, this, [this] { showPage(QString::fromLatin1(kIndexPage)); });
    connect(m_browser, &QTextBrowser::backwardAvailable, m_back, &QToolButton::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, m_forward, &QToolButton::setEnabled);
    connect(m_browser, &QTextBrowser::sourceChanged, this, &HelpViewer::pageChanged);
    m_back->setEnabled(false);
    m_forward->setEnabled(false);
    // Its usual size, but within the screen it opens on: at a large scale 600 lines may be taller than it.
    resize(withinScreen(QSize(680, 600), screen()));
}

QString HelpViewer::panelPage(int panelId)
{
    return QStringLiteral("panel-%1.html").arg(panelId);
}

bool HelpViewer::hasPage(const QString& page) const
{
    return !page.isEmpty() && QFile::exists(m_root + page);
}

bool HelpViewer::showPage(const QString& page)
{
    if (!hasPage(page))
        return false;
    const QString path = m_root + page;
    const QUrl url =
        path.startsWith(QLatin1Char(':')) ? QUrl(QStringLiteral("qrc") + path) : QUrl::fromLocalFile(path);
    if (m_browser->source() != url)
        m_browser->setSource(url);
    m_browser->verticalScrollBar()->setValue(0); // a page asked for again starts at its top
    if (isMinimized())
        showNormal();
    show();
    raise();
    activateWindow();
    m_browser->setFocus();
    return true;
}

QString HelpViewer::currentPage() const
{
    return m_browser->source().fileName();
}

void HelpViewer::pageChanged()
{
    const QString title = m_browser->documentTitle();
    setWindowTitle(title.isEmpty() ? m_windowTitle : m_windowTitle + QStringLiteral(" - ") + title);
}

void HelpViewer::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace karvo::platform
