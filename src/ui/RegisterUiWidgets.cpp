/*
 * Registers the paging, slider, curve, hyperlink and effect components under their class names,
 * all as plain components.
 */
#include "ui/RegisterUiWidgets.h"

#include "engine/scene/ComponentRegistry.h"
#include "ui/CurveMoveList.h"
#include "ui/FlipPageListView.h"
#include "ui/HyperlinkText.h"
#include "ui/NestPageListView.h"
#include "ui/ParticlePlayHelper.h"
#include "ui/SliderAnimation.h"
#include "ui/SliderControl.h"
#include "ui/UICircularScrollView.h"

namespace Orv {

void RegisterUiWidgets() {
  engine::RegisterComponent<UICircularScrollView>("UICircularScrollView");
  engine::RegisterComponent<FlipPageListView>("FlipPageListView");
  engine::RegisterComponent<NestPageListView>("NestPageListView");
  engine::RegisterComponent<SliderAnimation>("SliderAnimation");
  engine::RegisterComponent<SliderControl>("SliderControl");
  engine::RegisterComponent<CurveMoveList>("CurveMoveList");
  engine::RegisterComponent<HyperlinkText>("HyperlinkText");
  // The one handler exposed here: calling RecycleFx by name ends an effect before its time is up,
  // through the same steps as a normal end.
  engine::RegisterComponent<ParticlePlayHelper>("ParticlePlayHelper").Method("RecycleFx", &ParticlePlayHelper::RecycleFx);
}

}  // namespace Orv
