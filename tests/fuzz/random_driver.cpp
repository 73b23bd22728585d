// A plain driver for the fuzz entry points when libFuzzer is not available: it feeds every
// file named on the command line (or every file of a named folder), then random inputs
// built from a fixed seed, mutating the corpus inputs as well as starting from nothing.

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

// Links with one fuzz entry point and calls it in a single process. The main function reads all
// named inputs into memory, runs them unchanged in order, then generates further ones from the
// same corpus. An entry point that traps or aborts ends the process at once, so the closing count
// appears only when every input got through.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

std::vector<std::uint8_t> readFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void run(const std::vector<std::uint8_t>& input) {
    // An empty input always arrives as a null pointer with size 0, whatever data() would give for
    // an empty vector.
    LLVMFuzzerTestOneInput(input.empty() ? nullptr : input.data(), input.size());
}

}  // namespace

int main(int argc, char** argv) {
    long iterations = 10000;
    std::vector<std::vector<std::uint8_t>> corpus;
    for (int i = 1; i < argc; ++i) {
        // As the last argument, with no number after it, the option is taken for a path instead.
        if (std::strcmp(argv[i], "--iterations") == 0 && i + 1 < argc) {
            iterations = std::atol(argv[++i]);
            continue;
        }
        std::filesystem::path p(argv[i]);
        // With an error code these checks return false for a missing path instead of throwing, so
        // such an argument is skipped.
        std::error_code ec;
        if (std::filesystem::is_directory(p, ec)) {
            for (const auto& e : std::filesystem::directory_iterator(p)) {
                if (e.is_regular_file()) {
                    corpus.push_back(readFile(e.path()));
                }
            }
        } else if (std::filesystem::is_regular_file(p, ec)) {
            corpus.push_back(readFile(p));
        }
    }
    for (const auto& c : corpus) {
        run(c);
    }
    std::mt19937_64 rng(0x5eed);
    const char* alphabet = "0123456789,-+ \t\r\n=[];/\\:.abcXYZ\x81\x82\xe0\xff";
    const std::size_t alphabetSize = std::strlen(alphabet);
    for (long n = 0; n < iterations; ++n) {
        std::vector<std::uint8_t> input;
        // Even rounds mutate a corpus input and odd ones start from nothing; without a corpus
        // every round starts from nothing.
        if (!corpus.empty() && (n % 2 == 0)) {
            input = corpus[rng() % corpus.size()];
            const int edits = 1 + static_cast<int>(rng() % 8);
            for (int e = 0; e < edits; ++e) {
                const auto kind = rng() % 4;
                // The position may equal the size, so that an insertion can append. Replacing or
                // erasing there falls through to the truncation: with 10 bytes and position 10,
                // the input is cut to 0 to 10 bytes. An empty input can only grow by insertion.
                const std::size_t pos = input.empty() ? 0 : rng() % (input.size() + 1);
                if (kind == 0 && !input.empty() && pos < input.size()) {
                    input[pos] = static_cast<std::uint8_t>(rng());
                } else if (kind == 1) {
                    input.insert(input.begin() + static_cast<long>(pos),
                                 static_cast<std::uint8_t>(alphabet[rng() % alphabetSize]));
                } else if (kind == 2 && !input.empty() && pos < input.size()) {
                    input.erase(input.begin() + static_cast<long>(pos));
                } else if (!input.empty()) {
                    input.resize(rng() % (input.size() + 1));
                }
            }
        } else {
            const std::size_t len = rng() % 600;
            input.resize(len);
            // Three inputs in four use only the alphabet, which holds no zero byte.
            const bool textual = rng() % 4 != 0;
            for (auto& b : input) {
                b = textual ? static_cast<std::uint8_t>(alphabet[rng() % alphabetSize])
                            : static_cast<std::uint8_t>(rng());
            }
        }
        run(input);
    }
    std::cout << "ran " << corpus.size() << " corpus inputs and " << iterations
              << " generated inputs\n";
    return 0;
}
