#include <cstdio>
#include <filesystem>
#include <optional>
#include <random>

#include "base/DamagedFile.h"
#include "base/FolderLock.h"
#include "content/Content.h"
#include "engine/Runtime.h"
#include "engine/audio/Audio.h"
#include "engine/platform/OpeningWindow.h"
#include "engine/platform/Resources.h"
#include "engine/render/Display.h"
#include "engine/render/Texture.h"
#include "engine/render/frame/SkyShapes.h"
#include "engine/scene/Guarded.h"
#include "engine/ui/Sprite.h"

int main() {
    using namespace Engine;
    try {
        const WindowSettings settings{.title = "Wrackholt"};
        // First of all: the connection may fork a helper of the desktop's (a session bus, where none runs), and a child
        // forked while another thread holds a lock that it then takes, as a sanitizer's allocator, hangs on it.
        Window::ConnectDisplay(settings);
        try {
            Content::DecodeFirstPictures();
        } catch (const Toolkit::DamagedFile& error) {
            // Told in the window, once it is open.
            ReportDamagedLater(error);
        }
        SkyShapes::BuildAhead();
        // One copy of the game at a time may use the player's folder. Another is told so, and reads and writes
        // nothing there.
        const std::filesystem::path dataFolder = Window::DataFolder("wrackholt");
        const std::optional<Toolkit::FolderLock> lock = Toolkit::FolderLock::Take(dataFolder);
        if (!lock)
            std::fprintf(stderr,
                         "Wrackholt is already running on the data folder %s. Only one copy can use it at a time, so "
                         "this one ends.\n",
                         dataFolder.c_str());
        OpeningWindow machine;
        std::random_device random;
        Runtime runtime({.machine = &machine,
                         .dataFolder = lock ? dataFolder : std::filesystem::path(),
                         .resourceFolder = Resources::FindFolder(),
                         .build = BuildSettings::Configured(),
                         .seed = uint64_t{random()} << 32 | random(),
                         .screenSize = settings.size,
                         .sound = true});
        Audio::OpenDeviceAhead();
        Window& window =
            machine.Open(settings, runtime, Display::Prepare, lock ? Content::StartGame : Content::TellAlreadyRunning);
        try {
            const SpritePtr icon = Sprite::Load("Sprites/window_icon");
            const Texture& picture = *icon->GetTexture();
            window.SetIcon({picture.Width(), picture.Height()}, &picture.Pixels().front().r);
        } catch (const Toolkit::DamagedFile& error) {
            ReportDamagedLater(error);
        }
        window.Run(runtime);
        return lock ? 0 : 1;
    } catch (const Toolkit::DamagedFile& error) {
        std::fprintf(stderr, "Wrackholt cannot run. %s\nReinstall it to mend the file %s.\n", error.what(),
                     error.File().c_str());
        return 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "Wrackholt cannot run. %s\n", error.what());
        return 1;
    }
}
