/*
 * Draws the ranking as rows of cells, in two ways. RankingWidget creates a cell for each player
 * once, at its start, and doesn't follow later changes. RealTimeRankingWidget fills a fixed set of
 * cells again whenever the ranking changes, with an extra cell for a local player placed below
 * them. Both pass positions that count from 0 to RankingCell::Init, which must therefore give the
 * right result when it runs repeatedly on the same cell.
 */
#include "gameplay_kit/ranking/ranking_widgets.h"

#include "core/localisation/localisation_access.h"
#include "core/vornel.h"
#include "engine/scene/describe.h"
#include "engine/scene/prefab.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "gameplay_kit/ranking/ranking.h"

using namespace engine;

namespace VNGameplay {

PARADE_COMPONENT(RankingCell);
PARADE_COMPONENT(RankingWidget);
PARADE_COMPONENT(RealTimeRankingWidget);

void RankingCell::Describe(TypeBuilder<RankingCell>& type) {
    type.Field("pointsFormat", &RankingCell::m_pointsFormat)
        .Field("background", &RankingCell::m_background)
        .Field("icon", &RankingCell::m_icon)
        .Field("nameText", &RankingCell::m_nameText)
        .Field("pointsText", &RankingCell::m_pointsText)
        .Field("positionText", &RankingCell::m_positionText)
        .Field("fontSizeChangePerPosition", &RankingCell::m_fontSizeChangePerPosition)
        .Field("colorLocalPlayerDifferent", &RankingCell::m_colorLocalPlayerDifferent)
        .Field("otherBackgroundColor", &RankingCell::m_otherBackgroundColor)
        .Field("playeBackgroundrColor", &RankingCell::m_playeBackgroundrColor)
        .Field("otherTextColor", &RankingCell::m_otherTextColor)
        .Field("playerTextColor", &RankingCell::m_playerTextColor)
        .Field("colorWinningPositions", &RankingCell::m_colorWinningPositions)
        .Field("firstColor", &RankingCell::m_firstColor)
        .Field("secondColor", &RankingCell::m_secondColor)
        .Field("thirdColor", &RankingCell::m_thirdColor)
        .Field("normalColor", &RankingCell::m_normalColor);
}

void RankingCell::Init(const RankedPlayer& player, int position) {
    m_nameText->SetText(player.Name());
    // Remembered on the first call only. Cells are filled again and again, and starting from the
    // current size would shrink the name further each time.
    if (!m_fullFontSize) m_fullFontSize = m_nameText->FontSize();
    const float shrinkage = static_cast<float>(position) * static_cast<float>(m_fontSizeChangePerPosition);
    // With a full size of 40 and a change of 4, position 3 gets 40 - 12 = 28. The floor of 1 keeps
    // low ranks from reaching a size of zero or less.
    m_nameText->SetFontSize(std::max(*m_fullFontSize - shrinkage, 1.0f));

    if (m_pointsText) {
        // The format may be a localisation key or the pattern itself; text that isn't a known key
        // is used as it stands.
        const bool isKey = VNCore::Arbor::Localisation()->HasText(m_pointsFormat);
        const std::string format = isKey ? Vornel::GetLocalisedText(m_pointsFormat) : m_pointsFormat;
        m_pointsText->SetText(FormatPattern(format, {std::to_string(player.Points())}));
    }
    if (m_positionText) m_positionText->SetText(std::to_string(position + 1));
    if (m_colorLocalPlayerDifferent) {
        const bool local = player.IsLocalPlayer();
        if (m_background) m_background->SetColour(local ? m_playeBackgroundrColor : m_otherBackgroundColor);
        m_nameText->SetColour(local ? m_playerTextColor : m_otherTextColor);
    }
    if (m_colorWinningPositions && m_icon) m_icon->SetColour(IconColour(position));
}

Colour RankingCell::IconColour(int position) const {
    const std::array podium{m_firstColor, m_secondColor, m_thirdColor};
    const auto step = static_cast<std::size_t>(position);
    // Positions 0 to 2 get the podium colours. A negative position becomes a huge unsigned number
    // and so falls to the normal colour as well.
    return step < podium.size() ? podium[step] : m_normalColor;
}

void RankingWidget::Describe(TypeBuilder<RankingWidget>& type) {
    type.Field("cellModel", &RankingWidget::m_cellModel).Field("layout", &RankingWidget::m_layout);
}

void RankingWidget::OnStart() {
    int position = 0;
    // Loops over a copy, because a player created or destroyed during the loop would change the
    // shared list and break the iteration.
    for (const auto& player : std::vector(Ranking::RankedPlayers())) {
        Handle(m_cellModel->Instantiate<RankingCell>(m_layout.Get()))->Init(*player, position++);
    }
}

void RealTimeRankingWidget::Describe(TypeBuilder<RealTimeRankingWidget>& type) {
    type.Field("elements", &RealTimeRankingWidget::m_elements)
        .Field("extraElement", &RealTimeRankingWidget::m_extraElement);
}

void RealTimeRankingWidget::OnCreate() {
    Ranking::RankingChanged.Subscribe(this, &RealTimeRankingWidget::Refresh);
    // Shows the current order at once; the event comes only after the next sort.
    Refresh();
}

void RealTimeRankingWidget::Refresh() {
    const std::vector players = Ranking::RankedPlayers();
    bool showsLocalPlayer = false;
    for (std::size_t position = 0; position < m_elements.size(); ++position) {
        // Cells beyond the number of players are hidden, and are switched on again when enough
        // players have joined.
        m_elements[position]->Object().SetActive(position < players.size());
        if (position >= players.size()) continue;
        m_elements[position]->Init(*players[position], static_cast<int>(position));
        showsLocalPlayer = showsLocalPlayer || players[position]->IsLocalPlayer();
    }

    if (!m_extraElement) return;
    m_extraElement->Object().SetActive(!showsLocalPlayer);
    // Looks only below the visible rows. With 3 cells and the local player at index 4, the extra
    // cell shows that player as number 5.
    for (std::size_t position = m_elements.size(); position < players.size(); ++position) {
        if (players[position]->IsLocalPlayer()) m_extraElement->Init(*players[position], static_cast<int>(position));
    }
}

}  // namespace VNGameplay
