#pragma once
// The subject weights print: for each class selected in the subject weights display, a block
// of four header lines (the first line, the class's name, its maximum for one student, the
// column header) repeated at the top of every page it runs on, one line per subject in the
// display's sort order (colour, code, label, weight, weekly hours, weighted total), the two
// last lines of each page blank, and after the last class (or each class, one per page) the
// legend of the school's weight limits. A page too short for a block stops the print with the
// no-room message.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/constraints/subjects/FenetrePoidsMatieres.h"
#include "print/lists/ListesRessources.h"

namespace brevanor {

class TProprietes;

// A subject of a class as the weights display holds it.
struct TMatiereClassePoidsImp : TMatiereAffichee {
  std::uint32_t Matiere = 0;
  std::int32_t Minutes = 0;  // weekly hours
  std::string Heures;        // as the duration toolbox writes them
  std::uint16_t Poids = 0;   // bit w: weight level w
};
// The school's limits (0: none).
struct TLimitesPoidsImp {
  std::int32_t Matin = 0, ApresMidi = 0, Journee = 0, Semaine = 0;
};

// The subject weights display as the print reads it.
class IAffichagePoidsMatieresImp {
 public:
  virtual ~IAffichagePoidsMatieresImp() = default;
  // The classes selected in its class list, in the selection's order.
  virtual std::vector<std::uint32_t> Classes() = 0;
  // 1 colour, 2 code, 3 label, 4 weight, 5 hours, 6 weighted hours.
  virtual std::uint8_t ColonneTri() = 0;
  virtual std::string NomClasse(std::uint32_t classe) = 0;
  virtual bool Depassement(std::uint32_t classe) = 0;
  virtual std::string MaximumPourUnEleve(std::uint32_t classe) = 0;
  // The subjects of the class with their hours (those without hours left out by the print).
  virtual std::vector<TMatiereClassePoidsImp> Matieres(std::uint32_t classe) = 0;
  virtual TLimitesPoidsImp Limites() = 0;
};

// The display over its window's logic: the selected rows of the class list, its sort column,
// each class's load as its maximum, the durations the weekly computation filled and the
// relations' weights.
class TAffichagePoidsFenetre : public IAffichagePoidsMatieresImp {
 public:
  TAffichagePoidsFenetre(TNetBase* base, TFenetrePoidsMatieres& fenetre, IDonneesFenetrePoids& donnees,
                         IRelationsClasseMatiere& relations)
      : Base(base), Fenetre(fenetre), Donnees(donnees), Relations(relations) {}
  std::vector<std::uint32_t> Classes() override;
  std::uint8_t ColonneTri() override;
  std::string NomClasse(std::uint32_t classe) override;
  bool Depassement(std::uint32_t classe) override;
  std::string MaximumPourUnEleve(std::uint32_t classe) override;
  std::vector<TMatiereClassePoidsImp> Matieres(std::uint32_t classe) override;
  TLimitesPoidsImp Limites() override;

 private:
  TNetBase* Base;
  TFenetrePoidsMatieres& Fenetre;
  IDonneesFenetrePoids& Donnees;
  IRelationsClasseMatiere& Relations;
};

// The subjects of a class with hours, in the order of the sort column.
std::vector<TMatiereClassePoidsImp> MatieresTrieesPoids(std::vector<TMatiereClassePoidsImp> matieres,
                                                        std::uint8_t colonneTri);
// The weight and total texts of a subject: "XXX" for several levels, a total without hours.
std::string TextePoidsMatiere(const TMatiereClassePoidsImp& m);
std::string TexteTotalMatiere(const TMatiereClassePoidsImp& m);

// Row kinds: 1 to 4 the block's header lines, 5 and above subject lines, -1 and -2 the two
// last lines of a page, another blank line.
inline constexpr std::int32_t SorteBlanchePoids = -1000;
// The legend of a blank row (Ligne): 1 its title, 2 its limits.
std::vector<TLigneListeRessource> LignesPoidsMatieres(IAffichagePoidsMatieresImp& affichage, bool uneClasseParPage,
                                                      std::int32_t lignesParPage);

class TImprimablePoidsMatieres : public TImprimableListeRessources {
  BV_CLASSE(TImprimablePoidsMatieres)

 public:
  using TImprimableListeRessources::TImprimableListeRessources;
  void DefinirColonnes() override;
  // The limits' texts: title, then the long label and the value of the morning, afternoon,
  // day and week.
  std::vector<std::string> TextesLimites;
  static std::vector<std::string> TextesDesLimites(const TLimitesPoidsImp& l);

 private:
  void DessinerCellule(std::int32_t colonne, const TRect& r, TCanevasImp& c);
};

extern const TDeclarationListeRessource DeclarationPoidsMatieres;

// The options in the dialog's bag: "UneClasseParPage" (default false), "PeriodeDansLeTitre"
// (default true).
struct TOptionsPoidsMatieres {
  bool UneClasseParPage = false;
  bool PeriodeDansLeTitre = true;
};
TOptionsPoidsMatieres LireOptionsPoidsMatieres(const TProprietes* sac);
void EcrireOptionsPoidsMatieres(TProprietes& sac, const TOptionsPoidsMatieres& o);

class TContenuPoidsMatieresImp : public TContenuMembreListe<TImprimablePoidsMatieres> {
 public:
  TContenuPoidsMatieresImp(TNetBase* base, IAffichagePoidsMatieresImp& affichage);
  // The selected classes count as the selection.
  std::array<std::uint32_t, 3> Comptes() override;
  std::vector<TLigneListeRessource> LignesListe(std::int32_t choix) override;
  TPanneauMembre PanneauMembre() const override { return {0, 0, true}; }
  void PreparerDemande(TDemandeListeRessource& demande) override;
  bool* ValeurOption(std::int32_t valeur) override;
  void LireOptions(const TProprietes* sac) override { Options = LireOptionsPoidsMatieres(sac); }
  void EcrireOptions(TProprietes& sac) override { EcrireOptionsPoidsMatieres(sac, Options); }
  TOptionsPoidsMatieres Options;

 private:
  IAffichagePoidsMatieresImp& Affichage;
};

}  // namespace brevanor
