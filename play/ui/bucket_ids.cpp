#include "bucket_ids.h"

#include <QHash>

namespace karvo::play::ui {

int bucketMenuCommand(int id)
{
    using namespace bucket;
    switch (id) {
    case EmptyButton:
        return Empty;
    case FillButton:
        return Fill;
    case AppendButton:
        return Append;
    case RemoveButton:
        return Remove;
    case RandomButton:
        return Random;
    case CopyButton:
        return Copy;
    case QuitButton:
        return Quit;
    default:
        return id;
    }
}

const QList<platform::MenuEntry>& bucketMenu()
{
    using namespace bucket;
    using E = platform::MenuEntry;
    static const QList<platform::MenuEntry> menu = {
        {E::Submenu, Menu, "~Bucket"},
        {E::Item, Empty, "~Empty\tCtrl+E", "Ctrl+E"},
        {E::Item, Fill, "~Fill\tCtrl+F", "Ctrl+F"},
        {E::Item, Append, "~Append Number\tCtrl+S", "Ctrl+S"},
        {E::Item, Remove, "Remo~ve Number\tCtrl+V", "Ctrl+V"},
        {E::Item, Random, "~Random Add\tCtrl+R", "Ctrl+R"},
        {E::Item, Copy, "~Copy\tCtrl+C", "Ctrl+C"},
        {E::Item, Quit, "~Quit\tCtrl+Q", "Ctrl+Q"},
        {E::End},
    };
    return menu;
}

QString bucketHint(int controlId, bool restrict)
{
    using namespace bucket;
    switch (controlId) {
    case CageSpin:
    case CageLabel:
        return QStringLiteral("The Bucket Cage Number");
    case TotalField:
        return QStringLiteral("Total Numbers Currently in Bucket");
    case PoolView:
        return QStringLiteral("Contents of The Bucket");
    case NumberSpin:
    case NumberLabel:
        return QStringLiteral("Number to be Appended to or Removed from the Bucket Cage");
    case RandomSpin:
    case RandomLabel:
        return QStringLiteral("Total of Random Numbers to be Appended to the Bucket Cage");
    case RestrictBox:
        return restrict
                   ? QStringLiteral("Restrict the Total Numbers Appended to the Total Shown in the Random "
                                    "Spin Button Object when Random is Selected")
                   : QStringLiteral("Append the Total Numbers Shown in the Random Spin Button Object when "
                                    "Random is Selected");
    case AppendButton:
        return QStringLiteral("Append the Number in the Number Spin Button to the Selected Bucket Cage");
    case RemoveButton:
        return QStringLiteral("Remove the Number in the Number Spin Button from the Selected Bucket Cage");
    case RandomButton:
        return restrict
                   ? QStringLiteral("Execute the Random Operation and Restrict the Total to the Value in the "
                                    "Random Spin Button Object")
                   : QStringLiteral("Execute the Random Operation and Append the Total Numbers Shown in the "
                                    "Random Spin Button Object up to the Maximum for the Game");
    case EmptyButton:
        return QStringLiteral("Empty the Selected Bucket Cage");
    case FillButton:
        return QStringLiteral("Fill the Selected Bucket Cage");
    case CopyButton:
        return QStringLiteral("Copy the Marked Text in the Bucket Cage to Clipboard");
    case QuitButton:
        return QStringLiteral("Close the Bucket Window");
    case HelpButton:
        return QStringLiteral("Get Extended Help for the Bucket");
    default:
        return kBucketDefaultHint;
    }
}

int bucketFocusPanel(int controlId)
{
    static const QHash<int, int> panels = {{354, 3102}, {378, 3103}, {355, 3104}, {345, 3105}, {352, 3108},
                                           {231, 3110}, {363, 3046}, {364, 3048}, {365, 3050}, {344, 3051},
                                           {366, 3052}, {376, 3054}, {367, 3056}};
    return panels.value(controlId, kBucketExtendedPanel);
}

int bucketItemPanel(int itemId)
{
    static const QHash<int, int> panels = {{5038, 3042}, {5050, 3046}, {5040, 3048}, {5054, 3050},
                                           {5055, 3051}, {5056, 3052}, {5046, 3054}, {5052, 3056}};
    return panels.value(itemId, 0);
}

} // namespace karvo::play::ui
