#pragma once
// The meetings scheduler of a base on one session, as the calculation window and the
// displacement solver use it: the calculation and its counts, and the meetings, their states
// and places, their best place and conflicts for the solver. Both go through the base's
// scheduler only.
#include <cstdint>
#include <functional>

#include "engine/models/ModeleRencontres.h"
#include "engine/search/ResoluteurRencontres.h"
#include "meetings/parentmeetings/CalculateurRencontres.h"

namespace brevanor {

class TCalculRencontresSession : public ICalculateurRencontres {
 public:
  // Neither is owned; the calculator outlives this object.
  TCalculRencontresSession(TCalculateurRencontres& calculateur, std::uint32_t session)
      : Calculateur(calculateur), Session(session) {}
  bool ArretAuPremierEchec() override { return Calculateur.ArretAuPremierEchec; }
  void DefinirArretAuPremierEchec(bool arret) override { Calculateur.ArretAuPremierEchec = arret; }
  std::int32_t NombreAReclasser() override { return Calculateur.NombreRencontresAReevaluer(); }
  void PourChaqueRencontreDeSession(const std::function<void(const TRencontreComptee&)>& visiteur) override;
  void CalculerRencontres(IProgressionCalculRencontres& progression) override {
    Calculateur.PlacerRencontres(Session, &progression, false);
  }

 private:
  TCalculateurRencontres& Calculateur;
  std::uint32_t Session;
};

class TRencontresResoluteurSession : public IRencontresResoluteur {
 public:
  TRencontresResoluteurSession(TCalculateurRencontres& calculateur, std::uint32_t session)
      : Calculateur(calculateur), Session(session) {}
  bool LireRencontre(std::uint32_t rencontre, TRencontreLue& lue) override;
  bool ModifierEtatEtPlace(std::uint32_t rencontre, std::uint8_t etat, std::uint32_t place) override {
    return Calculateur.ChangerEtatEtPlace(rencontre, etat, place, nullptr, false);
  }
  std::uint32_t CalculerMeilleurePlace(std::uint32_t rencontre) override;
  bool PlaceAcceptable(std::uint32_t rencontre, std::uint32_t place, bool recalculer) override;
  bool ListerRencontresGenantes(std::uint32_t rencontre, std::uint32_t place, TypeTableauIndices& genantes) override;
  void PourChaqueRencontreLiee(std::uint32_t rencontre, const std::function<void()>& rappel) override;
  std::uint32_t RencontreCourante() override { return Courante; }
  void EcrireRaisonEchec(std::uint32_t rencontre, std::uint32_t code) override;
  void RemplirRencontresEnEchec(TypeTableauIndices& rencontres) override;
  void PlageSession(std::uint32_t& debut, std::uint32_t& longueur) override;

 private:
  TCalculateurRencontres& Calculateur;
  std::uint32_t Session;
  std::uint32_t Courante = 0;
};

}  // namespace brevanor
