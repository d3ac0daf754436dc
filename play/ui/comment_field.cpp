#include "comment_field.h"

#include <QKeyEvent>
#include <QTextCursor>
#include <QTextDocument>

namespace karvo::play::ui {

CommentField::CommentField(QWidget* parent) : QPlainTextEdit(parent)
{
    connect(document(), &QTextDocument::contentsChange, this, &CommentField::contentsChanged);
}

bool CommentField::event(QEvent* event)
{
    // Ctrl+Insert is the PlayBox's Manual Entry key; the field copies with Ctrl+C. The word deletions stay
    // the field's own: Ctrl+Delete is also the menu's Clear Tickets key, and a slip while typing must never
    // reach it.
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Insert && key->modifiers() == Qt::ControlModifier)
            return true; // left unaccepted, so the menu's key runs
        if (!isReadOnly() &&
            (key->matches(QKeySequence::DeleteEndOfWord) || key->matches(QKeySequence::DeleteStartOfWord))) {
            key->accept(); // the field takes the key press itself
            return true;
        }
    }
    return QPlainTextEdit::event(event);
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
