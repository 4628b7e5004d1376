#pragma once
// The product catalogue with the stored purchase records. For now its start only notes itself in
// Orv::CallTrace ("ProductModel.InitModel"); the catalogue comes with the shop. Made on first use; the
// engine reset discards it.
class ProductModel {
 public:
  static ProductModel& Instance();
  void InitModel();
  bool initialized = false;
};
