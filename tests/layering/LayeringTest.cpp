// The product tree's include rules: each library includes only libraries below it and only
// those its CMake line declares (DEPS, directly or through them), the local reward server and the
// client share nothing but the wire protocol, and no two folders include each other round a
// circle.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Client layers, lowest first. A file may include its own layer and those below.
enum Rank : int { Engine, Foundation, Platform, Core, Rewards, Extends, SdkList, Game, Tools, Host };

struct Layer {
    enum Kind { Client, Protocol, Server } kind = Client;
    int rank = 0;
};

const std::vector<std::string> kProductRoots = {"engine", "foundation", "protocol", "sdk",
                                                "game",   "tools",      "host",     "server"};

bool StartsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

// Where a path (relative to the project root, '/'-separated) sits; nullopt outside the product.
std::optional<Layer> LayerOf(const std::string& path) {
    // A feature's server routes live in its folder but are server code.
    if (StartsWith(path, "server/") || (StartsWith(path, "sdk/") && path.find("/server/") != std::string::npos))
        return Layer{Layer::Server, 0};
    if (StartsWith(path, "protocol/")) return Layer{Layer::Protocol, 0};
    static const std::vector<std::pair<std::string, int>> prefixes = {
        {"engine/", Engine},        {"foundation/", Foundation}, {"sdk/platform/", Platform}, {"sdk/core/", Core},
        {"sdk/rewards/", Rewards},  {"sdk/extends/", Extends},   {"sdk/", SdkList},           {"game/", Game},
        {"tools/", Tools},          {"host/", Host},
    };
    for (const auto& [prefix, rank] : prefixes)
        if (StartsWith(path, prefix)) return Layer{Layer::Client, rank};
    return std::nullopt;
}

// Why `from` may not include `to`; empty when it may.
std::string Refusal(const std::string& from, const std::string& to) {
    auto a = LayerOf(from);
    auto b = LayerOf(to);
    if (!a) return {};
    if (!b) return StartsWith(to, "tests/") ? "the product never includes tests" : std::string();
    if (a->kind == Layer::Protocol)
        return b->kind == Layer::Protocol ? std::string() : "the protocol library includes nothing of ours";
    if (a->kind == Layer::Server)
        return b->kind == Layer::Client ? "the reward server shares only the protocol with the client" : std::string();
    if (b->kind == Layer::Protocol) return {};
    // The desktop host starts the local reward server in-process; nothing else of the client
    // reaches it.
    if (b->kind == Layer::Server)
        return a->rank == Host ? std::string() : "the client shares only the protocol with the reward server";
    if (b->rank > a->rank) return "includes a layer above its own";
    return {};
}

struct Include {
    std::string from;
    std::string to;
};

std::vector<Include> ReadIncludes(const fs::path& root) {
    static const std::regex includeLine(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::vector<Include> includes;
    for (const auto& top : kProductRoots) {
        if (!fs::exists(root / top)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
            if (!entry.is_regular_file()) continue;
            auto ext = entry.path().extension();
            if (ext != ".h" && ext != ".cpp" && ext != ".hpp" && ext != ".inl") continue;
            std::string from = fs::relative(entry.path(), root).generic_string();
            std::ifstream in(entry.path());
            std::string line;
            std::smatch m;
            while (std::getline(in, line))
                if (std::regex_search(line, m, includeLine)) includes.push_back({from, m[1].str()});
        }
    }
    return includes;
}

std::string FolderOf(const std::string& path) {
    auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// Folder circles: each strongly connected group of two or more folders, as a sorted list.
std::vector<std::vector<std::string>> FolderCircles(const std::vector<Include>& includes) {
    std::map<std::string, std::set<std::string>> edges;
    for (const auto& inc : includes) {
        if (!LayerOf(inc.to)) continue;
        std::string a = FolderOf(inc.from), b = FolderOf(inc.to);
        if (a != b) edges[a].insert(b);
    }
    std::map<std::string, int> index, low;
    std::set<std::string> onStack;
    std::vector<std::string> stack;
    std::vector<std::vector<std::string>> circles;
    int counter = 0;
    std::function<void(const std::string&)> visit = [&](const std::string& v) {
        index[v] = low[v] = counter++;
        stack.push_back(v);
        onStack.insert(v);
        for (const auto& w : edges[v]) {
            if (!index.count(w)) {
                visit(w);
                low[v] = std::min(low[v], low[w]);
            } else if (onStack.count(w)) {
                low[v] = std::min(low[v], index[w]);
            }
        }
        if (low[v] != index[v]) return;
        std::vector<std::string> group;
        std::string w;
        do {
            w = stack.back();
            stack.pop_back();
            onStack.erase(w);
            group.push_back(w);
        } while (w != v);
        if (group.size() > 1) {
            std::sort(group.begin(), group.end());
            circles.push_back(group);
        }
    };
    std::vector<std::string> folders;
    for (const auto& [folder, _] : edges) folders.push_back(folder);
    for (const auto& folder : folders)
        if (!index.count(folder)) visit(folder);
    return circles;
}

// ---- declared dependencies ----

// The libraries of the tree as their CMake lines declare them: bp_library(<target> <folder> DEPS
// ...) and a feature folder's bp_feature(<target> DEPS ...), with the link lists the build makes
// from the feature folders (sdk_rewards, sdk_extends, sdk_features).
struct Libraries {
    std::map<std::string, std::string> folderToTarget;
    std::map<std::string, std::set<std::string>> deps;

    // The library a path belongs to: its folder's, else the nearest enclosing folder's.
    std::string TargetOf(const std::string& path) const {
        for (std::string folder = FolderOf(path); !folder.empty(); folder = FolderOf(folder)) {
            auto it = folderToTarget.find(folder);
            if (it != folderToTarget.end()) return it->second;
        }
        return {};
    }

    // Whether `from` links `to`, directly or through what it links.
    bool Reaches(const std::string& from, const std::string& to) const {
        std::set<std::string> seen;
        std::vector<std::string> todo = {from};
        while (!todo.empty()) {
            std::string t = todo.back();
            todo.pop_back();
            if (t == to) return true;
            if (!seen.insert(t).second) continue;
            if (auto it = deps.find(t); it != deps.end()) todo.insert(todo.end(), it->second.begin(), it->second.end());
        }
        return false;
    }
};

std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

Libraries ReadLibraries(const fs::path& root) {
    static const std::regex call(R"re(\b(bp_library|bp_feature)\s*\(([^)]*)\))re");
    Libraries libs;
    for (const auto& top : kProductRoots) {
        if (!fs::exists(root / top)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
            if (!entry.is_regular_file() || entry.path().filename() != "CMakeLists.txt") continue;
            std::ifstream in(entry.path());
            std::stringstream text;
            for (std::string line; std::getline(in, line);) text << line.substr(0, line.find('#')) << "\n";
            std::string body = text.str();
            std::string here = fs::relative(entry.path().parent_path(), root).generic_string();
            for (auto it = std::sregex_iterator(body.begin(), body.end(), call); it != std::sregex_iterator(); ++it) {
                auto words = Words((*it)[2].str());
                if (words.empty()) continue;
                bool feature = (*it)[1] == "bp_feature";
                std::string target = words[0];
                std::string folder = feature ? here : (words.size() > 1 ? words[1] : std::string());
                libs.folderToTarget[folder] = target;
                auto& deps = libs.deps[target];
                bool inDeps = false;
                for (const auto& w : words) {
                    if (w == "DEPS") inDeps = true;
                    else if (w == "EXCLUDE" || w == "FEATURE" || w == "SERVER") inDeps = false;
                    else if (inDeps) deps.insert(w);
                }
                if (feature) {
                    bool extends = StartsWith(folder, "sdk/extends/");
                    libs.deps[extends ? "sdk_extends" : "sdk_rewards"].insert(target);
                }
            }
        }
    }
    if (libs.deps.count("sdk_rewards") || libs.deps.count("sdk_extends")) {
        libs.folderToTarget["sdk"] = "sdk_features";
        libs.deps["sdk_features"] = {"sdk_rewards", "sdk_extends"};
    }
    return libs;
}

// Why `from` may not include `to` by the declared dependencies; empty when it may. The server's
// code and the protocol are left to the layer rule, and so is the desktop host, which links every
// layer it starts.
std::string Undeclared(const Libraries& libs, const std::string& from, const std::string& to) {
    auto a = LayerOf(from);
    auto b = LayerOf(to);
    if (!a || !b || a->kind != Layer::Client || b->kind != Layer::Client || a->rank == Host) return {};
    std::string source = libs.TargetOf(from), target = libs.TargetOf(to);
    if (source.empty() || target.empty() || source == target || libs.Reaches(source, target)) return {};
    return source + " does not declare " + target + " in its DEPS";
}

std::vector<std::string> Violations(const fs::path& root) {
    std::vector<std::string> found;
    auto includes = ReadIncludes(root);
    Libraries libs = ReadLibraries(root);
    for (const auto& inc : includes) {
        if (auto why = Refusal(inc.from, inc.to); !why.empty())
            found.push_back(inc.from + " includes " + inc.to + ": " + why);
        else if (auto undeclared = Undeclared(libs, inc.from, inc.to); !undeclared.empty())
            found.push_back(inc.from + " includes " + inc.to + ": " + undeclared);
    }
    for (const auto& circle : FolderCircles(includes)) {
        std::string line = "folders include each other round a circle:";
        for (const auto& folder : circle) line += " " + folder;
        found.push_back(line);
    }
    return found;
}

std::string Join(const std::vector<std::string>& lines) {
    std::ostringstream out;
    for (const auto& line : lines) out << "  " << line << "\n";
    return out.str();
}

TEST(LayeringTest, TheProductTreeKeepsItsIncludeRules) {
    auto found = Violations(BALLPOP_SOURCE_DIR);
    EXPECT_TRUE(found.empty()) << "include rules broken:\n" << Join(found);
}

// A small tree on disk, to show that the check sees what it must.
class PlantedTreeTest : public ::testing::Test {
protected:
    PlantedTreeTest() {
        root = fs::temp_directory_path() / ("layering-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                            "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
    }
    ~PlantedTreeTest() override { fs::remove_all(root); }

    void Write(const std::string& path, const std::string& text) {
        fs::create_directories((root / path).parent_path());
        std::ofstream(root / path) << text;
    }

    fs::path root;
};

TEST_F(PlantedTreeTest, EachPlantedBadIncludeIsReported) {
    struct Case {
        std::string file, include;
        bool refused;
    };
    const std::vector<Case> cases = {
        {"sdk/core/pages/A.cpp", "game/PanelGame.h", true},            // upwards
        {"sdk/platform/B.cpp", "sdk/core/startup/FrameConst.h", true},  // bridge into the core
        {"engine/core/C.cpp", "foundation/SdkUtil.h", true},
        {"sdk/rewards/ads/D.cpp", "sdk/extends/score/UserScoreInfo.h", true},
        {"server/E.cpp", "foundation/SdkUtil.h", true},                     // server into the client
        {"sdk/rewards/ads/server/F.cpp", "sdk/rewards/ads/AdModel.h", true},  // a route module too
        {"foundation/G.cpp", "server/Protocol.h", true},                    // client into the server
        {"protocol/H.h", "engine/core/Log.h", true},
        {"game/I.cpp", "tests/support/EngineTest.h", true},
        {"game/J.cpp", "sdk/core/pages/SDKUIManager.h", false},  // downwards is fine
        {"host/K.cpp", "server/RewardServer.h", false},          // the app embeds the server
        {"server/L.cpp", "protocol/Wire.h", false},
        {"sdk/rewards/ads/server/M.cpp", "server/RouteTable.h", false},
        {"foundation/N.cpp", "protocol/Wire.h", false},
    };
    for (const auto& c : cases) {
        fs::remove_all(root);
        Write(c.file, "#include \"" + c.include + "\"\n");
        auto found = Violations(root);
        EXPECT_EQ(!found.empty(), c.refused) << c.file << " -> " << c.include << "\n" << Join(found);
    }
}

TEST_F(PlantedTreeTest, AnIncludeOfALibraryNotDeclaredInTheDepsIsReported) {
    Write("sdk/CMakeLists.txt",
          "bp_library(sdk_core sdk/core DEPS foundation)\n"
          "# a comment naming bp_library(x y DEPS z) is no library\n");
    Write("sdk/rewards/coins/CMakeLists.txt", "bp_feature(sdk_rewards_coins DEPS sdk_core)\n");
    Write("sdk/rewards/claims/CMakeLists.txt", "bp_feature(sdk_rewards_claims DEPS sdk_rewards_coins\n  FEATURE X)\n");
    Write("sdk/rewards/withdraw/CMakeLists.txt", "bp_feature(sdk_rewards_withdraw DEPS sdk_core SERVER Y)\n");
    Write("foundation/CMakeLists.txt", "bp_library(foundation foundation DEPS engine_core)\n");
    struct Case {
        std::string file, include;
        bool refused;
    };
    const std::vector<Case> cases = {
        {"sdk/rewards/claims/A.cpp", "sdk/rewards/withdraw/W.h", true},   // a sibling not declared
        {"sdk/rewards/claims/B.cpp", "sdk/rewards/coins/C.h", false},     // declared
        {"sdk/rewards/claims/C.cpp", "sdk/core/pages/P.h", false},        // through coins
        {"sdk/rewards/claims/D.cpp", "foundation/F.h", false},            // through coins and the core
        {"sdk/rewards/coins/E.cpp", "sdk/rewards/claims/Cl.h", true},     // the other way round
        {"sdk/F.cpp", "sdk/rewards/withdraw/W.h", false},                 // the feature list links all
        {"sdk/rewards/claims/server/G.cpp", "server/RouteTable.h", false},  // server code: layers only
    };
    for (const auto& c : cases) {
        for (const auto& other : cases) fs::remove(root / other.file);
        Write(c.file, "#include \"" + c.include + "\"\n");
        auto found = Violations(root);
        EXPECT_EQ(!found.empty(), c.refused) << c.file << " -> " << c.include << "\n" << Join(found);
    }
}

TEST_F(PlantedTreeTest, AFolderCircleIsReportedWithItsFolders) {
    Write("sdk/core/pages/A.h", "#include \"sdk/core/startup/B.h\"\n");
    Write("sdk/core/startup/B.cpp", "#include \"sdk/core/pages/A.h\"\n");
    auto found = Violations(root);
    ASSERT_EQ(found.size(), 1u) << Join(found);
    EXPECT_NE(found[0].find("sdk/core/pages sdk/core/startup"), std::string::npos) << found[0];

    // One way only is no circle.
    fs::remove(root / "sdk/core/startup/B.cpp");
    EXPECT_TRUE(Violations(root).empty());
}

}  // namespace
