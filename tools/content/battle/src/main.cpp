// kelvarin_battledata: turns the battle sources into the battle's tables of
// Res/, or only checks them.
//
//   kelvarin_battledata <sources> <res> [--periods DIR] [--arrive FILE]
//                       [--depfile FILE --stamp FILE] [--check] [--strict]
//
// <sources> is tools/content/battle, <res> the Res/ folder to write.
// --periods: the period folders with generals.txt (default <sources>/../periods).
// --arrive: the city links (default <res>/arrive.sdt); without them the
//           approaches follow geography alone.
// --check: build and check, write nothing. --strict: warnings fail too.
// --depfile/--stamp: for the build, list every input read and touch the stamp.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "battle_data.h"

namespace {

struct Options {
    std::string sources, res, periods, arrive, depfile, stamp;
    bool check = false;
    bool strict = false;
};

bool ParseOptions(int argc, char** argv, Options& o) {
    std::vector<std::string> plain;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        if (a == "--check")
            o.check = true;
        else if (a == "--strict")
            o.strict = true;
        else if (a == "--periods") {
            if (!value(o.periods)) return false;
        } else if (a == "--arrive") {
            if (!value(o.arrive)) return false;
        } else if (a == "--depfile") {
            if (!value(o.depfile)) return false;
        } else if (a == "--stamp") {
            if (!value(o.stamp)) return false;
        } else if (!a.empty() && a[0] == '-')
            return false;
        else
            plain.push_back(a);
    }
    if (plain.size() != 2) return false;
    o.sources = plain[0];
    o.res = plain[1];
    if (o.periods.empty()) o.periods = o.sources + "/../periods";
    if (o.arrive.empty()) o.arrive = o.res + "/arrive.sdt";
    return true;
}

std::string DepPath(const std::string& p) {
    std::string out;
    for (char c : std::filesystem::absolute(p).lexically_normal().string()) {
        if (c == ' ') out += '\\';
        out += c;
    }
    return out;
}

bool WriteDepfile(const Options& o, const std::vector<std::string>& inputs) {
    std::ofstream out(o.depfile, std::ios::trunc);
    out << DepPath(o.stamp) << ":";
    for (const std::string& in : inputs) out << " \\\n  " << DepPath(in);
    out << "\n";
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!ParseOptions(argc, argv, o)) {
        std::cerr << "usage: kelvarin_battledata <sources> <res> [--periods DIR] [--arrive FILE] "
                     "[--depfile FILE --stamp FILE] [--check] [--strict]\n";
        return 2;
    }
    battle::Diagnostics diag;
    const battle::Sources sources = battle::ReadSources(o.sources, diag);
    battle::BuildInputs inputs;
    inputs.links = battle::ReadLinks(o.arrive, diag);
    if (!inputs.links.present) diag.Warning(o.arrive, 0, "no city links yet: the approaches follow geography alone");
    std::vector<std::string> read;
    for (const std::string& name : battle::SourceFileNames()) read.push_back(o.sources + "/" + name);
    read.push_back(o.arrive);
    for (int p = 0; p < battle::kPeriods; ++p) {
        const std::string path = o.periods + "/" + std::to_string(p + 1) + "/generals.txt";
        inputs.generals[p] = battle::ReadGenerals(path);
        read.push_back(path);
    }
    battle::Tables tables;
    if (!diag.HasErrors()) {
        tables = battle::BuildTables(sources, inputs, diag);
        if (!diag.HasErrors()) battle::CheckTables(tables, inputs.links, diag);
    }
    for (const std::string& w : diag.Warnings()) std::cerr << w << "\n";
    for (const std::string& e : diag.Errors()) std::cerr << e << "\n";
    if (diag.HasErrors() || (o.strict && !diag.Warnings().empty())) return 1;
    if (o.check) return 0;

    if (!battle::WriteFiles(battle::RenderFiles(tables), o.res, diag)) {
        for (const std::string& e : diag.Errors()) std::cerr << e << "\n";
        return 1;
    }
    if (!o.depfile.empty() && !WriteDepfile(o, read)) {
        std::cerr << o.depfile << ": cannot write the file\n";
        return 1;
    }
    if (!o.stamp.empty()) {
        std::ofstream stamp(o.stamp, std::ios::trunc);
        stamp << "battle tables written\n";
    }
    return 0;
}
