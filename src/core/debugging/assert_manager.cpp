/*
 * Queues error texts and shows them one at a time in a dialog that stops scaled time while it is
 * active. HandleError adds to the queue, ShowNext takes from it, and each dismissal leads back to
 * ShowNext until the queue is empty. An ignored error is recognised by the digest of its full
 * text, so the same message from another system counts as a different error.
 */
#include "core/debugging/assert_manager.h"

#include "core/utils/digests.h"
#include "engine/base/time.h"
#include "engine/scene/describe.h"
#include "engine/scene/prefab.h"
#include "engine/ui/text.h"

namespace VNCore::Debugging {

using namespace engine;

PARADE_COMPONENT(AssertDialog);

void AssertDialog::Describe(TypeBuilder<AssertDialog>& type) {
    type.Field("message", &AssertDialog::m_message)
        .Action("OnClosePressed", &AssertDialog::OnClosePressed)
        .Action("OnIgnorePressed", &AssertDialog::OnIgnorePressed);
}

void AssertDialog::Show(std::string message) {
    m_message->SetText(std::move(message));
    Object().SetActive(true);
}

bool AssertDialog::IsShowing() const {
    return Object().IsActiveSelf();
}

// Saves the current scale before setting zero, so that a game already slowed to 0.5 goes back to
// 0.5 and not to 1.
void AssertDialog::OnEnable() {
    m_storedTimeScale = Time::Scale();
    Time::SetScale(0);
}

void AssertDialog::OnDisable() {
    Time::SetScale(m_storedTimeScale);
}

// Hiding must come before sending: the subscriber calls ShowNext, which does nothing while the
// dialog is still showing.
void AssertDialog::Dismiss(bool ignore) {
    Object().SetActive(false);
    Dismissed.Send(ignore);
}

// The dialog is kept across scene loads, so the manager has to destroy it itself.
AssertManager::~AssertManager() {
    if (m_dialog) m_dialog->Object().Destroy();
}

void AssertManager::HandleError(std::string_view system, std::string_view message) {
    const std::string text = std::string(system).append(": ").append(message);
    m_errors.push_back({text, Utils::Encryption::CalculateMD5Hash(text)});
    ShowNext();
}

// Ignored errors are removed first, so copies that were queued before the user pressed ignore are
// dropped too.
void AssertManager::ShowNext() {
    std::erase_if(m_errors, [this](const ErrorContainer& error) { return m_ignoredKeys.contains(error.key); });
    if (m_errors.empty() || (m_dialog && m_dialog->IsShowing())) return;

    // Created on the first error and then reused, so the subscription is made once for each
    // dialog.
    if (!m_dialog) {
        m_dialog = Resources::Require<Prefab>(AssertDialog::PREFAB_NAME)->Instantiate<AssertDialog>();
        m_dialog->Object().KeepAcrossLoads();
        m_dialog->Dismissed.Subscribe(this, &AssertManager::HandleDismissed);
    }
    ErrorContainer error = std::move(m_errors.front());
    m_errors.pop_front();
    // Remembered because the error leaves the queue before it is known whether it will be ignored.
    m_shownKey = std::move(error.key);
    m_dialog->Show(std::move(error.message));
}

void AssertManager::HandleDismissed(bool ignore) {
    if (ignore) m_ignoredKeys.insert(m_shownKey);
    ShowNext();
}

}  // namespace VNCore::Debugging
