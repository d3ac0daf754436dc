// Compiled with the model library's settings only: it must not find any Qt header.
#include <QString>

int qtProbe()
{
    return QString().size();
}
