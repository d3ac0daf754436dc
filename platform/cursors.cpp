/*
 * WaitPointer pushes onto Qt's stack of override cursors and pops it again, so nested ones unwind
 * in turn; PointerSet loads its pointers on construction.
 */
#include "cursors.h"

#include <QApplication>

namespace karvo::platform {

WaitPointer::WaitPointer()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

WaitPointer::~WaitPointer()
{
    QApplication::restoreOverrideCursor();
}

PointerSet::PointerSet(std::initializer_list<int> ids, const Loader& load)
{
    for (int id : ids)
        m_pointers.insert(id, load(id));
}

} // namespace karvo::platform
