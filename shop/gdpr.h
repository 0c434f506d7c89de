// The consent panel: asks once whether ads may be personalised, stores the
// answer that every ad request carries, lets the player change it, and
// opens the privacy policy page.
#pragma once

#include <string>

#include "platform/engine.h"

namespace fr {

class gdpr : public Behaviour {
 public:
  // The privacy address is taken from the ads settings here.
  gdpr();

  Obj gdprUI;

  void Start() override;
  void isGDPR();
  // 0: the first answer; any other value: the second.
  void closeGDPR(int decition);
  void npdChange();
  void read();

  const std::string& privacyUrl() const { return privacyUrl_; }

 private:
  std::string privacyUrl_;
};

}  // namespace fr
