#include "town/PolygonTouchMrg.h"

#include "engine/app/Singleton.h"

PolygonTouchMrg& PolygonTouchMrg::Instance() { return engine::Singleton<PolygonTouchMrg>::Instance(); }

bool PolygonTouchMrg::Exists() { return engine::Singleton<PolygonTouchMrg>::Exists(); }
