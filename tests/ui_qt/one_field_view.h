#pragma once
// One field, Edit1, shown in a view of its own small window, for tests of
// what the field's widget shows and takes.
#include <QLineEdit>
#include <functional>
#include <memory>

#include "small_form.h"
#include "ui_qt/view/form_view.h"

namespace cq::test {

struct OneFieldView {
  // Edit1 at 10, 10, `width` x 21; `prepare` sets the field up before the
  // view first mirrors it.
  explicit OneFieldView(int width, const std::function<void(Edit&)>& prepare = {})
      : edit(model.form.create<Edit>("Edit1")) {
    edit.setBounds({10, 10, width, 21});
    if (prepare) prepare(edit);
    view = std::make_unique<ui::FormView>(model.form);
    model.form.show();
    field = view->widget<QLineEdit>("Edit1");
  }

  SmallForm model;
  Edit& edit;
  std::unique_ptr<ui::FormView> view;
  QLineEdit* field = nullptr;
};

}  // namespace cq::test
