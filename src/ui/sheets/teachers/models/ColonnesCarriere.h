#pragma once
// What the teacher lists' columns read of the career values: the texts and sort values of the
// career columns (36 to 46) from the teachers' information records (none created), every other
// answer passed on to the services given.
#include "ui/resources/models/ColonnesProfesseurs.h"

namespace brevanor {

class TServicesColonnesCarriere : public IServicesColonnesProfesseurs {
 public:
  // Neither is owned; suivants nil: every other answer "none".
  explicit TServicesColonnesCarriere(TNetBase* base, IServicesColonnesProfesseurs* suivants = nullptr)
      : Base(base), Suivants(suivants) {}

  // The services answering the other columns.
  void DefinirSuivants(IServicesColonnesProfesseurs* suivants) {
    if (suivants != this) Suivants = suivants;
  }
  IServicesColonnesProfesseurs* GetSuivants() const { return Suivants; }

  std::string TexteAdministratif(std::uint32_t professeur, std::int32_t colonne) override;
  std::int32_t NombreAdministratif(std::uint32_t professeur, std::int32_t colonne) override;

  std::uint8_t ModeAffichage() override { return S().ModeAffichage(); }
  std::uint32_t ComptageService() override { return S().ComptageService(); }
  std::uint8_t JoursSemaine() override { return S().JoursSemaine(); }
  bool JourDemiPension(std::uint8_t jour) override { return S().JourDemiPension(jour); }
  std::string NomJour(std::uint8_t jour) override { return S().NomJour(jour); }
  std::string NomFamille(std::uint32_t p) override { return S().NomFamille(p); }
  std::int32_t OccupationSecondes(std::uint32_t p) override { return S().OccupationSecondes(p); }
  std::string TexteOccupation(std::uint32_t p) override { return S().TexteOccupation(p); }
  std::int32_t TauxOccupation(std::uint32_t p) override { return S().TauxOccupation(p); }
  TStatistiquesProfesseur Statistiques(std::uint32_t p) override { return S().Statistiques(p); }
  std::string ClassesDuProfesseur(std::uint32_t p) override { return S().ClassesDuProfesseur(p); }
  std::int32_t NombreConseils(std::uint32_t p, std::uint8_t genre) override { return S().NombreConseils(p, genre); }
  std::int32_t PlacesSession() override { return S().PlacesSession(); }
  std::int32_t PlacesIndisponiblesSession(std::uint32_t p) override { return S().PlacesIndisponiblesSession(p); }
  std::int32_t RencontresSession(std::uint32_t p) override { return S().RencontresSession(p); }
  std::string SalleRencontre(std::uint32_t p) override { return S().SalleRencontre(p); }
  std::string NomProfesseurGEP(std::uint32_t p, std::uint8_t champ) override { return S().NomProfesseurGEP(p, champ); }
  std::int32_t EtatPublication(std::uint32_t p) override { return S().EtatPublication(p); }

 private:
  IServicesColonnesProfesseurs& S();
  TNetBase* Base;
  IServicesColonnesProfesseurs* Suivants;
  IServicesColonnesProfesseurs Aucun;
};

}  // namespace brevanor
