// Reading and writing the save data's JSON. One field list per record serves both directions, so the
// stored key order and the keys the reader knows cannot drift apart.
#include "state/SaveDataJson.h"

#include "state/JsonPullReader.h"
#include "state/JsonTextWriter.h"
#include "state/SaveFormatError.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <concepts>
#include <limits>
#include <type_traits>

namespace {

// Converts SaveData to JSON text and back by walking typed field lists. Each VisitFields overload
// hands a visitor the key and a reference to the field; Writer is such a visitor and emits them in
// turn, while Reader takes keys from the text and uses a FieldMatcher to find the field each one
// names. Nested records and lists recurse through the overloads of Value and Read. The concept
// ignores const on the record type, so one list accepts the const record being written and the
// mutable one being filled. Errors are thrown as SaveFormatError.
template <typename R, typename T>
concept Is = std::same_as<std::remove_const_t<R>, T>;

// ---- The stored fields of every record, in stored order ----

template <typename V, Is<PuzzleSettings> R> void VisitFields(V& v, R& r) {
    // The key strings are the stored format. After a rename, the old key in an existing save is
    // skipped as unknown and the field keeps its default.
    v("connectorType", r.connectorType);
    v("puzzleSize", r.puzzleSize);
    v("puzzleImageName", r.puzzleImageName);
    v("isRotatablePieces", r.isRotatablePieces);
}

template <typename V, Is<PuzzlePieceSerialized> R> void VisitFields(V& v, R& r) {
    v("connectors", r.connectors);
    v("isInPlace", r.isInPlace);
    v("isInsideBoard", r.isInsideBoard);
    v("position", r.position);
    v("connectedMainPieceIndex", r.connectedMainPieceIndex);
    v("currentRotation", r.currentRotation);
}

template <typename V, Is<PuzzleSave> R> void VisitFields(V& v, R& r) {
    v("puzzleSettings", r.puzzleSettings);
    v("puzzlePiecesArr", r.puzzlePiecesArr);
    v("isPuzzleCompleted", r.isPuzzleCompleted);
    v("nextZ", r.nextZ);
    v("puzzleSolveTime", r.puzzleSolveTime);
    v("hintsUsed", r.hintsUsed);
    v("puzzleBGType", r.puzzleBGType);
    v("imageBgHintActivated", r.imageBgHintActivated);
    v("preChosenPuzzleType", r.preChosenPuzzleType);
    v("progressSaveIndex", r.progressSaveIndex);
}

template <typename V, Is<GiftReward> R> void VisitFields(V& v, R& r) {
    v("giftType", r.giftType);
    v("amount", r.amount);
}

template <typename V, Is<GameItem> R> void VisitFields(V& v, R& r) {
    v("type", r.type);
    v("category", r.category);
    v("isPermanent", r.isPermanent);
    v("endTimeStr", r.endTimeStr);
}

template <typename V, Is<PlayerStats> R> void VisitFields(V& v, R& r) {
    v("gemsCollected", r.gemsCollected);
    v("coinsCollected", r.coinsCollected);
    v("hintsUsed", r.hintsUsed);
    v("timePlayed", r.timePlayed);
    // Keys are compared exactly, so the capital D is part of the stored name.
    v("DaysPlayed", r.DaysPlayed);
    v("prizesCollected", r.prizesCollected);
    v("rewardAdsTried", r.rewardAdsTried);
    v("rewardAdsWatched", r.rewardAdsWatched);
    v("adsClicked", r.adsClicked);
    v("puzzlesCompleted", r.puzzlesCompleted);
    v("piecesPlacedCorrectly", r.piecesPlacedCorrectly);
    v("puzzlesStarted", r.puzzlesStarted);
}

template <typename V, Is<FirstTimeUserExperience> R> void VisitFields(V& v, R& r) {
    v("firstAppOpen", r.firstAppOpen);
    v("firstPuzzlePieceMoved", r.firstPuzzlePieceMoved);
    v("firstPuzzlePiecePlaced", r.firstPuzzlePiecePlaced);
    v("firstPuzzlePiecePlacedCorrectly", r.firstPuzzlePiecePlacedCorrectly);
    v("first5PuzzlePiecesPlacedCorrectly", r.first5PuzzlePiecesPlacedCorrectly);
    v("first10PuzzlePiecesPlacedCorrectly", r.first10PuzzlePiecesPlacedCorrectly);
    v("firstPiecesAreaScroll", r.firstPiecesAreaScroll);
    v("firstZoom", r.firstZoom);
    v("firstZoomScroll", r.firstZoomScroll);
    v("firstPuzzlePieceRotated", r.firstPuzzlePieceRotated);
    v("firstBGChange", r.firstBGChange);
    v("firstPiecesTypeChange", r.firstPiecesTypeChange);
    v("firstShowFinalImage", r.firstShowFinalImage);
    v("firstPieceConnection", r.firstPieceConnection);
    v("firstReturnPieces", r.firstReturnPieces);
    v("firstPuzzleCreated", r.firstPuzzleCreated);
    v("firstGalleryOpen", r.firstGalleryOpen);
    v("firstRandomPuzzleOpen", r.firstRandomPuzzleOpen);
    v("firstPuzzleSettingsOpen", r.firstPuzzleSettingsOpen);
    v("firstDailyGiftClose", r.firstDailyGiftClose);
}

template <typename V, Is<PlayerProfile> R> void VisitFields(V& v, R& r) {
    v("gems", r.gems);
    v("coins", r.coins);
    v("hints", r.hints);
    v("imageBgHints", r.imageBgHints);
    v("magicalZoomHints", r.magicalZoomHints);
    // prizeStart has no entry of its own: SaveData::Update turns it into this text before a save,
    // and SaveData::AfterLoad parses it back.
    v("prizeStartStr", r.prizeStartStr);
    v("prizeOpened", r.prizeOpened);
    v("prizeRewards", r.prizeRewards);
    v("itemsOwned", r.itemsOwned);
    v("playerStats", r.playerStats);
    v("firstTimeUserExperience", r.firstTimeUserExperience);
    v("equippedFinishEffect", r.equippedFinishEffect);
    v("equippedShareSprayImage", r.equippedShareSprayImage);
}

template <typename V, Is<Settings> R> void VisitFields(V& v, R& r) {
    v("bgmVolume", r.bgmVolume);
    v("sfxVolume", r.sfxVolume);
    v("quality", r.quality);
    v("isNotificationsEnabled", r.isNotificationsEnabled);
    v("isCloudSaveEnabled", r.isCloudSaveEnabled);
    v("locale", r.locale);
}

template <typename V, Is<SaveData> R> void VisitFields(V& v, R& r) {
    v("profile", r.profile);
    v("settings", r.settings);
    v("version", r.version);
    // Only the texts of the three moments are stored. time, startPlayTime and lastCloudSaveTime
    // are rebuilt from them in SaveData::AfterLoad, which also compares version.
    v("timeStr", r.timeStr);
    v("startPlayTimeStr", r.startPlayTimeStr);
    v("lastCloudSaveTimeStr", r.lastCloudSaveTimeStr);
    v("optedOutAnalytics", r.optedOutAnalytics);
    v("reviewShown", r.reviewShown);
    v("isGivenConsent", r.isGivenConsent);
    v("playerAge", r.playerAge);
    v("puzzleSave", r.puzzleSave);
    v("lastPuzzleImages", r.lastPuzzleImages);
    v("isCheckedAttribution", r.isCheckedAttribution);
    v("nextCreatedPuzzleIndex", r.nextCreatedPuzzleIndex);
    v("prevPuzzleSaves", r.prevPuzzleSaves);
    v("assetPacksPaths", r.assetPacksPaths);
    v("puzzleCustomSize", r.puzzleCustomSize);
    v("firstVersion", r.firstVersion);
}

// Vectors and the four side flags are small records of their own.
template <typename V, Is<Vector2> R> void VisitFields(V& v, R& r) {
    v("x", r.x);
    v("y", r.y);
}

template <typename V, Is<Vector3> R> void VisitFields(V& v, R& r) {
    v("x", r.x);
    v("y", r.y);
    v("z", r.z);
}

template <typename V, Is<Bool4> R> void VisitFields(V& v, R& r) {
    v("x", r.x);
    v("y", r.y);
    v("z", r.z);
    v("w", r.w);
}

struct NoVisitor {
    template <typename T> void operator()(const char*, T&) {}
};

// A type is a record when some VisitFields overload accepts it. NoVisitor merely stands in for a
// visitor in that test, so a new record needs nothing but its field list to be readable and
// writable.
template <typename T>
concept Record = requires(NoVisitor v, T& r) {
    VisitFields(v, r);
};

// ---- Writing ----

class Writer {
public:
    explicit Writer(JsonTextWriter& out) : out_(out) {}

    // The field's static type picks the Value overload, and a record comes back here for each of
    // its own fields. The writer keeps only a view of the key until the value follows; the
    // literals in the field lists live long enough for that.
    template <typename T> void operator()(const char* key, const T& value) {
        out_.Key(key);
        Value(value);
    }

    void Value(bool value) { out_.Bool(value); }
    void Value(int value) { out_.Int(value); }
    void Value(float value) { out_.Float(value); }
    void Value(const std::string& value) { out_.String(value); }
    template <typename E>
    requires std::is_enum_v<E>
    void Value(E value) { out_.Int(static_cast<std::int64_t>(value)); }
    void Value(const std::vector<bool>& list) {
        out_.BeginArray();
        for (const bool flag : list) {
            out_.Bool(flag);
        }
        out_.EndArray();
    }
    template <typename T> void Value(const std::vector<T>& list) {
        out_.BeginArray();
        for (const T& element : list) {
            Value(element);
        }
        out_.EndArray();
    }
    template <Record T> void Value(const T& record) {
        out_.BeginObject();
        VisitFields(*this, record);
        out_.EndObject();
    }

private:
    JsonTextWriter& out_;
};

// ---- Reading ----

// Where in the document a value sits, built into text only when an error names it.
struct Path {
    // Each level points to the Path of its caller on the stack, so a Path is valid only during the
    // Read call it was passed to and must not be stored. A null key marks a list element, and only
    // then does index count.
    const Path* parent = nullptr;
    const char* key = nullptr;
    std::size_t index = 0;

    // Builds from the root down: "save", then the keys profile and prizeOpened, then element 1
    // give "save.profile.prizeOpened[1]".
    std::string Text() const {
        std::string head = parent ? parent->Text() : std::string();
        if (key) {
            return head.empty() ? std::string(key) : head + "." + key;
        }
        return head + "[" + std::to_string(index) + "]";
    }
};

using Kind = JsonPullReader::Kind;

// The power of ten of a JSON number's first non-zero digit (1e999: 999, 0.05: -2, 120: 2), saturated
// far beyond any floating-point range; very negative for zero.
long long LeadingPowerOfTen(std::string_view number) {
    constexpr long long kFar = 1'000'000'000;
    const std::size_t exponentAt = std::min(number.find_first_of("eE"), number.size());
    const std::string_view mantissa = number.substr(0, exponentAt);
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t first = mantissa.find_first_of("123456789");
    if (first == std::string_view::npos) {
        // Zero has no leading digit whatever its exponent, so 0e999 must not count as large.
        return -kFar;
    }
    const auto signedPoint = static_cast<long long>(point);
    const auto signedFirst = static_cast<long long>(first);
    // Left of the point the units digit has power 0, hence the extra minus one: in 120 the point
    // counts as position 3 and the digit is at 0, giving 2. Right of it the point itself takes up
    // a position: in 0.05 they are 1 and 3, giving -2. A minus sign shifts both positions alike.
    const long long power = first < point ? signedPoint - signedFirst - 1 : signedPoint - signedFirst;
    // Without an exponent, exponentAt is already the text's length; the min keeps substr from
    // throwing and yields an empty text, hence exponent 0.
    std::string_view exponentText = number.substr(std::min(exponentAt + 1, number.size()));
    const bool negative = exponentText.starts_with('-');
    if (negative || exponentText.starts_with('+')) {
        exponentText.remove_prefix(1);
    }
    long long exponent = 0;
    for (const char digit : exponentText) {
        // Capping at every digit keeps the product near ten times kFar, well inside long long,
        // however many digits the exponent has. For 12.5e-3 the result is 1 - 3 = -2.
        exponent = std::min(kFar, exponent * 10 + (digit - '0'));
    }
    return power + (negative ? -exponent : exponent);
}

class Reader {
public:
    explicit Reader(JsonPullReader& in) : in_(in) {}

    void Read(bool& value, const Path& path) {
        Require(Kind::Bool, path, "true or false");
        value = in_.ReadBool();
    }

    void Read(int& value, const Path& path) {
        Require(Kind::Number, path, "an integer");
        const std::string_view text = in_.ReadNumberText();
        // Whole values in another notation, such as 1.0 or 1e3, are refused too.
        if (text.find_first_of(".eE") != std::string_view::npos) {
            Refuse(path, "an integer");
        }
        // Parsed in 64 bits first, so 3000000000 is read correctly and then refused by the int
        // limits; a number beyond 64 bits already fails in from_chars.
        std::int64_t number = 0;
        const auto result = std::from_chars(text.data(), text.data() + text.size(), number);
        if (result.ec != std::errc() || number < std::numeric_limits<int>::min() ||
            number > std::numeric_limits<int>::max()) {
            Refuse(path, "an integer in range");
        }
        value = static_cast<int>(number);
    }

    // Read from the decimal text itself: the nearest float, not a double rounded once more.
    void Read(float& value, const Path& path) {
        Require(Kind::Number, path, "a number");
        const std::string_view text = in_.ReadNumberText();
        const char* end = text.data() + text.size();
        if (std::from_chars(text.data(), end, value).ec == std::errc()) {
            return;
        }
        // Out of range: too large is refused, however large (also beyond a double); too small for a
        // normal float becomes the nearest subnormal or zero.
        if (LeadingPowerOfTen(text) >= 0) {
            Refuse(path, "a number in float range");
        }
        double wide = 0.0;
        if (std::from_chars(text.data(), end, wide).ec != std::errc()) {
            // Too small even for a double, such as -1e-400: it becomes zero and keeps its sign.
            wide = text.front() == '-' ? -0.0 : 0.0;
        }
        value = static_cast<float>(wide);
    }

    void Read(std::string& value, const Path& path) {
        Require(Kind::String, path, "a string");
        value = in_.ReadString();
    }

    template <typename E>
    requires std::is_enum_v<E>
    void Read(E& value, const Path& path) {
        int number = 0;
        Read(number, path);
        // The number is not compared with the enumerators here; any int is accepted as the enum's
        // value.
        value = static_cast<E>(number);
    }

    void Read(std::vector<bool>& list, const Path& path) {
        Require(Kind::Array, path, "a list");
        list.clear();
        in_.BeginArray();
        for (std::size_t i = 0; in_.NextElement(); ++i) {
            bool flag = false;
            Read(flag, Path{&path, nullptr, i});
            list.push_back(flag);
        }
    }

    template <typename T> void Read(std::vector<T>& list, const Path& path) {
        Require(Kind::Array, path, "a list");
        // The stored list replaces what the field held. Without this, the default entry of
        // assetPacksPaths would stay in front of the loaded ones.
        list.clear();
        in_.BeginArray();
        for (std::size_t i = 0; in_.NextElement(); ++i) {
            // Every element starts from its type's defaults, so a key missing in one record does
            // not take over the value of the element before it.
            T element{};
            Read(element, Path{&path, nullptr, i});
            list.push_back(std::move(element));
        }
    }

    // Known keys fill their fields; unknown keys are read over; missing keys leave the field as it is.
    template <Record T> void Read(T& record, const Path& path) {
        Require(Kind::Object, path, "an object");
        in_.BeginObject();
        std::string key;
        while (in_.NextKey(key)) {
            // A fresh matcher runs through the whole field list for each key, so the order of keys
            // in the text does not matter. If a key occurs twice, the later value is read over the
            // earlier one.
            FieldMatcher matcher{*this, key, path};
            VisitFields(matcher, record);
            if (!matcher.matched) {
                // The value must be consumed even when nobody wants it, or NextKey would find it
                // where the next key should be.
                in_.SkipValue();
            }
        }
    }

private:
    struct FieldMatcher {
        Reader& reader;
        const std::string& key;
        const Path& path;
        bool matched = false;

        template <typename T> void operator()(const char* name, T& value) {
            if (matched || key != name) {
                return;
            }
            // Set before the null check, because a null is consumed here as well; otherwise the
            // caller would go on to skip a value that has already been read.
            matched = true;
            if (reader.in_.PeekKind() == Kind::Null) {
                // This covers field values only. A null inside a list reaches Read directly and is
                // refused, as in "prizeOpened": [null].
                reader.in_.ReadNull(); // null: as if the key were missing
                return;
            }
            reader.Read(value, Path{&path, name, 0});
        }
    };

    void Require(Kind kind, const Path& path, const char* expected) {
        // Checked before anything is consumed, so a wrong type is reported with the field's path,
        // for instance "save.profile.coins", rather than as a syntax error.
        if (in_.PeekKind() != kind) {
            Refuse(path, expected);
        }
    }
    [[noreturn]] static void Refuse(const Path& path, const char* expected) {
        throw SaveFormatError("The value of \"" + path.Text() + "\" is not " + expected);
    }

    JsonPullReader& in_;
};

} // namespace

std::string SaveDataJson::Write(const SaveData& saveData) {
    JsonTextWriter out;
    // Pieces are counted over the current and all earlier puzzles, as they make up the part of the
    // text that grows. With 100 pieces the reserve is 4096 + 19200 = 23296 bytes; a low estimate
    // costs only further allocations.
    std::size_t pieces = saveData.puzzleSave.puzzlePiecesArr.size();
    for (const PuzzleSave& puzzle : saveData.prevPuzzleSaves) {
        pieces += puzzle.puzzlePiecesArr.size();
    }
    // About 170 bytes per piece; one allocation for the whole text.
    out.Reserve(4096 + pieces * 192);
    // Writes the fields as they stand, so SaveData::Update has to run first for the date texts to
    // be current.
    Writer(out).Value(saveData);
    return out.Take();
}

SaveData SaveDataJson::Read(std::string_view text) {
    JsonPullReader in(text);
    // Empty or blank text ends up here too, since its kind is End.
    if (in.PeekKind() != Kind::Object) {
        throw SaveFormatError("The text is not a JSON object");
    }
    // Begins with the member defaults, which missing keys keep: a save without hints loads with 3.
    // As the object is local, an exception halfway leaves the caller's data untouched. The
    // date-times stay unset until the caller runs AfterLoad.
    SaveData saveData;
    Reader(in).Read(saveData, Path{nullptr, "save", 0});
    // Anything but whitespace after the closing brace makes the whole text fail, even though every
    // field has been read.
    in.ExpectEnd();
    return saveData;
}
