/*
 * Takes a generated picture through the PNG, JPG and PPM codecs, in memory and through files, and
 * checks what comes back or which ImageError is thrown. PNG and PPM must return exact bytes, JPG
 * only close ones. Tests that touch the disk work in the fixture's own temporary folder, and
 * listing that folder afterwards shows whether a write left anything extra behind.
 */
#include "engine/image/ImageCodec.h"

#include "engine/image/ImageError.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace engine {
namespace {

namespace fs = std::filesystem;

// A picture with smooth gradients (JPG-friendly), a hard edge and varied alpha.
Texture2D testPicture(int width = 37, int height = 23) {
    Texture2D picture(width, height, "test");
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            float r = static_cast<float>(x) / width, g = static_cast<float>(y) / height;
            // At the default width of 37 the blue jumps from 0.2 to 0.8 at column 18, and alpha
            // falls from 1 at column 0 to about 0.51 at column 36. Red and green stay below 1,
            // because x and y stop one short of the size.
            picture.setPixel(x, y, Color(r, g, x < width / 2 ? 0.2f : 0.8f, 1 - r * 0.5f));
        }
    }
    return picture;
}

// Turns RGBA bytes into what a format without alpha gives back: every fourth byte, from index 3
// on, becomes 255. The vector is taken by value, so the caller's pixels stay as they were.
std::vector<uint8_t> opaque(std::vector<uint8_t> pixels) {
    for (size_t i = 3; i < pixels.size(); i += 4) {
        pixels[i] = 255;
    }
    return pixels;
}

class ImageCodecTest : public ::testing::Test {
protected:
    ImageCodecTest() { fs::create_directories(folder); }
    // Removes subfolders too, which matters for the test that makes a directory named like a
    // picture.
    ~ImageCodecTest() override { fs::remove_all(folder); }

    std::vector<std::string> filesInFolder() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) {
            names.push_back(entry.path().filename().string());
        }
        // A directory iterator has no defined order, so the names are sorted before tests compare
        // them with a fixed list.
        std::sort(names.begin(), names.end());
        return names;
    }

    // Initialised before the constructor body that creates it. The test's name is part of the
    // path, so tests of this fixture do not see each other's files.
    fs::path folder =
        fs::temp_directory_path() /
        ("image-codec-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
};

TEST_F(ImageCodecTest, FormatsFollowTheExtensionInAnyCase) {
    EXPECT_EQ(ImageCodec::formatOf("a/shot.png"), ImageFormat::Png);
    EXPECT_EQ(ImageCodec::formatOf("SHOT.PNG"), ImageFormat::Png);
    EXPECT_EQ(ImageCodec::formatOf("shot.jpg"), ImageFormat::Jpg);
    EXPECT_EQ(ImageCodec::formatOf("shot.JPEG"), ImageFormat::Jpg);
    EXPECT_EQ(ImageCodec::formatOf("shot.ppm"), ImageFormat::Ppm);
    EXPECT_EQ(ImageCodec::formatOf("shot.gif"), std::nullopt);
    // Without a dot the whole name is the stem, so there is no extension to go by.
    EXPECT_EQ(ImageCodec::formatOf("png"), std::nullopt);
}

TEST_F(ImageCodecTest, PngAndPpmFilesRoundTripExactly) {
    Texture2D picture = testPicture();
    struct Case {
        const char* file;
        ImageEncodeOptions options;
        bool keepsAlpha;
    };
    const Case cases[] = {
        {"default.png", {PngCompression::Default, 90}, true},
        {"fast.png", {PngCompression::Fast, 90}, true},
        {"plain.ppm", {}, false},
    };
    for (const Case& c : cases) {
        fs::path file = folder / c.file;
        ImageCodec::writeFile(picture, file, c.options);
        Texture2D read = ImageCodec::readFile(file);
        EXPECT_EQ(read.width(), picture.width()) << c.file;
        EXPECT_EQ(read.height(), picture.height()) << c.file;
        // PPM stores only red, green and blue, so its expected pixels are the originals with alpha
        // set to 255.
        EXPECT_EQ(read.pixels(), c.keepsAlpha ? picture.pixels() : opaque(picture.pixels()))
            << c.file;
        EXPECT_EQ(read.name(), file.string());
    }
    // Exactly the three targets remain; a temporary file left by a write would show up here.
    EXPECT_EQ(filesInFolder(), (std::vector<std::string>{"default.png", "fast.png", "plain.ppm"}));
}

TEST_F(ImageCodecTest, JpgRoundTripsWithinATolerance) {
    Texture2D picture = testPicture(64, 48);
    Texture2D read = ImageCodec::decode(
        ImageCodec::encode(picture, ImageFormat::Jpg, {PngCompression::Default, 95}),
        ImageFormat::Jpg);
    ASSERT_EQ(read.width(), 64);
    ASSERT_EQ(read.height(), 48);
    int worst = 0;
    double total = 0;
    for (int y = 0; y < 48; ++y) {
        for (int x = 0; x < 64; ++x) {
            Color a = picture.getPixel(x, y), b = read.getPixel(x, y);
            for (float d : {a.r - b.r, a.g - b.g, a.b - b.b}) {
                // The difference in steps of an 8-bit channel, rounded to the nearest: 0.01 gives
                // 2.55 and counts as 3.
                int error = static_cast<int>(std::abs(d) * 255 + 0.5f);
                worst = std::max(worst, error);
                total += error;
            }
            // JPG has no alpha, so the varied alpha of the source must come back as fully opaque.
            ASSERT_EQ(b.a, 1);
        }
    }
    EXPECT_LE(total / (64 * 48 * 3), 2.0);
    EXPECT_LE(worst, 48);  // at the hard edge, where colour is sampled at half resolution
    // Rows stay the right way up: the bottom-left is dark, the top-right bright.
    EXPECT_LT(read.getPixel(0, 0).g, 0.1f);
    // Green is y / 48, about 0.98 in row 47 and 0 in row 0, so a picture flipped top to bottom
    // fails both checks.
    EXPECT_GT(read.getPixel(63, 47).g, 0.9f);
    // Lower quality gives fewer bytes.
    EXPECT_LT(ImageCodec::encode(picture, ImageFormat::Jpg, {PngCompression::Default, 20}).size(),
              ImageCodec::encode(picture, ImageFormat::Jpg, {PngCompression::Default, 95}).size());
}

TEST_F(ImageCodecTest, PpmHeadersWithCommentsAndWideSamplesDecode) {
    std::string text = "P6\n# made by hand\n2 1\n# two pixels\n65535\n";
    // A maximum of 65535 means two bytes a sample, high byte first. The explicit lengths keep the
    // zero bytes, which would otherwise end the strings early. The sample 0x8000 scales to about
    // 127.5 of 255 and is expected as 128.
    text += std::string("\xFF\xFF\x00\x00\x80\x00", 6) + std::string("\x00\x00\x00\x00\xFF\xFF", 6);
    std::vector<uint8_t> bytes(text.begin(), text.end());
    Texture2D read = ImageCodec::decode(bytes, ImageFormat::Ppm, "wide.ppm");
    EXPECT_EQ(read.pixels(), (std::vector<uint8_t>{255, 0, 128, 255, 0, 0, 255, 255}));
}

TEST_F(ImageCodecTest, BadBytesAreErrorsNamingTheSourceAndReason) {
    Texture2D picture = testPicture();
    std::vector<uint8_t> png = ImageCodec::encode(picture, ImageFormat::Png);
    std::vector<uint8_t> jpg = ImageCodec::encode(picture, ImageFormat::Jpg);
    std::vector<uint8_t> cutPng(png.begin(), png.begin() + png.size() / 2);
    std::vector<uint8_t> cutJpg(jpg.begin(), jpg.begin() + jpg.size() / 2);
    std::vector<uint8_t> damagedPng = png;
    damagedPng[damagedPng.size() / 2] ^= 0x5A;  // inside the image data: its checksum fails
    std::string garbageText = "not a picture at all";
    std::vector<uint8_t> garbage(garbageText.begin(), garbageText.end());
    auto bytesOf = [](const std::string& text) {
        return std::vector<uint8_t>(text.begin(), text.end());
    };
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        ImageFormat format;
        const char* reason;  // a part of the reason
    };
    // Each PPM case breaks one thing. The two size cases carry no pixel data, yet the size must be
    // what is reported. A 2 x 2 picture needs 2 * 2 * 3 = 12 bytes, so "abc" is 3 of 12, while the
    // same three bytes are enough for the 1 x 1 case, leaving only its maximum wrong.
    const Case cases[] = {
        {"empty", {}, ImageFormat::Png, "no bytes"},
        {"garbage png", garbage, ImageFormat::Png, "PNG"},
        {"cut png", cutPng, ImageFormat::Png, "PNG decoding failed"},
        {"damaged png", damagedPng, ImageFormat::Png, "PNG decoding failed"},
        {"garbage jpg", garbage, ImageFormat::Jpg, "JPG header failed"},
        {"cut jpg", cutJpg, ImageFormat::Jpg, "JPG"},
        {"png as ppm", png, ImageFormat::Ppm, "not a binary PPM"},
        {"zero width", bytesOf("P6 0 4 255\n"), ImageFormat::Ppm, "size 0x4 is outside 1..16384"},
        {"huge", bytesOf("P6 20000 4 255\n"), ImageFormat::Ppm, "size 20000x4 is outside"},
        {"short ppm", bytesOf("P6 2 2 255\nabc"), ImageFormat::Ppm, "cut short: 3 of 12 bytes"},
        {"bad maximum", bytesOf("P6 1 1 0\nabc"), ImageFormat::Ppm, "maximum value 0"},
        {"no height", bytesOf("P6 4 x"), ImageFormat::Ppm, "no valid height"},
    };
    for (const Case& c : cases) {
        try {
            // The case's label doubles as the source name, which the error must then give back as
            // its file.
            ImageCodec::decode(c.bytes, c.format, c.what);
            // Reached only when decode returns without throwing.
            ADD_FAILURE() << c.what << " decoded";
        } catch (const ImageError& error) {
            EXPECT_EQ(error.file(), c.what);
            EXPECT_NE(error.reason().find(c.reason), std::string::npos)
                << c.what << ": " << error.reason();
            EXPECT_EQ(std::string(error.what()), std::string(c.what) + ": " + error.reason());
        }
    }
}

TEST_F(ImageCodecTest, FileErrorsNameTheFileAndLeaveNothingBehind) {
    Texture2D picture = testPicture();
    fs::create_directories(folder / "taken.png");  // a folder where the file should go
    // Runs `call` and returns the message of its ImageError, or "no error" when it returns
    // normally. Other exception types pass through and fail the test. Both returns build a
    // std::string because the lambda's return type is deduced and must be the same for each.
    auto failure = [&](auto&& call) {
        try {
            call();
        } catch (const ImageError& error) {
            return std::string(error.what());
        }
        return std::string("no error");
    };
    std::string unknown = (folder / "shot.gif").string();
    EXPECT_EQ(failure([&] { ImageCodec::writeFile(picture, unknown); }),
              unknown + ": unknown picture format '.gif' (use .png, .jpg, .jpeg or .ppm)");
    // No such file exists, so this message also shows that the extension is checked before the
    // file is opened.
    EXPECT_EQ(failure([&] { ImageCodec::readFile(unknown); }),
              unknown + ": unknown picture format '.gif' (use .png, .jpg, .jpeg or .ppm)");
    std::string missingFolder = (folder / "missing/shot.png").string();
    // The writer does not create missing parent folders.
    EXPECT_EQ(failure([&] { ImageCodec::writeFile(picture, missingFolder); }),
              missingFolder + ": cannot create a file beside it: No such file or directory");
    std::string taken = (folder / "taken.png").string();
    // Here the file beside the target can be created and only the last step, replacing the
    // directory, fails. The listing at the end shows that the file beside it was removed again.
    EXPECT_EQ(failure([&] { ImageCodec::writeFile(picture, taken); }),
              taken + ": cannot replace it: Is a directory");
    std::string absent = (folder / "absent.png").string();
    // Only the start of the message is compared; the rest of it is left open.
    EXPECT_NE(failure([&] { ImageCodec::readFile(absent); }).find(absent + ": cannot read it"),
              std::string::npos);
    // Opening the stream creates the file, and closing it at once leaves it with zero bytes.
    std::ofstream(folder / "empty.ppm").close();
    EXPECT_EQ(failure([&] { ImageCodec::readFile(folder / "empty.ppm"); }),
              (folder / "empty.ppm").string() + ": the file is empty");
    EXPECT_EQ(filesInFolder(), (std::vector<std::string>{"empty.ppm", "taken.png"}));
}

TEST_F(ImageCodecTest, WritingReplacesAnOldFileWhole) {
    fs::path file = folder / "shot.png";
    ImageCodec::writeFile(testPicture(8, 8), file);
    Texture2D bigger = testPicture(40, 30);
    ImageCodec::writeFile(bigger, file);
    // The old picture would give 8 * 8 * 4 = 256 bytes here instead of 40 * 30 * 4 = 4800.
    EXPECT_EQ(ImageCodec::readFile(file).pixels(), bigger.pixels());
    EXPECT_EQ(filesInFolder(), (std::vector<std::string>{"shot.png"}));
}

}  // namespace
}  // namespace engine
