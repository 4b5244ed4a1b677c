#pragma once
// LoginGatewayPalette: the colours of the sign-in screen and of the legal documents it renders,
// as 0..255 channels. Constants; any thread.
#include <glm/glm.hpp>

#include <cstdint>
#include <cstdio>
#include <string>

namespace Kelto {

struct Rgba8 {
    uint8_t r, g, b, a;
    glm::vec4 ToColor() const { return glm::vec4(r, g, b, a) / 255.0f; }
    // "RRGGBB", for a rich-text colour tag.
    std::string Hex6() const {
        char buf[8];
        std::snprintf(buf, sizeof buf, "%02X%02X%02X", r, g, b);
        return buf;
    }
};

struct LoginGatewayPalette {
    static constexpr Rgba8 PageScrimColor{12, 18, 31, 235};
    static constexpr Rgba8 SurfaceColor{248, 250, 252, 255};
    static constexpr Rgba8 SurfaceSecondaryColor{241, 245, 249, 255};
    static constexpr Rgba8 InkColor{32, 33, 36, 255};
    static constexpr Rgba8 SecondaryInkColor{95, 99, 104, 255};
    static constexpr Rgba8 StatusColor{95, 99, 104, 255};
    static constexpr Rgba8 AgreementUncheckedColor{230, 236, 244, 255};
    static constexpr Rgba8 AgreementCheckedColor{26, 115, 232, 255};
    static constexpr Rgba8 LinkActiveColor{26, 115, 232, 255};
    static constexpr Rgba8 LinkDisabledColor{154, 160, 166, 255};
    static constexpr Rgba8 PrimaryButtonColor{255, 255, 255, 255};
    static constexpr Rgba8 PrimaryButtonDisabledColor{244, 246, 248, 255};
    static constexpr Rgba8 PrimaryButtonTextColor{32, 33, 36, 255};
    static constexpr Rgba8 PrimaryButtonTextDisabledColor{154, 160, 166, 255};
    static constexpr Rgba8 AgreementCheckmarkColor{255, 255, 255, 255};
    static constexpr Rgba8 AgreementCheckmarkIdleColor{121, 132, 145, 255};
    // Divider lines inside a document.
    static constexpr glm::vec4 DividerColor{0.09f, 0.11f, 0.15f, 0.12f};
};

}  // namespace Kelto
