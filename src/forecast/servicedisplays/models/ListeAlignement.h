#pragma once
// The alignment list of the service preparation, without Qt: the level box and the classes it
// shows, the grid of their services, the selection made by clicking the boxes of a cell, the
// main button (undo an alignment, create one, give teachers) and the other actions, and the
// alignment dialog's rows. In consultation mode no action changes the base. Each action is one
// transaction of the base; a refusal is shown and changes nothing.
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "forecast/preparation/AlignementsPreparation.h"
#include "model/forecast/CoursPrevisionnels.h"

namespace brevanor {

class TNetBase;

enum class TModeListeAlignement : std::uint8_t { Services, Professeurs };
enum TActionAlignement : std::uint8_t {
  ActionAlignementAucune = 0,
  ActionAlignementDefaire = 1,
  ActionAlignementCreer = 2,
  ActionAlignementProfesseurs = 3,
};

// The alignment dialog: the selected services as rows, the alignment's subject and colour.
class TDialogueAlignement {
 public:
  // A new alignment (alignement 0) starts from the services' common subject and the colour
  // given (the least-used colour of the first service's level for CouleurAucune...); an
  // existing one from its own subject and colour.
  TDialogueAlignement(TNetBase* base, const std::vector<std::uint32_t>& services, std::uint32_t couleur,
                      std::uint32_t alignement = 0);

  struct TLigne {
    std::uint32_t Service = 0;
    std::uint32_t Matiere = 0;
    bool Gardee = true;
    int TailleGroupe = 1;  // kept rows of the same subject
    int RangGroupe = 1;
  };
  // The kept rows, by subject display rank then class display rank.
  std::vector<const TLigne*> LignesGardees() const;
  // Removes the kept row from the alignment (rank among the kept rows).
  void Enlever(std::size_t ligneGardee);
  // The teachers shown for a subject (first the union of the services' teachers).
  std::vector<std::uint32_t>& ProfesseursDe(std::uint32_t matiere) { return Professeurs[matiere]; }
  // The teachers of a subject chosen on its set: on OK they replace it and the base is told
  // that its data changed; true then.
  bool ChoisirProfesseursDe(std::uint32_t matiere,
                            const std::function<bool(std::vector<std::uint32_t>& professeurs)>& choisir);
  // The base told that its data changed (its work session opened, by default).
  std::function<void()> SignalerModification;
  // The teacher-assignment dialog's validation: each kept row's service is given the teachers
  // of its subject, in one transaction; false and the refusal's text on a refusal (nothing
  // changed).
  bool AffecterProfesseurs(std::string& erreur);
  // The texts of a row: subject label, class name, hours, teachers of its subject (name and
  // initial, in the teachers' display order, separated by ", "; empty when none).
  std::vector<std::string> TextesLigne(const TLigne& ligne) const;
  // "    " and the subject's code, or "FicAlignementMatiereNonDesignee".
  std::string TexteMatiere() const;
  // Builds the alignment; false and the refusal's text on a refusal (nothing changed).
  bool Valider(std::string& erreur);

  std::uint32_t Matiere = 0;
  std::uint32_t Couleur = 0;
  // The alignment being edited (0: a new one).
  std::uint32_t Alignement = 0;

 private:
  void Grouper();
  TNetBase* Base;
  std::vector<TLigne> Lignes;
  std::map<std::uint32_t, std::vector<std::uint32_t>> Professeurs;
  std::vector<std::uint32_t> Anciens;
  TypeCoursPrevisionnel Modele;
};

// What the list asks the user: questions, messages, the dialog and the pickers.
struct IDialoguesListeAlignement {
  virtual ~IDialoguesListeAlignement() = default;
  virtual bool Question(const std::string& texte) = 0;  // Yes: true
  virtual void Message(const std::string& texte) = 0;
  // The alignment dialog shown modal; true when closed with OK.
  virtual bool Dialogue(TDialogueAlignement& dialogue) = 0;
  // The teacher-assignment dialog of several services, its rows grouped by subject, shown
  // modal; true when closed with OK (the teachers of each subject chosen in it).
  virtual bool AffectationProfesseurs(TDialogueAlignement& dialogue) = 0;
  // The teacher list on the set; true with the set replaced on OK.
  virtual bool ChoisirProfesseurs(std::vector<std::uint32_t>& professeurs) = 0;
  // The free selection of classes; empty when cancelled.
  virtual std::vector<std::uint32_t> ChoisirClasses() = 0;
  // The work done under the waiting window showing the text.
  virtual void SousPatience(const std::string& texte, const std::function<void()>& travail) = 0;
  // The timetable's course list shown.
  virtual void AfficherListeCours() = 0;
};

class TListeAlignement {
 public:
  TListeAlignement(TNetBase* base, TModeListeAlignement mode, bool consultation);

  // Fills the level box with the levels of the classes and of the forecast structures that
  // have classes, chooses the base's kept level (a kept free selection with its classes; else
  // the level of the class service summary when offered; else every level), fills the
  // classes and the grid, empties the selection.
  void Entrer();
  // "FicAffPreparationAlignementTousLesNiveaux", one item per level, then
  // "FicAffPreparationAlignementSelectionClasse".
  std::vector<std::string> ItemsNiveau() const;
  int ChoixNiveau() const { return Choix; }
  // 0 all levels, -1 the free selection, else the level.
  std::int32_t Niveau() const { return NiveauChoisi; }
  void ChoisirNiveau(int item, IDialoguesListeAlignement& dialogues);

  const TGrilleAlignement& Grille() const { return GrilleCourante; }
  TModeListeAlignement ModeListe() const { return Mode; }
  // The sort menu of the subjects' header: "FicAffPreparationAlignementAlphabétique", then the
  // subject families by name; the item ticked; choosing one keeps its family (none for the
  // first) for the base's list and rebuilds the grid. The header reads the family's name, or
  // "FicAffPreparationAlignementMatières" without one.
  std::vector<std::string> ItemsTri() const;
  int ItemTri() const;
  void ChoisirTri(int item);
  std::string TexteEnteteMatieres() const;
  // The services of the cell (subject row, class column).
  const std::vector<std::uint32_t>& Cellule(std::size_t ligne, std::size_t colonne) const;
  // The text of a service's box: its hours in service mode, its teachers (or "-") in teacher
  // mode; empty without hours.
  std::string TexteBoite(std::uint32_t service) const;

  // A click on box b (0-based) of the cell, with or without Ctrl.
  void Cliquer(std::size_t ligne, std::size_t colonne, std::size_t boite, bool ctrl);
  const std::set<std::uint32_t>& Selection() const { return Selectionnes; }

  std::string TexteBoutonPrincipal() const;
  bool BoutonPrincipalActif() const { return !Consultation && Action != ActionAlignementAucune; }
  TActionAlignement ActionPrincipale() const { return Action; }
  bool BoutonsActifs() const { return !Consultation; }

  // The main button's action; true when the base changed.
  bool Agir(IDialoguesListeAlignement& dialogues);
  // A double click on a class cell: the main button's action in teacher mode; in service mode,
  // while the selection is one forecast alignment, the dialog on that alignment. True when the
  // base changed.
  bool Editer(IDialoguesListeAlignement& dialogues);
  // The first class column shown, kept across rebuilds (within the classes); back to the first
  // on a change of level.
  std::size_t ColonneGauche() const { return Gauche; }
  void DefinirColonneGauche(std::size_t colonne);
  // Dissolves the alignments of the classes shown (every class on the first level item),
  // after the question.
  bool SupprimerAlignements(IDialoguesListeAlignement& dialogues);
  // The selected services lose their teachers.
  bool EnleverProfesseurs(IDialoguesListeAlignement& dialogues);
  // Every service of the grid loses its teachers, after the question.
  bool EnleverProfesseursNiveau(IDialoguesListeAlignement& dialogues);
  // The timetable courses of the classes shown remade from the forecast courses (every class
  // on the first level item), after the question; off in consultation and for a free
  // selection of classes.
  bool CreationCoursActive() const { return !Consultation && NiveauChoisi >= 0; }
  bool CreerCours(IDialoguesListeAlignement& dialogues);

 private:
  void RemplirClasses();
  void Reconstruire();
  void ActualiserBouton();
  void CompleterSelection();
  bool Fin(bool fait, TResultatParCode* r, IDialoguesListeAlignement& dialogues);
  std::uint32_t AlignementDe(std::uint32_t service) const;
  // The one forecast alignment every selected service belongs to; 0 otherwise.
  std::uint32_t AlignementDeLaSelection() const;
  bool OuvrirDialogue(std::uint32_t alignement, std::uint32_t couleur, IDialoguesListeAlignement& dialogues);
  void Garder();

  TNetBase* Base;
  TModeListeAlignement Mode;
  bool Consultation;
  std::vector<std::uint32_t> Niveaux;
  int Choix = 0;
  std::int32_t NiveauChoisi = 0;
  std::vector<std::uint32_t> Classes;
  TGrilleAlignement GrilleCourante;
  std::set<std::uint32_t> Selectionnes;
  std::vector<std::uint32_t> OrdreSelection;  // the first selected first
  TActionAlignement Action = ActionAlignementAucune;
  std::size_t Gauche = 0;
};

}  // namespace brevanor
