#pragma once

#include <string>
#include <string_view>

#include "core/data/Enums.h"
#include "core/framework/UI_Base.h"
#include "core/framework/UI_EventListener.h"
#include "engine/tween/Tween.h"

namespace game {

/// The text at a position of a group, such as "MainPanel", in the game's language.
const std::string& TextOf(std::string_view group, int position);

/// The habits that the panels share. Entering shows the panel, with its texts in the game's language; leaving hides it;
/// it takes the pointer only while it is on top. Its root object carries a CanvasGroup.
class Panel : public UI_Base {
 public:
  void OnEnter() override;
  void OnPause() override { TakeInput(false); }
  void OnResume() override { TakeInput(true); }
  void OnExit() override;

  /// Pops the panel, if it is on top.
  void Close();
  /// Between OnEnter and OnExit, covered or not.
  bool IsOpen() const { return open_; }

 protected:
  explicit Panel(std::string_view textGroup = {}) : textGroup_(textGroup) {}

  /// Writes the texts that depend only on the language. Runs on entry, whenever the language is not the last one.
  virtual void SetContent() {}
  void RefreshContent();
  /// The text at that position of the panel's group.
  const std::string& Line(int position) const { return TextOf(textGroup_, position); }

  /// A click on `button` plays the click sound and calls `handler`: a member function of the panel, or a callable.
  template <class Handler>
  void OnClick(AnyNode button, Handler handler) {
    UI_EventListener::GET(button)->OnClick.Add(this, Bound(handler));
  }
  /// The same, followed by the button's press animation.
  template <class Handler>
  void OnPress(AnyNode button, Handler handler) {
    OnClick(button, handler);
    AnimatePresses(button);
  }

  void TakeInput(bool take);
  /// Takes the panel off the screen when it exits.
  virtual void Leave() { Hide(); }
  void Hide();

 private:
  template <class Class>
  std::function<void()> Bound(void (Class::*handler)()) {
    return BindTo<>(static_cast<Class*>(this), handler);
  }
  static std::function<void()> Bound(std::function<void()> handler) { return handler; }
  void AnimatePresses(AnyNode button);

  std::string_view textGroup_;
  LanguageEnum language_ = LanguageEnum::Null;
  bool open_ = false;
};

/// A panel whose window grows out of nothing when it enters, and shrinks away before it hides.
class PopUp : public Panel {
 public:
  void Describe(Fields& fields) override;
  void OnEnter() override;

 protected:
  enum class Clock { Scaled, Real };
  explicit PopUp(std::string_view textGroup = {}, Clock clock = Clock::Scaled, Ease ease = Ease::OutQuad)
      : Panel(textGroup), clock_(clock), ease_(ease) {}

  /// The window has reached its full size.
  virtual void Opened() {}
  /// The window has shrunk away and the panel is hidden.
  virtual void Closed() {}
  void Leave() override;

  /// The window.
  Ref<Node> panel;

 private:
  Tween ScaleWindow(float to);

  Clock clock_;
  Ease ease_;
};

}  // namespace game
