/*
 * Copies the state of one scene channel into properties that QML can bind to. `SetName` picks the
 * channel; from then on its `shownChanged` is passed straight on, while its content is copied only
 * if the parent item is visible or there is no parent item. Each copied value has its own signal,
 * sent only when that value differs.
 */
#include "view/SceneBinding.h"

#include "view/GameBridge.h"
#include "view/SceneChannel.h"

#include <QQuickItem>

namespace evermarch {

void SceneBinding::SetName(const QString& name) {
    if (name == name_) {
        return;
    }
    name_ = name;
    // Drops both connections to the old channel, which would otherwise go on triggering this
    // binding.
    if (channel_ != nullptr) {
        channel_->disconnect(this);
    }
    channel_ = name.isEmpty() ? nullptr : GameBridge::Of(*this).Channel(name);
    if (channel_ != nullptr) {
        connect(channel_, &SceneChannel::shownChanged, this, &SceneBinding::shownChanged);
        connect(channel_, &SceneChannel::contentChanged, this, &SceneBinding::TakeContentIfSeen);
        // Taken at once, even out of sight: the channel signals only later differences, so the old
        // values would otherwise remain.
        TakeContent();
    }
    emit nameChanged();
    emit shownChanged();
}

bool SceneBinding::IsShown() const {
    return channel_ != nullptr && channel_->Told().shown;
}

void SceneBinding::TakeContentIfSeen() {
    // Looked up until found, then connected just once. The connection brings this method back when
    // the item reappears, to fetch what was skipped.
    if (holder_ == nullptr) {
        holder_ = qobject_cast<QQuickItem*>(parent());
        if (holder_ != nullptr) {
            connect(holder_, &QQuickItem::visibleChanged, this, &SceneBinding::TakeContentIfSeen);
        }
    }
    if (channel_ != nullptr && (holder_ == nullptr || holder_->isVisible())) {
        TakeContent();
    }
}

void SceneBinding::TakeContent() {
    const auto take = [this](auto& own, const auto& told, auto changed) {
        if (own != told) {
            // Stored before the signal, so that a handler reads the new value.
            own = told;
            emit(this->*changed)();
        }
    };
    const SceneState& told = channel_->Told();
    take(text_, QString::fromStdString(told.text), &SceneBinding::textChanged);
    take(fill_, qreal{told.fill}, &SceneBinding::fillChanged);
    take(x_, qreal{told.position.x}, &SceneBinding::xChanged);
    // A position of 30 upwards in the scene becomes -30 here.
    take(y_, qreal{-told.position.y}, &SceneBinding::yChanged);
    take(scale_, qreal{told.scale.x}, &SceneBinding::scaleChanged);
}

} // namespace evermarch
