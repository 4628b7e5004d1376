/*
 * Binds the task panel, its item components and the album components to the names under which the
 * view and component registries know them. TaskViewLogic goes through RegisterView, the rest
 * through engine::RegisterComponent. The chained Method calls pair a handler's name with a member
 * function, so that the handler can be looked up by text.
 */
#include "tasks/RegisterTasks.h"

#include "engine/scene/ComponentRegistry.h"
#include "tasks/album/AlbumCharacterDetails.h"
#include "tasks/album/AlbumCollectionLogic.h"
#include "tasks/album/AlbumNodeLogic.h"
#include "tasks/album/PhotoItem.h"
#include "tasks/panel/AreaStoryViewLogic.h"
#include "tasks/panel/EventTaskItemLogic.h"
#include "tasks/panel/Glinting.h"
#include "tasks/panel/TaskItemLogic.h"
#include "tasks/panel/TaskSmallAwardItem.h"
#include "tasks/panel/TaskViewLogic.h"
#include "ui/ViewRegistry.h"

namespace Orv {

void RegisterTasks() {
  // The strings repeat the C++ identifiers letter for letter, including the lower-case start of
  // onClickCloseView. The compiler checks the member pointers but not the texts, so a rename has
  // to be made in both places.
  RegisterView<TaskViewLogic>("TaskViewLogic")
      .Method("OnShowTaskNode", &TaskViewLogic::OnShowTaskNode)
      .Method("OnShowFriendNode", &TaskViewLogic::OnShowFriendNode)
      .Method("OnShowPhotoNode", &TaskViewLogic::OnShowPhotoNode)
      .Method("OnShowStoryNode", &TaskViewLogic::OnShowStoryNode)
      .Method("OnShowAwardNode", &TaskViewLogic::OnShowAwardNode)
      .Method("OnClickSelf", &TaskViewLogic::OnClickSelf)
      .Method("OnPointerUp", &TaskViewLogic::OnPointerUp)
      .Method("onClickCloseView", &TaskViewLogic::onClickCloseView)
      .Method("OnConfirm", &TaskViewLogic::OnConfirm);
  engine::RegisterComponent<TaskItemLogic>("TaskItemLogic")
      .Method("OnStartTaskClick_Star", &TaskItemLogic::OnStartTaskClick_Star)
      .Method("OnStartTaskClick_AD", &TaskItemLogic::OnStartTaskClick_AD);
  engine::RegisterComponent<EventTaskItemLogic>("EventTaskItemLogic")
      .Method("OnConfirm", &EventTaskItemLogic::OnConfirm)
      .Method("onClickCompleteNothing", &EventTaskItemLogic::onClickCompleteNothing);
  // A type registered without a Method call has no handler bound by name here; giving it one means
  // extending its line.
  engine::RegisterComponent<Glinting>("Glinting");
  engine::RegisterComponent<TaskSmallAwardItem>("TaskSmallAwardItem");
  engine::RegisterComponent<AlbumNodeLogic>("AlbumNodeLogic");
  engine::RegisterComponent<AreaStoryViewLogic>("AreaStoryViewLogic");
  engine::RegisterComponent<AlbumCharacterDetails>("AlbumCharacterDetails");
  engine::RegisterComponent<AlbumCollectionLogic>("AlbumCollectionLogic");
  engine::RegisterComponent<PhotoItem>("PhotoItem").Method("ClickAlbum", &PhotoItem::ClickAlbum);
  // This type and AreaStoryItem have no include named after them; their declarations arrive
  // through the headers above.
  engine::RegisterComponent<AreaStoryPanelItemLogic>("AreaStoryPanelItemLogic");
  engine::RegisterComponent<AreaStoryItem>("AreaStoryItem")
      .Method("OnClickPlay", &AreaStoryItem::OnClickPlay)
      .Method("OnClickLocked", &AreaStoryItem::OnClickLocked);
}

}  // namespace Orv
