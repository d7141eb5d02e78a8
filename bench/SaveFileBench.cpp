// Writing and reading a large save: 20 unfinished 30 x 30 puzzles (18,000 pieces) through the encrypted
// file, and the JSON text alone, to show where the time goes. The nlohmann cases are the floor of a save
// text on that library (parsing into its document, with and without key order, and dumping a finished
// document, before any field reaches a record): they are why the save has its own reader and writer
// (see state/SaveDataJson.h).
#include "engine/core/Log.h"
#include "state/SaveDataJson.h"
#include "state/SaveFile.h"
#include "state/SaveKeys.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <random>

namespace {

// The generator is passed by reference, so each puzzle continues the sequence and gets different
// pieces. Adding, removing or reordering a draw changes everything generated after it.
PuzzleSave MakeUnfinishedPuzzle(int progressSaveIndex, std::mt19937& random) {
    constexpr int kSide = 30;
    std::uniform_real_distribution<float> position(-12.0f, 12.0f);
    std::uniform_int_distribution<int> coin(0, 1);
    PuzzleSave puzzle;
    puzzle.puzzleSettings.puzzleSize = {static_cast<float>(kSide), static_cast<float>(kSide)};
    puzzle.puzzleSettings.puzzleImageName = "Catalogue picture " + std::to_string(progressSaveIndex);
    for (int i = 0; i < kSide * kSide; ++i) {
        PuzzlePieceSerialized piece;
        // Braces guarantee that the four draws happen from left to right, which a function call's
        // arguments would not.
        piece.connectors = {coin(random) == 1, coin(random) == 1, coin(random) == 1, coin(random) == 1};
        piece.isInPlace = coin(random) == 1;
        // A piece in place is also inside the board. The second coin is drawn only for the other
        // pieces, so the number of draws varies from piece to piece.
        piece.isInsideBoard = piece.isInPlace || coin(random) == 1;
        piece.position = {position(random), position(random), -0.001f * static_cast<float>(i)};
        // A piece in place names itself as its main piece; the others carry -1.
        piece.connectedMainPieceIndex = piece.isInPlace ? i : -1;
        piece.currentRotation = static_cast<PuzzlePieceRotationType>(i % 4);
        puzzle.puzzlePiecesArr.push_back(piece);
    }
    puzzle.isPuzzleCompleted = false;
    // Continues the depths given above: the pieces run from 0 down to -0.899 for index 899, so the
    // next step of 0.001 is -0.9.
    puzzle.nextZ = -0.9f;
    puzzle.puzzleSolveTime = 3605.25f;
    puzzle.progressSaveIndex = progressSaveIndex;
    return puzzle;
}

SaveData MakeLargeSave() {
    // The fixed seed gives every benchmark here the same save, so their times can be compared. The
    // distributions may yield other values with another standard library, which can shift the byte
    // count.
    std::mt19937 random(2026);
    SaveData save;
    save.Init();
    // 19 earlier puzzles with indices 0 to 18, plus the current one with index 19, make 20 x 900 =
    // 18,000 pieces.
    for (int i = 0; i < 19; ++i) {
        save.prevPuzzleSaves.push_back(MakeUnfinishedPuzzle(i, random));
    }
    save.puzzleSave = MakeUnfinishedPuzzle(19, random);
    return save;
}

// Declared before the SaveFile in each benchmark, so the folder exists before the file is used and
// is removed after it.
struct BenchFolder {
    std::filesystem::path path = std::filesystem::temp_directory_path() / "tessellune-save-bench";
    BenchFolder() { std::filesystem::create_directories(path); }
    ~BenchFolder() { std::filesystem::remove_all(path); }
};

void BM_SaveFileWrite(benchmark::State& state) {
    Log::SetEnabled(false);
    BenchFolder folder;
    const SaveFile file(folder.path / "save.bin", SaveKeys::SaveFileKey());
    SaveData save = MakeLargeSave();
    for (auto _ : state) {
        if (!file.Save(save)) {
            state.SkipWithError("save failed");
        }
    }
    // Must be read while the folder still exists, since its destructor deletes the file.
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(folder.path / "save.bin"));
}
BENCHMARK(BM_SaveFileWrite)->Unit(benchmark::kMillisecond);

void BM_SaveFileRead(benchmark::State& state) {
    Log::SetEnabled(false);
    BenchFolder folder;
    const SaveFile file(folder.path / "save.bin", SaveKeys::SaveFileKey());
    SaveData save = MakeLargeSave();
    file.Save(save);
    for (auto _ : state) {
        // A fresh object per iteration keeps data from the previous load out of this one. Creating
        // and destroying it is part of the time.
        SaveData loaded;
        if (!file.Load(loaded)) {
            state.SkipWithError("load failed");
        }
        benchmark::DoNotOptimize(loaded.prevPuzzleSaves.data());
    }
}
BENCHMARK(BM_SaveFileRead)->Unit(benchmark::kMillisecond);

// Works in memory only, so the gap to BM_SaveFileWrite is what the encrypted file adds to the
// text.
void BM_SaveJsonWrite(benchmark::State& state) {
    const SaveData save = MakeLargeSave();
    for (auto _ : state) {
        std::string text = SaveDataJson::Write(save);
        benchmark::DoNotOptimize(text.data());
    }
}
BENCHMARK(BM_SaveJsonWrite)->Unit(benchmark::kMillisecond);

void BM_SaveJsonRead(benchmark::State& state) {
    const std::string text = SaveDataJson::Write(MakeLargeSave());
    for (auto _ : state) {
        SaveData read = SaveDataJson::Read(text);
        benchmark::DoNotOptimize(read.prevPuzzleSaves.data());
    }
}
BENCHMARK(BM_SaveJsonRead)->Unit(benchmark::kMillisecond);

// Parses the same text as BM_SaveJsonRead. nlohmann::json sorts its keys, while ordered_json keeps
// them as they came. parse throws on malformed text, so this relies on Write producing valid JSON.
template <typename Document> void BM_SaveNlohmannParseOnly(benchmark::State& state) {
    const std::string text = SaveDataJson::Write(MakeLargeSave());
    for (auto _ : state) {
        auto document = Document::parse(text);
        benchmark::DoNotOptimize(document.size());
    }
}
BENCHMARK(BM_SaveNlohmannParseOnly<nlohmann::json>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveNlohmannParseOnly<nlohmann::ordered_json>)->Unit(benchmark::kMillisecond);

// Parsing happens once outside the loop. The ordered document keeps the key order of the written
// text, and dump() without arguments adds no indentation.
void BM_SaveNlohmannDumpOnly(benchmark::State& state) {
    const auto document = nlohmann::ordered_json::parse(SaveDataJson::Write(MakeLargeSave()));
    for (auto _ : state) {
        std::string text = document.dump();
        benchmark::DoNotOptimize(text.data());
    }
}
BENCHMARK(BM_SaveNlohmannDumpOnly)->Unit(benchmark::kMillisecond);

} // namespace
