#pragma once
// The study-hall students print: the list the study-hall students display shows, class by class
// (the class line with the number of students concerned, then its students with their regime
// and exit regime), in three columns whose widths follow the longest texts printed by the
// dialog so far, shrunk together to the page. The display's list is a named interface, handed
// to the print through the print definition's context.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/objects/Classe.h"
#include "print/lists/ListesRessources.h"
#include "ui/kit/models/Couleurs.h"

namespace brevanor {

// A line of the study-hall students display: a class line or a student line.
struct TLigneElevesPermanence {
  bool Eleve = false;
  std::string Classe;                 // a class line's class
  std::int32_t NombreConcernes = 0;   // a class line's students concerned
  std::string Nom, Prenom;            // a student line's student
  std::string Regime, RegimeSortie;   // its regime, its exit regime of the first period
};

// The study-hall students display's list.
class IInfosElevesPermanence {
 public:
  virtual ~IInfosElevesPermanence() = default;
  virtual std::int32_t NombreLignes() const = 0;
  // Line i from 1.
  virtual TLigneElevesPermanence Ligne(std::int32_t i) const = 0;
};

// What the display hands the print as the print definition's context (the list not owned).
class TContexteElevesPermanence : public TObject {
  BV_CLASSE(TContexteElevesPermanence)

 public:
  const IInfosElevesPermanence* Infos = nullptr;
};

// Row kinds.
inline constexpr std::int32_t SorteClassePermanence = 1, SorteElevePermanence = 2;
// The text of a class line's count: none, one, or n students concerned.
std::string TexteConcernesPermanence(std::int32_t n);

class TImprimablePermanenceEleves : public TImprimableListeRessources {
  BV_CLASSE(TImprimablePermanenceEleves)

 public:
  using TImprimableListeRessources::TImprimableListeRessources;
  // Name, exit regime and regime, in that order: floor(length x width of "W" x 0.7) each, all
  // scaled to the usable width when they pass it (hundredths of a centimetre).
  static std::array<std::int32_t, 3> Largeurs(const std::array<std::int32_t, 3>& longueurs, std::int32_t largeurW,
                                              std::int32_t utile);
  std::array<std::int32_t, 3> Longueurs{25, 5, 15};
  std::int32_t LargeurW = 0;
  TColor FondClasse = clSilver;  // the class lines' background
  void DefinirColonnes() override;

 private:
  void DessinerCase(std::size_t colonne, std::int32_t ligne, bool titre, const TRect& r, TCanevasImp& c);
};

extern const TDeclarationListeRessource DeclarationPermanenceEleves;

class TContenuPermanenceElevesImp : public TContenuMembreListe<TImprimablePermanenceEleves> {
 public:
  // The display's list (not owned; none: the dialog refuses to open); the class lines take the
  // colour set's "CLAIRE".
  TContenuPermanenceElevesImp(TNetBase* base, const IInfosElevesPermanence* infos, const TJeuxCouleurs& couleurs);
  std::array<std::uint32_t, 3> Comptes() override;
  // The lines of the list; the student lines' texts raise the column lengths, kept for the next
  // runs of the dialog.
  std::vector<TLigneListeRessource> LignesListe(std::int32_t choix) override;
  std::string TexteRefus(const TDeclarationListeRessource& d, TNetBase* base) override;
  // No data choice, no document per resource.
  TPanneauMembre PanneauMembre() const override { return {0, 0, false, false}; }
  bool Paginer() const override { return false; }
  const std::array<std::int32_t, 3>& Longueurs() const { return longueurs_; }

 private:
  const IInfosElevesPermanence* infos_;
  TColor fondClasse_;
  std::array<std::int32_t, 3> longueurs_{25, 5, 15};  // name, exit regime, regime
};

}  // namespace brevanor
