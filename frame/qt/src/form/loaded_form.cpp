#include "frame/qt/loaded_form.h"

#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <string>

#include "form/form_builder.h"
#include "form/widget_form.h"
#include "frame/core/description_check.h"
#include "frame/core/handler_run.h"

namespace frame::qt {

class LoadedForm::Impl {
 public:
  Impl(FormDescription description, FailurePresenter presenter, ErrorPresenter errorPresenter,
       WindowDecoration decoration, double scale)
      : description_(std::move(description)),
        presenter_(std::move(presenter)),
        errorPresenter_(std::move(errorPresenter)),
        built_(BuildForm(RequireSound(description_), decoration, scale)),
        form_(built_, [this] { unload(); }) {
    built_.window->onClose([this] { unload(); });
    for (const ClickBinding& click : description_.clicks) {
      QObject::connect(qobject_cast<QPushButton*>(widget(click.button)), &QPushButton::clicked,
                       built_.window.get(), [this, handler = click.handler] { run(handler); });
    }
    run(description_.load);
  }

  // Runs one handler to its end. What it did before a failure stays done; the failure is told
  // to the user and the window carries on. Handlers never overlap: a click that arrives while
  // one runs (only possible from a nested event loop) is dropped.
  void run(const Handler& handler) {
    if (!handler || running_)
      return;
    running_ = true;
    const HandlerOutcome outcome = RunHandler(handler, form_);
    running_ = false;
    if (outcome.failure)
      presenter_(built_.window.get(), *outcome.failure);
    if (outcome.error)
      errorPresenter_(built_.window.get(), *outcome.error);
  }

  void unload() {
    if (unloaded_)
      return;
    unloaded_ = true;
    built_.window->hide();
    if (onUnload_)
      onUnload_();
  }

  void show() {
    if (unloaded_)
      return;
    built_.window->showTitled();
    if (!description_.tabOrder.empty()) {
      if (QWidget* first = widget(description_.tabOrder.front()))
        first->setFocus();
    }
  }

  QWidget* widget(const ControlId& id) const {
    auto it = built_.widgets.find(id.toString());
    return it == built_.widgets.end() ? nullptr : it->second;
  }

  QWidget* drawingArea(const ControlId& id) const {
    auto it = built_.drawingAreas.find(id.toString());
    return it == built_.drawingAreas.end() ? nullptr : it->second;
  }

  FormDescription description_;
  FailurePresenter presenter_;
  ErrorPresenter errorPresenter_;
  BuiltForm built_;
  WidgetForm form_;
  bool running_ = false;
  bool unloaded_ = false;
  std::function<void()> onUnload_;
};

LoadedForm::LoadedForm(FormDescription description, FailurePresenter presenter,
                       ErrorPresenter errorPresenter, WindowDecoration decoration, double scale)
    : impl_(std::make_unique<Impl>(std::move(description), std::move(presenter),
                                   std::move(errorPresenter), decoration, scale)) {}

LoadedForm::~LoadedForm() = default;

void LoadedForm::show() {
  impl_->show();
}
QWidget* LoadedForm::window() const {
  return impl_->built_.window.get();
}
QWidget* LoadedForm::widget(const ControlId& id) const {
  return impl_->widget(id);
}
QWidget* LoadedForm::drawingArea(const ControlId& pictureBox) const {
  return impl_->drawingArea(pictureBox);
}
Form& LoadedForm::form() {
  return impl_->form_;
}
bool LoadedForm::unloaded() const {
  return impl_->unloaded_;
}
void LoadedForm::onUnload(std::function<void()> callback) {
  impl_->onUnload_ = std::move(callback);
}

QImage GrabPixels(QWidget* widget) {
  QImage image(widget->size(), QImage::Format_RGB32);
  image.fill(Qt::black);
  QPainter painter(&image);
  widget->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
  painter.end();
  return image;
}

}  // namespace frame::qt
