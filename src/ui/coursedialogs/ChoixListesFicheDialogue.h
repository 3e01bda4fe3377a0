#pragma once
// The list handler of the course dialogs' working sheets (course creation, course extraction):
// the selection of the list's kind (the subjects through their chooser), a picked teacher who
// can take several courses at once kept only once the user confirms it, the selection hidden
// once its choice is taken. The rows come back to the dialog, which adds them to its sheet;
// the creation adds each resource with the resources linked to it (TSourcePreRemplissageFiche).
#include <cstdint>
#include <utility>
#include <vector>

#include "ui/coursedialogs/models/CreationCours.h"

class QWidget;

namespace brevanor {

class TNetBase;

// A row picked for list `Liste` of a sheet: the subject or resource, its election modality
// (subjects) and how many times it is asked (a room that takes several courses at once).
struct TLigneChoisieFiche {
  std::uint32_t Numero = 0;
  std::uint32_t Valeur = 0;
  std::uint32_t Nombre = 1;
};
// What the dialog asking gives the program's choosers: its working sheet (the resources the
// selection offers are judged against it) and its list control, beside which the selection
// shows and which lets several rows be picked.
struct TDemandeListeFiche {
  const TypeFicheCours* Fiche = nullptr;
  QWidget* Controle = nullptr;
};
std::vector<TLigneChoisieFiche> ChoisirLignesListeFiche(TNetBase* base, std::uint8_t liste,
                                                        const TDemandeListeFiche& demande = {});
// The request of the list handler while it chooses; nil outside a choice.
const TDemandeListeFiche* DemandeListeFicheEnCours();

// The pre-fill's source over an open base whose linked resources are the ones the base's
// relation services give (the resource alone when none are installed).
class TSourcePreRemplissageFiche : public TSourcePreRemplissageBase {
 public:
  explicit TSourcePreRemplissageFiche(TNetBase* base) : TSourcePreRemplissageBase(base) {}
  std::vector<std::pair<std::uint8_t, std::uint32_t>> RessourcesLiees(std::uint8_t genre,
                                                                       std::uint32_t ressource) override;
};

}  // namespace brevanor
