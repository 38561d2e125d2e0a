/*
 * Renders the main camera at each configured size and writes the pictures to disk on background
 * threads. Requests arrive through generate(), the shortcut or flag read in update(), or the
 * delayed capture on enabling, and all end in CaptureScreenshot(). That method renders and encodes
 * on the calling thread, reserves a file name, and hands name and bytes to writeScreenshot().
 * Reserved names sit in a process-wide set guarded by a mutex until the writer ends. Results come
 * back as futures, which logFinished() collects, so logging stays off the writer threads.
 */
#include "authoring/devtools/ScreenshotRecorder.h"

#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/image/ImageCodec.h"
#include "engine/image/RenderRequests.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/routine/Waits.h"

#include <fmt/format.h>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <set>
#include <utility>

namespace posegame {

namespace fs = std::filesystem;

namespace {

// Names handed to writers that have not ended, across every recorder of the process.
std::mutex heldNamesMutex;
std::set<std::string> heldNames;

// Reserves `file` if it is neither on disk nor promised to a running writer. Both tests happen
// under one lock, so two recorders cannot get the same name; insert().second is false for a name
// already held.
bool holdName(const std::string& file) {
    std::lock_guard lock(heldNamesMutex);
    std::error_code error;
    return !fs::exists(file, error) && heldNames.insert(file).second;
}

// Each successful holdName needs one call of this, or the name stays blocked for the rest of the
// process.
void releaseName(const std::string& file) {
    std::lock_guard lock(heldNamesMutex);
    heldNames.erase(file);
}

/// Creates `file` (never over an existing one) and writes `bytes`; runs on a writer thread.
ScreenshotRecorder::Written writeScreenshot(std::string file, std::vector<uint8_t> bytes) {
    ScreenshotRecorder::Written result{file, bytes.size(), {}};
    // O_EXCL makes creation fail if the file has appeared since the name was reserved, for
    // instance through another process.
    int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (descriptor < 0) {
        result.error = std::string("cannot create it: ") + std::strerror(errno);
        // Nothing was created, so there is nothing to unlink; only the name is given back.
        releaseName(file);
        return result;
    }
    size_t done = 0;
    // write may accept only part of the data: of 1000 bytes it may take 600, and the next round
    // offers the remaining 400.
    while (done < bytes.size() && result.error.empty()) {
        ssize_t count = ::write(descriptor, bytes.data() + done, bytes.size() - done);
        // An interrupted call is no error; `done` stays unchanged and the loop tries again.
        if (count < 0 && errno != EINTR) {
            result.error = std::string("cannot write it: ") + std::strerror(errno);
        }
        done += count > 0 ? static_cast<size_t>(count) : 0;
    }
    // Closing can report a late write failure; an earlier error is kept, as it is the first cause.
    if (::close(descriptor) != 0 && result.error.empty()) {
        result.error = std::string("cannot close it: ") + std::strerror(errno);
    }
    // Removes a partial picture. The name is released only after this, so nobody can reserve it
    // while the broken file is being deleted.
    if (!result.error.empty()) {
        ::unlink(file.c_str());
    }
    releaseName(file);
    return result;
}

}  // namespace

// Waits for writers whose results were not collected, without logging them.
ScreenshotRecorder::~ScreenshotRecorder() {
    for (auto& writer : writers_) {
        if (writer.valid()) {
            writer.wait();
        }
    }
}

std::string ScreenshotRecorder::extension(Format format) {
    switch (format) {
        case Format::RAW:
            return "raw";
        case Format::JPG:
            return "jpg";
        case Format::PNG:
            return "png";
        case Format::PPM:
            return "ppm";
    }
    // Reached only for a value outside the enum.
    return "raw";
}

void ScreenshotRecorder::generate() {
    if (waitForEndOfFrame) {
        startRoutine(captureAtEndOfFrame());
    } else {
        CaptureScreenshot();
    }
}

// The shortcut merely raises the flag that content or code can set too, so both lead to a single
// capture in a frame.
void ScreenshotRecorder::update() {
    if (useKeyboardShortcuts && world().service<engine::Input>().keyDown(engine::KeyCode::K)) {
        captureScreenshotOnUpdate = true;
    }
    if (captureScreenshotOnUpdate) {
        // Cleared before capturing, so one request gives one capture.
        captureScreenshotOnUpdate = false;
        CaptureScreenshot();
    }
    // Polls without blocking; the outcome of a write is logged in a later frame if it is not ready
    // yet.
    logFinished(false, nullptr);
}

void ScreenshotRecorder::onEnable() {
    if (captureOnEnabled) {
        startRoutine(captureAfter(delayBeforeCaptureOnEnabled));
    }
}

void ScreenshotRecorder::onDestroy() {
    // Blocks until all pictures are on disk or have failed, so their results are still logged.
    finishWriting();
}

engine::Routine ScreenshotRecorder::captureAfter(float seconds) {
    co_await engine::seconds(seconds);
    CaptureScreenshot();
}

engine::Routine ScreenshotRecorder::captureAtEndOfFrame() {
    co_await engine::endOfFrame();
    CaptureScreenshot();
}

// Returns a reserved name in `folder`. With an empty folder it first picks and creates one and
// starts the counter at the number of matching files: with three screen_800x600 pictures present,
// the first try is screen_800x600_3.
std::string ScreenshotRecorder::uniqueFilename(int width, int height) {
    const std::string ext = extension(format);
    std::error_code error;
    if (folder.empty()) {
        auto& device = world().service<engine::Device>();
        fs::path data = device.dataFolder();
        // In an editor the pictures go beside the data folder, otherwise inside it.
        folder = ((device.isEditor() ? data.parent_path() : data) / "screenshots").string();
        fs::create_directories(folder, error);
        const std::string prefix = fmt::format("screen_{}x{}", width, height);
        counter = 0;
        for (const auto& entry : fs::directory_iterator(folder, error)) {
            std::string name = entry.path().filename().string();
            counter += name.starts_with(prefix) && name.ends_with("." + ext) ? 1 : 0;
        }
    }
    std::string file;
    do {
        // The count is only a starting guess, as numbering may have gaps; the loop moves on until
        // a name is free.
        file = fmt::format("{}/screen_{}x{}_{}.{}", folder, width, height, counter++, ext);
    } while (!holdName(file));
    return file;
}

// Returns a name that is already reserved, or nothing after logging why. The caller must pass a
// returned name to a writer, which releases it.
std::optional<std::string> ScreenshotRecorder::fileNameFor(int width, int height) {
    if (overrideFileName.empty()) {
        return uniqueFilename(width, height);
    }
    // A separator or a dot name could lead out of the folder.
    if (overrideFileName.find('/') != std::string::npos || overrideFileName == "." ||
        overrideFileName == "..") {
        engine::Log::error("ScreenshotRecorder: overrideFileName '" + overrideFileName +
                           "' is not a plain file name; no picture written");
        return std::nullopt;
    }
    if (folder.empty()) {
        uniqueFilename(width, height);  // fills the folder
        // The call above also reserved a numbered name. If it took 3 the counter is now 4;
        // stepping back to 3 rebuilds that name for release and leaves the number unused.
        releaseName(fmt::format("{}/screen_{}x{}_{}.{}", folder, width, height, --counter,
                                extension(format)));
    }
    std::string file = folder + "/" + overrideFileName;
    // A fixed name serves one picture: with several sizes configured, the later ones are refused
    // here.
    if (!holdName(file)) {
        engine::Log::error("ScreenshotRecorder: " + file +
                           " exists or is being written; no picture written over it");
        return std::nullopt;
    }
    return file;
}

std::vector<uint8_t> ScreenshotRecorder::encode(const engine::Texture2D& picture) const {
    switch (format) {
        case Format::PNG:
            return engine::ImageCodec::encode(picture, engine::ImageFormat::Png, {}, "screenshot");
        case Format::JPG:
            return engine::ImageCodec::encode(picture, engine::ImageFormat::Jpg, {}, "screenshot");
        case Format::PPM:
            return engine::ImageCodec::encode(picture, engine::ImageFormat::Ppm, {}, "screenshot");
        case Format::RAW:
            break;
    }
    // RAW has no header. With a transparent background the four bytes per pixel are kept as they
    // are.
    if (transparentBackground) {
        return picture.pixels();
    }
    const std::vector<uint8_t>& rgba = picture.pixels();
    std::vector<uint8_t> rgb;
    // Drops every fourth byte, the alpha: two pixels of 8 bytes become 6.
    rgb.reserve(rgba.size() / 4 * 3);
    for (size_t i = 0; i < rgba.size(); i += 4) {
        rgb.insert(rgb.end(), rgba.begin() + static_cast<std::ptrdiff_t>(i),
                   rgba.begin() + static_cast<std::ptrdiff_t>(i) + 3);
    }
    return rgb;
}

void ScreenshotRecorder::CaptureScreenshot() {
    engine::Camera* camera = engine::Camera::main(world());
    if (!camera) {
        engine::Log::error("ScreenshotRecorder: no main camera to take a picture with");
        return;
    }
    // Sizes are paired by index, so unequal lists give no pictures at all.
    if (captureWidths.size() != captureHeights.size()) {
        engine::Log::error(fmt::format("ScreenshotRecorder: {} widths but {} heights",
                                       captureWidths.size(), captureHeights.size()));
        return;
    }
    for (size_t i = 0; i < captureWidths.size(); ++i) {
        int width = captureWidths[i], height = captureHeights[i];
        engine::SceneObject* hidden = hideGameObject.get();
        // Remembered so that an object that was already inactive stays so afterwards.
        bool wasActive = hidden && hidden->activeSelf();
        if (hidden) {
            hidden->setActive(false);
        }
        engine::Color background = camera->backgroundColor();
        if (transparentBackground) {
            camera->setBackgroundColor(engine::Color::clear());
        }
        std::optional<engine::Texture2D> picture;
        try {
            picture.emplace(engine::renderToImage(world(), *camera, width, height));
        } catch (const std::invalid_argument& error) {
            engine::Log::error(std::string("ScreenshotRecorder: ") + error.what());
        }
        // Camera and hidden object are restored before the failure check, so a rejected size does
        // not leave the scene altered.
        camera->setBackgroundColor(background);
        if (hidden) {
            hidden->setActive(wasActive);
        }
        if (!picture) {
            continue;
        }
        std::optional<std::string> file = fileNameFor(width, height);
        if (!file) {
            continue;
        }
        engine::Log::info("Capturing screenshots: " + folder + " Filename: " + *file);
        // The arguments are evaluated first, so encoding finishes on this thread and the writer
        // owns its own copy of name and bytes.
        writers_.push_back(
            std::async(std::launch::async, writeScreenshot, *file, encode(*picture)));
        if (optimizeForManyScreenshots) {
            // Moving is possible because the encoded bytes no longer depend on the picture;
            // otherwise the last one is dropped.
            screenShot_ = std::move(picture);
        } else {
            screenShot_.reset();
        }
    }
}

std::vector<ScreenshotRecorder::Written> ScreenshotRecorder::finishWriting() {
    std::vector<Written> written;
    logFinished(true, &written);
    return written;
}

// With `wait` false only finished writers are taken and the rest stay queued; with true get()
// blocks on each in turn. `out` may be null.
void ScreenshotRecorder::logFinished(bool wait, std::vector<Written>* out) {
    for (auto it = writers_.begin(); it != writers_.end();) {
        if (!wait && it->wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            ++it;
            continue;
        }
        Written result = it->get();
        if (result.error.empty()) {
            engine::Log::info(
                fmt::format("Wrote screenshot {} of size {}", result.file, result.bytes));
        } else {
            engine::Log::error(
                fmt::format("Screenshot {} was not written: {}", result.file, result.error));
        }
        if (out) {
            out->push_back(std::move(result));
        }
        // A future gives its result once, so the entry leaves the list right after get().
        it = writers_.erase(it);
    }
}

void ScreenshotRecorder::describe(engine::TypeBuilder<ScreenshotRecorder>& type) {
    using S = ScreenshotRecorder;
    type.field("captureWidths", &S::captureWidths)
        .field("captureHeights", &S::captureHeights)
        .field("hideGameObject", &S::hideGameObject)
        .field("optimizeForManyScreenshots", &S::optimizeForManyScreenshots)
        .field("waitForEndOfFrame", &S::waitForEndOfFrame)
        .field("format", &S::format)
        .field("folder", &S::folder)
        .field("counter", &S::counter)
        .field("captureScreenshotOnUpdate", &S::captureScreenshotOnUpdate)
        .field("transparentBackground", &S::transparentBackground)
        .field("onlyCaptureMainCamera", &S::onlyCaptureMainCamera)
        .field("useKeyboardShortcuts", &S::useKeyboardShortcuts)
        .field("overrideFileName", &S::overrideFileName)
        .field("captureOnEnabled", &S::captureOnEnabled)
        .field("delayBeforeCaptureOnEnabled", &S::delayBeforeCaptureOnEnabled);
    type.method("CaptureScreenshot", &S::CaptureScreenshot);
}

}  // namespace posegame
