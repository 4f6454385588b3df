#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace VNGameplay {

class RankedPlayer;

/// One line of a ranking. Only the name's text is required.
class RankingCell : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<RankingCell>& type);

    /// The first position is 0.
    void Init(const RankedPlayer& player, int position);

private:
    engine::Colour IconColour(int position) const;

    /// A localisation key, or the format itself.
    std::string m_pointsFormat = "{0}pts";
    engine::Handle<engine::Image> m_background;
    engine::Handle<engine::Image> m_icon;
    engine::Handle<engine::Text> m_nameText;
    engine::Handle<engine::Text> m_pointsText;
    engine::Handle<engine::Text> m_positionText;
    int m_fontSizeChangePerPosition = 0;
    bool m_colorLocalPlayerDifferent = false;
    engine::Colour m_otherBackgroundColor = engine::BLACK;
    engine::Colour m_playeBackgroundrColor{0.5f, 0.5f, 0.5f, 1};
    engine::Colour m_otherTextColor = engine::BLACK;
    engine::Colour m_playerTextColor{0.5f, 0.5f, 0.5f, 1};
    bool m_colorWinningPositions = true;
    engine::Colour m_firstColor{1, 235 / 255.0f, 4 / 255.0f, 1};
    engine::Colour m_secondColor{0.5f, 0.5f, 0.5f, 1};
    engine::Colour m_thirdColor{1, 0, 1, 1};
    engine::Colour m_normalColor = engine::BLACK;

    /// The name's size as the template has it.
    std::optional<float> m_fullFontSize;
};

/// Lists the whole ranking as it is at the widget's first frame.
class RankingWidget : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<RankingWidget>& type);

private:
    void OnStart() override;

    engine::Asset<engine::Prefab> m_cellModel;
    engine::Handle<engine::Transform> m_layout;
};

/// Follows the top of the ranking, and shows a local player who is further down in an extra cell.
class RealTimeRankingWidget : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<RealTimeRankingWidget>& type);

private:
    void OnCreate() override;
    void Refresh();

    std::vector<engine::Handle<RankingCell>> m_elements;
    /// Optional.
    engine::Handle<RankingCell> m_extraElement;
};

}  // namespace VNGameplay
