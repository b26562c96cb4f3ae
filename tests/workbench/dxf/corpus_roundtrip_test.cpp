// Every drawing from other programs loads (or is refused, as listed, with a clear message) and
// comes back byte for byte when saved without edits.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "corpus_files.h"
#include "workbench/dxf/DocumentEdit.h"
#include "workbench/dxf/DocumentSave.h"
#include "workbench/dxf/DrawingReader.h"
#include "workbench/dxf/DrawingWriter.h"
#include "workbench/dxf/Loader.h"

using namespace wb::dxf;
namespace fs = std::filesystem;

namespace {

class DxfCorpus : public testing::TestWithParam<corpus::Collection> {};

std::string readFile(const std::string& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace

TEST_P(DxfCorpus, LoadsAndSavesUnchangedByteForByte) {
    const corpus::Collection& c = GetParam();
    if (auto why = corpus::absenceOf(c); !why.empty()) GTEST_SKIP() << why;
    auto files = corpus::filesOf(c);
    ASSERT_FALSE(files.empty()) << c.root;
    fs::path out = fs::temp_directory_path() / ("zendry-dxf-corpus-" + c.name + "-" + std::to_string(::getpid()));
    fs::create_directories(out);
    std::size_t loaded = 0, refused = 0;
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        auto doc = loadDocument(file);
        if (const char* reason = corpus::refusalReason(file)) {
            ASSERT_FALSE(doc.ok()) << "listed as refused (" << reason << ") but loads";
            EXPECT_TRUE(doc.error().message.starts_with(file + ":")) << doc.error().message;
            EXPECT_NE(doc.error().message.find("outside any section"), std::string::npos) << doc.error().message;
            ++refused;
            continue;
        }
        ASSERT_TRUE(doc.ok()) << doc.error().message;
        ++loaded;
        auto bytes = DocumentEdit(*doc).render();
        ASSERT_TRUE(bytes.ok());
        EXPECT_TRUE(*bytes == readFile(file)) << "rendering without edits differs";
        std::string copy = (out / "copy.dxf").string();
        auto saved = saveDocument(*doc, nullptr, copy, SaveOptions{.keepBackup = false});
        ASSERT_TRUE(saved.ok()) << saved.error().message;
        EXPECT_TRUE(readFile(copy) == readFile(file)) << "saved copy differs";
    }
    fs::remove_all(out);
    std::cout << c.name << ": " << loaded << " loaded and saved byte-identical, " << refused << " refused\n";
}

TEST_P(DxfCorpus, LoadsIntoTheDatabaseAndSavesUnchangedByteForByte) {
    const corpus::Collection& c = GetParam();
    if (auto why = corpus::absenceOf(c); !why.empty()) GTEST_SKIP() << why;
    fs::path out = fs::temp_directory_path() / ("zendry-dxf-corpus-db-" + c.name + "-" + std::to_string(::getpid()));
    fs::create_directories(out);
    std::string copy = (out / "copy.dxf").string();
    std::size_t checked = 0;
    for (const std::string& file : corpus::filesOf(c)) {
        if (corpus::refusalReason(file)) continue;
        SCOPED_TRACE(file);
        fs::copy_file(file, copy, fs::copy_options::overwrite_existing);
        fs::permissions(copy, fs::perms::owner_write, fs::perm_options::add);  // a read-only drawing is not saved over
        auto db = loadDrawing(copy);
        ASSERT_TRUE(db.ok()) << db.error().message;
        auto saved = saveDrawing(**db, copy, SaveOptions{.keepBackup = false});
        ASSERT_TRUE(saved.ok()) << saved.error().message;
        EXPECT_TRUE(readFile(copy) == readFile(file)) << "the database changed the file on a save without edits";
        ++checked;
    }
    fs::remove_all(out);
    std::cout << c.name << ": " << checked << " drawings through the database unchanged\n";
}

INSTANTIATE_TEST_SUITE_P(Collections, DxfCorpus, testing::ValuesIn(corpus::collections()),
                         [](const testing::TestParamInfo<corpus::Collection>& info) { return info.param.name; });
