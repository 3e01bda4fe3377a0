#pragma once
// The class constraints print: class by class, the couples of subjects of the class
// constraints display as a grid (the two subjects, the three incompatibilities and the
// forbidden succession as crosses, the maximum hours per half-day and per day); a couple of
// two subjects takes two lines (A then B, B then A) that never part over a page, a class
// continued on a new page repeats its title with the continuation word, a class starts on a
// new page when 4 rows or fewer are left. The display lends its couple table for each class
// and gets its own table and position back on every exit.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "print/lists/ListesRessources.h"
#include "ui/displays/models/ContraintesClasses.h"

namespace brevanor {

class ISourcesRessourcesImp;
class TProprietes;

// The class constraints display as the print borrows it: its couple table filled for a class
// in the display's order, its own table and position kept and given back.
class IAffichageContraintesClassesImp {
 public:
  virtual ~IAffichageContraintesClassesImp() = default;
  // The number of couples of the class.
  virtual std::size_t Remplir(std::uint32_t classe) = 0;
  virtual const TPaireContraintesClasse* Couple(std::size_t rang) = 0;
  virtual void Garder() = 0;
  virtual void Rendre() = 0;
};

// A display's couple table on a base, filled class by class; its position is the row it
// shows.
class TAffichageContraintesClassesTable : public IAffichageContraintesClassesImp {
 public:
  TAffichageContraintesClassesTable(TNetBase* base, TTableContraintesClasse& table, bool afficherUniquement = false,
                                    std::string colonneTri = "1", int pasParJour = 0)
      : Base(base), Table(table), AfficherUniquement(afficherUniquement), ColonneTri(std::move(colonneTri)),
        PasParJour(pasParJour) {}
  std::size_t Remplir(std::uint32_t classe) override;
  const TPaireContraintesClasse* Couple(std::size_t rang) override { return Table.Ligne(rang); }
  void Garder() override;
  void Rendre() override;
  std::size_t Position = 0;

 private:
  TNetBase* Base;
  TTableContraintesClasse& Table;
  bool AfficherUniquement;
  std::string ColonneTri;
  int PasParJour;
  std::vector<std::pair<TTableContraintesClasse, std::size_t>> Pile;
};

// Row kinds.
inline constexpr std::int32_t SorteEnTete1Contraintes = 0, SorteEnTete2Contraintes = 1, SorteTitreContraintes = 2,
                              SorteCoupleContraintes = 3, SorteBlancheContraintes = 4;

// The rows of the classes (the others left out) and the longest subject label put in them (at
// least 10).
struct TLignesContraintesClasses {
  std::vector<TLigneListeRessource> Lignes;
  std::int32_t LongueurMatieres = 10;
};
TLignesContraintesClasses LignesContraintesClasses(TNetBase* base, IAffichageContraintesClassesImp& affichage,
                                                   const std::vector<std::uint32_t>& classes, bool uneClasseParPage,
                                                   std::int32_t lignesParPage);

class TImprimableContraintesClasses : public TImprimableListeRessources {
  BV_CLASSE(TImprimableContraintesClasses)

 public:
  using TImprimableListeRessources::TImprimableListeRessources;
  void DefinirColonnes() override;
  // The widths of "9" and of "W" in hundredths of a centimetre, and the longest label.
  std::int32_t LargeurChiffre = 0, LargeurW = 0, LongueurMatieres = 10;
  // The widths of a subject column and of a constraint column the last columns took.
  std::int32_t LargeurMatiere = 0, LargeurContrainte = 0;

 private:
  void DessinerCellule(std::int32_t colonne, std::int32_t ligne, const TRect& r, TCanevasImp& c);
  void DessinerCroix(TCanevasImp& c, const TRect& r, bool deuxLignes);
};

extern const TDeclarationListeRessource DeclarationContraintesClasses;

class TContenuContraintesClassesImp : public TContenuMembreListe<TImprimableContraintesClasses> {
 public:
  TContenuContraintesClassesImp(TNetBase* base, ISourcesRessourcesImp& sources,
                                IAffichageContraintesClassesImp& affichage);
  std::array<std::uint32_t, 3> Comptes() override;
  std::vector<TLigneListeRessource> LignesListe(std::int32_t choix) override;
  TPanneauMembre PanneauMembre() const override { return {6, 30, true}; }
  bool* ValeurOption(std::int32_t valeur) override { return valeur == 0 ? &UneClasseParPage : nullptr; }
  void LireOptions(const TProprietes* sac) override;
  void EcrireOptions(TProprietes& sac) override;
  void Fermer() override {
    if (ActualiserAffichages) ActualiserAffichages();
  }
  bool UneClasseParPage = false;
  // The displays refreshed when the dialog closes (the display's table served other classes).
  std::function<void()> ActualiserAffichages;

 private:
  ISourcesRessourcesImp& Sources;
  IAffichageContraintesClassesImp& Affichage;
};

}  // namespace brevanor
