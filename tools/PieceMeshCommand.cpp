// tessellune-tool piece-mesh: prints one piece's mesh as JSON, for a 512 x 512 picture.
#include "ToolCommand.h"
#include "puzzle/PieceMeshBuilder.h"

#include <array>
#include <charconv>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string_view>

namespace {

// Turns command-line options into a mesh input, builds the mesh, rotates its vertices and writes
// the result as one line of JSON. The parsing helpers throw ArgumentError on bad text, and
// RunPieceMesh turns that into a message, the usage and the bad-arguments status. Parsing finishes
// before anything is built or printed, so standard output stays empty when the arguments are
// wrong.
constexpr const char* kUsage =
    "usage: tessellune-tool piece-mesh --connector NAME --size COLSxROWS --cell C,R --connectors LBRT "
    "[--rotation N]\n"
    "  NAME        NoConnector, Rect, Trapezoid, Triangle, Circle or Puzzley\n"
    "  COLSxROWS   columns and rows, each at least 2\n"
    "  C,R         the piece's column (from the left) and row (from the bottom), from 0\n"
    "  LBRT        four 0/1 flags for the left, bottom, right and top sides (1 = tab)\n"
    "  N           quarter turns 0 to 3: the vertices are turned counter-clockwise about the cell centre\n"
    "Prints {\"vertices\":[[x,y,z],...],\"uvs\":[[u,v],...],\"triangles\":[i,...]} in build order.\n";

/// A bad argument: the message goes to standard error with the usage.
struct ArgumentError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Accepts a number only if it fills the whole text: "3x", " 3", "+3" and values too large for int
// all give nullopt. A minus sign is accepted, so callers check the range themselves.
std::optional<int> ParseInt(std::string_view text) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{} || end != text.data() + text.size() || text.empty()) {
        return std::nullopt;
    }
    return value;
}

// Splits at the first separator, so "4x3" gives 4 and 3, while "4x3x2" fails because "3x2" is not
// a number. The npos test must come before the second substr, since npos + 1 wraps to 0 and would
// parse the whole text as the second number.
std::pair<int, int> ParsePair(const std::string& text, char separator, const char* option) {
    const auto at = text.find(separator);
    const auto first =
        at == std::string::npos ? std::nullopt : ParseInt(std::string_view(text).substr(0, at));
    const auto second =
        at == std::string::npos ? std::nullopt : ParseInt(std::string_view(text).substr(at + 1));
    if (!first || !second) {
        throw ArgumentError(std::string(option) + " expects two whole numbers separated by '" + separator +
                            "', got '" + text + "'");
    }
    return {*first, *second};
}

// Matches the exact spelling, including case. A new connector needs an entry here, a larger array
// size, and its name in both the error text and the usage.
PuzzlePieceConnectorType ParseConnector(const std::string& name) {
    static constexpr std::array<std::pair<std::string_view, PuzzlePieceConnectorType>, 6> names{{
        {"NoConnector", PuzzlePieceConnectorType::NoConnector},
        {"Rect", PuzzlePieceConnectorType::Rect},
        {"Trapezoid", PuzzlePieceConnectorType::Trapezoid},
        {"Triangle", PuzzlePieceConnectorType::Triangle},
        {"Circle", PuzzlePieceConnectorType::Circle},
        {"Puzzley", PuzzlePieceConnectorType::Puzzley},
    }};
    for (const auto& [known, type] : names) {
        if (name == known) {
            return type;
        }
    }
    throw ArgumentError("unknown connector '" + name +
                        "' (NoConnector, Rect, Trapezoid, Triangle, Circle or Puzzley)");
}

// The order is left, bottom, right, top, so "0110" sets bottom and right. The length is checked
// first, which keeps the four index reads in range.
Bool4 ParseFlags(const std::string& text) {
    if (text.size() != 4 || text.find_first_not_of("01") != std::string::npos) {
        throw ArgumentError("--connectors expects four 0/1 flags for left, bottom, right, top, got '" + text +
                            "'");
    }
    return {text[0] == '1', text[1] == '1', text[2] == '1', text[3] == '1'};
}

// The rotation is kept apart from the mesh input because it is applied to the finished vertices,
// not during the build.
struct Options {
    PieceMeshInput input;
    PuzzlePieceRotationType rotation = PuzzlePieceRotationType::Rotate0;
};

// Works in two passes: first it collects the raw text of each option, then it checks and converts
// the values. Options may therefore come in any order, even though the cell check needs the size.
Options ParseOptions(const std::vector<std::string>& args) {
    std::optional<std::string> connector, size, cell, flags, rotation;
    // Arguments are read as name and value pairs. The value is taken as it is, so in "--size
    // --cell" the text "--cell" becomes the size and is rejected later by ParsePair.
    for (std::size_t i = 0; i < args.size(); i += 2) {
        const std::string& option = args[i];
        std::optional<std::string>* slot = option == "--connector"    ? &connector
                                           : option == "--size"       ? &size
                                           : option == "--cell"       ? &cell
                                           : option == "--connectors" ? &flags
                                           : option == "--rotation"   ? &rotation
                                                                      : nullptr;
        if (slot == nullptr) {
            throw ArgumentError("unknown option '" + option + "'");
        }
        if (i + 1 >= args.size()) {
            throw ArgumentError(option + " needs a value");
        }
        if (slot->has_value()) {
            throw ArgumentError(option + " given twice");
        }
        *slot = args[i + 1];
    }
    // Rotation is left out of this list because it may be omitted. After this loop the four other
    // optionals hold a value and can be dereferenced.
    for (const auto& [value, name] : {std::pair{&connector, "--connector"}, std::pair{&size, "--size"},
                                      std::pair{&cell, "--cell"}, std::pair{&flags, "--connectors"}}) {
        if (!value->has_value()) {
            throw ArgumentError(std::string("missing ") + name);
        }
    }

    Options options;
    options.input.connectorType = ParseConnector(*connector);
    const auto [cols, rows] = ParsePair(*size, 'x', "--size");
    if (cols < 2 || rows < 2) {
        throw ArgumentError("--size needs at least 2 columns and 2 rows, got '" + *size + "'");
    }
    const auto [c, r] = ParsePair(*cell, ',', "--cell");
    // Cells count from 0, so a 4x3 puzzle accepts columns 0 to 3 and rows 0 to 2.
    if (c < 0 || c >= cols || r < 0 || r >= rows) {
        throw ArgumentError("--cell " + *cell + " lies outside a " + *size + " puzzle");
    }
    options.input.connectors = ParseFlags(*flags);
    options.input.puzzleSize = Vector2(static_cast<float>(cols), static_cast<float>(rows));
    options.input.positionInImage = Vector2(static_cast<float>(c), static_cast<float>(r));
    if (rotation) {
        const auto turns = ParseInt(*rotation);
        if (!turns || *turns < 0 || *turns > 3) {
            throw ArgumentError("--rotation expects 0, 1, 2 or 3 quarter turns, got '" + *rotation + "'");
        }
        // The range check above keeps the cast within 0 to 3; the enumerators must stay numbered
        // by quarter turns.
        options.rotation = static_cast<PuzzlePieceRotationType>(*turns);
    }
    return options;
}

/// Shortest text that reads back as the same float; negative zero is written as 0.
void WriteFloat(std::ostream& out, float value) {
    std::array<char, 32> buffer{};
    // Adding 0.0f turns negative zero into positive zero and changes no other number. The sum must
    // stay a float, because the double overload would print 0.1f with many more digits.
    const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value + 0.0f);
    // to_chars writes no terminating null, so the length comes from the end pointer.
    out.write(buffer.data(), ec == std::errc{} ? end - buffer.data() : 0);
}

// The separator goes before each element except the first, so empty lists come out as valid empty
// arrays. Triangles are written as one flat list of vertex indices.
void WriteMesh(std::ostream& out, const std::vector<Vector3>& vertices, const std::vector<Vector2>& uvs,
               const std::vector<int>& triangles) {
    out << "{\"vertices\":[";
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        out << (i == 0 ? "[" : ",[");
        WriteFloat(out, vertices[i].x);
        out << ',';
        WriteFloat(out, vertices[i].y);
        out << ',';
        WriteFloat(out, vertices[i].z);
        out << ']';
    }
    out << "],\"uvs\":[";
    for (std::size_t i = 0; i < uvs.size(); ++i) {
        out << (i == 0 ? "[" : ",[");
        WriteFloat(out, uvs[i].x);
        out << ',';
        WriteFloat(out, uvs[i].y);
        out << ']';
    }
    out << "],\"triangles\":[";
    for (std::size_t i = 0; i < triangles.size(); ++i) {
        out << (i == 0 ? "" : ",") << triangles[i];
    }
    out << "]}\n";
}

// Only ArgumentError is caught here; an exception from the build passes on to the caller.
int RunPieceMesh(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    Options options;
    try {
        options = ParseOptions(args);
    } catch (const ArgumentError& e) {
        err << "piece-mesh: " << e.what() << "\n" << kUsage;
        return kBadArguments;
    }
    PieceMeshBuilder builder;
    builder.Build(options.input);
    // Rotation changes the vertices in place after the build, so the UVs and triangle indices keep
    // their values. No option sets spriteSize, so it keeps the default from PieceMeshInput.
    PieceMeshBuilder::RotateAboutCellCentre(
        builder.vertices, PieceMeshBuilder::VertexRect(options.input.spriteSize), options.rotation);
    WriteMesh(out, builder.vertices, builder.UVs, builder.triangles);
    return 0;
}

// Constructing this object adds the command to the shared table. Nothing refers to it by name, so
// a linker may drop it if this object file is only pulled from a static library.
const ToolCommandRegistrar registrar{"piece-mesh", {"print one piece's mesh as JSON", RunPieceMesh}};

} // namespace
