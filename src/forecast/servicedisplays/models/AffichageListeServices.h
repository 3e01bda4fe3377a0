#pragma once
// The class and teacher service displays' model, without Qt: the services computation of the
// base turned into the list's rows in display order (classes, class parts, subjects and
// courses; or disciplines, teachers, subjects and courses), kept to the resources selected,
// with the shown flag of each row set by the level of the list and by the row-by-row expanding
// and collapsing; the cells' texts, the teacher display's totals line, and the contents the
// services export and the two service prints read while the display is shown.
#include <array>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "exchange/columns/ExportsServices.h"
#include "forecast/servicedisplays/models/TextesListeServices.h"
#include "ui/kit/models/CatalogueColonnes.h"
#include "ui/resources/models/EditeurColonnes.h"

namespace brevanor {

class TNetBase;
struct TLigneServiceClasseImp;
struct TLigneServiceProfesseurImp;

// What the service displays keep while the program runs: the level of each display (1 at
// start), the weighting column's choice (0 the weighting difference, 1 the weightings' names)
// and the two settings of the lists (courses of zero weighting, extracted courses only).
struct TEtatListesServices {
  int NiveauClasse = 1, NiveauProfesseur = 1;
  int ChoixPonderation = 0;
  bool PonderationNulle = false, CoursExtraits = false;
};
TEtatListesServices& EtatListesServices();

// One row of the list: its texts, its depth and what it refers to.
struct TLigneListeServices {
  TLigneServices Textes;
  TProfondeurServices Profondeur = TProfondeurServices::Cours;
  bool Affichee = true;
  bool HorsEnseignement = false;  // class mode: a class part outside teaching
  bool CoEnseignement = false;
  bool ModaliteRefusee = false;  // a co-teaching course that some reason forbids on its weeks
  bool CoursFils = false;        // a child course of a complex course
  std::int32_t NumeroBase = 0;
  std::uint32_t Discipline = 0;  // the discipline record (0: none)
  std::uint32_t Ressource = 0;   // the teacher, or the class, class part or group of the row
  std::uint32_t Classe = 0;      // class mode: the class the row belongs to
  std::uint32_t Matiere = 0;     // the subject line
  // The keys that group rows: discipline, owner and subject positions, related set, modality.
  std::int32_t PositionDiscipline = 0, PositionProprietaire = 0, PositionProprietaire2 = 0, PositionMatiere = 0;
  std::vector<std::uint32_t> Ensemble;
  std::uint32_t Modalite = 0;
  std::uint32_t NumeroAlternance = 0;  // the alternation's week count (a course below 2 is shown in red)
};

// The teacher display's totals line: one text per column (empty where a column has no total).
struct TTotauxListeServices {
  std::string Apport, Occupation, Ecart, Ponderee, AHE, HSAPlus, HSAMoins, NonAssure, BesoinsReels, BesoinsRepartition;
};

// The distribution needs of a discipline: by the structures of forecast classes (their
// duration times their number) when the base works from them, else by the forecast structures
// linked to it (their duration times their weighting's coefficient; record 1 reads the empty
// discipline's links); 0 for a discipline that does not exist.
TDuree BesoinsRepartitionDiscipline(TNetBase* base, std::uint32_t discipline);
// They can be shown: a forecast entry with a discipline other than the empty one, a forecast
// structure linked to a discipline, and every normal course counted outside child courses.
bool BesoinsRepartitionDisponibles(TNetBase* base);

// A column of the class display as the column catalogue arranges it.
struct TColonneArrangee {
  std::string Identifiant;
  bool Affichee = true;
  int Largeur = 0;
};

class TAffichageListeServices : public IContenuListeServices {
 public:
  // The base outlives the model (not owned); the features decide the columns.
  TAffichageListeServices(TNetBase* base, bool modeProfesseur, const TFonctionnalitesServices& fonctionnalites);
  ~TAffichageListeServices() override;

  bool ModeProfesseur() const { return Professeur; }
  const TFonctionnalitesServices& Fonctionnalites() const { return Options; }
  // The columns shown, in their order: the class display's as arranged below (the declared
  // ones until then), the teacher display's as declared.
  std::vector<TColonneServicesDeclaree> Colonnes() const;
  // The class display's columns arranged by the column catalogue's screen rows of the work-group
  // type and of the class services list: every declared column at its rank, shown when the row
  // offers and shows it, at its width of the width entry (0 to 9); a column without a row keeps
  // its place and its width and is shown. The teacher display: nothing.
  void AppliquerCatalogue(ICatalogueColonnes& catalogue, std::uint8_t groupe, std::uint8_t entreeLargeur);
  // Every declared column of the class display in its order, shown or not (empty: as declared).
  std::vector<TColonneArrangee>& Arrangement() { return Arrangement_; }
  // A class display's column moved to the place of another (in the arrangement): every
  // column's rank is written to its catalogue row. Resized: its width at the width entry is
  // written to its row. Nothing for a column not arranged.
  void DeplacerColonne(ICatalogueColonnes& catalogue, std::uint8_t groupe, const std::string& identifiant,
                       const std::string& place);
  void RetaillerColonne(ICatalogueColonnes& catalogue, std::uint8_t groupe, std::uint8_t entreeLargeur,
                        const std::string& identifiant, int largeur);

  // Recomputes the rows from the base: only the rows of the resources given (teachers; or
  // classes, class parts and groups) when the set is not empty; every row of the remembered
  // level shown; the courses selected before selected again, every shown row of them (the
  // answer: that selection, as ChoisirCours gives it).
  struct TSelectionServices;
  TSelectionServices Calculer(const std::set<std::uint32_t>& ressources = {});

  const std::vector<TLigneListeServices>& Toutes() const { return Lignes_; }
  // The shown rows, as indexes into Toutes().
  std::vector<std::size_t> Affichees() const;

  // The level buttons: class display 1 to 3, teacher display 1 to 4; remembered for the next
  // entry into this display.
  int Niveau() const;
  void Deployer(int niveau);
  // Expands or collapses one row (a course row: nothing).
  void Basculer(std::size_t ligne);
  // The list's selection, rows of Toutes(): a row chosen alone, or added to the others; every
  // shown row of a selected course joins it. The answer: the courses selected, and whether every
  // row chosen is a course row (else the course sheet has nothing to show).
  struct TSelectionServices {
    std::vector<std::uint32_t> Cours;
    bool CoursSeuls = true;
  };
  TSelectionServices Selectionner(std::size_t ligne, bool ajouter);
  // The selection becomes every shown row of each of those courses (a course without a shown
  // row is left out); the answer as above, empty (and not courses only) when no row is shown.
  TSelectionServices ChoisirCours(const std::vector<std::uint32_t>& cours);
  bool Selectionnee(std::size_t ligne) const { return Choisies.contains(ligne) || Entrainees.contains(ligne); }
  // The rows that are course rows of that course.
  std::vector<std::size_t> LignesDuCours(std::uint32_t cours) const;

  std::string Texte(const TLigneListeServices& ligne, TColonneServices colonne) const;
  // The hint of a cell: the class or teacher, the subject, the related list, the other
  // resources, and the discipline's code and label in the teacher display; empty elsewhere.
  std::string Bulle(const TLigneListeServices& ligne, TColonneServices colonne) const;
  // The weighting column shows the weightings' names.
  bool NomsPonderations() const;
  TTotauxListeServices TotauxLigne() const;

  // ---- What the services export reads: the rows in the list's order, shown or not.
  std::int64_t NombreLignes() override;
  bool Premiere() override;
  bool Suivante() override;
  bool EstService() override;
  std::string Texte(TTexteListeService colonne) override;
  std::uint32_t Cours() override;

  // ---- What the two service prints read (models/ServicesAffichesImp.h): the shown rows.
  std::vector<TLigneServiceClasseImp> LignesClasses() const;
  std::vector<TLigneServiceProfesseurImp> LignesProfesseurs() const;
  bool AvecBesoinsTRMD() const;
  // The print's grand totals (TTotauxServiceProfesseur).
  std::array<std::string, 10> Totaux() const;

 private:
  void CalculerLignes(const std::set<std::uint32_t>& ressources);
  void SommerProfesseursGardes();
  std::string Duree(TDuree d) const;
  TNetBase* Base;
  bool Professeur;
  TFonctionnalitesServices Options;
  std::vector<TColonneArrangee> Arrangement_;
  std::vector<TLigneListeServices> Lignes_;
  std::set<std::size_t> Choisies, Entrainees;  // the rows chosen; the rows of their courses
  std::size_t Courante = 0;
  TDuree TotalApport, TotalOccupation, TotalEcart, TotalAHE, TotalHSAPlus, TotalHSAMoins, TotalNonAssure,
      TotalBesoinsReels, TotalBesoinsRepartition;
};

// The class display's columns as the column editor changes them: a position is the rank in the
// arrangement, hidden columns included; the display has no sort column. `changees` runs after
// each change made outside a suspension, and when the suspension ends.
class TColonnesServicesEditees : public IListeColonnesEditees {
 public:
  TColonnesServicesEditees(TAffichageListeServices& liste, std::function<void()> changees)
      : Liste(liste), Changees(std::move(changees)) {}
  void Suspendre(bool suspendue) override;
  void AfficherColonne(const std::string& identifiant, bool affichee) override;
  int PositionColonne(const std::string& identifiant) override;
  void SetPositionColonne(const std::string& identifiant, int position) override;
  void SetLargeurColonne(const std::string& identifiant, int largeur) override;
  void SetColonneTri(int, const std::string&) override {}

 private:
  TColonneArrangee* Chercher(const std::string& identifiant);
  void Signaler();
  TAffichageListeServices& Liste;
  std::function<void()> Changees;
  bool Suspendue = false;
};

}  // namespace brevanor
