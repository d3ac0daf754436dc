// make_manual: joins the help pages into one document, the user's manual that can be read in any web
// browser without the program.
//   make_manual <help folder> <out file>
// The help index comes first and serves as the table of contents; then every page the index links to, in
// the index's order; then any page the index does not name, by its panel number. Links between pages
// become links inside the document; the style sheet is taken in.

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr const char* kIndexPage = "panel-2950.html";

bool readText(const fs::path& path, std::string& text)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
    return true;
}

std::string anchorOf(const std::string& pageName)
{
    return pageName.substr(0, pageName.size() - std::string(".html").size());
}

// The short names the help bundle gives some pages ("index.html" for the index page, ...).
std::map<std::string, std::string> aliasesIn(const std::string& bundle)
{
    std::map<std::string, std::string> aliases;
    const std::regex entry(R"re(<file\s+alias="([^"]+)"\s*>\s*([^<\s]+)\s*</file>)re");
    for (std::sregex_iterator it(bundle.begin(), bundle.end(), entry), end; it != end; ++it)
        aliases[(*it)[1]] = (*it)[2];
    return aliases;
}

// The body of a page without its navigation line, with links to pages turned into links to sections.
std::string sectionBody(const std::string& page, const std::map<std::string, std::string>& aliases,
                        const std::set<std::string>& pages)
{
    const auto open = page.find("<body>");
    const auto close = page.rfind("</body>");
    std::string body = open == std::string::npos || close == std::string::npos || close < open
                           ? page
                           : page.substr(open + 6, close - open - 6);
    body = std::regex_replace(body, std::regex(R"re(<p class="nav">[\s\S]*?</p>)re"), "");
    body = std::regex_replace(body, std::regex(R"re(<hr\s*/?>)re"), "");

    const std::regex link(R"re(href="([^"#:]+\.html)(#[^"]*)?")re");
    std::string out;
    auto last = body.cbegin();
    for (std::sregex_iterator it(body.begin(), body.end(), link), end; it != end; ++it) {
        out.append(last, (*it)[0].first);
        std::string target = (*it)[1];
        if (auto alias = aliases.find(target); alias != aliases.end())
            target = alias->second;
        if (pages.count(target) != 0)
            out += "href=\"#" + anchorOf(target) + "\"";
        else
            out += (*it)[0].str();
        last = (*it)[0].second;
    }
    out.append(last, body.cend());
    return out;
}

int panelNumber(const std::string& name)
{
    return std::atoi(name.c_str() + std::string("panel-").size());
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_manual <help folder> <out file>\n");
        return 2;
    }
    const fs::path folder = argv[1];
    std::set<std::string> pages;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("panel-") && name.ends_with(".html"))
            pages.insert(name);
    }
    std::string index;
    if (error || pages.count(kIndexPage) == 0 || !readText(folder / kIndexPage, index)) {
        std::fprintf(stderr, "make_manual: no help index in %s\n", argv[1]);
        return 1;
    }
    std::string bundle;
    readText(folder / "help.qrc", bundle);
    const auto aliases = aliasesIn(bundle);
    std::string style;
    readText(folder / "help.css", style);

    std::vector<std::string> order{kIndexPage};
    const std::regex link(R"re(href="(panel-\d+\.html))re");
    for (std::sregex_iterator it(index.begin(), index.end(), link), end; it != end; ++it) {
        const std::string name = (*it)[1];
        if (pages.count(name) != 0 && std::find(order.begin(), order.end(), name) == order.end())
            order.push_back(name);
    }
    std::vector<std::string> rest;
    for (const std::string& name : pages) {
        if (std::find(order.begin(), order.end(), name) == order.end())
            rest.push_back(name);
    }
    std::sort(rest.begin(), rest.end(),
              [](const std::string& a, const std::string& b) { return panelNumber(a) < panelNumber(b); });
    order.insert(order.end(), rest.begin(), rest.end());

    std::ostringstream out;
    out << "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>KARVO User's Manual</title>\n"
        << "<style>\n"
        << style
        << "section { border-bottom: 1px solid #c9cfd4; padding-bottom: 12px; margin-bottom: 12px; }\n"
        << "body { max-width: 60em; margin-left: auto; margin-right: auto; padding: 0 1em; }\n"
        << "</style>\n</head>\n<body>\n";
    for (const std::string& name : order) {
        std::string page;
        if (!readText(folder / name, page)) {
            std::fprintf(stderr, "make_manual: cannot read %s\n", name.c_str());
            return 1;
        }
        out << "<section id=\"" << anchorOf(name) << "\">\n"
            << sectionBody(page, aliases, pages) << "</section>\n";
    }
    out << "</body>\n</html>\n";

    const std::string text = out.str();
    const fs::path target = argv[2];
    const fs::path temporary = target.string() + ".part";
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file << text;
        if (!file.flush()) {
            std::fprintf(stderr, "make_manual: cannot write %s\n", argv[2]);
            return 1;
        }
    }
    fs::rename(temporary, target, error);
    if (error) {
        std::fprintf(stderr, "make_manual: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
