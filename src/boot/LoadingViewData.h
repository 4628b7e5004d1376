#pragma once
// The open data of the loading views: empty records, so that a view opened with the data of another
// view (or none) still has one of its own.
#include "ui/ViewData.h"

class LoadingViewData : public Orv::ViewData {};
class LoadingMainViewData : public LoadingViewData {};
class LoadingSubViewData : public LoadingViewData {};
