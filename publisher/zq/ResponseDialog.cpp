#include "publisher/zq/ResponseDialog.h"

#include "engine/core/World.h"

namespace posegame::zq {

void ResponseDialog::describe(engine::TypeBuilder<ResponseDialog>& type) {
    type.field("sureBtn", &ResponseDialog::sureBtn)
        .field("cancelBtn", &ResponseDialog::cancelBtn)
        .field("title", &ResponseDialog::title);
    type.method("OnClick_Sure", &ResponseDialog::OnClick_Sure)
        .method("OnClick_Cancel", &ResponseDialog::OnClick_Cancel);
}

void ResponseDialog::close(bool sure) {
    if (ResponseDialog* shown = item.get()) {
        shown->world().destroy(shown->sceneObject());
    }
    if (callBack) {
        callBack(sure, info);
    }
}

}  // namespace posegame::zq
