#include "daily/studyhall/CalculPermanences.h"

#include "daily/studyhall/Permanence.h"
#include "daily/studyhall/PlagesPermanence.h"
#include "engine/constraints/InfosBaseMoteur.h"
#include "netbase/ContexteApplication.h"

namespace brevanor {

TCalculPermanencesModele::TCalculPermanencesModele(std::unique_ptr<TPermanence> modele) : modele_(std::move(modele)) {}

TCalculPermanencesModele::~TCalculPermanencesModele() = default;

void TCalculPermanencesModele::Calculer(const TParametresPermanences& parametres) {
  modele_->SetMotifs(parametres.TypesCours);
  modele_->SetPlages(parametres.PlagesExclues);
  modele_->SetRegimes(parametres.Regimes);
  (void)modele_->Calculer();
}

bool TCalculPermanencesModele::Creneau(std::uint32_t place, TCreneauPermanence& creneau) const {
  TPlagePermanence* plage = modele_->GetPlage(place);
  if (plage == nullptr || !plage->Active || plage->NombreRessources() == 0) return false;
  creneau = {};
  if (modele_->EstEleves()) {
    creneau.Chiffre = static_cast<std::int32_t>(plage->NombreEleves());
    creneau.SecondChiffre = std::to_string(plage->NombreClasses());
  } else {
    creneau.Chiffre = static_cast<std::int32_t>(plage->NombreClasses());
    creneau.SecondChiffre = plage->TexteEffectif();
  }
  creneau.Longueur = plage->GetDuree() - (place - plage->GetPlace());
  std::int32_t indice = -1;
  std::uint8_t genre = 0;
  std::uint32_t numero = 0;
  while (plage->RessourceSuivante(indice, genre, numero)) creneau.Elements.emplace_back(genre, numero);
  return true;
}

std::unique_ptr<ICalculPermanences> TFabriquePermanencesBase::CreerToutesSemaines() {
  std::unique_ptr<TPermanence> m = TPermanence::Creer(base_, {}, false, false);
  m->SetEntite(EntiteClasseEleves);
  m->SetSelectionClasses(0);
  return std::make_unique<TCalculPermanencesModele>(std::move(m));
}

std::unique_ptr<ICalculPermanences> TFabriquePermanencesBase::CreerSemaine(std::int32_t semaine,
                                                                           const std::vector<std::uint32_t>&) {
  if (semaine < PremiereSemaineAnnee || semaine > DerniereSemaineAnnee) return nullptr;
  return std::make_unique<TCalculPermanencesModele>(
      TPermanence::Creer(base_, TypeDomaineHebdomadaire::Intervalle(semaine, semaine), true, true));
}

void InstallerPermanencesParBase(TContexteApplication& contexte) {
  TObjetParBase objet;
  objet.Moment = MomentObjetParBase::ApresPreparation;
  objet.Creer = [](TContexteApplication& c, std::int32_t numero) {
    if (TNetBase* base = c.BaseExistante(numero))
      InstallerFabriquePermanences(c, numero, std::make_shared<TFabriquePermanencesBase>(base));
  };
  objet.Liberer = [](TContexteApplication& c, std::int32_t numero) { InstallerFabriquePermanences(c, numero, nullptr); };
  EnregistrerObjetParBase(contexte, std::move(objet));
}

}  // namespace brevanor
