/*
 * Runs a dialog of two panels, the star box and a feedback panel, and acts on the submitted star
 * count. The count either opens the product page or brings up the feedback panel, whose Yes button
 * builds a mailto address with device details. The star box reports back through its two events,
 * which are connected here once, at creation.
 */
#include "studio/ui/RateAppScreen.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/device/Device.h"
#include "platform/loop/Application.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "studio/services/PublishManager.h"
#include "studio/ui/RateAppBox.h"

void RateAppScreen::OnCreated() {
    const Ref<RateAppScreen> self(this);
    if (rateAppBox) {
        rateAppBox->CloseAction.Add([self] {
            if (self) self->gameObject().SetActive(false);
        });
        rateAppBox->SubmitAction.Add([self](int starNum) {
            if (self) self->OnClickSubmitButton(starNum);
        });
    }
    if (yesButton)
        yesButton->onClick.Add([self] {
            if (self) self->OnClickYesButton();
        });
    if (noButton)
        noButton->onClick.Add([self] {
            if (self) self->OnClickNoButton();
        });
}

void RateAppScreen::Show(std::function<void()> notNowAction) {
    gameObject().SetActive(true);
    if (rateAppBox) rateAppBox->Show(std::move(notNowAction));
    // Yes and No hide only the screen itself, so the feedback panel may still be active from the
    // last opening.
    if (sendEmailBox) sendEmailBox->SetActive(false);
}

void RateAppScreen::OnClickBackButton() {
    if (rateAppBox && rateAppBox->gameObject().activeInHierarchy()) {
        // Close raises CloseAction, and the listener added in OnCreated then hides this screen.
        rateAppBox->Close();
    } else if (sendEmailBox && sendEmailBox->activeInHierarchy()) {
        OnClickNoButton();
    }
}

void RateAppScreen::OnClickSubmitButton(int starNum) {
    // No star chosen: the dialog stays as it is.
    if (starNum == 0) return;
    // Hides the box directly, because its Close would raise CloseAction and take the whole dialog
    // down before the feedback panel could show.
    if (rateAppBox) rateAppBox->gameObject().SetActive(false);
    if (starNum <= 3) {
        if (sendEmailBox) sendEmailBox->SetActive(true);
        return;
    }
    PublishManager::OpenProductPage();
    gameObject().SetActive(false);
}

void RateAppScreen::OnClickYesButton() {
    mailSubject = Application::productName + " Issue";
    // The body is stored already escaped, while mailSubject stays readable until the address is
    // put together. Escaping mailBody a second time would turn each "%" into "%25".
    mailBody = EscapeURL("Device Model : " + Device::deviceModel() + "\n\n" + "Device OS : " + Device::operatingSystem() +
                         "\n\n" + "______" + "\n\n" + "Tell us what you didn't like : " + "\n\n");
    // The subject is escaped too: its space would leave the address malformed.
    Device::OpenURL("mailto:" + mailAddress + "?subject=" + EscapeURL(mailSubject) + "&body=" + mailBody);
    gameObject().SetActive(false);
}

void RateAppScreen::OnClickNoButton() { gameObject().SetActive(false); }

std::string RateAppScreen::EscapeURL(std::string_view text) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string escaped;
    // A byte becomes at most three characters, so this one reservation is enough.
    escaped.reserve(text.size() * 3);
    for (const char each : text) {
        // A plain char may be negative for bytes above 127, which would give a negative index into
        // the hex table.
        const auto byte = static_cast<unsigned char>(each);
        const bool plain = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') ||
                           byte == '-' || byte == '_' || byte == '.' || byte == '*';
        if (plain) {
            escaped.push_back(each);
        } else if (byte == ' ') {
            escaped += "%20";
        } else {
            escaped.push_back('%');
            // High half first: a line break (byte 10) becomes "%0A". A multi-byte UTF-8 character
            // is escaped byte by byte.
            escaped.push_back(hex[byte >> 4]);
            escaped.push_back(hex[byte & 0x0f]);
        }
    }
    return escaped;
}

REGISTER_COMPONENT(RateAppScreen, Behaviour, FIELD(RateAppScreen, rateAppBox), FIELD(RateAppScreen, sendEmailBox),
                   FIELD(RateAppScreen, yesButton), FIELD(RateAppScreen, noButton), FIELD(RateAppScreen, mailAddress));
