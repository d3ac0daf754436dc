// make_manual: joins the help pages into one document, the user's manual that can be read in any web
// browser without the program.
//   make_manual <help folder> <out file>
// The help index comes first and serves as the table of contents; then every page the index links to, in
// the index's order; then any page the index does not name, by its panel number. Links between pages
// become links inside the document; the style sheet is taken in.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>
#include <QStringList>
#include <algorithm>
#include <cstdio>

namespace {

const QString kIndexPage = QStringLiteral("panel-2950.html");

QString readText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QString anchorOf(const QString& pageName)
{
    return pageName.chopped(5); // without ".html"
}

int panelNumber(const QString& name)
{
    return name.mid(6).chopped(5).toInt(); // "panel-" <number> ".html"
}

// The short names the help bundle gives some pages ("index.html" for the index page, ...).
QHash<QString, QString> aliasesIn(const QString& bundle)
{
    QHash<QString, QString> aliases;
    static const QRegularExpression entry(
        QStringLiteral(R"re(<file\s+alias="([^"]+)"\s*>\s*([^<\s]+)\s*</file>)re"));
    for (auto it = entry.globalMatch(bundle); it.hasNext();) {
        const auto match = it.next();
        aliases.insert(match.captured(1), match.captured(2));
    }
    return aliases;
}

// The body of a page without its navigation line, with links to pages turned into links to sections.
QString sectionBody(const QString& page, const QHash<QString, QString>& aliases, const QSet<QString>& pages)
{
    const qsizetype open = page.indexOf(QLatin1String("<body>"));
    const qsizetype close = page.lastIndexOf(QLatin1String("</body>"));
    QString body = open < 0 || close < open ? page : page.mid(open + 6, close - open - 6);
    static const QRegularExpression nav(QStringLiteral(R"re(<p class="nav">[\s\S]*?</p>)re"));
    static const QRegularExpression rule(QStringLiteral(R"re(<hr\s*/?>)re"));
    body.remove(nav);
    body.remove(rule);

    static const QRegularExpression link(QStringLiteral(R"re(href="([^"#:]+\.html)(#[^"]*)?")re"));
    QString out;
    qsizetype last = 0;
    for (auto it = link.globalMatch(body); it.hasNext();) {
        const auto match = it.next();
        out += body.mid(last, match.capturedStart() - last);
        const QString target = aliases.value(match.captured(1), match.captured(1));
        out +=
            pages.contains(target) ? QStringLiteral("href=\"#%1\"").arg(anchorOf(target)) : match.captured(0);
        last = match.capturedEnd();
    }
    out += body.mid(last);
    return out;
}

int fail(const QString& what)
{
    std::fprintf(stderr, "make_manual: %s\n", qPrintable(what));
    return 1;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: make_manual <help folder> <out file>\n");
        return 2;
    }
    const QDir folder(args[1]);
    const QStringList names = folder.entryList({QStringLiteral("panel-*.html")}, QDir::Files);
    const QSet<QString> pages(names.begin(), names.end());
    const QString index = readText(folder.filePath(kIndexPage));
    if (index.isEmpty())
        return fail("no help index in " + args[1]);
    const auto aliases = aliasesIn(readText(folder.filePath(QStringLiteral("help.qrc"))));

    QStringList order{kIndexPage};
    static const QRegularExpression link(QStringLiteral(R"re(href="(panel-\d+\.html))re"));
    for (auto it = link.globalMatch(index); it.hasNext();) {
        const QString name = it.next().captured(1);
        if (pages.contains(name) && !order.contains(name))
            order << name;
    }
    QStringList rest;
    for (const QString& name : names) {
        if (!order.contains(name))
            rest << name;
    }
    std::sort(rest.begin(), rest.end(),
              [](const QString& a, const QString& b) { return panelNumber(a) < panelNumber(b); });
    order += rest;

    QString out = QStringLiteral("<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n"
                                 "<title>KARVO User's Manual</title>\n<style>\n");
    out += readText(folder.filePath(QStringLiteral("help.css")));
    out += QStringLiteral(
        "section { border-bottom: 1px solid #c9cfd4; padding-bottom: 12px; margin-bottom: 12px; }\n"
        "body { max-width: 60em; margin-left: auto; margin-right: auto; padding: 0 1em; }\n"
        "</style>\n</head>\n<body>\n");
    for (const QString& name : order) {
        const QString page = readText(folder.filePath(name));
        if (page.isEmpty())
            return fail("cannot read " + name);
        out += QStringLiteral("<section id=\"%1\">\n").arg(anchorOf(name)) +
               sectionBody(page, aliases, pages) + QStringLiteral("</section>\n");
    }
    out += QStringLiteral("</body>\n</html>\n");

    QSaveFile file(args[2]);
    if (!file.open(QIODevice::WriteOnly) || file.write(out.toUtf8()) < 0 || !file.commit())
        return fail("cannot write " + args[2]);
    return 0;
}
