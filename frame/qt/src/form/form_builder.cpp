#include "form/form_builder.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <algorithm>
#include <mutex>
#include <string>
#include <variant>
#include <vector>

#include "controls/painted_controls.h"
#include "controls/windowed_controls.h"
#include "form/window_fitting.h"
#include "look/fixed_look.h"

namespace frame::qt {

namespace {

// A picture box is an image to assistive technology (AT-SPI "image"), read out by its name and
// description; without this it would be a nameless kind of panel.
QAccessibleInterface* PictureBoxAccessible(const QString&, QObject* object) {
  if (auto* box = dynamic_cast<PictureBoxWidget*>(object))
    return new QAccessibleWidget(box, QAccessible::Graphic);
  return nullptr;
}

// Names the widget for assistive technology; an empty name leaves Qt's own.
QWidget* Named(QWidget* widget, const std::string& accessibleName) {
  if (!accessibleName.empty())
    widget->setAccessibleName(QString::fromStdString(accessibleName));
  return widget;
}

// One widget per control kind, made in parent at the window's scale.
class Maker {
 public:
  Maker(BuiltForm& built, QWidget* parent)
      : built_(built), parent_(parent), scale_(built.window->scale()) {}

  QWidget* make(const FrameControl& c) { return new FrameWidget(c, scale_, parent_); }
  QWidget* make(const PictureBoxControl& c) {
    auto* box = new PictureBoxWidget(c, scale_, parent_);
    built_.drawingAreas[c.id.toString()] = box->drawingArea();
    return Named(box, c.accessibleName);
  }
  QWidget* make(const TextBoxControl& c) {
    return Named(MakeTextBox(c, scale_, parent_), c.accessibleName);
  }
  QWidget* make(const CommandButtonControl& c) {
    return Named(MakeCommandButton(c, scale_, parent_), c.accessibleName);
  }
  QWidget* make(const LabelControl& c) { return new LabelWidget(c, scale_, parent_); }
  QWidget* make(const ShapeControl& c) { return new ShapeWidget(c, scale_, parent_); }
  QWidget* make(const LineControl& c) { return new LineWidget(c, scale_, parent_); }
  QWidget* make(const ImageControl& c) { return new ImageWidget(c, scale_, parent_); }

 private:
  BuiltForm& built_;
  QWidget* parent_;
  double scale_;
};

// Where a container's controls go: the window, a frame, or the inside of a picture box's border.
QWidget* Parent(const BuiltForm& built, const ControlId& container) {
  if (container.isForm())
    return built.window.get();
  const std::string key = container.toString();
  if (const auto area = built.drawingAreas.find(key); area != built.drawingAreas.end())
    return area->second;
  return built.widgets.at(key);
}

}  // namespace

void MakeWindow(BuiltForm& built, const WindowDescription& window, WindowDecoration decoration,
                double scale) {
  static std::once_flag factoryInstalled;  // Qt keeps a factory for the rest of the program
  std::call_once(factoryInstalled, [] { QAccessible::installFactory(PictureBoxAccessible); });
  built.window = std::make_unique<FormWindow>(window, decoration, scale);
  built.fitted = FitIntoWorkArea(*built.window);
}

void MakeControl(BuiltForm& built, const Control& control) {
  Maker maker(built, Parent(built, ContainerOf(control)));
  built.widgets[IdOf(control).toString()] =
      std::visit([&](const auto& c) { return maker.make(c); }, control);
}

// The controls of the tab order take the focus in its order (a picture box by Tab and by a
// click); every other control is left out of it.
void SetTabOrder(BuiltForm& built, const std::vector<ControlId>& order) {
  std::vector<QWidget*> chain;
  for (const ControlId& id : order)
    chain.push_back(built.widgets.at(id.toString()));
  for (auto& [name, widget] : built.widgets) {
    const bool inOrder = std::find(chain.begin(), chain.end(), widget) != chain.end();
    if (!inOrder) {
      widget->setFocusPolicy(Qt::NoFocus);
    } else if (dynamic_cast<PictureBoxWidget*>(widget) != nullptr) {
      widget->setFocusPolicy(Qt::StrongFocus);
    }
  }
  for (std::size_t i = 1; i < chain.size(); ++i)
    QWidget::setTabOrder(chain[i - 1], chain[i]);
  GiveFixedLook(*built.window);
}

}  // namespace frame::qt
