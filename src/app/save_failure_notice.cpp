#include "app/save_failure_notice.h"

#include "model/text/localization_manager.h"
#include "model/view/toaster.h"

namespace zorvas {

void SaveFailureNotice::OnUpdate() {
  Toaster* toaster = Toaster::Instance();
  if (!due_ || !toaster) return;
  toaster->ShowToastMessage(Tr("Save_Failed"));
  due_ = false;
  told_ = true;
}

}  // namespace zorvas
