#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "network/records/DataPlayerLogs.h"
#include "portal/PiratePortalWindow.h"

namespace portal {

// The player's own log entries in a two-column table. No bar button: the chat's "/logs" and "/diary" open it.
class PiratePortalDiary : public PiratePortalPage<PiratePortalDiary> {
public:
    using Logs = std::vector<network::DataPlayerLogs>;

    void FetchLogs(std::function<void(Logs)> callback);
    void OnLogsLoaded(Logs logs);
    static std::shared_ptr<ui::Element> BuildLogTable(const Logs& logs);
    // Column 0: the entry's time on the device's clock; column 1: its type; others: nothing.
    static std::string GetLogCellText(const network::DataPlayerLogs& entry, int column);

protected:
    void BuildPage() override;
    void OnPageOpened();
};

}  // namespace portal
