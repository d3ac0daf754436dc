#include "comment_field.h"

#include <QTextCursor>
#include <QTextDocument>

namespace karvo::play::ui {

CommentField::CommentField(QWidget* parent) : QPlainTextEdit(parent)
{
    connect(document(), &QTextDocument::contentsChange, this, &CommentField::contentsChanged);
}

int CommentField::storedSize(const QString& text)
{
    // Each line end takes two bytes (CR LF) in the file.
    return static_cast<int>(text.toUtf8().size() + text.count(QLatin1Char('\n')));
}

void CommentField::contentsChanged(int position, int /*removed*/, int added)
{
    if (m_trimming || added <= 0)
        return;
    const QString text = toPlainText();
    int excess = storedSize(text) - kLimitBytes;
    if (excess <= 0)
        return;
    // Take back the end of what was just added, whole characters only, until the text fits.
    const QString addedText = text.mid(position, added);
    qsizetype keep = addedText.size();
    while (keep > 0 && excess > 0) {
        const qsizetype step =
            keep >= 2 && addedText[keep - 1].isLowSurrogate() && addedText[keep - 2].isHighSurrogate() ? 2
                                                                                                       : 1;
        excess -= storedSize(addedText.mid(keep - step, step));
        keep -= step;
    }
    m_trimming = true;
    QTextCursor cursor(document());
    cursor.setPosition(position + static_cast<int>(keep));
    cursor.setPosition(position + static_cast<int>(addedText.size()), QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    m_trimming = false;
}

} // namespace karvo::play::ui
