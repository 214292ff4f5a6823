#pragma once

#include <QDialog>
#include <algorithm>
#include <map>
#include <optional>

#include "app/resources.h"

class QMenuBar;

namespace orelin {

// A dialog laid out from templates: one for portrait and one for landscape (the same one when
// the dialog has a single layout). Every control of the template is placed from dialog units,
// and when the window turns (wider than high: landscape) the other template places the same
// controls again. Dialog units stretch with the window, so the layout keeps its proportions at
// any size.
class OrientedDialog : public QDialog {
  Q_OBJECT

 public:
  // The templates are drawn in layout pixels: 240 of them across a dialog 139 units wide.
  static constexpr double kScreenPixelsPerUnit = 240.0 / 139.0;
  // A window at its default size shows each layout pixel as two window pixels.
  static constexpr double kDefaultScale = 2.0;

  OrientedDialog(TemplateId portraitTemplate, TemplateId landscapeTemplate,
                 QWidget* parent = nullptr);
  ~OrientedDialog() override;

  TemplateId PortraitTemplate() const { return portraitTemplate_; }
  TemplateId LandscapeTemplate() const { return landscapeTemplate_; }
  // The template the controls stand in now; none before the first layout.
  TemplateId AppliedTemplate() const { return appliedTemplate_; }

  // The control with this number, or nullptr.
  QWidget* Control(ControlId id) const;
  template <class T>
  T* ControlAs(ControlId id) const {
    return qobject_cast<T*>(Control(id));
  }

  // Places the controls as template `templateId` says, in the present client area.
  void ApplyTemplate(TemplateId templateId);

  // Window pixels per layout pixel in the present layout.
  double Scale() const { return scale_; }
  // The scale of the letters: the layout's, but never above the default, so that a window
  // larger than its template shows more rows and longer lines rather than larger letters (their
  // size is the user's choice in Options).
  double TextScale() const { return std::min(scale_, kDefaultScale); }
  // The area the templates fill: the window less the menu bar along its top.
  QRect ClientRect() const;

  // The templates' font, "Tahoma", or a face of much its width where it is missing,
  // at a size in window pixels.
  static QFont ScreenFont(double pixels);

  // The font a template asks for, "Tahoma" 8 points when it names none, at a scale.
  static QFont DialogFont(const DialogTemplate& dialog, double scale);
  // A list font of a face at tenths of a point in layout pixels, at a scale.
  static QFont ListFont(const QString& family, int tenthsOfPoint, double scale);

  // A rectangle in dialog units as window pixels, for units of the given size in pixels;
  // neighbouring rectangles stay neighbours.
  static QRect UnitsToPixels(const QRect& units, double unitWidth, double unitHeight);

 protected:
  // Makes the controls of the portrait template, in template order (the first on top, and
  // first in the tab order); derived constructors call it.
  void CreateControls();
  // The widget for one template item; the default makes a plain one of the item's kind.
  virtual QWidget* CreateControl(const TemplateItem& item);
  // After every layout, for what depends on the scale (fonts of the dialog's own choosing).
  virtual void OnLayoutApplied() {}
  // The control that has the focus when the dialog opens; null for the first in the tab order.
  virtual QWidget* FirstFocus() const { return nullptr; }

  // A menu bar along the top of the window, as a desktop program has it; the dialog owns it.
  void SetMenuBar(QMenuBar* menuBar);
  QMenuBar* TopMenuBar() const { return menuBar_; }

  // Every control by its number.
  const std::map<ControlId, QWidget*>& Controls() const { return controls_; }

  // The size of the window when a template is shown at the default scale.
  QSize DefaultSize() const;

  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 public:
  void setVisible(bool visible) override;

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void Relayout();
  const DialogTemplate* Template(TemplateId id) const;

  TemplateId portraitTemplate_;
  TemplateId landscapeTemplate_;
  TemplateId appliedTemplate_{};
  QSize lastClientSize_{0, 0};
  double scale_ = kDefaultScale;
  std::map<TemplateId, DialogTemplate> templates_;
  std::map<ControlId, QWidget*> controls_;
  QMenuBar* menuBar_ = nullptr;
};

}  // namespace orelin
