/*
 * Start-up leaves a trace entry and sets up no state.
 */
#include "tasks/AlbumCollectionModel.h"

#include "core/CallTrace.h"

void AlbumCollectionModel::InitModel() { Orv::CallTrace::Record("AlbumCollectionModel.InitModel"); }
