// A label that shows one of nine content texts, the one of the language
// current when its object is created. It does not follow a later change of
// language until its object is created again.
#pragma once

#include <string>
#include <vector>

#include "platform/object.h"

namespace fr {

class textTranslate : public Behaviour {
 public:
  // The label's text in each language, in id order (content).
  std::vector<std::string> textTranslation;

  // Sets the text of the label on the same object.
  void Start() override;
};

}  // namespace fr
