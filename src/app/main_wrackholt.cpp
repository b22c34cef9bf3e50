#include <cstdio>
#include <random>

#include "base/DamagedFile.h"
#include "content/Content.h"
#include "engine/Runtime.h"
#include "engine/audio/Audio.h"
#include "engine/platform/OpeningWindow.h"
#include "engine/platform/Resources.h"
#include "engine/render/Display.h"
#include "engine/render/Texture.h"
#include "engine/render/frame/SkyShapes.h"
#include "engine/ui/Sprite.h"

int main() {
    using namespace Engine;
    try {
        Content::DecodeFirstPictures();
        SkyShapes::BuildAhead();
        OpeningWindow machine;
        std::random_device random;
        Runtime runtime({.machine = &machine,
                         .dataFolder = Window::DataFolder("wrackholt"),
                         .resourceFolder = Resources::FindFolder(),
                         .build = BuildSettings::Configured(),
                         .seed = uint64_t{random()} << 32 | random(),
                         .screenSize = WindowSettings().size,
                         .sound = true});
        Audio::OpenDeviceAhead();
        Window& window = machine.Open({.title = "Wrackholt"}, runtime, Display::Prepare, Content::StartGame);
        if (const SpritePtr icon = Sprite::Load("Sprites/window_icon"))
            window.SetIcon({icon->GetTexture()->Width(), icon->GetTexture()->Height()},
                           &icon->GetTexture()->Pixels().front().r);
        window.Run(runtime);
        return 0;
    } catch (const Toolkit::DamagedFile& error) {
        std::fprintf(stderr, "Wrackholt cannot run. %s\nReinstall it to mend the file %s.\n", error.what(),
                     error.File().c_str());
        return 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "Wrackholt cannot run. %s\n", error.what());
        return 1;
    }
}
