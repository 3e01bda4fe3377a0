#pragma once
// The class and group lists' services of the program, over the running application: the class
// (group) display's selected and marked elements, the parts switch kept for the program's life (the class list's
// deploy button, the links display and the teaching team read and set it), the consultation
// mode (the session's, or a base open read-only), the current display by its keys and the
// refresh of the displays; the levels of the base (label, total MEF headcount, the classes each
// needs by the forecast structures) and whether the forecast works by forecast classes. The
// other answers keep their "none" default until their windows and kinds give them.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/resources/models/ColonnesClasses.h"
#include "ui/resources/models/ListeGroupes.h"

namespace brevanor {

class TApplicationClientServeur;

class TServicesListeClassesProgramme : public IServicesListeClasses {
 public:
  // The running application at each call (nil: none, nothing selected, not in consultation).
  explicit TServicesListeClassesProgramme(std::function<TApplicationClientServeur*()> application)
      : Application(std::move(application)) {}

  std::vector<std::uint32_t> Selectionnes() override;
  std::vector<std::uint32_t> Marques() override;
  bool AfficherPartiesDeClasse() override { return Parties; }
  void DefinirAfficherPartiesDeClasse(bool afficher) override { Parties = afficher; }
  bool ConsultationSeule() override;
  bool EstAffichageCourant(const char* groupe, const char* onglet, const char* affichage) override;
  void ActualiserAffichages() override;
  std::vector<TBesoinNiveau> BesoinsNiveaux() override;
  std::uint32_t EffectifMEFNiveau(std::uint32_t niveau) override;
  bool PrevisionParClasses() override;
  std::string LibelleNiveau(std::uint32_t niveau) override;

 private:
  std::function<TApplicationClientServeur*()> Application;
  bool Parties = false;
};

class TServicesListeGroupesProgramme : public IServicesListeGroupes {
 public:
  explicit TServicesListeGroupesProgramme(std::function<TApplicationClientServeur*()> application)
      : Application(std::move(application)) {}

  std::vector<std::uint32_t> Selectionnes() override;
  std::vector<std::uint32_t> Marques() override;
  bool ConsultationSeule() override;
  bool EstAffichageCourant(const char* groupe, const char* onglet, const char* affichage) override;

 private:
  std::function<TApplicationClientServeur*()> Application;
};

}  // namespace brevanor
