// Build-time tool: turns the translation files i18n/lang/<code>.txt into one
// C++ source per language plus an index, so the game never reads them at run
// time. Usage: i18n_gen OUTDIR FILE...
// A data line is key<TAB>text; empty lines and lines starting with # are
// skipped. Rows are sorted by key; checking the texts is the validator's job.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Row {
    std::string key;
    std::string text;
};

std::string codeOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    size_t dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

bool validCode(const std::string& code) {
    if (code.empty()) return false;
    for (char c : code)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_')) return false;
    return true;
}

// A C string literal; control bytes stay (as octal) so the validator sees them.
std::string literal(const std::string& s) {
    std::string out = "\"";
    for (unsigned char c : s) {
        if (c == '\\' || c == '"') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20 || c == 0x7F) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\%03o", c);
            out += buf;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

bool readRows(const std::string& path, std::vector<Row>& rows) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::cerr << path << ": cannot read\n";
        return false;
    }
    std::string line;
    int n = 0;
    while (std::getline(in, line)) {
        ++n;
        if (line.empty() || line[0] == '#') continue;
        size_t tab = line.find('\t');
        if (tab == std::string::npos || tab == 0) {
            std::cerr << path << ":" << n << ": expected key<TAB>text\n";
            return false;
        }
        rows.push_back({line.substr(0, tab), line.substr(tab + 1)});
    }
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.key < b.key; });
    return true;
}

// Writes only when the content changed, so an unchanged language is not recompiled.
bool writeIfChanged(const std::string& path, const std::string& content) {
    std::ifstream old(path, std::ios::binary);
    if (old) {
        std::stringstream ss;
        ss << old.rdbuf();
        if (ss.str() == content) return true;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
    return static_cast<bool>(out);
}

// One block of NUL-ended keys and texts, and the rows as offsets into it.
std::string languageSource(const std::string& code, const std::vector<Row>& rows) {
    std::string s = "// Generated from i18n/lang/" + code + ".txt; do not edit.\n#include \"i18n/i18n.h\"\n\n";
    s += "namespace i18n::data {\n\nextern const char b_" + code + "[];\nextern const Entry k_" + code +
         "[];\nextern const size_t n_" + code + ";\n";
    s += "const char b_" + code + "[] =\n";
    std::string offsets;
    size_t at = 0;
    for (const auto& r : rows) {
        const std::string key = literal(r.key), text = literal(r.text);
        // A NUL closes each string; it ends its literal, so no digit after it can join the escape.
        s += "    " + key.substr(0, key.size() - 1) + "\\0\" " + text.substr(0, text.size() - 1) + "\\0\"\n";
        offsets += "    {" + std::to_string(at) + ", " + std::to_string(at + r.key.size() + 1) + "},\n";
        at += r.key.size() + 1 + r.text.size() + 1;
    }
    if (rows.empty()) {
        s += "    \"\\0\"\n";
        offsets += "    {0, 0},\n";
    }
    s += "    ;\nconst Entry k_" + code + "[] = {\n" + offsets;
    s += "};\nconst size_t n_" + code + " = " + std::to_string(rows.size()) + ";\n\n}  // namespace i18n::data\n";
    return s;
}

std::string indexSource(const std::vector<std::string>& codes) {
    std::string s = "// Generated index of the built-in translation tables; do not edit.\n#include \"i18n/i18n.h\"\n\n";
    s += "namespace i18n::data {\n";
    for (const auto& c : codes)
        s += "extern const char b_" + c + "[];\nextern const Entry k_" + c + "[];\nextern const size_t n_" + c + ";\n";
    s += "}  // namespace i18n::data\n\nnamespace i18n {\n\nconst std::vector<LanguageTexts>& builtInTexts() {\n";
    s += "    static const std::vector<LanguageTexts> list = {\n";
    for (const auto& c : codes)
        s += "        {\"" + c + "\", data::b_" + c + ", data::k_" + c + ", data::n_" + c + "},\n";
    s += "    };\n    return list;\n}\n\n}  // namespace i18n\n";
    return s;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: i18n_gen OUTDIR FILE...\n";
        return 2;
    }
    const std::string outDir = argv[1];
    std::vector<std::string> codes;
    for (int i = 2; i < argc; ++i) {
        const std::string code = codeOf(argv[i]);
        if (!validCode(code)) {
            std::cerr << argv[i] << ": bad language code\n";
            return 1;
        }
        std::vector<Row> rows;
        if (!readRows(argv[i], rows)) return 1;
        if (!writeIfChanged(outDir + "/i18n_" + code + ".cpp", languageSource(code, rows))) return 1;
        codes.push_back(code);
    }
    std::sort(codes.begin(), codes.end());
    return writeIfChanged(outDir + "/i18n_index.cpp", indexSource(codes)) ? 0 : 1;
}
