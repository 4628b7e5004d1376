#include "challenge/ChallengeLevelModel.h"

#include "core/CallTrace.h"

void ChallengeLevelModel::InitModel() { Orv::CallTrace::Record("ChallengeLevelModel.InitModel"); }

void ChallengeLevelModel::CheckChallengeStageOpen() { Orv::CallTrace::Record("ChallengeLevelModel.CheckChallengeStageOpen"); }

void ChallengeLevelModel::ReloadChallenge() { Orv::CallTrace::Record("ChallengeLevelModel.ReloadChallenge"); }
