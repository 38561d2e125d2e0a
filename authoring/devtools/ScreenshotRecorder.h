#pragma once
// Takes pictures of what the main camera and the screens show, in each size of captureWidths
// × captureHeights, and writes each to a file of its own on a writer thread: generate(), the
// key "k", or a delay after being enabled. Other cameras are not drawn into the picture (the
// engine's rasterizer draws one camera per picture). Files go to "<data folder>/screenshots"
// as "screen_<w>x<h>_<n>.<format>"; a name is never one that exists or that another writer
// holds, and a file is created only where none is. A writer's outcome is logged on the main
// thread once it ends; every writer is joined before the recorder goes. Main thread except the
// writers, which touch only the bytes and the name handed to them.

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Texture2D.h"
#include "engine/routine/Routine.h"
#include "shell/generators/Generator.h"

#include <future>
#include <optional>
#include <string>
#include <vector>

namespace posegame {

class ScreenshotRecorder : public Generator {
public:
    enum class Format { RAW, JPG, PNG, PPM };

    /// The outcome of one writer thread.
    struct Written {
        std::string file;
        size_t bytes = 0;
        /// Empty when the file was written.
        std::string error;
    };

    std::vector<int> captureWidths;
    std::vector<int> captureHeights;
    /// Hidden while the pictures are taken.
    engine::Ref<engine::SceneObject> hideGameObject;
    /// Keeps the last picture between shots.
    bool optimizeForManyScreenshots = true;
    /// generate() shoots at the end of the frame.
    bool waitForEndOfFrame = false;
    Format format = Format::PPM;
    /// Filled on first use.
    std::string folder;
    /// The next file number.
    int counter = 0;
    /// Shoot in the next update.
    bool captureScreenshotOnUpdate = false;
    bool transparentBackground = false;
    bool onlyCaptureMainCamera = false;
    bool useKeyboardShortcuts = true;
    /// A plain file name (no folder) used instead of the numbered one.
    std::string overrideFileName;
    bool captureOnEnabled = false;
    float delayBeforeCaptureOnEnabled = 0;

    ~ScreenshotRecorder() override;

    void generate() override;
    void update() override;
    void onEnable() override;
    void onDestroy() override;

    /// Takes and writes one picture per size; a failure is logged and the next size goes on.
    void CaptureScreenshot();
    /// The next free numbered name for a picture of `width` × `height`, reserved until its
    /// writer ends; fills folder and counter on first use.
    std::string uniqueFilename(int width, int height);
    /// The file's bytes for `picture` in `format`: PPM has three channels, rows from the top;
    /// RAW is the picture's own rows (from the bottom), RGBA with a transparent background,
    /// else RGB.
    std::vector<uint8_t> encode(const engine::Texture2D& picture) const;
    /// Waits for every writer and logs each outcome; returns them.
    std::vector<Written> finishWriting();

    /// "raw", "jpg", "png" or "ppm".
    static std::string extension(Format format);
    static void describe(engine::TypeBuilder<ScreenshotRecorder>& type);

private:
    engine::Routine captureAfter(float seconds);
    engine::Routine captureAtEndOfFrame();
    std::optional<std::string> fileNameFor(int width, int height);
    void logFinished(bool wait, std::vector<Written>* out);

    std::optional<engine::Texture2D> screenShot_;
    std::vector<std::future<Written>> writers_;
};

}  // namespace posegame
