// tessellune-tool piece-mesh: runs the built tool and reads what it prints.
#include "puzzle/PieceMeshBuilder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A status of -1 means the tool did not end with a normal exit, for instance because a signal
// stopped it.
struct ToolRun {
    int status = -1;
    std::string out;
    std::string err;
};

// A file that cannot be opened reads as empty text, so a check for empty output does not prove
// that the file was there.
std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

/// Runs the tool with fixed arguments (no shell quoting needed for them).
ToolRun RunTool(const std::string& args) {
    // The process id keeps test processes running side by side from overwriting each other's
    // output. Within one process the folder is reused, which works because runs follow one
    // another.
    const auto dir = std::filesystem::temp_directory_path() / ("piece-mesh-test-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const std::string command = std::string(TESSELLUNE_TOOL_PATH) + " " + args + " >" +
                                (dir / "out").string() + " 2>" + (dir / "err").string();
    const int raw = std::system(command.c_str());
    ToolRun run;
    // std::system returns a wait status, not the exit code, so it has to be unpacked before it can
    // be compared with 0 or 2.
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.out = ReadAll(dir / "out");
    run.err = ReadAll(dir / "err");
    // Both files have been read into the result by now, so the folder can go.
    std::filesystem::remove_all(dir);
    return run;
}

} // namespace

TEST(PieceMeshCommand, PrintsThePieceInBuildOrder) {
    // Left and top tabs, blanks below and on the right, on an inner cell of a 3 x 4 puzzle.
    const ToolRun run = RunTool("piece-mesh --connector Circle --size 3x4 --cell 1,2 --connectors 1001");
    // Stops before the parse below, which would throw on the output of a failed run and hide the
    // tool's own message.
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(run.err.empty());
    const auto json = nlohmann::json::parse(run.out);

    PieceMeshInput in;
    in.connectorType = PuzzlePieceConnectorType::Circle;
    // The same connectors as the argument 1001, one flag per digit.
    in.connectors = {true, false, false, true};
    in.positionInImage = {1, 2};
    in.puzzleSize = {3, 4};
    // The expected mesh comes from the same builder class, so the comparison checks how the tool
    // passes its arguments on and prints the result. The bounds at the end check the shape on its
    // own.
    PieceMeshBuilder expected;
    expected.Build(in);

    ASSERT_EQ(json.at("vertices").size(), expected.vertices.size());
    ASSERT_EQ(json.at("uvs").size(), expected.UVs.size());
    for (std::size_t i = 0; i < expected.vertices.size(); ++i) {
        const auto& v = json["vertices"][i];
        ASSERT_EQ(v.size(), 3u);
        // Shortest round-trip text reads back as the same float.
        EXPECT_EQ(v[0].get<float>(), expected.vertices[i].x) << i;
        EXPECT_EQ(v[1].get<float>(), expected.vertices[i].y) << i;
        EXPECT_EQ(v[2].get<float>(), 0.0f) << i;
        EXPECT_EQ(json["uvs"][i][0].get<float>(), expected.UVs[i].x) << i;
        EXPECT_EQ(json["uvs"][i][1].get<float>(), expected.UVs[i].y) << i;
    }
    // The order is compared too, not just the set of indexes, since each index refers to a
    // position in the vertex list.
    EXPECT_EQ(json.at("triangles").get<std::vector<int>>(), expected.triangles);
    // The flags read left, bottom, right, top: the left tab reaches below x = 0, the top one above 5.12.
    float minX = 0, maxY = 0;
    for (const auto& v : json["vertices"]) {
        minX = std::min(minX, v[0].get<float>());
        maxY = std::max(maxY, v[1].get<float>());
    }
    // A tab reaches 1.024 beyond the cell, a fifth of its 5.12 side: 0 - 1.024 on the left and
    // 5.12 + 1.024 = 6.144 at the top. Flags read in another order would move at least one of
    // these bounds.
    EXPECT_NEAR(minX, -1.024f, 1e-5f);
    EXPECT_NEAR(maxY, 6.144f, 1e-5f);
}

TEST(PieceMeshCommand, RotationTurnsTheVerticesAboutTheCellCentre) {
    const ToolRun run =
        RunTool("piece-mesh --connector NoConnector --size 2x2 --cell 0,0 --connectors 0000 --rotation 1");
    ASSERT_EQ(run.status, 0) << run.err;
    const auto json = nlohmann::json::parse(run.out);
    // The lower-left corner goes to the lower right; texture coordinates stay with their vertices.
    EXPECT_NEAR(json["vertices"][0][0].get<float>(), 5.12f, 1e-5f);
    // One turn is counterclockwise about the centre (2.56, 2.56): the corner (0, 0) lies at
    // (-2.56, -2.56) from it, turns to (2.56, -2.56) and so ends at (5.12, 0).
    EXPECT_NEAR(json["vertices"][0][1].get<float>(), 0.0f, 1e-5f);
    EXPECT_EQ(json["uvs"][0], nlohmann::json::parse("[0,0]"));
    // Without connectors the piece is a plain square of two triangles, and turning it leaves their
    // indexes unchanged.
    EXPECT_EQ(json["triangles"].get<std::vector<int>>(), (std::vector<int>{0, 2, 1, 0, 3, 2}));
}

TEST(PieceMeshCommand, BadArgumentsExitWithStatusTwoAndSayWhy) {
    // A valid set of the remaining options, so that a case using it can fail only for the part it
    // changes.
    const std::string ok = " --size 3x3 --cell 1,1 --connectors 1010";
    struct Case {
        std::string args;
        std::string message;
    };
    // Each case breaks one rule. Cell 0,1 lies inside a 1x3 puzzle, so that case is refused for
    // its size alone, and cell 3,1 is just past the last column, 2.
    const Case cases[] = {
        {"", "usage"},
        {"no-such-command", "unknown command 'no-such-command'"},
        {"piece-mesh --connector Hexagon" + ok, "unknown connector 'Hexagon'"},
        {"piece-mesh --connector rect" + ok, "unknown connector 'rect'"},
        {"piece-mesh --size 3x3 --cell 1,1 --connectors 1010", "missing --connector"},
        {"piece-mesh --connector Rect --cell 1,1 --connectors 1010", "missing --size"},
        {"piece-mesh --connector Rect" + ok + " --rotation", "--rotation needs a value"},
        {"piece-mesh --connector Rect" + ok + " --colour red", "unknown option '--colour'"},
        {"piece-mesh --connector Rect --connector Circle" + ok, "--connector given twice"},
        {"piece-mesh --connector Rect --size 3by3 --cell 1,1 --connectors 1010",
         "--size expects two whole numbers"},
        {"piece-mesh --connector Rect --size 1x3 --cell 0,1 --connectors 1010",
         "at least 2 columns and 2 rows"},
        {"piece-mesh --connector Rect --size 3x3 --cell 3,1 --connectors 1010", "outside a 3x3 puzzle"},
        {"piece-mesh --connector Rect --size 3x3 --cell 1,-1 --connectors 1010", "outside a 3x3 puzzle"},
        {"piece-mesh --connector Rect --size 3x3 --cell 1 --connectors 1010",
         "--cell expects two whole numbers"},
        {"piece-mesh --connector Rect --size 3x3 --cell 1,1 --connectors 101", "four 0/1 flags"},
        {"piece-mesh --connector Rect --size 3x3 --cell 1,1 --connectors 10x0", "four 0/1 flags"},
        {"piece-mesh --connector Rect" + ok + " --rotation 4", "0, 1, 2 or 3 quarter turns"},
        {"piece-mesh --connector Rect" + ok + " --rotation 1.5", "0, 1, 2 or 3 quarter turns"},
    };
    for (const Case& c : cases) {
        const ToolRun run = RunTool(c.args);
        EXPECT_EQ(run.status, 2) << c.args;
        // Standard output must stay empty on an error, so that a script reading it never takes
        // part of a mesh for a result.
        EXPECT_TRUE(run.out.empty()) << c.args;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << c.args << "\nstderr: " << run.err;
    }
}
