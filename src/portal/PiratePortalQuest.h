#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "network/records/DataQuests.h"
#include "portal/PiratePortalWindow.h"

namespace portal {

// The quests the player can take: a list, the chosen quest's tasks and rewards, and accepting or cancelling.
// A successful accept or cancel closes the page; the quest tracker shows the progress from then on.
class PiratePortalQuest : public PiratePortalPage<PiratePortalQuest> {
public:
    using Quests = std::vector<network::DataQuests>;

    struct QuestsView {
        ui::Element* scrollView = nullptr;
        ui::Element* details = nullptr;
        PiratePortalQuest* page = nullptr;

        void AddQuestButton(const std::shared_ptr<QuestsView>& self, const network::DataQuests& quest);
    };
    struct QuestButton {
        network::DataQuests quest;
        std::shared_ptr<QuestsView> view;

        void OnQuestClicked();
    };
    struct QuestDetails {
        PiratePortalQuest* page = nullptr;
        network::DataQuests quest;
        ui::Element* tasks = nullptr;

        void AddTaskLine(const network::DataQuestTasks& task);
    };

    // The player's record of the quest says it runs: the first record is not done.
    static bool IsRunning(const network::DataQuests& quest);

    void FetchQuests(std::function<void(Quests)> callback);
    void OnQuestsLoaded(Quests quests);
    void AcceptQuest(const std::string& id);
    // The server knows which quest runs: the form is empty.
    void CancelQuest();
    std::shared_ptr<ui::Element> BuildQuestsView(const Quests& quests);
    std::shared_ptr<ui::Element> BuildQuestDetails(const network::DataQuests& quest);

protected:
    void BuildPage() override;
    void OnPageOpened();

private:
    void OnAccepted();
    void OnCancelled();
};

}  // namespace portal
