#pragma once

// A button that shows the chosen item of a list (text and icon) and opens the list beneath
// itself when pressed; choosing an item emits itemSelected.

#include "engine/ui/Button.h"

#include <string>
#include <vector>

namespace engine {

class OptionButton : public Button {
public:
    struct Item {
        std::string text;
        TexturePtr icon;
        int id = 0;
        bool disabled = false;
    };

    explicit OptionButton(std::string name = "OptionButton");

    // An id of -1 takes the item's index.
    void addItem(std::string text, int id = -1, TexturePtr icon = nullptr);
    void clear();
    [[nodiscard]] int getItemCount() const { return static_cast<int>(items_.size()); }
    [[nodiscard]] const Item* getItem(int index) const;
    void setItemDisabled(int index, bool on);
    // Chooses without emitting itemSelected; -1 chooses nothing.
    void select(int index);
    [[nodiscard]] int getSelected() const { return selected_; }
    [[nodiscard]] int getSelectedId() const;
    [[nodiscard]] bool isPopupOpen() const { return popup_ != nullptr; }
    void closePopup();
    // The open item list (a child of this button, below it), or nullptr while it is closed.
    [[nodiscard]] Control* getPopup() const { return popup_; }
    // The height one item takes in the list.
    [[nodiscard]] static float itemHeight();

    Signal<int> itemSelected;

    bool input(const InputEvent& event) override;
    void draw(Canvas& canvas) override;

private:
    friend class OptionPopup;
    void openPopup();
    void choose(int index);

    std::vector<Item> items_;
    int selected_ = -1;
    Control* popup_ = nullptr;
};

}  // namespace engine
