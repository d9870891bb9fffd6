#include "portal/PiratePortalDiary.h"

#include "ui/Element.h"
#include "uikit/TextUtils.h"
#include "uikit/UIFactory.h"

namespace portal {

using uikit::UIFactory;

void PiratePortalDiary::BuildPage() {
    BuildWindow("Diary", "gui_pirate_portal_banner", [this] { OnPageOpened(); }, [this] { OnPageClosed(); }, {});
}

void PiratePortalDiary::OnPageOpened() {
    FetchLogs([this](Logs logs) { OnLogsLoaded(std::move(logs)); });
}

void PiratePortalDiary::FetchLogs(std::function<void(Logs)> callback) {
    Request<Logs>("/user/logs", std::nullopt, std::move(callback));
}

void PiratePortalDiary::OnLogsLoaded(Logs logs) {
    if (body) body->Add(BuildLogTable(logs));
}

std::shared_ptr<ui::Element> PiratePortalDiary::BuildLogTable(const Logs& logs) {
    return UIFactory::CreateTable<network::DataPlayerLogs>({"When", "Message"}, logs, &GetLogCellText, nullptr, 45);
}

std::string PiratePortalDiary::GetLogCellText(const network::DataPlayerLogs& entry, int column) {
    switch (column) {
        case 0: {
            // an unreadable time shows as nothing rather than hiding the entry
            return uikit::TextUtils::FormatLocalDateTime(entry.createdAt.value_or("")).ValueOr("");
        }
        case 1: return entry.type.value_or("");
        default: return {};
    }
}

}  // namespace portal
