#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "network/records/DataPlayerFights.h"
#include "portal/PiratePortalWindow.h"

namespace portal {

// The ranking of the top players: position, name, PvP points and experience in the server's order, with a
// "Refresh" that loads it again. The chat's "/rank" opens it.
class PiratePortalRank : public PiratePortalPage<PiratePortalRank> {
public:
    using Rows = std::vector<network::DataPlayerFights>;

    // The rows one view shows; the table's cells read them.
    struct RankView {
        PiratePortalRank* page = nullptr;
        Rows rows;

        void OnRefreshClick();
        // Column 0: the row's place in the list from 1 and a period; 1: the name; 2: PvP points; 3: XP.
        std::string GetCellText(const network::DataPlayerFights& row, int column) const;
    };
    struct CellFactory {
        // The points in bold red and the experience, both grouped; nothing for the other columns.
        static std::shared_ptr<ui::Element> BuildRankCell(const network::DataPlayerFights& row, int column);
    };

    void FetchRankList(std::function<void(Rows)> callback);
    void OnRanksLoaded(Rows rows);
    // Loads the list again; the header stays meanwhile, so a failed refresh can be tried again.
    void Refresh();
    std::shared_ptr<ui::Element> BuildRankView(Rows rows);

protected:
    void BuildPage() override;
    void OnPageOpened();
};

}  // namespace portal
