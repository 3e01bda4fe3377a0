#pragma once
// The changes of the students made from the student lists, without their windows: the end of
// each in-place edit (name, first name, birth date, sex, class, regime and exit regime) on the
// edited row's student or on the creation line's record, the commands on the selected students
// (change of class in one base transaction, of regime and exit regime, deletion), the removal
// from a class or a part, the additions to a class or a part from the student list hosted in a
// class or group display, and the group that display targets. Every change is an order of the
// student kinds; on a base open for consultation every one refuses before any dialog.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ui/resources/models/ListeElevesRessources.h"

namespace brevanor {

// The target of an addition: marked, a resource and its genre (2 class, 3 class part); the
// student selection dialog offers the students suited to it.
struct TCibleAjoutEleves {
  bool Marque = false;
  std::uint32_t Ressource = 0;
  std::uint8_t Genre = 0;
};

// What the actions ask of the windows; the defaults answer as a user asking nothing would.
class IDialoguesActionsEleves {
 public:
  virtual ~IDialoguesActionsEleves() = default;
  virtual bool ConsultationSeule() { return false; }
  virtual void Bip() {}
  // A report or refusal with OK, with its title (empty: none).
  virtual void Informer(const std::string& texte, const std::string& titre) {
    (void)texte;
    (void)titre;
  }
  // A Yes/No question: true on Yes.
  virtual bool Demander(const std::string& texte) {
    (void)texte;
    return false;
  }
  // The class selection dialog (the empty class offered): true with a class chosen.
  virtual bool ChoisirClasse(std::uint32_t& classe) {
    (void)classe;
    return false;
  }
  // The regime choice (exit regimes with sortie): true with a regime chosen.
  virtual bool ChoisirRegime(bool sortie, std::uint32_t& regime) {
    (void)sortie;
    (void)regime;
    return false;
  }
  // The class-change service: the student moved to the class, with its own questions (the
  // window of the new class's parts) only with avecQuestions; true when moved. The default moves
  // him without a window through the relation service, telling a refusal.
  virtual bool ChangerClasse(TNetBase* base, std::uint32_t eleve, std::uint32_t classe, bool avecQuestions);
  // The student selection dialog for the target: true with the students of the rows chosen.
  virtual bool SelectionnerEleves(const TCibleAjoutEleves& cible, std::vector<std::uint32_t>& eleves) {
    (void)cible;
    (void)eleves;
    return false;
  }
  // The current display refreshed; the hosting list's window refreshed with the option.
  virtual void ActualiserAffichageCourant() {}
  virtual void ActualiserFenetreListe(std::uint8_t option) { (void)option; }
};

// The answer of an in-place edit: accepted, and whether editing goes on to the next cell.
struct TReponseEditionEleve {
  bool Acceptee = false;
  bool Continuer = false;
};

// What the hosting display says of the group display: whether it is current with its window,
// its selected items (group | relation << 16), and, for a window that shows a group with its
// components, its current group and chosen component.
struct TEtatAffichageGroupes {
  bool Courant = false;
  std::vector<std::uint32_t> Selection;
  bool AvecConteneur = false;
  std::uint32_t GroupeConteneur = 0;
  std::uint8_t GenreComposante = 0;
  std::uint32_t Composante = 0;
};
struct TGroupeCibleEleves {
  std::uint32_t Groupe = 0;
  bool PlusieursElements = false;
  bool Refus = false;  // the target is not a single class part: no addition through parts
};
TGroupeCibleEleves GroupeCibleAjoutEleves(TNetBase* base, const TEtatAffichageGroupes& etat);

// The rows of the regime choice: every regime (exit regime with sortie) in label (code) order
// with its number, the empty one shown as "WinAffEleveSansRegime" ("WinAffEleveSansRegimeSortie").
TListeGenre LignesChoixRegime(TNetBase* base, bool sortie);

class TActionsEleves {
 public:
  // The contents and the dialogs are not owned.
  TActionsEleves(TContenuListeElevesRessources& contenu, IDialoguesActionsEleves& dialogues)
      : Contenu(contenu), Dialogues(dialogues) {}

  // ---- In-place edits: eleve 0 is the creation line.
  // The text an edit starts from: the student's value, or the creation line's pending one.
  std::string TexteInitial(std::uint32_t eleve, std::uint8_t code) const;
  // The date the date editor starts from: the student's or the pending date, today for none.
  double DateInitiale(std::uint32_t eleve) const;
  TReponseEditionEleve TerminerNom(std::uint32_t eleve, std::string_view texte);
  TReponseEditionEleve TerminerPrenom(std::uint32_t eleve, std::string_view texte);
  TReponseEditionEleve TerminerDateNaissance(std::uint32_t eleve, double date);
  // A click on an existing row's sex cell toggles that student's sex.
  TReponseEditionEleve BasculerSexe(std::uint32_t eleve);
  // The creation line's sex ("M" or "F", trimmed, case ignored) creates the student.
  TReponseEditionEleve TerminerSexeCreation(std::string_view texte);
  TReponseEditionEleve EditerClasse(std::uint32_t eleve);
  TReponseEditionEleve EditerRegime(std::uint32_t eleve, bool sortie);

  // ---- Commands on the selected students
  void ModifierClasseSelection(const std::vector<std::uint32_t>& eleves);
  void ModifierRegimeSelection(const std::vector<std::uint32_t>& eleves, bool sortie);
  void SupprimerElevesSelectionnes(const std::vector<std::uint32_t>& eleves);
  bool EnleverEleveDeSaClasse(std::uint32_t eleve);
  bool EnleverEleveDeLaPartie(std::uint32_t eleve, std::uint32_t partie);
  bool AjouterEleveALaPartie(std::uint32_t eleve, std::uint32_t partie);
  // The cell editor of the student list hosted in a class (display 3) or group (5) display:
  // the target the list's window gives (its number and genre, 2 class or 3 part), the group the
  // display targets; the selection dialog opens only on the creation line.
  void AjouterElevesViaParties(bool ligneCreation, std::uint8_t genreAffichageCourant,
                               const TGroupeCibleEleves& groupe, std::uint32_t cible, std::uint8_t genreCible);

  TCibleAjoutEleves Cible;

 private:
  bool Consultation() { return Dialogues.ConsultationSeule(); }
  void Refuser(const std::string& cle);
  void ActualiserListe() { Contenu.Servir().ActualiserListeEleves(); }
  TContenuListeElevesRessources& Contenu;
  IDialoguesActionsEleves& Dialogues;
};

}  // namespace brevanor
