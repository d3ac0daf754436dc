#pragma once

#include <QCursor>
#include <QHash>
#include <functional>

namespace karvo::platform {

// The wait pointer for as long as the object lives.
class WaitPointer
{
  public:
    WaitPointer();
    ~WaitPointer();
    WaitPointer(const WaitPointer&) = delete;
    WaitPointer& operator=(const WaitPointer&) = delete;
};

// Pointers loaded once by id (from the companion library) and kept for the window's lifetime.
class PointerSet
{
  public:
    using Loader = std::function<QCursor(int id)>;
    PointerSet() = default;
    PointerSet(std::initializer_list<int> ids, const Loader& load);

    bool contains(int id) const { return m_pointers.contains(id); }
    // The pointer of the id, or the arrow when it was not loaded.
    QCursor pointer(int id) const { return m_pointers.value(id, QCursor(Qt::ArrowCursor)); }

  private:
    QHash<int, QCursor> m_pointers;
};

} // namespace karvo::platform
