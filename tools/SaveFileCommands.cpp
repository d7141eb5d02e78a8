// tessellune-tool save-decode and save-encode: look inside save files and make test files.
#include "ToolCommand.h"
#include "state/EncryptedContainer.h"
#include "state/SaveDataJson.h"
#include "state/SaveFile.h"
#include "state/SaveKeys.h"

#include <exception>
#include <fstream>
#include <iterator>
#include <ostream>
#include <stdexcept>

namespace {

// Turns a save container into readable JSON and a JSON file into a container, as two commands that
// share argument parsing, file reading and error reporting. Decoding opens the container, parses
// the payload as a save and prints either the original text or the loaded form. Encoding seals the
// input bytes and writes them out. Problems with the input travel as BadInput to the end of each
// command, where Report prints them and supplies the exit status. The registrars at the bottom add
// both commands during static initialization.
constexpr const char* kDecodeUsage =
    "usage: tessellune-tool save-decode FILE [--normalize] [--key-hex HEX]\n"
    "  Prints the decrypted JSON text of a save container.\n"
    "  --normalize  print the save as the game holds it after loading this file now, in the game's own\n"
    "               text form: a file the game refuses (bad dates, numbers out of range) is refused here\n"
    "               too; values the game repairs or drops are listed on standard error; a new day of\n"
    "               gifts and expired items apply as at a start today. The backup is not tried.\n"
    "  --key-hex    a 32-byte key as 64 hexadecimal digits instead of the build's save key\n";

constexpr const char* kEncodeUsage =
    "usage: tessellune-tool save-encode JSONFILE OUT [--key-hex HEX]\n"
    "  Writes a save container at OUT whose payload is exactly the bytes of JSONFILE.\n"
    "  --key-hex    a 32-byte key as 64 hexadecimal digits instead of the build's save key\n";

/// Input the command cannot use; reported on standard error with exit status 2.
struct BadInput : std::runtime_error {
    explicit BadInput(const std::string& message, bool showUsage = false)
        : std::runtime_error(message), usage(showUsage) {}
    // True for mistakes in the form of the command line, so that Report adds the usage text. File
    // problems and a malformed key leave it false and print only the message.
    bool usage;
};

struct Arguments {
    // Kept in the order given: encoding reads the first and writes the second.
    std::vector<std::string> files;
    bool normalize = false;
    crypto::AesKey key = SaveKeys::SaveFileKey();
};

// Options and files may be mixed in any order, and the caller checks the number of files. Where
// allowNormalize is false, --normalize falls through to the unknown option error. If --key-hex is
// repeated, the last one wins.
Arguments Parse(const std::vector<std::string>& args, bool allowNormalize) {
    Arguments parsed;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--normalize" && allowNormalize) {
            parsed.normalize = true;
        } else if (args[i] == "--key-hex") {
            if (i + 1 >= args.size()) {
                throw BadInput("--key-hex needs a value", true);
            }
            // Advancing i here consumes the value, so the next round does not take it for a file
            // name.
            const auto key = SaveKeys::ParseHex(args[++i]);
            if (!key) {
                throw BadInput("--key-hex expects 64 hexadecimal digits (32 bytes)");
            }
            parsed.key = *key;
        } else if (args[i].starts_with("--")) {
            // Only a double dash marks an option, so a file whose name starts that way has to be
            // given as ./--name.
            throw BadInput("unknown option " + args[i], true);
        } else {
            parsed.files.push_back(args[i]);
        }
    }
    return parsed;
}

crypto::Bytes ReadWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw BadInput("cannot open " + path);
    }
    // Stream buffer iterators keep whitespace, which formatted reading would skip. An empty file
    // gives an empty result.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int Report(const BadInput& error, const char* usage, std::ostream& err) {
    err << "tessellune-tool: " << error.what() << "\n";
    if (error.usage) {
        err << usage;
    }
    return kBadArguments;
}

int RunDecode(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    try {
        const Arguments parsed = Parse(args, true);
        if (parsed.files.size() != 1) {
            throw BadInput("save-decode takes one FILE", true);
        }
        crypto::Bytes payload;
        try {
            payload = EncryptedContainer::Open(ReadWholeFile(parsed.files[0]), parsed.key);
        } catch (const BadInput&) {
            // BadInput is itself a std::exception, so without this rethrow a file that cannot be
            // opened would be reported as a bad container.
            throw;
        } catch (const std::exception& error) {
            throw BadInput(parsed.files[0] + " is not a save container for this key: " + error.what());
        }
        const std::string text(payload.begin(), payload.end());
        // The payload is parsed even when only its raw text is wanted, so text that is not a save
        // ends in an error before anything is printed.
        SaveData read;
        try {
            read = SaveFile::ParsePayload(text); // a wrong key that passes the padding check stops here
        } catch (const std::exception& error) {
            throw BadInput(parsed.files[0] + " does not hold a save: " + error.what());
        }
        if (parsed.normalize) {
            try {
                read.AfterLoad(); // the same step, checks and repairs as the game's loader
            } catch (const std::exception& error) {
                throw BadInput(parsed.files[0] + " holds a save the game refuses: " + error.what());
            }
        }
        if (parsed.normalize) {
            out << SaveFile::PayloadText(read);
        } else {
            // Prints the payload as stored, keeping its own spacing and field order, which writing
            // out the parsed save could change.
            out << text;
        }
        // A failed output stream gives 1, distinct from the 2 used for bad input.
        return out ? 0 : 1;
    } catch (const BadInput& error) {
        return Report(error, kDecodeUsage, err);
    }
}

// The payload is not parsed here, so a container can also be made around text that save-decode
// would refuse.
int RunEncode(const std::vector<std::string>& args, std::ostream&, std::ostream& err) {
    try {
        const Arguments parsed = Parse(args, false);
        if (parsed.files.size() != 2) {
            throw BadInput("save-encode takes JSONFILE and OUT", true);
        }
        // Reading and sealing finish before OUT is opened and truncated, so an unreadable JSONFILE
        // leaves an existing OUT as it was.
        const crypto::Bytes container = EncryptedContainer::Seal(ReadWholeFile(parsed.files[0]), parsed.key);
        std::ofstream file(parsed.files[1], std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(container.data()),
                   static_cast<std::streamsize>(container.size()));
        // A failed open or write leaves the stream in a failed state, and flushing brings out
        // errors still held in the buffer, so this one check covers all three.
        if (!file.flush()) {
            throw BadInput("cannot write " + parsed.files[1]);
        }
        return 0;
    } catch (const BadInput& error) {
        return Report(error, kEncodeUsage, err);
    }
}

// Nothing refers to the registrars by name; constructing them is what makes the commands
// available. The map keeps the first entry for a name, so a second command called the same would
// be ignored silently.
const ToolCommandRegistrar decodeRegistrar{"save-decode",
                                           {"print the JSON text inside a save file", RunDecode}};
const ToolCommandRegistrar encodeRegistrar{"save-encode", {"make a save file from a JSON file", RunEncode}};

} // namespace
