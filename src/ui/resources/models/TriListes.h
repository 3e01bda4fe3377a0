#pragma once
// Sorting the resource lists. The course and student keys are computed here, once per record
// or row when a sort column changes, and kept where the lists read them: the courses' two
// sort values in the course records, the subjects' value in the subject records (view state,
// written straight into the records: no order, no journal, allowed on a read-only base), the
// students' two text keys in the student rows. The other kinds' lists keep their own keys:
// their runners hand the registered sorter the chosen column and redraw. Every value is built
// for an ascending order: a missing value sorts last (the largest signed 32-bit value,
// "zzzz"), the latest modification first.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/resources/models/DescriptionsColonnes.h"

namespace brevanor {

class TNetBase;
class ISourceColonnesCours;
struct TContexteMoteur;
struct TReglagesListes;
class TContenuListe;

// The integer key of a missing value is ValeurTriAbsente (DescriptionsColonnes.h); the text
// key of a missing value, and the longest student key (characters).
inline constexpr const char* CleTriAbsente = "zzzz";
inline constexpr std::size_t LongueurCleTriListeEleves = 40;

// The sorters of the lists that keep their own keys, registered by each list: each stores the
// column (a column code of its kind) in its contents and computes its rows' keys again; a list
// with no row table does nothing. An empty member: that list is not open.
struct TTrieursListes {
  std::function<void(std::uint8_t critere)> TrierProfesseurs;
  // The class list's ChangerCritereTriClasses: critere is a class column code (1 to 31, the
  // setting CritereTriClasses); it stores the column in the class list's contents and computes
  // every row's keys again.
  std::function<void(std::uint8_t critere)> TrierClasses;
  std::function<void(std::uint8_t critere)> TrierGroupes;
  std::function<void(std::uint8_t critere)> TrierSalles;
  std::function<void(std::uint8_t critere1, std::uint8_t critere2)> TrierResponsables;
  std::function<void(std::uint8_t critere)> TrierPoles;
};

// What the sorts ask of the windows; the defaults run the work at once and redraw nothing.
class IServicesTrisListes {
 public:
  virtual ~IServicesTrisListes() = default;
  // Runs the work under the waiting window showing the translation of "WinTriEnCours".
  virtual void ExecuterAvecPatience(const std::function<void()>& travail) { travail(); }
  // The list attached to the displays' selection of the display genre redraws (the course
  // list, genre 7, reads its order again), when there is one.
  virtual void RedessinerListe(std::uint8_t genreAffichage) { (void)genreAffichage; }
  // The displays refreshed, with the course display's option when asked.
  virtual void ActualiserAffichages(bool optionCours) { (void)optionCours; }
  // The current display's genre (0: none) and its resource genre (255: none).
  virtual std::uint8_t GenreAffichageCourant() { return 0; }
  virtual std::uint8_t GenreRessourceAffichageCourant() { return 255; }
  // The course sheets' course set, copied aside and shown again.
  virtual std::vector<std::uint32_t> CopierSelectionFicheCours() { return {}; }
  virtual void AfficherCoursDansFiches(const std::vector<std::uint32_t>& cours) { (void)cours; }
  // The family of a subject in the colour set of the current work-group type (0: none).
  virtual std::uint32_t FamilleMatiere(std::uint32_t matiere) {
    (void)matiere;
    return 0;
  }
};

// A row of a student row table: the student and its two keys (at most 40 characters each).
struct TLigneTriEleve {
  std::uint32_t Eleve = 0;
  std::string Cle1, Cle2;
};

// The sorts' share of the list-module context: owned by the application, one per test.
struct TTrisListes {
  TTrieursListes Trieurs;
  IServicesTrisListes* Services = nullptr;  // not owned; nil: the defaults
  // The student display's row table (not owned; nil: none).
  std::vector<TLigneTriEleve>* LignesAffichageEleves = nullptr;
  // A runner is running: one started from inside it does nothing.
  bool TriEnCours = false;
  IServicesTrisListes& GetServices();

 private:
  IServicesTrisListes ServicesDefaut;
};

// ---- Runners of the lists with their own keys
// Mode 0: the kind's sorter gets the screen setting (under the waiting window with attente);
// any other mode skips that. Then the kind's re-sort request is cleared, its list redrawn, and
// with actualiser the displays refreshed when the current display shows that kind's resources
// (always for guardians).
void TrierListeProfesseurs(TTrisListes& k, TReglagesListes& r, std::uint8_t mode, bool attente, bool actualiser);
void TrierListeClasses(TTrisListes& k, TReglagesListes& r, std::uint8_t mode, bool attente, bool actualiser);
void TrierListeGroupes(TTrisListes& k, TReglagesListes& r, std::uint8_t mode, bool attente, bool actualiser);
void TrierListeSalles(TTrisListes& k, TReglagesListes& r, std::uint8_t mode, bool attente, bool actualiser);
void TrierListeResponsables(TTrisListes& k, TReglagesListes& r, std::uint8_t mode, bool attente, bool actualiser);
// Target 0 sorts the pole list on CritereTriPoles, 1 on CritereTriPolesImpression, another
// target sorts nothing; the pole request is cleared.
void TrierListePoles(TTrisListes& k, TReglagesListes& r, std::uint8_t cible, bool attente);

// ---- Subjects
// The value of the subject for a subject column code; `inchangee` for a code with no value.
std::int32_t ValeurTriMatiere(TNetBase* base, IServicesTrisListes& services, std::uint32_t matiere,
                              std::uint8_t code, std::int32_t inchangee);
// The current subject column takes the screen (cible 0) or print (1) setting and every subject
// but the first of the name index gets its value, written into its record; the subject list
// redrawn and, with actualiser, the subject display refreshed.
void TrierListeMatieres(TTrisListes& k, TReglagesListes& r, TNetBase* base, std::uint8_t cible, bool attente,
                        bool actualiser);

// ---- Courses
// The sort value of the current course for a course column (an identifier naming no course
// column gives 0), reading what the base does not hold through the cells' source.
std::int32_t ValeurColonneCours(TNetBase* base, ISourceColonnesCours& source, std::string_view identifiant);
std::int32_t ValeurColonneCoursCode(TNetBase* base, ISourceColonnesCours& source, std::uint8_t code);
// Nothing when options is 0. Otherwise every course but the child courses gets, with option 2,
// ValeurTri1 of the first code and, with option 4, ValeurTri2 of the second; a father's
// children get its two values. The current course stays current, options becomes 0; with
// garderSelection the course sheets show their set again, with actualiser the course list
// redraws.
void TrierListeCours(TTrisListes& k, TNetBase* base, ISourceColonnesCours& source, std::uint8_t& options,
                     std::uint8_t code1, std::uint8_t code2, bool actualiser, bool garderSelection, bool attente);
// One course's values on the levels of the options (2 level 1, 4 level 2) computed again after a
// change of its data, written and given to its children (a child course: its father's); the
// course table keeps its position. Nothing when options is 0.
void RecalculerValeursTriCours(TNetBase* base, ISourceColonnesCours& source, std::uint32_t cours, std::uint8_t options,
                               std::uint8_t code1, std::uint8_t code2);
// A sort event of the course list's control (value 2: level 1 changed, 4: level 2): the column
// of each changed level, named by its identifier, becomes the screen setting of that level,
// and the course list is sorted again on the changed levels (redrawn, the course sheets' set
// kept, under the waiting window).
void ChangerTriListeCours(TTrisListes& k, TReglagesListes& r, TNetBase* base, ISourceColonnesCours& source,
                          std::uint8_t changes, std::string_view colonne1, std::string_view colonne2);
// The engine's hooks of a run: the course list sorted again on the screen settings with the
// run's option byte, and its two sort columns.
void InstallerTrisMoteur(TContexteMoteur& moteur, TTrisListes& k, TReglagesListes& r, TNetBase* base,
                         ISourceColonnesCours& source);

// ---- Students
// What a student key reads of the student list and the administration's texts (default: none).
class ITextesTriEleves {
 public:
  virtual ~ITextesTriEleves() = default;
  virtual std::string TexteClasse(std::uint32_t eleve) { return texteVide(eleve); }
  virtual std::string TexteMajeur(std::uint32_t eleve) { return texteVide(eleve); }
  virtual std::string TexteFormation(std::uint32_t eleve) { return texteVide(eleve); }
  virtual std::string TexteOptions(std::uint32_t eleve) { return texteVide(eleve); }
  // The student's option of rank 1 to 3.
  virtual std::string TexteOption(std::uint32_t eleve, std::uint8_t rang) {
    (void)rang;
    return texteVide(eleve);
  }
  virtual std::string TexteGroupes(std::uint32_t eleve) { return texteVide(eleve); }
  virtual std::string TexteDelegue(std::uint32_t eleve) { return texteVide(eleve); }
  virtual std::string TexteSexe(std::uint32_t eleve) { return texteVide(eleve); }
  virtual std::string TexteRegime(std::uint32_t eleve) { return texteVide(eleve); }
  virtual std::string TexteRegimeSortie(std::uint32_t eleve) { return texteVide(eleve); }
  // The name of the student's family in the colour set of the current work-group type.
  virtual std::string NomFamille(std::uint32_t eleve) { return texteVide(eleve); }

 private:
  static std::string texteVide(std::uint32_t) { return {}; }
};
// The text key of the current student of the student table for a student column.
std::string CleTriEleve(TNetBase* base, ITextesTriEleves& textes, std::string_view identifiant);
std::string CleTriEleveCode(TNetBase* base, ITextesTriEleves& textes, std::uint32_t eleve, std::uint8_t code);
// Nothing when options is 0. Otherwise, with a table, each row's first key (option 2) and
// second key (option 4) are built again; in the meetings work group (type 11) the first key is
// "aaaa" when a guardian link of the student is convoked, else "zzzz". The student table keeps
// its position; options becomes 0 (also without a table).
void TrierTableEleves(TNetBase* base, ITextesTriEleves& textes, std::vector<TLigneTriEleve>* lignes,
                      std::uint8_t& options, std::uint8_t code1, std::uint8_t code2, std::uint8_t typeGroupe);
// The same on the student display's rows, then the student list redrawn.
void TrierListeEleves(TTrisListes& k, TNetBase* base, ITextesTriEleves& textes, std::uint8_t& options,
                      std::uint8_t code1, std::uint8_t code2, std::uint8_t typeGroupe);

// The same for the student list's control: the students' screen settings, then the students
// sorted again on the changed levels.
void ChangerTriListeEleves(TTrisListes& k, TReglagesListes& r, TNetBase* base, ITextesTriEleves& textes,
                           std::uint8_t changes, std::string_view colonne1, std::string_view colonne2,
                           std::uint8_t typeGroupe);

// ---- The lists' registrations and the re-sorts after a change
// The guardian list's contents registered as the guardians' sorter: the two columns stored in
// the guardians' sort state and every row's keys computed again. The contents must outlive the
// registration (their owner empties the member before freeing them).
void EnregistrerTriResponsables(TTrieursListes& trieurs, TContenuListe& contenu);
// The list of the display genre (1 subjects, 2 teachers, 4 students) sorted again when one of
// its screen sort columns is the column code given (a change of family filter or of session
// period changed that column's values).
void TrierListeSiTrieeSur(TTrisListes& k, TReglagesListes& r, TNetBase* base, ITextesTriEleves& textes,
                          std::uint8_t genre, int colonne, std::uint8_t typeGroupe);

}  // namespace brevanor
