#pragma once
// The contents of the courses drawn on the cards: the table that gathers what a course
// shows, its filling, and the text lines laid out and fitted in the card.
#include <cstdint>

namespace brevanor {

// The content table of the course being drawn (one for every card).
class TTableContenuBloc {
 public:
  virtual ~TTableContenuBloc() = default;
};

}  // namespace brevanor
