#include "app/save_failure_notice.h"

#include "menus/controller/game_manager.h"
#include "model/text/localization_manager.h"
#include "model/view/toaster.h"

namespace zorvas {

void SaveFailureNotice::OnUpdate() {
  Toaster* toaster = Toaster::Instance();
  const GameManager* map = GameManager::Instance();
  // Under the map's loading panel the toast would pass unseen.
  if (!due_ || !toaster || (map && map->IsLoading())) return;
  toaster->ShowToastMessage(Tr("Save_Failed"));
  due_ = false;
  told_ = true;
}

}  // namespace zorvas
