#pragma once
// The program's state that every window reads: the current base, its feature settings, the
// access mode of the session and its consultation rights, the current display's genre and
// work group. One object of the application answers them all; no window answers them anew.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "app/application/DroitsConsultation.h"
#include "engine/models/ModeleFonctionnalites.h"

namespace brevanor {

class TApplicationClientServeur;
class TNetBase;

class TEtatProgramme {
 public:
  explicit TEtatProgramme(TApplicationClientServeur& application) : Application(application) {}
  TEtatProgramme(const TEtatProgramme&) = delete;
  TEtatProgramme& operator=(const TEtatProgramme&) = delete;

  // The current base when it is loaded; nil otherwise.
  TNetBase* BaseCourante() const;
  // The current base's feature settings (every feature off without a loaded base or when it
  // keeps none) and one of them by its key ("GestionCivilite"); a key of no feature is off.
  TypeFonctionnalites Fonctionnalites() const;
  bool Fonctionnalite(std::string_view cle) const;
  // The session's access mode is consultation; the rights a session in consultation has on the
  // current base (those of its mode 1 record).
  bool EnConsultation() const;
  DroitsConsultation Droits() const;
  // The session may see the absence reasons (DroitVoirMotifsAbsence of its mode and rights).
  bool VoirMotifsAbsence() const { return DroitVoirMotifsAbsence(EnConsultation(), Droits()); }

  // The current display, as the windows' work groups show it: its genre (0 without one) and
  // its work group's key (empty without one).
  std::uint8_t GenreAffichageCourant() const { return SourceAffichage.Genre ? SourceAffichage.Genre() : 0; }
  std::string GroupeDeTravailCourant() const {
    return SourceAffichage.GroupeDeTravail ? SourceAffichage.GroupeDeTravail() : std::string();
  }
  struct TSourceAffichageCourant {
    std::function<std::uint8_t()> Genre;
    std::function<std::string()> GroupeDeTravail;
  };
  // Given by the owner of the work groups; an empty source: no display.
  void DefinirSourceAffichage(TSourceAffichageCourant source) { SourceAffichage = std::move(source); }

 private:
  TApplicationClientServeur& Application;
  TSourceAffichageCourant SourceAffichage;
};

// The state of the application object that exists; nil without one (or one of another kind).
TEtatProgramme* EtatProgrammeExistant();
// A feature of the current base of the application object that exists (off without one).
bool FonctionnaliteDuProgramme(std::string_view cle);

}  // namespace brevanor
