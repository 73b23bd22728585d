#pragma once
// The registered chat messages (MES00 to MES09) of the player's section, for the message
// window and the message set dialog.

#include <string>
#include <string_view>

#include "app/settings.h"
#include "net/ui/values/message_values.h"

namespace vomakl {

class SettingsMessageStore final : public MessageStore {
  public:
    explicit SettingsMessageStore(Settings& settings) : settings_(settings) {}
    std::string readMessage(int row) const override {
        return settings_.readSetting(MESSAGE_BUFFER, messageKey(row));
    }
    void writeMessage(int row, std::string_view cp932) override {
        settings_.writeSetting(messageKey(row), cp932);
    }

  private:
    Settings& settings_;
};

}  // namespace vomakl
