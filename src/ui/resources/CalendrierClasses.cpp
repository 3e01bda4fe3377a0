#include "ui/resources/CalendrierClasses.h"

#include "ui/kit/windows/Messages.h"

namespace brevanor {

bool TServicesCalendrierClassesKit::Poser(const TQuestionAction& q) {
  const std::uint8_t boutons = q.Avis ? MDBOk : static_cast<std::uint8_t>(MDBYes | MDBNo);
  return AfficherMessage(true, q.Texte, q.Titre, q.Genre, boutons) == mrYes;
}

}  // namespace brevanor
