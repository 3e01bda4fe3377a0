#pragma once
// A participants display's rows as the participant prints read them (its contents and the
// positions its list has selected).
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "meetings/ui/councils/models/ContenuParticipantsConseil.h"
#include "print/lists/councils/ParticipantsConseilImp.h"

namespace brevanor {

// The rows of a participants display as the participant prints read them: in the display's order,
// with the positions (from 1) the list has selected, their texts as the list shows them; the
// sort column the print sets ranks the rows again until it is given back.
class TParticipantsConseilImpListe : public IParticipantsConseilImp {
 public:
  TParticipantsConseilImpListe(TypeInfosAffichageListeParticipantsConseil& contenu, std::uint8_t affichage,
                               std::function<std::vector<std::int32_t>()> positions)
      : Contenu(contenu), Affichage(affichage), Positions(std::move(positions)) {}
  std::uint8_t GenreAffichage() const override { return Affichage; }
  std::vector<std::uint32_t> Lignes() const override { return Contenu.Ordre(); }
  std::vector<std::int32_t> PositionsSelectionnees() const override {
    return Positions ? Positions() : std::vector<std::int32_t>{};
  }
  bool Lire(std::uint32_t ligne, TParticipantConseilImp& participant) const override;
  std::int32_t ColonneTri() const override { return Contenu.ColonneTri(); }
  void DefinirColonneTri(std::int32_t colonne) override;
  void Reclasser() override { Contenu.CalculerClesDeTri(Contenu.ColonneTri()); }
  // Some row shows a civility.
  bool CivilitesUtilisees() const override;

 private:
  TypeInfosAffichageListeParticipantsConseil& Contenu;
  std::uint8_t Affichage;
  std::function<std::vector<std::int32_t>()> Positions;
};

}  // namespace brevanor
