#pragma once
// The course list of a resource: for the teachers, groups or classes selected in a display,
// every normal teaching course of each resource on the displayed weeks, its lesson duration
// brought to a weekly and an annual figure (weighted too), its weighting and alternation, in a
// four-level tree (class, resource, service, course) whose header rows carry the totals of the
// rows below them. The courses-of-a-resource window shows it; the course-list prints read the
// same contents through the same texts. Also the question put before the weighting of the
// selected courses changes (a plain function of counts, names and flags). Nothing here writes
// to the base.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/objects/DomaineHebdomadaire.h"
#include "core/objects/Duree.h"

namespace brevanor {

class TNetBase;

// One row of the tree. Header rows carry zeros in their lower keys: a class header has no
// secondary resource, a resource header no subject, a service header no course.
struct TLigneCoursDeRessource {
  std::uint8_t Visible = 0;  // shown at the current level
  std::uint8_t EstFils = 0;  // a child course
  std::uint32_t Cours = 0;
  std::uint32_t CoursReference = 0;  // the father of a child course, else the course
  std::uint32_t RangModalite = 0;
  std::uint32_t Alternance = 0;  // 0 or 1: no named alternation
  std::uint32_t Ponderation = 0;
  std::uint8_t GenrePrincipal = 0;
  std::uint8_t GenreSecondaire = 0;
  std::uint32_t RessourcePrincipale = 0;  // a class part's class
  std::uint32_t RangPrincipal = 0;
  std::uint32_t RessourceSecondaire = 0;  // the relation's resource
  std::uint32_t RangSecondaire = 0;
  std::uint32_t RangMatiere = 0;
  TDuree DureeCours, DureeHebdo, DureePondereeHebdo, DureeAnnuelle, DureePondereeAnnuelle;
  TypeDomaineHebdomadaire Semaines;
  // The other resources of the course, by genre 0 to 4, sorted.
  std::array<std::vector<std::uint32_t>, 5> Ressources;

  bool EstEnTeteClasse() const { return RessourceSecondaire == 0; }
  bool EstEnTeteRessource() const { return RessourceSecondaire != 0 && RangMatiere == 0; }
  bool EstEnTeteService() const { return RessourceSecondaire != 0 && RangMatiere != 0 && Cours == 0; }
  bool EstLigneCours() const { return Cours != 0; }
};

// The order of the tree (its keys without the visibility): main resource, its own rows before
// its parts, services by subject, modality and other resources, courses by number.
bool AvantCoursDeRessource(const TLigneCoursDeRessource& a, const TLigneCoursDeRessource& b);
bool MemeCleCoursDeRessource(const TLigneCoursDeRessource& a, const TLigneCoursDeRessource& b);

// The tab the tree is shown in: its kind decides which headers show and which level applies.
enum class TOngletCoursDeRessource : std::uint8_t { Autre, Professeurs, Groupes, Classes };

// The depth of the tree per tab kind (class lists 0 to 3, the others 1 to 3).
struct TNiveauxCoursDeRessource {
  std::uint8_t Professeurs = 2, Groupes = 2, Classes = 1;
};

// What a fill reads beside the base.
struct TParametresCoursDeRessource {
  TOngletCoursDeRessource Onglet = TOngletCoursDeRessource::Autre;
  TNiveauxCoursDeRessource Niveaux;
  std::uint32_t PeriodeActive = 0;  // 0 or missing: the whole year
};

// A resource to list: its genre (0 teacher, 1 group, 2 class, 3 class part) and number.
struct TRessourceCoursDeRessource {
  std::uint8_t Genre = 0;
  std::uint32_t Numero = 0;
  friend bool operator==(const TRessourceCoursDeRessource&, const TRessourceCoursDeRessource&) = default;
};

// The resources to list from the selected ones: a selected class part, with its class when
// `avecClasses`; another selected resource, and for a class each of its parts when
// `avecParties` (with the class-deployment setting off both are always on). Parts first, then
// the others, each once.
struct TCollecteCoursDeRessource {
  std::function<std::uint32_t(std::uint32_t partie)> ClasseDePartie;
  std::function<std::vector<std::uint32_t>(std::uint32_t classe)> PartiesDeClasse;
};
std::vector<TRessourceCoursDeRessource> CollecterRessourcesSelection(
    const std::vector<TRessourceCoursDeRessource>& selection, bool classesDeployees, bool avecParties,
    bool avecClasses, const TCollecteCoursDeRessource& lecture);
// The same reading the class parts of the base.
std::vector<TRessourceCoursDeRessource> CollecterRessourcesSelection(
    TNetBase* base, const std::vector<TRessourceCoursDeRessource>& selection, bool classesDeployees, bool avecParties,
    bool avecClasses);

// The level that shows a row of that kind on that tab: a class header always, a resource
// header from level 1 (always on the teacher and group tabs), a service header from level 2,
// a course row at level 3.
bool LigneVisibleAuNiveau(const TLigneCoursDeRessource& ligne, std::uint8_t niveau);

class TContenuCoursDeRessource {
 public:
  std::uint8_t Genre = 0;  // of the first selected element
  std::uint32_t Numero = 0;

  // Rebuilt from nothing for the resources (already gathered), on the base's tables, left
  // where they were found.
  void Remplir(TNetBase* base, const std::vector<TRessourceCoursDeRessource>& ressources,
               const TParametresCoursDeRessource& parametres);
  void Vider();

  // Every row in the tree's order; the shown rows in that order (position from 0).
  const std::vector<TLigneCoursDeRessource>& Lignes() const { return Toutes; }
  std::uint32_t NombreLignesAffichees() const { return static_cast<std::uint32_t>(Affichees.size()); }
  const TLigneCoursDeRessource* LigneAffichee(std::uint32_t position) const;
  // The shown position of the row, -1 when it is hidden or absent.
  std::int32_t PositionAffichee(const TLigneCoursDeRessource& ligne) const;
  // The shown positions of the course rows of that course (by CoursReference).
  std::vector<std::uint32_t> PositionsDuCours(std::uint32_t coursReference) const;

  // Every row's visibility rewritten for the level.
  void ChangerNiveau(std::uint8_t niveau);
  // The header at that shown position opened or closed; nothing on a course row.
  void OuvrirFermer(std::uint32_t position);

  // The weeks the fill used (the active period's, or weeks 1 to 52), the base's periods.
  TypeDomaineHebdomadaire SemainesAffichees = TypeDomaineHebdomadaire::AnneeEntiere();
  std::uint32_t PeriodeAffichee = 0;
  bool AuMoinsDeuxPeriodes = false;
  bool AnneeEntiere() const { return SemainesAffichees == TypeDomaineHebdomadaire::AnneeEntiere(); }

 private:
  // The row of that key, or the place it would take.
  std::vector<TLigneCoursDeRessource>::iterator Chercher(const TLigneCoursDeRessource& cle);
  void AjouterLigne(TLigneCoursDeRessource ligne);
  void AjouterCoursDeRessource(TNetBase* base, std::uint8_t genre, std::uint32_t ressource,
                               const TParametresCoursDeRessource& parametres);
  void ConstruireEnTetes(const TParametresCoursDeRessource& parametres);
  void Indexer();

  std::vector<TLigneCoursDeRessource> Toutes;
  std::vector<std::uint32_t> Affichees;  // indexes in Toutes
};

// The texts of a row's columns; the keys go through the translation given (the program's
// translation when none).
using TTraductionCoursDeRessource = std::function<std::string(std::string_view cle)>;

class TTextesCoursDeRessource {
 public:
  TTextesCoursDeRessource(TNetBase* base, const TContenuCoursDeRessource& contenu,
                          TTraductionCoursDeRessource traduction = {});

  // The class text of a class header: the selection's parts of that class (their count and
  // the first one), the deployment setting and the two toggles.
  struct TSelectionClasse {
    std::uint32_t NombreParties = 0;
    std::uint32_t Partie = 0;
    bool ClassesDeployees = false, AfficherParties = true, AfficherClasses = true;
  };
  std::string TexteClasseLigne(const TLigneCoursDeRessource& l, const TSelectionClasse& s) const;
  std::string TexteRessourcePrincipaleLigne(const TLigneCoursDeRessource& l, const TSelectionClasse& s) const;
  std::string TexteMatiereLigne(const TLigneCoursDeRessource& l) const;
  std::string TexteRessourcesLigne(const TLigneCoursDeRessource& l) const;
  std::string TexteDureeCoursLigne(const TLigneCoursDeRessource& l) const;
  std::string TexteDureeHebdoLigne(const TLigneCoursDeRessource& l) const;
  std::string TexteDureePondereeHebdoLigne(const TLigneCoursDeRessource& l) const;
  std::string TexteDureeAnnuelleLigne(const TLigneCoursDeRessource& l) const;
  std::string TexteDureePondereeAnnuelleLigne(const TLigneCoursDeRessource& l) const;
  std::string TexteModaliteLigne(const TLigneCoursDeRessource& l) const;
  // Course rows only: a named alternation's code, else the relation's week count.
  std::string TexteAlternanceLigne(const TLigneCoursDeRessource& l) const;
  bool AlternanceNommee(const TLigneCoursDeRessource& l) const { return l.Alternance >= 2; }
  std::string TextePonderationLigne(const TLigneCoursDeRessource& l) const;
  // The ghost text of a course row ("subject -- resources -- duration"); empty for a header.
  std::string TexteFantomeLigne(const TLigneCoursDeRessource& l) const;

 private:
  std::string Traduire(std::string_view cle) const;
  std::string Duree(TDuree d) const;

  TNetBase* Base;
  const TContenuCoursDeRessource& Contenu;
  TTraductionCoursDeRessource Traduction;
};

// The question before the weighting of the selected courses changes.
struct TEtatPonderationCoursDeRessource {
  std::uint32_t NombreCours = 0;
  std::uint32_t CoursDansPeriodesCloturees = 0;  // courses meeting a closed period
  std::uint32_t NombrePeriodesCloturees = 0;     // the closed periods they meet
  std::string NomsPeriodesCloturees;             // their names, joined by ", "
  // Every calendar of the courses shows the whole year; else the active period's name.
  bool AnneeEntiere = true;
  std::string NomPeriodeActive;
  bool AfficherConfirmations = true;  // the confirmation setting
};
struct TQuestionPonderationCoursDeRessource {
  std::string Titre, Texte;
  bool OuiNon = false;     // Yes / No (default Yes), else a message with OK
  bool Demander = false;   // shown; not shown, the answer is Yes (OK) at once
  bool Modifier = false;   // Yes (OK) goes on to the change
};
TQuestionPonderationCoursDeRessource QuestionPonderationCoursDeRessource(const TEtatPonderationCoursDeRessource& e,
                                                                          const TTraductionCoursDeRessource& traduire);

}  // namespace brevanor
