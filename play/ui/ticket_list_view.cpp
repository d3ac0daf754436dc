#include "ticket_list_view.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QScrollBar>
#include <algorithm>

namespace karvo::play::ui {

void TicketLines::setText(std::string text)
{
    beginResetModel();
    m_text = std::move(text);
    m_starts.clear();
    m_starts.reserve(m_text.size() / 20 + 2);
    std::size_t start = 0;
    while (start < m_text.size()) {
        m_starts.push_back(start);
        const std::size_t end = m_text.find('\n', start);
        start = end == std::string::npos ? m_text.size() : end + 1;
    }
    m_starts.push_back(m_text.size());
    endResetModel();
}

int TicketLines::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_starts.size()) - 1;
}

QString TicketLines::line(int row) const
{
    if (row < 0 || row >= rowCount())
        return {};
    const std::size_t begin = m_starts[static_cast<std::size_t>(row)];
    std::size_t end = m_starts[static_cast<std::size_t>(row) + 1];
    if (end > begin && m_text[end - 1] == '\n')
        --end;
    return QString::fromLatin1(m_text.data() + begin, static_cast<qsizetype>(end - begin));
}

QVariant TicketLines::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid())
        return {};
    return line(index.row());
}

TicketListView::TicketListView(QWidget* parent) : QListView(parent)
{
    setModel(&m_lines);
    setUniformItemSizes(true); // every line is as high as the first: nothing is measured ahead
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setWordWrap(false);
}

void TicketListView::setText(std::string text)
{
    m_lines.setText(std::move(text));
    doItemsLayout(); // the scroll range is right at once, so a kept first line can be restored
}

int TicketListView::firstLine() const
{
    return verticalScrollBar()->value();
}

void TicketListView::setFirstLine(int line)
{
    verticalScrollBar()->setValue(line);
}

QString TicketListView::markedText() const
{
    QList<int> rows;
    for (const QModelIndex& index : selectionModel()->selectedIndexes())
        rows.append(index.row());
    std::sort(rows.begin(), rows.end());
    QString text;
    for (int row : rows)
        text += m_lines.line(row) + QLatin1Char('\n');
    return text;
}

void TicketListView::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Copy)) {
        if (const QString marked = markedText(); !marked.isEmpty())
            QApplication::clipboard()->setText(marked);
        event->accept();
        return;
    }
    QListView::keyPressEvent(event);
}

} // namespace karvo::play::ui
