#include <cstdio>
#include <random>

#include "content/Content.h"
#include "engine/Runtime.h"
#include "engine/platform/Resources.h"
#include "engine/platform/Window.h"
#include "engine/render/Texture.h"
#include "engine/ui/Sprite.h"

int main() {
    using namespace Engine;
    try {
        Content::DecodeFirstPictures();
        Window window({.title = "Wrackholt"});
        std::random_device random;
        Runtime runtime({.machine = &window,
                         .dataFolder = Window::DataFolder("wrackholt"),
                         .resourceFolder = Resources::FindFolder(),
                         .build = BuildSettings::Configured(),
                         .seed = uint64_t{random()} << 32 | random(),
                         .screenSize = window.PixelSize(),
                         .sound = true});
        if (const SpritePtr icon = Sprite::Load("Sprites/window_icon"))
            window.SetIcon({icon->GetTexture()->Width(), icon->GetTexture()->Height()},
                           &icon->GetTexture()->Pixels().front().r);
        Content::StartGame();
        window.Run(runtime);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "Wrackholt cannot run. %s\n", error.what());
        return 1;
    }
}
