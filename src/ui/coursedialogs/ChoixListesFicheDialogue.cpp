#include "ui/coursedialogs/ChoixListesFicheDialogue.h"

#include <algorithm>
#include <string>

#include "kernel/Traduire.h"
#include "model/courses/Ressources.h"
#include "ui/resources/AffichageCoursFiches.h"
#include "ui/resources/courses/QuestionsActions.h"
#include "ui/resources/courses/RessourcesFicheCours.h"

namespace brevanor {

namespace {

const TDemandeListeFiche* clfDemande = nullptr;

}  // namespace

const TDemandeListeFiche* DemandeListeFicheEnCours() { return clfDemande; }

std::vector<TLigneChoisieFiche> ChoisirLignesListeFiche(TNetBase* base, std::uint8_t liste,
                                                        const TDemandeListeFiche& demande) {
  TContexteFichesCours* k = ContexteFichesCours();
  std::vector<TLigneChoisieFiche> lignes;
  if (k == nullptr || liste > ListeFicheSalles) return lignes;
  // The request stands while the choosers run, also when one raises.
  struct TGarde {
    const TDemandeListeFiche* Avant;
    ~TGarde() { clfDemande = Avant; }
  } garde{clfDemande};
  clfDemande = &demande;
  IAffichagesFichesCours& a = k->GetAffichages();
  if (liste == ListeFicheMatieres) {
    for (const auto& [matiere, modalite] : a.ChoisirMatieresFiche())
      lignes.push_back({matiere, static_cast<std::uint32_t>(std::max(modalite, 0)), 1});
    return lignes;
  }
  const std::uint8_t genre = GenreDeListeFicheCours(liste);
  const auto choix = a.ChoisirRessourcesFiche(genre);
  a.MasquerSelectionRessourcesFiche();
  for (const auto& c : choix) {
    if (c.Ressource == 0) continue;
    // A teacher who counts twice in the sheet's courses is added only when the user says so.
    if (genre == GenreProfesseur && base != nullptr && NombreSimultaneRessource(base, genre, c.Ressource) > 1) {
      const TQuestionAction q{std::string(),
                              TraduireOuCle("WinEditeAttention1") + "\n" + TraduireOuCle("WinEditeAttention2"), true,
                              false};
      if (!PoserQuestionAction(q, k->AfficherConfirmations)) continue;
    }
    lignes.push_back({c.Ressource, 0, std::max<std::uint32_t>(c.Nombre, 1)});
  }
  return lignes;
}

std::vector<std::pair<std::uint8_t, std::uint32_t>> TSourcePreRemplissageFiche::RessourcesLiees(
    std::uint8_t genre, std::uint32_t ressource) {
  return RessourcesLieesFiche(Base, genre, ressource);
}

}  // namespace brevanor
