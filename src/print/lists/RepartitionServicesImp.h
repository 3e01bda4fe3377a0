#pragma once
// The service distribution prints of the next year's preparation: the teaching team of each
// class (its team rows, subject subtotals and total, blocks kept on a page, the header repeated
// "  (suite)" on the page a block continues on), the hours each discipline's teachers give
// (groups running on across pages, the discipline repeated in grey italic on a page that opens
// inside one), and the distribution per teacher (group headings never alone at a page's foot,
// continued headings, optional and lock marks). They read the distribution displays and lay
// their rows out on pages; the teaching-team display, whose table the print rebuilds, is given
// back its own class on every exit.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "print/lists/ListesRessources.h"
#include "ui/kit/models/Couleurs.h"

namespace brevanor {

class ISourcesRessourcesImp;

// ---- What the distribution displays give

// A row of a class's teaching team: one service record of the class (its subject, election
// mode, teacher, discipline as name, a blank and label, hours) or a subject's subtotal.
struct TLigneEquipeRepartition {
  std::string Matiere, ModeElection, Enseignant, Discipline, Heures;
  bool PlusieursEnseignants = false;  // the display's mark of a subject taught by several teachers
  bool SansService = false;           // a subject subtotal: no service record, no teacher
};
// A class's team as the display builds it, with the class's heading texts.
struct TEquipeRepartition {
  std::string NomClasse, Effectif, Niveau, Total;
  std::vector<TLigneEquipeRepartition> Lignes;  // in the subjects' order, then the records'
};

// The teaching-team display: its team table, shared with the print, rebuilt for a class; Garder
// and Rendre bracket a print, Rendre rebuilding the table for the display's own class.
class IEquipePedagogiqueRepartition {
 public:
  virtual ~IEquipePedagogiqueRepartition() = default;
  virtual TEquipeRepartition Remplir(std::uint32_t classe) = 0;
  virtual void Garder() = 0;
  virtual void Rendre() = 0;
};

// A row of the discipline distribution as its display last built it: a discipline's total row
// (the first row of its discipline) or one of its teachers (or its hours without teacher), with
// the contribution, hours in and outside the discipline, unused contribution, extra hours and
// gap, formatted.
struct TLigneRepartitionDisciplineImp {
  std::uint32_t Discipline = 0;
  std::string NomDiscipline, LibelleDiscipline, Professeur;
  bool SansProfesseur = false;
  std::array<std::string, 6> Valeurs;
};
class IRepartitionDiscipline {
 public:
  virtual ~IRepartitionDiscipline() = default;
  virtual std::vector<TLigneRepartitionDisciplineImp> Lignes() = 0;
  virtual std::string TotalSansProfesseur() = 0;
  virtual std::array<std::string, 6> Totaux() = 0;
};

// A row of the per-teacher distribution as its display last built it with its grouping: a group
// heading (a group row without sub-row mark) or a distribution row. NomGroupe and
// TexteRegroupement are those of the row's group.
struct TLigneRepartitionProfesseur {
  bool Regroupement = false;
  std::string NomGroupe, TexteRegroupement;
  std::string Discipline, Matiere, Classes, ProfSouhaite, ProfPropose, Besoins;
  bool AvecProfSouhaite = false, AvecProfPropose = false;
  std::uint8_t MarqueFacultative = 1;  // 0: ticked
  std::uint8_t EtatAffectation = 0;    // 2 and 3 shown as locks
};
class IRepartitionParProfesseur {
 public:
  virtual ~IRepartitionParProfesseur() = default;
  virtual std::vector<TLigneRepartitionProfesseur> Lignes() = 0;
};

// The distribution displays of the running program (none: their subsystem is absent, the prints
// refuse to open); installed by the displays, not owned.
struct TAffichagesRepartition {
  IEquipePedagogiqueRepartition* Equipe = nullptr;
  IRepartitionDiscipline* Discipline = nullptr;
  IRepartitionParProfesseur* ParProfesseur = nullptr;
};
TAffichagesRepartition& AffichagesRepartition();

// ---- Rows

// Teaching team: kinds and fields (Textes: title, subject, teacher, discipline, hours, election
// mode, total; Marque: several teachers; Valeur 1: no teacher).
enum : std::int32_t { SorteTitreEquipeRep = 0, SorteTitresEquipeRep = 1, SorteLigneEquipeRep = 2,
                      SorteTotalEquipeRep = 3, SorteBlancheEquipeRep = 4 };
std::vector<TLigneListeRessource> LignesEquipeRepartition(IEquipePedagogiqueRepartition& equipe,
                                                          const std::vector<std::uint32_t>& classes,
                                                          bool uneClasseParPage, std::int32_t lignesParPage);

// Discipline consumption: kinds and fields (Textes: discipline, teacher, the six values; Valeur
// 1: the row of hours without teacher).
enum : std::int32_t { SorteDisciplineRep = 0, SorteProfesseurRep = 1, SorteSansProfesseurRep = 2,
                      SorteTotauxRep = 3 };
std::vector<TLigneListeRessource> LignesRepartitionDiscipline(IRepartitionDiscipline& repartition,
                                                              std::int32_t lignesParPage);

// Per-teacher distribution: kinds and fields (Textes: discipline, subject, classes, wished and
// proposed teachers, needs, group name, heading text; Valeurs: optional mark, lock state).
enum : std::int32_t { SorteTitreParProfRep = 0, SorteLigneParProfRep = 1, SorteFermetureParProfRep = 2 };
std::vector<TLigneListeRessource> LignesRepartitionParProfesseur(IRepartitionParProfesseur& repartition,
                                                                 std::int32_t lignesParPage);
// Its eight widths in tenths of a millimetre for a usable width u and a body line height h: the
// six text columns share u less 2.4 h as 100 : 50 : 100 : 100 : 100 : 100, the two picture
// columns are 1.2 h wide.
std::array<std::int32_t, 8> LargeursRepartitionParProfesseur(double u, double h);

// ---- Printables

class TImprimableEquipeRepartition : public TImprimableListeRessources {
  BV_CLASSE(TImprimableEquipeRepartition)

 public:
  using TImprimableListeRessources::TImprimableListeRessources;
  void DefinirColonnes() override;
  std::int32_t LargeurHeures = 0;  // W, the bold "9999H99" plus one
  TJeuxCouleurs Couleurs = JeuCouleursPredefini(0);

 private:
  void DessinerCase(std::int32_t k, bool titre, const TRect& r, TCanevasImp& c);
};

class TImprimableRepartitionDiscipline : public TImprimableListeRessources {
  BV_CLASSE(TImprimableRepartitionDiscipline)

 public:
  using TImprimableListeRessources::TImprimableListeRessources;
  void DefinirColonnes() override;
  std::int32_t LargeurHeures = 0;
  TJeuxCouleurs Couleurs = JeuCouleursPredefini(0);

 private:
  void DessinerEnTete(std::int32_t k, std::int32_t ligne, const TRect& r, TCanevasImp& c);
  void DessinerCase(std::int32_t k, const TRect& r, TCanevasImp& c);
};

class TImprimableRepartitionParProfesseur : public TImprimableListeRessources {
  BV_CLASSE(TImprimableRepartitionParProfesseur)

 public:
  using TImprimableListeRessources::TImprimableListeRessources;
  void DefinirColonnes() override;
  TJeuxCouleurs Couleurs = JeuCouleursPredefini(0);

 private:
  void DessinerCase(std::int32_t k, bool titre, const TRect& r, TCanevasImp& c);
};

// ---- Dialogs

extern const TDeclarationListeRessource DeclarationEquipeRepartition;
extern const TDeclarationListeRessource DeclarationRepartitionDiscipline;
extern const TDeclarationListeRessource DeclarationRepartitionParProfesseur;

// The teaching-team dialog: the classes of the class display's selection or extraction, one
// class per page ("BUneClasseParPage", default false).
class TContenuEquipeRepartitionImp : public TContenuMembreListe<TImprimableEquipeRepartition> {
 public:
  TContenuEquipeRepartitionImp(TNetBase* base, ISourcesRessourcesImp& sources, IEquipePedagogiqueRepartition* equipe);
  std::array<std::uint32_t, 3> Comptes() override;
  std::string TexteRefus(const TDeclarationListeRessource& d, TNetBase* base) override;
  std::vector<TLigneListeRessource> LignesListe(std::int32_t choix) override;
  bool* ValeurOption(std::int32_t valeur) override { return valeur == 0 ? &UneClasseParPage : nullptr; }
  void LireOptions(const TProprietes* sac) override;
  void EcrireOptions(TProprietes& sac) override;
  bool UneClasseParPage = false;
  TJeuxCouleurs Couleurs = JeuCouleursPredefini(0);

 private:
  ISourcesRessourcesImp& Sources;
  IEquipePedagogiqueRepartition* Equipe;
};

// The discipline consumption and per-teacher distribution dialogs: no data choice, no option.
class TContenuRepartitionDisciplineImp : public TContenuMembreListe<TImprimableRepartitionDiscipline> {
 public:
  TContenuRepartitionDisciplineImp(TNetBase* base, IRepartitionDiscipline* repartition);
  std::array<std::uint32_t, 3> Comptes() override { return {0, 0, 1}; }
  std::string TexteRefus(const TDeclarationListeRessource& d, TNetBase* base) override;
  std::vector<TLigneListeRessource> LignesListe(std::int32_t choix) override;
  TPanneauMembre PanneauMembre() const override { return {0, 0, false, false}; }
  TJeuxCouleurs Couleurs = JeuCouleursPredefini(0);

 private:
  IRepartitionDiscipline* Repartition;
};

class TContenuRepartitionParProfesseurImp : public TContenuMembreListe<TImprimableRepartitionParProfesseur> {
 public:
  TContenuRepartitionParProfesseurImp(TNetBase* base, IRepartitionParProfesseur* repartition);
  std::array<std::uint32_t, 3> Comptes() override { return {0, 0, 1}; }
  std::string TexteRefus(const TDeclarationListeRessource& d, TNetBase* base) override;
  std::vector<TLigneListeRessource> LignesListe(std::int32_t choix) override;
  TPanneauMembre PanneauMembre() const override { return {0, 0, false, false}; }
  TJeuxCouleurs Couleurs = JeuCouleursPredefini(0);

 private:
  IRepartitionParProfesseur* Repartition;
};

}  // namespace brevanor
