#pragma once

// The rewarded-advert overlay of mobile builds: plays one advert from the advertising service,
// pays 3 stars when the service reports the reward, falls back to a house advert when none can
// be loaded, says what happened, and leaves by itself within a bounded number of frames.

#include "game/framework/BaseScene.h"
#include "game/framework/PanelInterfaces.h"

#include <string>

namespace engine {
class Label;
class TextureRect;
}  // namespace engine

namespace game {

class AdService;

class AdPanel : public BaseScene, public AdPanelInterface {
public:
    static constexpr std::string_view SCENE_NAME = AdPanelInterface::PANEL_NAME;
    // Rendered frames after which a completed advert may leave, and after which the panel
    // leaves whatever has happened.
    static constexpr int QUIT_FRAMES = 500;
    static constexpr int MAX_FRAMES = 2100;
    static constexpr double FALLBACK_STEP_SECONDS = 3.0;
    static constexpr double EXIT_DELAY_SECONDS = 1.0;

    AdPanel();
    ~AdPanel() override;

    int sAmt = 3;
    bool isRewardAd = false;
    bool adHasShown = false;
    bool starsGranted = false;
    std::string rewardAdCompleteText;
    int delayCounter = 0;
    bool canQuit = false;
    bool isExiting = false;
    bool noInternet = false;

    void init(bool isReward) override;
    void doSceneReady() override;
    void onButtonPressed(JEXButton* button, const std::string& bName, const ButtonParams& bParams) override;
    void enterTree() override;
    void process(double delta) override;

    void doAdComplete();
    engine::Task<> doShowLocalAd(bool offline);
    engine::Task<> prepareToExit();

    // --- service events ---
    void onRewarded();
    void onShowWhenLoaded(bool rewardedVideo, bool interstitial);
    void onClosedIncomplete();

    [[nodiscard]] engine::Label* getMessage() const { return message_; }
    [[nodiscard]] JEXButton* getExitButton() const { return buttonExit_; }
    [[nodiscard]] engine::Control* getHouseAd() const { return houseAd_; }
    [[nodiscard]] bool isDisabled() const { return disabled_; }
    [[nodiscard]] int getHouseAdIndex() const { return houseAdIndex_; }

private:
    void buildLayout();
    void connectService(AdService& service);
    // Every message but the completion text goes through here; once paid, the line stays.
    void setMessage(const std::string& text);
    void openHouseAdPage() const;

    engine::Label* message_ = nullptr;
    engine::TextureRect* starsPicture_ = nullptr;
    engine::Control* houseAd_ = nullptr;
    engine::TextureRect* houseAdPicture_ = nullptr;
    JEXButton* buttonExit_ = nullptr;
    JEXButton* buttonDownload_ = nullptr;
    JEXButton* buttonHouseAdLink_ = nullptr;
    int houseAdIndex_ = 0;
    bool disabled_ = false;
    bool serviceConnected_ = false;
};

}  // namespace game
