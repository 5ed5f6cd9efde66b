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
#include "frame/core/control_layout.h"
#include "frame/core/stacking_order.h"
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

class Builder {
 public:
  Builder(const FormDescription& description, BuiltForm& built, double scale)
      : description_(description), built_(built), scale_(scale) {}

  // Creates the children of one container from the bottom of the stack to its top, as Qt stacks
  // a parent's children in the order they were made; then the children of each nested container.
  void buildChildren(const ControlId& container, QWidget* parent) {
    const std::vector<const Control*> topDown = StackingOrder(description_, container);
    for (auto it = topDown.rbegin(); it != topDown.rend(); ++it) {
      built_.widgets[IdOf(**it).toString()] =
          std::visit([&](const auto& c) { return make(c, parent); }, **it);
    }
    for (const Control* control : topDown) {
      if (!HoldsControls(*control))
        continue;
      // A frame holds its controls itself, a picture box in its drawing area.
      const std::string key = IdOf(*control).toString();
      const auto area = built_.drawingAreas.find(key);
      buildChildren(IdOf(*control),
                    area != built_.drawingAreas.end() ? area->second : built_.widgets[key]);
    }
  }

 private:
  QWidget* make(const FrameControl& c, QWidget* parent) {
    return new FrameWidget(c, scale_, parent);
  }
  QWidget* make(const PictureBoxControl& c, QWidget* parent) {
    auto* box = new PictureBoxWidget(c, scale_, parent);
    built_.drawingAreas[c.id.toString()] = box->drawingArea();
    return Named(box, c.accessibleName);
  }
  QWidget* make(const TextBoxControl& c, QWidget* parent) {
    return Named(MakeTextBox(c, scale_, parent), c.accessibleName);
  }
  QWidget* make(const CommandButtonControl& c, QWidget* parent) {
    return Named(MakeCommandButton(c, scale_, parent), c.accessibleName);
  }
  QWidget* make(const LabelControl& c, QWidget* parent) {
    return new LabelWidget(c, scale_, parent);
  }
  QWidget* make(const ShapeControl& c, QWidget* parent) {
    return new ShapeWidget(c, scale_, parent);
  }
  QWidget* make(const LineControl& c, QWidget* parent) { return new LineWidget(c, scale_, parent); }
  QWidget* make(const ImageControl& c, QWidget* parent) {
    return new ImageWidget(c, scale_, parent);
  }

  const FormDescription& description_;
  BuiltForm& built_;
  double scale_;
};

void SetTabOrder(const FormDescription& description, BuiltForm& built) {
  std::vector<QWidget*> chain;
  for (const ControlId& id : description.tabOrder)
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
}

}  // namespace

BuiltForm BuildForm(const FormDescription& description, WindowDecoration decoration, double scale) {
  static std::once_flag factoryInstalled;  // Qt keeps a factory for the rest of the program
  std::call_once(factoryInstalled, [] { QAccessible::installFactory(PictureBoxAccessible); });
  BuiltForm built;
  built.window = std::make_unique<FormWindow>(description.window, decoration, scale);
  built.fitted = FitIntoWorkArea(*built.window);
  Builder(description, built, built.window->scale()).buildChildren(ControlId{}, built.window.get());
  SetTabOrder(description, built);
  GiveFixedLook(*built.window);
  return built;
}

}  // namespace frame::qt
