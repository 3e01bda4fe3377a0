#pragma once
// The cost of the forecast structures display, without Qt: the chosen levels (kept for the
// next visit, cleared of the levels that lost their MEF), the chosen family of subjects, the
// calculation mode of the base, the label of the levels, the family box, the level picker's
// rows, and the cost table computed into the base's session (which the cost print reads).
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "ui/kit/models/Rectangle.h"

namespace brevanor {

class TCoutStructures;
class TNetBase;

// The level picker: every level that has a MEF, ticked when chosen; Valider only with a tick.
class TChoixNiveauxCout {
 public:
  TChoixNiveauxCout(TNetBase* base, const std::set<std::uint32_t>& choisis);
  struct TLigne {
    std::uint32_t Niveau = 0;
    std::string Nom;  // 10 characters at most
    bool Coche = false;
  };
  const std::vector<TLigne>& Lignes() const { return LesLignes; }
  void Basculer(std::size_t ligne);
  bool ValiderActif() const;
  // The set replaced by the ticked levels (nothing when none is ticked).
  bool Valider(std::set<std::uint32_t>& choisis) const;
  // Where the picker of that size opens for the point given (the levels box's top-right
  // corner): 10 pixels right of and 10 above it, moved back to stay 10 pixels inside the
  // screen's right edge and 40 inside its bottom edge, and never past its left or top edge.
  static TRect Placement(int x, int y, int largeur, int hauteur, const TRect& ecran);

 private:
  std::vector<TLigne> LesLignes;
};

class TAffichageCoutStructure {
 public:
  explicit TAffichageCoutStructure(TNetBase* base);
  // The levels kept or all levels with a MEF, the mode read, the cost computed.
  void Entrer();
  // The cost tables freed (the choices kept).
  void Sortir();
  void Actualiser();

  // The levels that have a MEF, in their order.
  const std::vector<std::uint32_t>& NiveauxAvecMEF() const { return AvecMEF; }
  std::set<std::uint32_t>& NiveauxChoisis();
  // One level: its rank, " (", its label, ")"; else "(" chosen " / " with a MEF ")".
  std::string TexteNiveaux() const;
  // "FicCoutStructurePRVAucune", then the subject families by name; the item of the family
  // chosen (a family gone: the first one, or none).
  std::vector<std::string> ItemsFamilles() const;
  int ItemFamille() const;
  bool FamillesActives() const { return Familles.size() >= 1; }
  void ChoisirFamille(int item);
  bool ParClasse() const { return ModeParClasse; }
  // The display's title with the mode.
  std::string Titre(const std::string& titreAffichage) const;
  // The lists shown (a level and a subject at least), else the message.
  bool AvecListes() const;
  const TCoutStructures& Cout() const;

 private:
  TNetBase* Base;
  bool ModeParClasse = false;
  std::vector<std::uint32_t> AvecMEF;
  std::vector<std::uint32_t> Familles;
};

}  // namespace brevanor
