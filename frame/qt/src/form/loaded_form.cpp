/*
 * Runs a form session on Qt widgets. Construction builds the widgets, wires the window's close and
 * the buttons' clicks to the session, then loads the form; showing it is a separate call. The
 * form's end comes back through the platform to the onUnload callback. A free function renders a
 * widget into an image.
 */
#include "frame/qt/loaded_form.h"

#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <string>

#include "form/form_builder.h"
#include "form/widget_form.h"
#include "frame/core/form_session.h"

namespace frame::qt {

// The Qt platform (WidgetForm) and the session that runs the form on it.
class LoadedForm::Impl {
 public:
  Impl(FormDescription description, FailurePresenter presenter, ErrorPresenter errorPresenter,
       WindowDecoration decoration, double scale)
      : platform_(decoration, scale, std::move(presenter), std::move(errorPresenter)),
        session_(std::move(description), platform_) {
    // Makes the window and the widgets; before it window() is null and widget() finds nothing.
    session_.build();
    platform_.onEnd([this] {
      if (onUnload_)
        onUnload_();
    });
    window()->onClose([this] { session_.unload(); });
    for (const ClickBinding& click : session_.description().clicks) {
      QObject::connect(qobject_cast<QPushButton*>(widget(click.button)), &QPushButton::clicked,
                       window(), [this, button = click.button] { session_.click(button); });
    }
    // Last, so that close and clicks are already wired when it runs. An end during it would find
    // onUnload_ still empty, since the caller can set that only afterwards.
    session_.load();
  }

  FormWindow* window() const { return platform_.built().window.get(); }

  // Null for an unknown id, where the platform's own lookup throws.
  QWidget* widget(const ControlId& id) const {
    const auto& widgets = platform_.built().widgets;
    auto it = widgets.find(id.toString());
    return it == widgets.end() ? nullptr : it->second;
  }

  QWidget* drawingArea(const ControlId& id) const {
    const auto& areas = platform_.built().drawingAreas;
    auto it = areas.find(id.toString());
    return it == areas.end() ? nullptr : it->second;
  }

  WidgetForm platform_;
  // Declared after platform_, which it is given: made later and destroyed first.
  FormSession session_;
  std::function<void()> onUnload_;
};

LoadedForm::LoadedForm(FormDescription description, FailurePresenter presenter,
                       ErrorPresenter errorPresenter, WindowDecoration decoration, double scale)
    : impl_(std::make_unique<Impl>(std::move(description), std::move(presenter),
                                   std::move(errorPresenter), decoration, scale)) {}

LoadedForm::~LoadedForm() = default;

void LoadedForm::show() {
  impl_->session_.show();
}
QWidget* LoadedForm::window() const {
  return impl_->window();
}
QWidget* LoadedForm::widget(const ControlId& id) const {
  return impl_->widget(id);
}
QWidget* LoadedForm::drawingArea(const ControlId& pictureBox) const {
  return impl_->drawingArea(pictureBox);
}
Form& LoadedForm::form() {
  return impl_->session_.form();
}
bool LoadedForm::unloaded() const {
  return impl_->session_.unloaded();
}
void LoadedForm::onUnload(std::function<void()> callback) {
  impl_->onUnload_ = std::move(callback);
}

QImage GrabPixels(QWidget* widget) {
  QImage image(widget->size(), QImage::Format_RGB32);
  // render is not asked for the window background, so pixels that nothing paints stay black.
  image.fill(Qt::black);
  QPainter painter(&image);
  widget->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
  painter.end();
  return image;
}

}  // namespace frame::qt
