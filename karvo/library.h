#pragma once

// The resources of the companion library: images, pointers and dialog templates, each found by its id.

#include <QCursor>
#include <QIcon>
#include <QPixmap>
#include <QSize>

class QUiLoader;
class QWidget;

#define KARVO_LIBRARY_EXPORT __attribute__((visibility("default")))

namespace karvo::library {

// Registers the library's resources. Safe to call more than once; false when the images are missing.
KARVO_LIBRARY_EXPORT bool initialize();

// True when the library holds an image of this id.
KARVO_LIBRARY_EXPORT bool hasImage(int id);

// The image as an icon that renders crisply at any size; a null icon when there is no such image.
KARVO_LIBRARY_EXPORT QIcon icon(int id);

// The image drawn to fill exactly `size` (device-independent pixels) at the screen's pixel ratio.
KARVO_LIBRARY_EXPORT QPixmap pixmap(int id, QSize size);

// The image as a 32 x 32 mouse pointer. Arrow pointers take their hot spot at the arrow's tip, other
// images at their centre. The default arrow when there is no such image.
KARVO_LIBRARY_EXPORT QCursor pointer(int id);

// Loads dialog template `id` through the caller's loader, so that the caller's own widget classes are
// created for promoted controls. Null when the library has no such template or it cannot be read.
KARVO_LIBRARY_EXPORT QWidget* loadTemplate(int id, QUiLoader& loader, QWidget* parent);

} // namespace karvo::library
