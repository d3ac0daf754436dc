// Renders one help page the way the help window shows it, into a PNG, to look at pages while writing them.
// Usage: help_render <PMKARVO.HLP> <page, e.g. panel-2230.html> <out.png> [width height]
#include <QApplication>
#include <QPixmap>
#include <QResource>
#include <QTextBrowser>
#include <QUrl>
#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4) {
        std::fprintf(stderr, "usage: help_render <PMKARVO.HLP> <page> <out.png> [width height]\n");
        return 2;
    }
    if (!QResource::registerResource(args[1])) {
        std::fprintf(stderr, "cannot register %s\n", qPrintable(args[1]));
        return 1;
    }
    QTextBrowser browser;
    browser.resize(args.size() > 5 ? args[4].toInt() : 640, args.size() > 5 ? args[5].toInt() : 900);
    browser.setSource(QUrl(QStringLiteral("qrc:/help/") + args[2]));
    browser.show();
    return browser.grab().save(args[3]) ? 0 : 1;
}
