#pragma once
// The council sessions of a base as the council plannings read them, answered over the base's
// council kinds: a session's name, first day and daily grid of places with its session times,
// its councils with their courses, presidents, classes and rooms, and who attends each.
// Installed when the program starts, so that the window of the published timetables
// republishes the council session grids of the base it is opened on.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/councils/SessionsConseil.h"
#include "print/timetables/ConseilsImp.h"

namespace brevanor {

class TNetBase;

class TSessionConseilsImpBase final : public ISessionConseilsImp {
 public:
  // The session of that number; the base is not owned and outlives the session.
  TSessionConseilsImpBase(TNetBase* base, std::uint32_t session);
  // The session of that ident, or none.
  static std::unique_ptr<TSessionConseilsImpBase> DIdent(TNetBase* base, std::uint32_t ident);

  std::string Nom() const override;
  std::uint32_t Valeur() const override { return Article.Ident; }
  double PremiereDate() const override { return Article.DateDebut; }
  std::uint32_t PlacesParJour() const override { return Article.DureeParJour; }
  double Horaire(std::uint32_t place, std::uint8_t position) const override;
  std::vector<TConseilImp> Conseils() const override;
  bool Participe(const TConseilImp& conseil, const TParticipantListeConseil& participant) const override;

  // The latest change of a council course of the session; 0 when none.
  double DerniereModificationConseils() const;

 private:
  TNetBase* Base;
  std::uint32_t Numero;
  TypeSessionConseil Article;
};

// Gives the window of the published timetables the council sessions of its base, and takes
// them back.
void InstallerPublicationConseilsProgramme();
void RetirerPublicationConseilsProgramme();

// Registers the council planning print dialog of the print definitions, over the program's
// grid print dialogs' maker and the base's council sessions; and takes it out.
void InstallerImpressionPlanningConseilsProgramme();
void RetirerImpressionPlanningConseilsProgramme();

}  // namespace brevanor
