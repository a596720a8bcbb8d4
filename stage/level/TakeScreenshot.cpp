/*
 * Saves the screen as a numbered picture when the key goes down. Tick calls Capture, which finds a
 * free name, grabs the screen and writes the file.
 */
#include "stage/level/TakeScreenshot.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/input/Input.h"
#include "platform/loop/Application.h"
#include "platform/render/PngFile.h"
#include "platform/render/Texture.h"

#include <filesystem>
#include <system_error>

namespace {

std::string InFolder(const std::string& folder, const std::string& file) {
    // An empty folder yields the bare file name, a path relative to the working directory.
    return folder.empty() ? file : (std::filesystem::path(folder) / file).string();
}

std::string FileName(int count) { return "screenshot" + std::to_string(count) + ".png"; }

}  // namespace

void TakeScreenshot::Tick() {
    if (Input::GetKeyDown(KeyCode::F1)) (void)Capture();
}

bool TakeScreenshot::Capture() {
    const std::string& folder = Application::persistentDataPath;
    // With an error code, exists reports a failed lookup as false instead of throwing, which also
    // ends the search.
    std::error_code error;
    while (std::filesystem::exists(InFolder(folder, FileName(screenshotCount)), error)) ++screenshotCount;
    const std::unique_ptr<Texture2D> screen = Texture2D::CaptureScreen();
    if (!screen) return false;
    const std::string path = InFolder(folder, FileName(screenshotCount));
    // A capture of a screen where nothing is drawn keeps no pixels: it is written as the
    // opaque black it reads as.
    screen->KeepOwnPixels();
    if (!PngFile::Write(path, screen->width(), screen->height(), screen->pixels)) return false;
    // Set only after a successful write, so a failed capture keeps the previous path.
    imagePath = path;
    return true;
}

REGISTER_COMPONENT(TakeScreenshot, Behaviour, FIELD(TakeScreenshot, screenshotCount), FIELD(TakeScreenshot, imagePath));
